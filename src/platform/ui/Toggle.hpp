#pragma once
// An on/off switch drawn as a box with a check; a click flips it.

#include "platform/ui/Drawable.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Input.hpp"

namespace platform {

class Toggle : public Drawable, public PointerClickHandler {
public:
    bool interactable = true;
    Color boxColor = Color::white;
    Color checkColor{0.2f, 0.55f, 0.95f, 1};
    Event<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { on_ = on; }

    void draw(DrawContext& ctx, const Affine& localToPixels) override;
    void onPointerClick(const PointerEventData&) override {
        if (interactable) setIsOn(!on_);
    }

private:
    bool on_ = false;
};

}  // namespace platform
