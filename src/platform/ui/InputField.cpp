/*
 * Takes keyboard, IME and pointer events and edits a text with them, holding the text as UTF-8 and
 * the caret as a count of code points. Typed text passes through onText, which filters it and
 * feeds it to the romaji converter or straight to insert. Unfinished input stays outside text_, in
 * romaji_ and composition_, and is merged in only for display by refreshLabels. That step runs
 * each late update and leaves labelFrom_ and caretInLabel_ for the pointer handler and draw. Input
 * counts only while focused_ is set, from onSelect to onDeselect.
 */
#include "platform/ui/InputField.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Shapes.hpp"
#include "platform/ui/Utf8.hpp"

namespace platform {

namespace {
// The top two bits are 10 only in a byte that continues a sequence, so counting the other bytes
// counts code points.
bool continuation(char b) {
    return (static_cast<unsigned char>(b) & 0xC0) == 0x80;
}

// Code points of well-formed UTF-8.
size_t codePoints(std::string_view s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char b) { return !continuation(b); }));
}

// The byte where code point cp of well-formed UTF-8 starts (the size past the end).
size_t byteOf(const std::string& s, size_t cp) {
    size_t i = 0;
    // The short circuit lowers cp at lead bytes only. For "aあb" and cp 2 it passes the a and the
    // three bytes of あ and stops at byte 4.
    for (; i < s.size(); ++i)
        if (!continuation(s[i]) && cp-- == 0) break;
    return i;
}

// UTF-16 code units of well-formed UTF-8: four-byte sequences take two.
int utf16Units(std::string_view s) {
    int units = 0;
    for (char b : s)
        if (!continuation(b)) units += static_cast<unsigned char>(b) >= 0xF0 ? 2 : 1;
    return units;
}

// The longest prefix of s with at most limit UTF-16 code units; all of it for no limit.
std::string cutToLimit(const std::string& s, int limit) {
    if (limit <= 0) return s;
    int units = 0;
    size_t keep = 0;
    // Steps by whole code points, so neither a UTF-8 sequence nor a surrogate pair is split: "ab😀"
    // with limit 3 keeps "ab", since 2 + 2 exceeds 3.
    while (keep < s.size()) {
        size_t next = keep + 1;
        while (next < s.size() && continuation(s[next])) ++next;
        int u = static_cast<unsigned char>(s[keep]) >= 0xF0 ? 2 : 1;
        if (units + u > limit) break;
        units += u;
        keep = next;
    }
    return s.substr(0, keep);
}

// Characters offered to the converter; any other one makes onText flush the pending letters first.
bool romajiKey(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '\'' || c == ',' || c == '.';
}
}  // namespace

void InputField::setTextWithoutNotify(std::string t) {
    // The trip through UTF-32 comes before the cut, because cutToLimit and the caret arithmetic
    // count on well-formed UTF-8.
    text_ = cutToLimit(u32ToUtf8(utf8ToU32(t)), characterLimit);
    caret_ = codePoints(text_);
    goalColumn_.reset();
}

void InputField::setText(std::string t) {
    std::string old = text_;
    setTextWithoutNotify(std::move(t));
    // Compared after the cut: with limit 3 and "abc" held, setting "abcd" tells no one.
    if (text_ != old) onValueChanged.invoke(text_);
}

void InputField::insert(const std::string& s) {
    goalColumn_.reset();
    if (s.empty()) return;
    // What does not fit is dropped from what goes in, never from the text after the caret.
    std::string in = s;
    if (characterLimit > 0) {
        const int room = characterLimit - utf16Units(text_);
        // A full field must stop here, because cutToLimit takes 0 as no limit and would let
        // everything in. With limit 5 and 4 units held, room is 1 and "xyz" goes in as "x".
        if (room <= 0) return;
        in = cutToLimit(s, room);
    }
    if (in.empty()) return;
    caret_ = std::min(caret_, codePoints(text_));
    text_.insert(byteOf(text_, caret_), in);
    // The caret moves before the listeners run, so a listener that calls setText keeps the caret
    // that call sets.
    caret_ += codePoints(in);
    onValueChanged.invoke(text_);
}

void InputField::erase(bool forward) {
    goalColumn_.reset();
    caret_ = std::min(caret_, codePoints(text_));
    // At either end there is nothing to remove, and the listeners are not called.
    if (forward ? caret_ == codePoints(text_) : caret_ == 0) return;
    // Stepping back first turns Backspace into Delete; both then remove the code point at caret_.
    // For the last one byteOf(caret_ + 1) gives the size, so the range ends with the text.
    if (!forward) --caret_;
    const size_t from = byteOf(text_, caret_);
    text_.erase(from, byteOf(text_, caret_ + 1) - from);
    onValueChanged.invoke(text_);
}

void InputField::moveCaret(Key key) {
    const size_t length = codePoints(text_);
    caret_ = std::min(caret_, length);
    const size_t at = byteOf(text_, caret_);
    // The caret's line, as bytes [lineStart, lineEnd) split at "\n".
    const size_t lineStart = at == 0 ? 0 : text_.rfind('\n', at - 1) + 1;  // npos + 1 is 0
    // With no further '\n', find gives npos and min turns it into the size. In "ab\ncd" with the
    // caret at 4 the line is bytes [3, 5).
    const size_t lineEnd = std::min(text_.find('\n', at), text_.size());
    auto column = [&] {
        return goalColumn_.value_or(codePoints(std::string_view(text_).substr(lineStart, at - lineStart)));
    };
    // The caret at a column of the line [start, end), or at its end when it is shorter.
    auto toColumn = [&](size_t start, size_t end, size_t col) {
        // start and end are bytes, while col and the caret are code points, hence the count of
        // what lies before the line.
        const size_t before = codePoints(std::string_view(text_).substr(0, start));
        caret_ = before + std::min(col, codePoints(std::string_view(text_).substr(start, end - start)));
    };
    // Stays empty for sideways moves, so the assignment at the end forgets the column. Going Down
    // from column 3 of "abcd" over "x" lands at column 1, and the next Down returns to 3 if that
    // line is long enough.
    std::optional<size_t> goal;
    switch (key) {
        case Key::Left:
            if (caret_ > 0) --caret_;
            break;
        case Key::Right:
            if (caret_ < length) ++caret_;
            break;
        case Key::Home:
            caret_ = codePoints(std::string_view(text_).substr(0, lineStart));
            break;
        case Key::End:
            caret_ = codePoints(std::string_view(text_).substr(0, lineEnd));
            break;
        case Key::Up:
            goal = column();
            if (lineStart > 0) {
                // The '\n' that ends the line before. When it is byte 0 that line is empty, and
                // the test below keeps prevEnd - 1 from wrapping round.
                const size_t prevEnd = lineStart - 1;
                const size_t prevStart = prevEnd == 0 ? 0 : text_.rfind('\n', prevEnd - 1) + 1;
                toColumn(prevStart, prevEnd, *goal);
            }
            break;
        case Key::Down:
            goal = column();
            if (lineEnd < text_.size()) {
                // May equal the size when the text ends in '\n'; the caret then goes to the empty
                // last line.
                const size_t nextStart = lineEnd + 1;
                toColumn(nextStart, std::min(text_.find('\n', nextStart), text_.size()), *goal);
            }
            break;
        default:
            return;
    }
    goalColumn_ = goal;
}

void InputField::onSelect() {
    // Without focused_ the text, key and press handlers all return early, so such a field can be
    // selected but not edited.
    if (!interactable) return;
    focused_ = true;
    romaji_.clear();
    composition_.clear();
    caret_ = codePoints(text_);
    goalColumn_.reset();
    focusFrame_ = scene().frameCount();
}

void InputField::onDeselect() {
    // Makes a second call do nothing, so onEndEdit fires once per edit.
    if (!focused_) return;
    // Letters still pending join the text before onEndEdit reports it, whereas an uncommitted IME
    // composition is dropped.
    insert(romaji_.flush());
    composition_.clear();
    focused_ = false;
    onEndEdit.invoke(text_);
}

void InputField::endEdit() {
    // Clearing the selection keeps it in step with the focus. The direct call covers a scene
    // without an event system and a field that is not the selected one.
    if (auto* es = EventSystem::of(scene()); es && es->selected() == &gameObject())
        es->select(nullptr);  // calls onDeselect
    else
        onDeselect();
}

void InputField::moveToNext() {
    // Follows the next links to the first field that can be edited; a chain that runs out or comes
    // back here leaves the selection alone.
    for (InputField* f = next.get(); f && f != this; f = f->next.get()) {
        if (!f->interactable || !f->isActiveAndEnabled()) continue;
        if (auto* es = EventSystem::of(scene())) es->select(&f->gameObject());
        return;
    }
}

void InputField::onText(const std::string& typed) {
    if (!focused_) return;
    composition_.clear();
    for (char32_t c : utf8ToU32(typed)) {
        // Dropping '\r' makes "\r\n" a single line break in a multi-line field.
        if (c == '\r') continue;
        if (c == '\n' && !multiLine) continue;
        if (kind == InputKind::Digits) {
            // An IME in Japanese mode gives full-width digits.
            if (c >= U'０' && c <= U'９') c = U'0' + (c - U'０');
            // Tested after the folding, so '５' has already become '5'. This also drops the line
            // break in a multi-line Digits field.
            if (c < '0' || c > '9') continue;
        }
        if (romajiActive() && romajiKey(c)) {
            insert(romaji_.feed(c));
        } else {
            // Pending letters go in ahead of this character, which keeps the typing order. Each
            // code point is inserted by itself, so one commit can notify several times.
            insert(romaji_.flush());
            std::string one;
            appendUtf8(one, c);
            insert(one);
        }
    }
}

void InputField::onComposition(const std::string& text) {
    if (focused_) composition_ = text;
}

bool InputField::onKey(Key key) {
    if (!focused_) return false;
    switch (key) {
        case Key::Backspace:
            if (!composition_.empty()) return true;  // the IME edits its own composition
            // The pending letters give way first; the text is touched only when the converter
            // reports that it had nothing to take back.
            if (!romaji_.backspace()) erase(false);
            return true;
        case Key::Delete:
            // Used up without effect while input is pending, so it does not reach the app's key
            // commands.
            if (preedit().empty()) erase(true);
            return true;
        case Key::Return:
            if (!composition_.empty()) return true;  // the IME takes it to commit
            if (multiLine) {
                // Passing through onText flushes pending romaji before the break and applies the
                // field's filters.
                onText("\n");
                return true;
            }
            endEdit();
            return true;
        case Key::Escape:
            if (!composition_.empty()) return true;
            // Ends the edit as Return does in a one-line field; the text is kept, not restored.
            endEdit();
            return true;
        case Key::Tab:
            moveToNext();
            return true;
        case Key::Up:
        case Key::Down:
            // A one-line field has no use for these keys and leaves them to the app's key
            // commands.
            if (!multiLine) return false;
            [[fallthrough]];
        case Key::Left:
        case Key::Right:
        case Key::Home:
        case Key::End:
            // Unfinished input stays where it is being typed.
            if (preedit().empty()) moveCaret(key);
            return true;
        default:
            return false;
    }
}

void InputField::onPointerDown(const PointerEventData& e) {
    if (!focused_ || scene().frameCount() == focusFrame_ || !preedit().empty()) return;
    Label* l = textLabel.get();
    if (!l) return;
    refreshLabels();  // keys earlier in this frame may have moved the text
    // With nothing pending the label shows the text itself from labelFrom_.
    const size_t at = l->caretSourceAt(l->gameObject().transform().worldToLocal(e.position));
    // The label counts from its first shown character: with labelFrom_ 40, a press at label
    // position 5 puts the caret at 45.
    caret_ = std::min(labelFrom_ + at, codePoints(text_));
    goalColumn_.reset();
}

void InputField::refreshLabels() {
    const std::string pre = preedit();
    if (auto* l = textLabel.get()) {
        // Typed text is shown as typed, so markup is only used when it cannot clash.
        const bool plain =
            masked || text_.find('<') != std::string::npos || pre.find('<') != std::string::npos;
        l->richText = !plain;
        // Without markup the preedit is shown plain and no tag shifts the positions below.
        const bool underline = !plain && !pre.empty();
        caret_ = std::min(caret_, codePoints(text_));
        const size_t split = byteOf(text_, caret_);
        const std::string mid = underline ? "<u>" + pre + "</u>" : pre;
        std::string shown;
        if (masked) {
            // One bullet per code point, so the caret keeps its place.
            const size_t count = codePoints(text_) + codePoints(pre);
            for (size_t i = 0; i < count; ++i) shown += "\u25CF";
        } else {
            shown = text_.substr(0, split) + mid + text_.substr(split);
        }
        // Label positions count the tags too, and "<u>" is 3 long. For "かき" with the caret at 1
        // and "k" pending the label gets "か<u>k</u>き": preeditAt is 4, preeditEnd 5 and caretAt 9.
        const size_t preeditAt = caret_ + (underline ? 3 : 0);
        const size_t preeditEnd = preeditAt + codePoints(pre);
        const size_t caretAt = caret_ + codePoints(mid);
        size_t from = 0, prefix = 0;
        if (multiLine) {
            // A long word list must not spill over the page around the field.
            if (!gameObject().getComponent<RectMask>()) gameObject().addComponent<RectMask>();
            // Only the field being edited scrolls; otherwise the label gets the whole text.
            if (focused_) {
                shown = linesToCaret(*l, shown, caretAt, underline ? preeditAt : caretAt,
                                     underline ? preeditEnd : caretAt);
                // Read after the call, which sets both or leaves those that belong to the cached
                // window.
                from = windowFrom_;
                prefix = windowPrefix_;
            }
        }
        labelFrom_ = from;
        caretInLabel_ = (caretAt >= from ? caretAt - from : 0) + prefix;
        // linesToCaret may have left the whole text in the label after measuring; this puts the
        // window back.
        if (l->text() != shown) l->setText(shown);
    }
    if (auto* p = placeholder.get()) {
        bool show = text_.empty() && pre.empty();
        if (p->gameObject().activeSelf() != show) p->gameObject().setActive(show);
    }
}

std::string InputField::linesToCaret(Label& l, const std::string& shown, size_t caretAt, size_t preeditAt,
                                     size_t preeditEnd) {
    const Rect r = l.gameObject().transform().rect();
    const Vec2 size{r.w, r.h};
    // This runs every frame, and without the cache the label would be laid out twice each time,
    // once whole and once cut.
    if (shown == windowSource_ && size.x == windowSize_.x && size.y == windowSize_.y &&
        caretAt == windowCaret_)
        return window_;
    windowSource_ = shown;
    windowSize_ = size;
    windowCaret_ = caretAt;
    window_ = shown;
    // With no offset and no tag these describe the uncut text, as the early returns below need.
    windowFrom_ = 0;
    windowPrefix_ = 0;

    // Laid out whole once, to find where the shown lines begin; lines after a
    // line start wrap the same whether or not the text before it is there.
    l.setText(shown);
    const TextLayout& L = l.layout();
    if (L.lines.empty() || L.contentHeight <= r.h + 0.01f) return window_;
    const size_t caretLine = l.caretLine(caretAt);
    const float bottom = L.lineTop[caretLine] + L.lineHeight[caretLine];
    size_t first = caretLine;
    while (first > 0 && bottom - L.lineTop[first - 1] <= r.h + 0.01f) --first;

    const std::u32string source = utf8ToU32(shown);
    // An index into the laid-out characters, which leave out the tags; source turns it into a
    // position in the shown text. An empty last line has no character and gives the end.
    const size_t begin = L.lines[first].begin;
    const size_t from =
        std::min(begin < L.chars.size() ? L.chars[begin].source : source.size(), source.size());
    if (from == 0) return window_;
    windowFrom_ = from;
    window_ = u32ToUtf8(std::u32string_view(source).substr(from));
    // A cut inside the underlined preedit keeps it underlined.
    if (from >= preeditAt && from < preeditEnd) {
        // The cut removed the opening tag but not the closing one. The 3 code points put back are
        // recorded so that caretInLabel_ can allow for them.
        window_ = "<u>" + window_;
        windowPrefix_ = 3;
    }
    return window_;
}

void InputField::draw(DrawContext& ctx, const Affine& m) {
    Rect r = gameObject().transform().rect();
    DrawCommand cmd;
    cmd.clip = ctx.clip;
    // Low fields get smaller corners: a height of 24 gives a radius of 6.
    auto outline = shapes::roundedRect(r, std::min(8.f, r.h / 4));
    shapes::fillConvex(cmd, outline, m, shaded(backgroundColor, ctx, interactable));
    shapes::strokeInside(cmd, outline, focused_ ? 3.f : 2.f, m,
                         shaded(focused_ ? focusColor : outlineColor, ctx, interactable));
    ctx.out.add(std::move(cmd));
    // Blinking caret, drawn in the label's space.
    Label* l = textLabel.get();
    // Shown in the first half of each second of scene time.
    if (!focused_ || !l || std::fmod(scene().realtime(), 1.0) >= 0.5) return;
    Vec2 end = l->caretPosition(caretInLabel_);
    float h = fontsOf(*this).lineHeight(l->fontSize);
    // The caret position is local to the label, so the field's own matrix m would misplace it.
    Affine lm = ctx.mapping.worldToPixels() * l->gameObject().transform().localToWorld();
    DrawCommand caret;
    caret.clip = ctx.clip;
    shapes::fillConvex(
        caret, {{end.x + 1, end.y}, {end.x + 3, end.y}, {end.x + 3, end.y + h}, {end.x + 1, end.y + h}}, lm,
        shaded(Color(0.1f, 0.1f, 0.15f, 1), ctx, interactable));
    ctx.out.add(std::move(caret));
}

}  // namespace platform
