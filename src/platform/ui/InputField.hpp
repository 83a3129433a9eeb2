#pragma once
// A one-line text entry. When selected it takes committed IME text as it is
// and turns romaji typed on a plain keyboard into hiragana, showing the
// unfinished syllable (or the IME's composition) underlined after the text.
// Return or Escape ends the edit, as does selecting something else.

#include <string>

#include "platform/engine/Object.hpp"
#include "platform/ui/Drawable.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/RomajiConverter.hpp"

namespace platform {

class InputField : public Drawable, public KeyboardHandler {
public:
    Ref<Label> textLabel;
    Ref<Label> placeholder;
    // Longest text in UTF-16 code units; 0 for no limit.
    int characterLimit = 0;
    bool romajiInput = true;
    bool interactable = true;
    Color backgroundColor = Color::white;
    Color outlineColor{0.55f, 0.58f, 0.65f, 1};
    Color focusColor{0.25f, 0.55f, 0.95f, 1};
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) and tells the listeners on a change.
    void setText(std::string t);
    void setTextWithoutNotify(std::string t);
    bool focused() const { return focused_; }
    // The unfinished romaji or IME composition.
    std::string preedit() const { return composition_.empty() ? romaji_.pending() : composition_; }

    void onSelect() override;
    void onDeselect() override;
    void onText(const std::string& text) override;
    void onComposition(const std::string& text) override;
    void onKey(Key key) override;
    void draw(DrawContext& ctx, const Affine& localToPixels) override;

protected:
    void lateUpdate() override { refreshLabels(); }
    void visitRefs(RefVisitor& v) override {
        v(textLabel);
        v(placeholder);
    }

private:
    void insert(const std::string& s);
    void endEdit();
    void refreshLabels();

    std::string text_;
    std::string composition_;
    RomajiConverter romaji_;
    bool focused_ = false;
};

}  // namespace platform
