/*
 * Draws one crossword cell and keeps it in step with its model by polling. buildTemplate creates
 * the node tree once and stores references to its parts; bind attaches a cell and applies its
 * state straight away; from then on update copies the letter, the state and both word results into
 * the parts. The selected-word overlay stays outside this path and changes only through
 * setInSelectedWord.
 */
#include "stages/crossword/CwWordFramePrefab.hpp"

#include "catalogue/crossword/CwWordFrame.hpp"
#include "catalogue/crossword/CwWordFrameState.hpp"
#include "catalogue/crossword/CwWordOkNgType.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"

namespace stages {

using platform::Color;
using platform::GameObject;
using platform::UiBuilder;
using platform::Vec2;

namespace {

// The cell's look.
constexpr float kSquare = 60;
// Centred in the 60-unit square, 52 leaves (60 - 52) / 2 = 4 units on each side, so the square
// still shows around the decoration.
constexpr float kDecoration = 52;
constexpr float kLetterSize = 38;
constexpr Color kSquareColor = Color::rgb8(255, 255, 255);
constexpr Color kSquareOutline = Color::rgb8(140, 152, 176);
constexpr Color kTypedLetter = Color::rgb8(34, 40, 52);
constexpr Color kOpened = Color::rgb8(212, 222, 240);
constexpr Color kRevealed = Color::rgb8(255, 224, 178);
constexpr Color kOpenedLetter = Color::rgb8(38, 66, 112);
// An alpha of 60 out of 255, about 24%, tints the cell and leaves its letter readable.
constexpr Color kWordMark = Color::rgb8(70, 140, 240, 60);
constexpr Color kMarkBack = Color::rgb8(28, 34, 52, 225);
constexpr float kMarkFont = 20;

// Sets the object to the state given by `on`, touching it only on a change. An unset reference is
// ignored, so a widget built without marks can run the same update code.
void off(const platform::Ref<GameObject>& g, bool on) {
    if (g && g->activeSelf() != on) g->setActive(on);
}

void setText(const platform::Ref<platform::Label>& label, const std::string& text) {
    if (label && label->text() != text) label->setText(text);
}

// Takes the graphic out of raycasts and returns the same reference, so a builder call can be
// wrapped in place. In the template the square is the one graphic not wrapped.
platform::Label& passive(platform::Label& l) {
    l.raycastTarget = false;
    return l;
}
platform::Image& passive(platform::Image& i) {
    i.raycastTarget = false;
    return i;
}

}  // namespace

platform::Image* CwWordFramePrefab::image() const {
    return iconImage.get();
}

// The page is not used here. A null cell and a cell without a state both take the look of
// NONE_WORD.
void CwWordFramePrefab::bind(shell::VelmoraPage*, std::shared_ptr<catalogue::CwWordFrame> wordFrame) {
    cwWordFrame = std::move(wordFrame);
    const catalogue::CwWordFrameState* state =
        cwWordFrame && cwWordFrame->state ? cwWordFrame->state : &catalogue::CwWordFrameState::NONE_WORD;
    applyFrameEffect(*state);
    // Clears the previous cell's letter at once, whatever forceEmpty says in NONE_WORD and without
    // waiting for the next update.
    if (!cwWordFrame) {
        setText(wordText, "");
        setText(fixEffectWordText, "");
    }
}

void CwWordFramePrefab::applyFrameEffect(const catalogue::CwWordFrameState& state) {
    if (gameObject().activeSelf() != state.frameSetActive) gameObject().setActive(state.frameSetActive);
    off(fixEffect, state.fixEffectSetActive);
    off(mfixEffect, state.mfixEffectSetActive);
    if (state.forceEmpty) {
        setText(wordText, "");
        setText(fixEffectWordText, "");
    }
}

// The range check must precede the cast: -1 as size_t would be a huge index into the two-element
// arrays.
void CwWordFramePrefab::applyHorverEffect(const catalogue::CwWordOkNgType& result, int direction) {
    if (direction < 0 || direction > 1) return;
    const size_t d = static_cast<size_t>(direction);
    off(okng[d], result.okngSetActive);
    setText(okngText[d], std::string(result.okngText));
    if (okngText[d]) okngText[d]->color = result.okngColor;
    if (okngArrowText[d]) okngArrowText[d]->color = result.okngColor;
}

void CwWordFramePrefab::setInSelectedWord(bool on) {
    off(wordMark, on);
}

void CwWordFramePrefab::update() {
    // The letter is written before the state is applied, because a state with forceEmpty has to
    // blank it afterwards. In the reverse order the letter would reappear.
    const std::string letter = cwWordFrame ? cwWordFrame->shownWord() : std::string();
    setText(wordText, letter);
    setText(fixEffectWordText, letter);
    if (!cwWordFrame) return;
    // A null state keeps the look last applied, unlike bind, which falls back to NONE_WORD.
    if (cwWordFrame->state) applyFrameEffect(*cwWordFrame->state);
    for (int d = 0; d < 2; ++d) {
        const catalogue::CwWordOkNgType* result = cwWordFrame->okngTypes[static_cast<size_t>(d)];
        // A direction without a result is still applied, as UNDEFINED, so the label and colour of
        // an earlier result do not linger.
        applyHorverEffect(result ? *result : catalogue::CwWordOkNgType::UNDEFINED, d);
    }
}

// Passes on each platform::Ref member of the class; cwWordFrame is a plain shared_ptr and is left
// out. A new Ref field has to be added here too.
void CwWordFramePrefab::visitRefs(platform::RefVisitor& v) {
    v(iconImage);
    v(wordText);
    v(fixEffect);
    v(mfixEffect);
    v(fixEffectWordText);
    for (auto& r : okng) v(r);
    for (auto& r : okngText) v(r);
    for (auto& r : okngArrowText) v(r);
    v(wordMark);
}

CwWordFramePrefab& CwWordFramePrefab::buildTemplate(platform::Scene& scene, GameObject* parent,
                                                    bool withMarks) {
    GameObject& cell = UiBuilder::node(scene, parent, "CwWordFrame", {0, 0}, {kSize, kSize});
    auto& widget = cell.addComponent<CwWordFramePrefab>();
    platform::Image& square =
        UiBuilder::panel(scene, &cell, "IconImage", {0, 0}, {kSquare, kSquare}, kSquareColor, 8);
    square.outlineWidth = 2;
    square.outlineColor = kSquareOutline;
    widget.iconImage = &square;
    widget.wordText = &passive(UiBuilder::label(scene, &cell, "WordText", "", {0, -1}, {kSquare, kSquare},
                                                kLetterSize, kTypedLetter));
    // Typed letters in the same weight as the given ones beside them.
    widget.wordText->bold = true;

    GameObject& fix =
        passive(UiBuilder::panel(scene, &cell, "FixEffect", {0, 0}, {kDecoration, kDecoration}, kOpened, 6))
            .gameObject();
    widget.fixEffect = &fix;
    // Sits inside fixEffect with the same centre and size, so a revealed cell covers the opened
    // colour completely. The letter label is its sibling, and one label serves both decorations.
    widget.mfixEffect = &passive(UiBuilder::panel(scene, &fix, "MfixEffect", {0, 0},
                                                  {kDecoration, kDecoration}, kRevealed, 6))
                             .gameObject();
    auto& fixLetter = passive(UiBuilder::label(scene, &fix, "FixEffectWordText", "", {0, -1},
                                               {kDecoration, kDecoration - 2}, kLetterSize, kOpenedLetter));
    fixLetter.bold = true;
    widget.fixEffectWordText = &fixLetter;
    // The grid's letters are the words' own.
    platform::markAsData(*widget.wordText);
    platform::markAsData(fixLetter);

    GameObject& mark =
        passive(UiBuilder::panel(scene, &cell, "WordMark", {0, 0}, {kSquare, kSquare}, kWordMark, 8))
            .gameObject();
    mark.setActive(false);
    widget.wordMark = &mark;

    if (withMarks) {
        // Horizontal: left of the cell, the arrow pointing along the row.
        // Vertical: above it, the arrow pointing down the column.
        struct MarkPlace {
            const char* name;
            Vec2 centre, size, text, arrow;
            const char* arrowGlyph;
        };
        // The row order is the direction index of okng, okngText and okngArrowText: 0 horizontal,
        // 1 vertical. Each mark reaches slightly over the cell: the horizontal one spans x from
        // -45 - 21 = -66 to -45 + 21 = -24, while the square's left edge is at -30.
        const MarkPlace places[2] = {
            // The face draws ▶ at half the size of ▼; the size tag evens them.
            {"OkNgHorizontal", {-45, 0}, {42, 58}, {0, 11}, {0, -14}, "<size=170%>▶</size>"},
            {"OkNgVertical", {0, 45}, {58, 42}, {-10, 0}, {18, 0}, "▼"},
        };
        for (size_t d = 0; d < 2; ++d) {
            const MarkPlace& p = places[d];
            GameObject& m =
                passive(UiBuilder::panel(scene, &cell, p.name, p.centre, p.size, kMarkBack, 6)).gameObject();
            auto& text = passive(UiBuilder::label(scene, &m, "OkNgText", "", p.text, {40, 26}, kMarkFont));
            text.bold = true;
            widget.okngText[d] = &text;
            widget.okngArrowText[d] =
                &passive(UiBuilder::label(scene, &m, "OkNgArrowText", p.arrowGlyph, p.arrow, {22, 22}, 16));
            // The enlarged ▶'s line is taller than the box; the glyph itself fits.
            widget.okngArrowText[d]->verticalOverflow = platform::VerticalOverflow::Overflow;
            // Marks start hidden; applyHorverEffect switches one on when its word's result asks
            // for it.
            m.setActive(false);
            widget.okng[d] = &m;
        }
    }
    return widget;
}

}  // namespace stages
