#pragma once
// A text entry. When selected it takes committed IME text and, by its kind,
// turns romaji typed on a plain keyboard into hiragana, showing the unfinished
// syllable (or the IME's composition) underlined at the caret. Return or
// Escape ends the edit (Return starts a line in a multi-line field), as does
// selecting something else; Tab moves to the next field.
//
// Typing and committed text go in at the caret; Backspace deletes before it,
// Delete after it. Left and Right move it by a character, Home and End to the
// ends of its line, Up and Down (multi-line only) to the same column of the
// line before or after, and a press on the field while it is being edited
// puts it at the nearest character. While a syllable is pending or the IME
// composes, these keys and presses leave the caret where the unfinished input
// stands. Selecting the field and setting its text put the caret at the end.
//
// A one-line field drops the line breaks of committed text; a multi-line field
// keeps them, clips its text to its rectangle and, while it is edited and its
// text is taller than its label, shows the lines that end at the caret's line
// (the lines before them are scrolled out of view).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Object.hpp"
#include "platform/ui/Drawable.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/RomajiConverter.hpp"

namespace platform {

// What a field takes, and how typed letters reach it.
enum class InputKind {
    Kana,      // words of the grid: romaji always becomes kana
    Text,      // names and comments: romaji becomes kana while `romaji` is on
    Verbatim,  // ids, keys, codes and passwords: as typed
    Digits,    // counts: digits only, full-width ones as ASCII
};

class InputField : public Drawable, public KeyboardHandler, public PointerDownHandler {
public:
    Ref<Label> textLabel;
    Ref<Label> placeholder;
    // Longest text in UTF-16 code units; 0 for no limit.
    int characterLimit = 0;
    InputKind kind = InputKind::Kana;
    // For a Text field: whether romaji becomes kana (the かな/ABC switch).
    bool romaji = true;
    bool multiLine = false;
    // Shows one bullet per character instead of the text (passwords); the
    // text itself is unchanged.
    bool masked = false;
    // Where Tab moves; a field that is not interactable is passed over.
    Ref<InputField> next;
    bool interactable = true;
    Color backgroundColor = Color::white;
    Color outlineColor{0.55f, 0.58f, 0.65f, 1};
    Color focusColor{0.25f, 0.55f, 0.95f, 1};
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Where the caret stands, in code points of the text.
    size_t caret() const { return caret_; }
    // Whether typed letters are turned into kana now.
    bool romajiActive() const { return kind == InputKind::Kana || (kind == InputKind::Text && romaji); }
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
    bool onKey(Key key) override;
    void onPointerDown(const PointerEventData& e) override;
    void draw(DrawContext& ctx, const Affine& localToPixels) override;

protected:
    void lateUpdate() override { refreshLabels(); }
    void visitRefs(RefVisitor& v) override {
        v(textLabel);
        v(placeholder);
        v(next);
    }

private:
    void insert(const std::string& s);
    // Removes the character before (forward false) or after the caret.
    void erase(bool forward);
    // Moves the caret by Left, Right, Home, End, Up or Down.
    void moveCaret(Key key);
    void endEdit();
    void moveToNext();
    void refreshLabels();
    // The part of shown (the text with the preedit as the label shows them)
    // from the first line that still fits with the caret's line. caretAt is
    // the shown position the caret stands before; the preedit's characters
    // are at [preeditAt, preeditEnd) when underlined.
    std::string linesToCaret(Label& label, const std::string& shown, size_t caretAt, size_t preeditAt,
                             size_t preeditEnd);

    std::string text_;  // always well-formed UTF-8
    size_t caret_ = 0;
    // The column Up and Down keep to across shorter lines.
    std::optional<size_t> goalColumn_;
    std::string composition_;
    RomajiConverter romaji_;
    bool focused_ = false;
    // The frame the field was selected in; that press does not move the caret.
    uint64_t focusFrame_ = 0;
    // The label shows the shown text from labelFrom_ (code points); the caret
    // stands before the label's source position caretInLabel_.
    size_t labelFrom_ = 0;
    size_t caretInLabel_ = 0;
    // The last text laid out by linesToCaret, the label size and caret it was
    // laid out for, and what it gave: the shown text from windowFrom_, after
    // windowPrefix_ code points of markup.
    std::string windowSource_;
    Vec2 windowSize_{};
    size_t windowCaret_ = 0;
    std::string window_;
    size_t windowFrom_ = 0;
    size_t windowPrefix_ = 0;
};

}  // namespace platform
