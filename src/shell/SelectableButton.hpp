#pragma once
// A touch button that is a member of a focus group: touching it selects its
// item (itself and the buttons bound to it in sameGroupButtons) and deselects
// every other member of the group. Each change of state is made before the
// redraw, so the images follow the selection. Only touches and on() change
// the selection: there is no cursor movement.

#include <memory>
#include <vector>

#include "shell/SelectableButtonGroup.hpp"
#include "shell/TouchableButton.hpp"

namespace shell {

class SelectableButton : public TouchableButton {
public:
    // The group it belongs to; set by SelectableButtonGroups::grouping or join.
    std::shared_ptr<SelectableButtonGroup> allyButtons;
    // The buttons selected together with it; it holds itself from the start.
    std::vector<platform::Ref<SelectableButton>> sameGroupButtons;

    SelectableButton() : sameGroupButtons{platform::Ref<SelectableButton>(this)} {}
    // A copy belongs to no group and is selected with itself alone.
    SelectableButton(const SelectableButton& other)
        : TouchableButton(other),
          sameGroupButtons{platform::Ref<SelectableButton>(this)},
          effectType_(other.effectType_) {}

    const ImageEffectType* effectType() const override { return effectType_; }
    void setEffectType(const ImageEffectType* type) override { effectType_ = type; }

    // Selects this button's item within its group.
    void on();
    bool inSameGroup(const SelectableButton* b) const;
    // Adds b to the buttons selected with this one, once.
    void addSameGroup(SelectableButton* b);

    void onPointerClick(const platform::PointerEventData&) override { on(); }
    void onPointerDown(const platform::PointerEventData&) override { on(); }
    void onPointerEnter(const platform::PointerEventData&) override {
        if (pointerHeld()) on();
    }
    void onPointerExit(const platform::PointerEventData&) override {}
    void onPointerUp(const platform::PointerEventData&) override {}

protected:
    void visitRefs(platform::RefVisitor& v) override {
        TouchableButton::visitRefs(v);
        v(sameGroupButtons);
    }

private:
    const ImageEffectType* effectType_ = &ImageEffectType::SMALLER;
};

// A selectable button whose click touches only itself, not its companions;
// entering, releasing, leaving and ending a drag do nothing.
class SelectableClickButton : public SelectableButton {
public:
    void onPointerClick(const platform::PointerEventData&) override;
    void onPointerEnter(const platform::PointerEventData&) override {}
    void onPointerUp(const platform::PointerEventData&) override {}
    void onPointerExit(const platform::PointerEventData&) override {}
    void onEndDrag(const platform::PointerEventData&) override {}
};

}  // namespace shell
