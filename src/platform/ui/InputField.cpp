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
// The longest prefix of s with at most limit UTF-16 code units.
std::string cutToLimit(const std::string& s, int limit) {
    if (limit <= 0) return s;
    std::u32string cps = utf8ToU32(s);
    int units = 0;
    size_t keep = 0;
    for (; keep < cps.size(); ++keep) {
        int u = cps[keep] > 0xFFFF ? 2 : 1;
        if (units + u > limit) break;
        units += u;
    }
    return u32ToUtf8(std::u32string_view(cps).substr(0, keep));
}

bool romajiKey(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '\'' || c == ',' || c == '.';
}
}  // namespace

void InputField::setTextWithoutNotify(std::string t) {
    text_ = cutToLimit(t, characterLimit);
}

void InputField::setText(std::string t) {
    std::string cut = cutToLimit(t, characterLimit);
    if (cut == text_) return;
    text_ = std::move(cut);
    onValueChanged.invoke(text_);
}

void InputField::insert(const std::string& s) {
    if (!s.empty()) setText(text_ + s);
}

void InputField::onSelect() {
    if (!interactable) return;
    focused_ = true;
    romaji_.clear();
    composition_.clear();
}

void InputField::onDeselect() {
    if (!focused_) return;
    insert(romaji_.flush());
    composition_.clear();
    focused_ = false;
    onEndEdit.invoke(text_);
}

void InputField::endEdit() {
    if (auto* es = EventSystem::of(scene()); es && es->selected() == &gameObject())
        es->select(nullptr);  // calls onDeselect
    else
        onDeselect();
}

void InputField::moveToNext() {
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
        if (c == '\r') continue;
        if (c == '\n' && !multiLine) continue;
        if (kind == InputKind::Digits) {
            // An IME in Japanese mode gives full-width digits.
            if (c >= U'０' && c <= U'９') c = U'0' + (c - U'０');
            if (c < '0' || c > '9') continue;
        }
        if (romajiActive() && romajiKey(c)) {
            insert(romaji_.feed(c));
        } else {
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
            if (!romaji_.backspace() && !text_.empty()) {
                std::u32string cps = utf8ToU32(text_);
                cps.pop_back();
                setText(u32ToUtf8(cps));
            }
            return true;
        case Key::Return:
            if (!composition_.empty()) return true;  // the IME takes it to commit
            if (multiLine) {
                onText("\n");
                return true;
            }
            endEdit();
            return true;
        case Key::Escape:
            if (!composition_.empty()) return true;
            endEdit();
            return true;
        case Key::Tab:
            moveToNext();
            return true;
        default:
            return false;
    }
}

void InputField::refreshLabels() {
    std::string pre = preedit();
    if (auto* l = textLabel.get()) {
        // Typed text is shown as typed, so markup is only used when it cannot clash.
        bool plain = text_.find('<') != std::string::npos || pre.find('<') != std::string::npos;
        l->richText = !plain;
        std::string shown = plain || pre.empty() ? text_ + pre : text_ + "<u>" + pre + "</u>";
        if (multiLine) {
            // A long word list must not spill over the page around the field.
            if (!gameObject().getComponent<RectMask>()) gameObject().addComponent<RectMask>();
            if (focused_) shown = linesToCaret(*l, shown, !plain && !pre.empty());
        }
        if (l->text() != shown) l->setText(shown);
    }
    if (auto* p = placeholder.get()) {
        bool show = text_.empty() && pre.empty();
        if (p->gameObject().activeSelf() != show) p->gameObject().setActive(show);
    }
}

std::string InputField::linesToCaret(Label& l, const std::string& shown, bool underlinedPreedit) {
    const Rect r = l.gameObject().transform().rect();
    const Vec2 size{r.w, r.h};
    if (shown == windowSource_ && size.x == windowSize_.x && size.y == windowSize_.y) return window_;
    windowSource_ = shown;
    windowSize_ = size;
    window_ = shown;

    // Laid out whole once, to find where the shown lines begin; lines after a
    // line start wrap the same whether or not the text before it is there.
    l.setText(shown);
    const TextLayout& L = l.layout();
    if (L.lines.empty() || L.contentHeight <= r.h + 0.01f) return window_;
    const size_t caretLine = L.lines.size() - 1;
    const float bottom = L.lineTop[caretLine] + L.lineHeight[caretLine];
    size_t first = caretLine;
    while (first > 0 && bottom - L.lineTop[first - 1] <= r.h + 0.01f) --first;

    const std::u32string source = utf8ToU32(shown);
    const size_t begin = L.lines[first].begin;
    const size_t from = begin < L.chars.size() ? L.chars[begin].source : source.size();
    if (from == 0) return window_;
    window_ = u32ToUtf8(std::u32string_view(source).substr(std::min(from, source.size())));
    // A cut inside the underlined preedit keeps it underlined.
    const size_t preeditAt = utf8ToU32(text_).size() + 3;  // past "<u>"
    if (underlinedPreedit && from >= preeditAt) window_ = "<u>" + window_;
    return window_;
}

void InputField::draw(DrawContext& ctx, const Affine& m) {
    Rect r = gameObject().transform().rect();
    DrawCommand cmd;
    cmd.clip = ctx.clip;
    auto outline = shapes::roundedRect(r, std::min(8.f, r.h / 4));
    shapes::fillConvex(cmd, outline, m, shaded(backgroundColor, ctx, interactable));
    shapes::strokeInside(cmd, outline, focused_ ? 3.f : 2.f, m,
                         shaded(focused_ ? focusColor : outlineColor, ctx, interactable));
    ctx.out.add(std::move(cmd));
    // Blinking caret after the text, drawn in the label's space.
    Label* l = textLabel.get();
    if (!focused_ || !l || std::fmod(scene().realtime(), 1.0) >= 0.5) return;
    Vec2 end = l->endPosition();
    float h = fontsOf(*this).lineHeight(l->fontSize);
    Affine lm = ctx.mapping.worldToPixels() * l->gameObject().transform().localToWorld();
    DrawCommand caret;
    caret.clip = ctx.clip;
    shapes::fillConvex(
        caret, {{end.x + 1, end.y}, {end.x + 3, end.y}, {end.x + 3, end.y + h}, {end.x + 1, end.y + h}}, lm,
        shaded(Color(0.1f, 0.1f, 0.15f, 1), ctx, interactable));
    ctx.out.add(std::move(caret));
}

}  // namespace platform
