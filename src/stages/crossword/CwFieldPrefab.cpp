/*
 * Shows the crossword as a matrix of cell widgets, indexed [x][y], and keeps the cursor, the lit
 * words and the edit panel in step with the selected cell. bind() makes or reuses the widgets and
 * tries to build their button matrix if there is none yet. Later selections come through
 * selectCell() or through the poll in update(). Both store the indices, put the cell into the
 * ViewParam and then call reloadWhenSelectedWord(), in that order, because the edit panel is bound
 * to the cell found in the ViewParam.
 */
#include "stages/crossword/CwFieldPrefab.hpp"

#include <algorithm>

#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "framework/TamvoksEngine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/PrefabManager.hpp"
#include "shell/SelectableButton.hpp"
#include "shell/SelectableButtonGroups.hpp"
#include "shell/VelmoraPage.hpp"
#include "shell/ViewParam.hpp"
#include "stages/StageRows.hpp"
#include "stages/crossword/CwEditButtonPrefab.hpp"
#include "stages/crossword/CwGamePage.hpp"
#include "stages/crossword/CwWordFramePrefab.hpp"

namespace stages {

namespace T = framework::Tamvoks;
using platform::Color;
using platform::GameObject;
using platform::UiBuilder;
using platform::Vec2;

namespace {

constexpr int X = catalogue::CwField::CROSS_WORD_X_MAX;
constexpr int Y = catalogue::CwField::CROSS_WORD_Y_MAX;
constexpr Color kBoard = Color::rgb8(44, 56, 80);
constexpr Color kEmptyPlace = Color::rgb8(58, 72, 100);
constexpr Color kCursor = Color::rgb8(255, 140, 0);
constexpr float kBoardMargin = 12;
constexpr float kCursorSize = 74;
// The cursor's frame is centred on the cell: its node stands at the cursor
// position, which lies this far from the cell's centre.
constexpr Vec2 kCursorToCell{CwFieldPrefab::ltx - CwFieldPrefab::cursorLtx,
                             CwFieldPrefab::lty - CwFieldPrefab::cursorLty};

// Prefers the page's own reference and searches the scene by tag only when there is no page or the
// reference is empty. Callers test the result for null.
template <class T>
T* singleton(const shell::VelmoraPage* page, platform::Ref<T> shell::VelmoraPage::*field, const char* tag,
             platform::Scene& scene) {
    if (page && (page->*field)) return (page->*field).get();
    return scene.findComponentWithTag<T>(tag);
}

}  // namespace

void CwFieldPrefab::bind(shell::VelmoraPage* p, std::shared_ptr<catalogue::CwField> field) {
    gameObject().setActive(true);
    page = p;
    cwField = std::move(field);
    // Stands in when there is no field or no cell list, so the code below needs no separate path:
    // each place then gets a null cell.
    const catalogue::CwWordFrameList empty;
    const catalogue::CwWordFrameList& cells = cwField && cwField->wordFrames ? *cwField->wordFrames : empty;
    shell::ViewParam* vp = singleton(p, &shell::VelmoraPage::viewParam, "ViewParam", scene());
    std::shared_ptr<catalogue::CwWordFrame> first = cells.empty() ? nullptr : cells.front();
    if (vp) vp->selectedCwWordFrame = first;

    catalogue::CwMatrix matrix{};
    // A cell outside the grid would otherwise end bind() halfway. With the empty matrix the
    // widgets are still bound, to no cell, so nothing of an earlier play stays on show.
    try {
        matrix = catalogue::CwExtentions::asMatrix(cells);
    } catch (const std::exception&) {
        platform::Log::error("CwFieldPrefab: a cell lies outside the grid; nothing is shown");
        matrix = catalogue::CwMatrix{};
    }
    // Sized once and kept over later binds, which rebind the widgets they find and make just the
    // missing ones.
    if (wordPrefabs.empty()) wordPrefabs.assign(X, std::vector<platform::Ref<CwWordFramePrefab>>(Y));
    shell::PrefabManager* factory =
        singleton(p, &shell::VelmoraPage::prefabManager, "PrefabManager", scene());
    for (int x = 0; x < X; ++x) {
        for (int y = 0; y < Y; ++y) {
            auto& widget = wordPrefabs[x][y];
            const auto& cell = matrix[x][y];
            if (widget) {
                widget->bind(p, cell);
            } else if (factory && scaler && factory->cwWordFramePrefab) {
                const Vec2 at = cellPosition(x, y);
                widget = &instantiateCwWordFrame(*factory, p, *scaler, cell, {at.x, at.y, 0});
            }
        }
    }
    // Tried again at the next bind if some widgets were missing this time.
    if (!wordImageButtonMatrix) makeButtonMatrix();
    // The range test has to come first, because at() throws for an index outside the matrix.
    if (wordImageButtonMatrix && first && first->x >= 0 && first->x < X && first->y >= 0 && first->y < Y) {
        const auto& row = wordImageButtonMatrix->rows.at(static_cast<size_t>(first->x));
        if (auto* button = row.at(static_cast<size_t>(first->y)).get()) button->on();
    }
    reloadWhenSelectedWord();
    if (scaler) {
        // Takes the smaller factor, so the grid fits both ways. A grid of 10 by 12 would give
        // min(0.8, 1) = 0.8. The float literals matter, as whole numbers would divide to 0 there.
        const float s = std::min(8.0f / catalogue::CwField::CROSS_WORD_X_MAX,
                                 12.0f / catalogue::CwField::CROSS_WORD_Y_MAX);
        scaler->transform().localScale = {s, s, 1};
    }
}

// All or nothing: one missing widget leaves wordImageButtonMatrix null, and the code that uses it
// tests for that.
void CwFieldPrefab::makeButtonMatrix() {
    for (const auto& column : wordPrefabs)
        for (const auto& w : column)
            if (!w) return;  // no factory: the widgets are not there to press
    wordImageMatrix.clear();
    for (const auto& row : T::GetImages(wordPrefabs)) {
        auto& out = wordImageMatrix.emplace_back();
        for (auto* image : row) out.emplace_back(image);
    }
    // Images and buttons are both taken from wordPrefabs, so they share the [x][y] order that
    // pairs them in bindImage() and lets focusedIndices() be used as cell indices.
    auto buttons = T::AddComponentsAsList<shell::SelectableButton>(T::GetGameObjects(wordPrefabs));
    wordImageButtonMatrix = std::make_shared<shell::SelectableButtonMatrix>(buttons);
    shell::SelectableButtonGroups::grouping(wordImageButtonMatrix);
    T::bindImage(buttons, wordImageMatrix);
}

void CwFieldPrefab::setShown(bool shown) {
    gameObject().setActive(shown);
}

// Indices outside the grid press no button and leave the ViewParam as it was; they are still
// stored, and markSelectedWord() then lights nothing.
void CwFieldPrefab::selectCell(int x, int y) {
    currentWordI = x;
    currentWordJ = y;
    if (wordImageButtonMatrix && x >= 0 && x < X && y >= 0 && y < Y) {
        if (auto* button =
                wordImageButtonMatrix->rows.at(static_cast<size_t>(x)).at(static_cast<size_t>(y)).get())
            button->on();
        // Taken here, so the next frame's poll finds nothing new.
        shell::SelectableButtonGroups::focusIsChanged(*wordImageButtonMatrix);
        if (auto* widget = wordPrefabs[x][y].get()) {
            if (auto* vp = singleton(page.get(), &shell::VelmoraPage::viewParam, "ViewParam", scene()))
                vp->selectedCwWordFrame = widget->cwWordFrame;
        }
    }
    reloadWhenSelectedWord();
}

void CwFieldPrefab::reloadWhenSelectedWord() {
    // Only a CwGamePage has the edit panel. On another page the cursor and the lit words are still
    // brought up to date.
    if (auto* game = dynamic_cast<CwGamePage*>(page.get())) {
        if (game->cwEditButtonPrefab)
            game->cwEditButtonPrefab->bind(game,
                                           game->viewParam ? game->viewParam->selectedCwWordFrame : nullptr);
    }
    if (cursorRt) {
        cursorRt->setActive(showCursor);
        // The cursor must share the cells' parent, since its position is in their coordinates and
        // it has to shrink with them.
        if (scaler && cursorRt->parent() != scaler.get()) cursorRt->setParent(scaler.get());
        cursorRt->transform().anchoredPosition = cursorPosition(currentWordI, currentWordJ);
        // Widgets are added under the scaler after the cursor was built, so it is moved behind
        // them in the order to be drawn on top.
        cursorRt->setAsLastSibling();
    }
    markSelectedWord();
}

void CwFieldPrefab::markSelectedWord() {
    if (wordPrefabs.empty()) return;
    std::shared_ptr<catalogue::CwWordFrame> selected;
    if (currentWordI >= 0 && currentWordI < X && currentWordJ >= 0 && currentWordJ < Y)
        if (auto* w = wordPrefabs[currentWordI][currentWordJ].get()) selected = w->cwWordFrame;
    catalogue::CwWordFrameList lit;
    if (selected) {
        auto runs = selected->hvoGroup();
        // Only the row and column runs count, and only those longer than the cell alone. A cell in
        // a row run of 5 and a column run of 1 lights five cells; one with no run longer than 1
        // lights just itself.
        for (size_t d = 0; d < 2; ++d)
            if (runs[d].size() > 1) lit.insert(lit.end(), runs[d].begin(), runs[d].end());
        if (lit.empty()) lit.push_back(selected);
    }
    // Goes over the whole grid, so that the marks of the previous selection are taken off as well.
    for (const auto& column : wordPrefabs)
        for (const auto& w : column)
            if (w)
                w->setInSelectedWord(w->cwWordFrame &&
                                     std::find(lit.begin(), lit.end(), w->cwWordFrame) != lit.end());
}

void CwFieldPrefab::update() {
    if (!page || !wordImageButtonMatrix) return;
    if (!shell::SelectableButtonGroups::focusIsChanged(*wordImageButtonMatrix)) return;
    const auto [x, y] = wordImageButtonMatrix->focusedIndices();
    // No button has the focus; the last selection stays.
    if (x == -1 && y == -1) return;
    if (x < 0 || x >= X || y < 0 || y >= Y) return;
    currentWordI = x;
    currentWordJ = y;
    auto* widget = wordPrefabs[x][y].get();
    // A place without a cell stores null, and the edit panel then locks its three inputs.
    if (page->viewParam) page->viewParam->selectedCwWordFrame = widget ? widget->cwWordFrame : nullptr;
    reloadWhenSelectedWord();
}

// cwField and wordImageButtonMatrix are held by shared pointers and are not passed to the visitor.
void CwFieldPrefab::visitRefs(platform::RefVisitor& v) {
    v(page);
    v(scaler);
    v(wordPrefabs);
    v(cursorRt);
    v(wordImageMatrix);
}

CwFieldPrefab& CwFieldPrefab::build(platform::Scene& scene, GameObject& parent) {
    auto& widget = parent.addComponent<CwFieldPrefab>();
    GameObject& scalerNode = UiBuilder::node(scene, &parent, "Scaler", {0, 0}, {0, 0});
    widget.scaler = &scalerNode;
    // The middle between the first and last cell positions, hence X - 1 and Y - 1 steps: nine
    // columns would put it four widths right of ltx. y falls as the row index grows.
    const Vec2 centre{ltx + oneWidth * (X - 1) / 2.0f, lty - oneHeight * (Y - 1) / 2.0f};
    auto& board =
        UiBuilder::panel(scene, &scalerNode, "Board", centre,
                         {oneWidth * X + 2 * kBoardMargin, oneHeight * Y + 2 * kBoardMargin}, kBoard, 14);
    // Board, places and cursor frame take no raycasts, so that presses reach the cell widgets.
    board.raycastTarget = false;
    // The places are children of the board, which stands at centre, so centre is taken off their
    // positions.
    for (int x = 0; x < X; ++x)
        for (int y = 0; y < Y; ++y)
            UiBuilder::panel(scene, &board.gameObject(), "Place", cellPosition(x, y) - centre, {58, 58},
                             kEmptyPlace, 6)
                .raycastTarget = false;
    GameObject& cursor = UiBuilder::node(scene, &scalerNode, "Cursor", cursorPosition(0, 0), {0, 0});
    auto& frame = UiBuilder::panel(scene, &cursor, "Frame", kCursorToCell, {kCursorSize, kCursorSize},
                                   kCursor.withAlpha(0.05f), 10);
    frame.outlineWidth = 5;
    frame.outlineColor = kCursor;
    frame.raycastTarget = false;
    // Stays off until reloadWhenSelectedWord() sets it by showCursor.
    cursor.setActive(false);
    widget.cursorRt = &cursor;
    return widget;
}

}  // namespace stages
