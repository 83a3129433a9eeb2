// Focus groups polled once per frame: selection by on() and by touch, the
// focus-changed flag, items of several buttons made by join, and groups
// whose members are gone.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "framework/Exceptions.hpp"
#include "platform/ui/UiHarness.hpp"
#include "shell/ImageEffectType.hpp"
#include "shell/SelectableButton.hpp"
#include "shell/SelectableButtonGroups.hpp"

using namespace platform;
using namespace shell;
using platform::uitest::UiHarness;
namespace G = shell::SelectableButtonGroups;

namespace {

const Color kFace{0.2f, 0.4f, 0.6f, 1};
// The colour of a selected button under both effects used here.
const Color kSelected{1, 1, 0.5f, 1};

// Rows x columns cells of 80x80 with a selectable button each, as the pages
// make them: the buttons added, then their images bound.
template <class B = SelectableButton>
struct Grid : UiHarness {
    // Plain pointers: the scene owns the objects, so an entry must not be used once its object has
    // been destroyed.
    std::vector<std::vector<SelectableButton*>> cells;

    Grid(int rows, int columns) {
        for (int r = 0; r < rows; ++r) {
            auto& row = cells.emplace_back();
            for (int c = 0; c < columns; ++c) {
                // Cell (r, c) is centred at (100c - 200, 150 - 100r), so (1, 1) lies at (-100,
                // 50). Cells 80 wide leave a gap of 20, and a touch on a centre hits one cell
                // only.
                Image& face = UiBuilder::panel(scene, nullptr, "Cell", {c * 100.f - 200, 150 - r * 100.f},
                                               {80, 80}, kFace);
                auto& b = face.gameObject().addComponent<B>();
                b.image = &face;
                row.push_back(&b);
            }
        }
        scene.finishBuild();
    }
    std::shared_ptr<SelectableButtonMatrix> grouped() {
        auto m = std::make_shared<SelectableButtonMatrix>(cells);
        G::grouping(m);
        return m;
    }
    Color face(int r, int c) const { return cells[r][c]->image->color; }
};

TEST(SelectableButtonGroups, OnSelectsOneItemAndRaisesTheFlagOnlyForAChange) {
    Grid g(2, 3);
    auto m = g.grouped();
    EXPECT_FALSE(G::focusIsChanged(*m));

    g.cells[0][1]->on();
    EXPECT_EQ(m->focusedIndices(), std::pair(0, 1));
    EXPECT_EQ(g.face(0, 1), kSelected) << "the flag is set before the redraw";
    EXPECT_TRUE(G::focusIsChanged(*m));
    EXPECT_FALSE(G::focusIsChanged(*m)) << "reading the flag clears it";

    g.cells[1][2]->on();
    EXPECT_EQ(m->focusedIndices(), std::pair(1, 2));
    EXPECT_FALSE(g.cells[0][1]->touched) << "a button alone in its item: single selection in the group";
    EXPECT_EQ(g.face(0, 1), kFace);
    EXPECT_EQ(G::focusedItem(*m), g.cells[1][2]);
    // This read also clears the flag, which the check after the repeated `on()` relies on.
    EXPECT_TRUE(G::focusIsChanged(*m));

    g.cells[1][2]->on();
    EXPECT_FALSE(G::focusIsChanged(*m)) << "selecting the selected item changes nothing";
}

TEST(SelectableButtonGroups, ButtonsAddedAndSelectedInOneFrameShowTheSelectionAtOnce) {
    UiHarness ui;
    ui.scene.finishBuild();
    std::vector<Image*> faces;
    std::vector<GameObject*> objects;
    for (float x : {-50.f, 50.f}) {
        faces.push_back(&UiBuilder::panel(ui.scene, nullptr, "Cell", {x, 0}, {80, 80}, kFace));
        objects.push_back(&faces.back()->gameObject());
    }
    // As a page's redraw does it: buttons added, grouped, bound, one selected.
    std::vector<SelectableButton*> buttons;
    // The build is finished and no frame runs before `on()`, so the selection has to work on
    // buttons that have not yet been through a frame.
    for (GameObject* o : objects) buttons.push_back(&o->addComponent<SelectableButton>());
    auto m = std::make_shared<SelectableButtonMatrix>(std::vector<std::vector<SelectableButton*>>{buttons});
    G::grouping(m);
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->image = faces[i];
    buttons[1]->on();
    EXPECT_EQ(faces[1]->color, kSelected);
    EXPECT_EQ(faces[0]->color, kFace);
    ui.frame();
    // Moving the selection shows which base colour was kept: had it been captured after the
    // selection was drawn, the second face would stay in the selected colour.
    buttons[0]->on();
    EXPECT_EQ(faces[1]->color, kFace) << "the base captured before the first redraw";
}

TEST(SelectableButtonGroups, ATapSelectsAndThePagePollsTheChangeOnce) {
    Grid g(2, 2);
    auto m = g.grouped();
    g.frame();
    // The centre of cell (1, 1): 100 - 200 = -100 and 150 - 100 = 50.
    g.tap({-100, 50});
    EXPECT_EQ(m->focusedIndices(), std::pair(1, 1));
    EXPECT_TRUE(G::focusIsChanged(*m));
    g.tap({-100, 50});
    EXPECT_FALSE(G::focusIsChanged(*m));
}

TEST(SelectableButtonGroups, AnEndedDragClearsTheFlagOfTheSelectionButKeepsItsLook) {
    Grid g(1, 2);
    auto m = g.grouped();
    g.frame();
    // The first cell spans x from -240 to -160, so the drag ends at -180 without leaving it.
    g.drag({-200, 150}, {-180, 150});  // pressed and dragged inside the first cell
    EXPECT_FALSE(g.cells[0][0]->touched);
    EXPECT_EQ(g.face(0, 0), kSelected);
    // The search goes by `touched`, not by the colour, so a button that still looks selected is
    // not found.
    EXPECT_EQ(m->focusedIndices(), std::pair(-1, -1));
    EXPECT_EQ(G::focusedItem(*m), nullptr);
}

TEST(SelectableButtonGroups, JoinSelectsAWholeRowAndFindsItsFirstColumn) {
    Grid g(2, 3);
    // Two parallel arrays: row i of the joined matrix is element i of each.
    auto m = G::join({g.cells[0], g.cells[1]});
    G::grouping(m);
    ASSERT_EQ(m->rows.size(), 3u);
    // The join swaps the two indices: `rows[i][j]` is `cells[j][i]`, so two arrays of three become
    // three rows of two.
    EXPECT_EQ(m->rows[1][1].get(), g.cells[1][1]);

    g.cells[1][1]->on();
    EXPECT_TRUE(g.cells[0][1]->touched);
    EXPECT_TRUE(g.cells[1][1]->touched);
    // Both buttons of row 1 are touched and the search stops at the first, so the column is 0
    // although the button used stands in column 1.
    EXPECT_EQ(m->focusedIndices(), std::pair(1, 0));
    g.cells[0][2]->on();
    EXPECT_FALSE(g.cells[0][1]->touched);
    EXPECT_FALSE(g.cells[1][1]->touched);
    EXPECT_TRUE(g.cells[1][2]->touched);

    // Arrays of three and of one cannot be paired element by element, so they are refused.
    EXPECT_THROW(G::join({g.cells[0], {g.cells[1][0]}}), framework::ArgumentException);
}

TEST(SelectableButtonGroups, JoinOfThreeLevelsGroupsEachCellOfTheArrays) {
    Grid g(4, 2);
    // Two arrays of 2x2: cell [i][j] holds both arrays' [i][j].
    std::vector<std::vector<std::vector<SelectableButton*>>> arrays{{g.cells[0], g.cells[1]},
                                                                    {g.cells[2], g.cells[3]}};
    // This form groups the buttons itself: `allyButtons` is set with no call of `grouping`, which
    // the two-level join above needs.
    auto m = G::join(arrays);
    EXPECT_EQ(g.cells[3][0]->allyButtons, m);
    // `cells[3][0]` is element [1][0] of the second array. Its companion is [1][0] of the first
    // array, which is `cells[1][0]`.
    g.cells[3][0]->on();
    EXPECT_TRUE(g.cells[1][0]->touched);
    EXPECT_EQ(m->focusedIndices(), std::tuple(1, 0, 0));
    EXPECT_EQ(m->asList().size(), 8u);
}

TEST(SelectableButtonGroups, AClickButtonTouchesOnlyItselfOfItsItem) {
    Grid<SelectableClickButton> g(2, 2);
    auto m = G::join({g.cells[0], g.cells[1]});
    G::grouping(m);
    // `on()` still selects the whole item, as with the plain button; only the click below differs.
    g.cells[0][0]->on();
    ASSERT_TRUE(g.cells[1][0]->touched);

    g.cells[1][1]->onPointerClick({});
    EXPECT_TRUE(g.cells[1][1]->touched);
    EXPECT_FALSE(g.cells[0][1]->touched) << "its companion keeps its state";
    // The click clears both buttons of the item selected before, though it selects just one of its
    // own.
    EXPECT_FALSE(g.cells[0][0]->touched);
    EXPECT_FALSE(g.cells[1][0]->touched);
    EXPECT_TRUE(G::focusIsChanged(*m));
}

TEST(SelectableButtonGroups, EmptyGroupsAndGoneMembersAnswerNoSelection) {
    EXPECT_EQ(SelectableButtonList(std::vector<SelectableButton*>{}).focusedIndex(), -1);
    EXPECT_EQ(SelectableButtonMatrix(std::vector<std::vector<SelectableButton*>>{}).focusedIndices(),
              std::pair(-1, -1));
    EXPECT_EQ(G::join(std::vector<std::vector<std::vector<SelectableButton*>>>{})->focusedIndices(),
              std::tuple(-1, -1, -1));

    Grid g(1, 3);
    auto m = g.grouped();
    g.cells[0][2]->on();
    // The matrix outlives its member, so the search has to pass over an entry whose object is gone
    // and still find the others.
    g.scene.destroy(g.cells[0][2]->gameObject());
    g.frame();
    EXPECT_EQ(m->focusedIndices(), std::pair(-1, -1));
    g.cells[0][0]->on();
    EXPECT_EQ(m->focusedIndices(), std::pair(0, 0));
}

TEST(SelectableButtonGroups, SetEffectTypeReachesEveryMember) {
    Grid g(1, 2);
    auto m = g.grouped();
    G::setEffectType(*m, &ImageEffectType::FROM_DARK);
    g.frame();
    g.cells[0][0]->on();
    EXPECT_EQ(g.face(0, 0), kSelected);
    g.cells[0][1]->on();
    // With this effect an unselected face turns half grey instead of going back to `kFace`.
    EXPECT_EQ(g.face(0, 0), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(SelectableButton, ACopyIsInNoGroupAndSelectedWithItselfAlone) {
    Grid g(1, 2);
    auto m = g.grouped();
    auto& copy = *g.scene.instantiate(g.cells[0][0]->gameObject()).getComponent<SelectableButton>();
    EXPECT_EQ(copy.allyButtons, nullptr);
    ASSERT_EQ(copy.sameGroupButtons.size(), 1u);
    // The copy's references must lead to the copy. If they still led to the original, selecting
    // one button would redraw the other.
    EXPECT_EQ(copy.sameGroupButtons[0].get(), &copy);
    EXPECT_EQ(copy.image.get(), copy.gameObject().getComponent<Image>());
    copy.on();  // no group: nothing to select in
    EXPECT_FALSE(copy.touched);
}

}  // namespace
