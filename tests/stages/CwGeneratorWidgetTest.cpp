// The stage generator showing its run in the stage pages' grid widget: bound
// once per grid, and in open mode at every step with the chosen cells selected.

#include <gtest/gtest.h>

#include "catalogue/CwGeneratorFixture.hpp"

#include <memory>

#include "catalogue/AppSettings.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"

namespace {

using catalogue::AppSettings;
using catalogue::CwField;
using gentest::CwGeneratorTest;

TEST_F(CwGeneratorTest, TheStagePagesGridWidgetShowsTheRunInOpenMode) {
    // Counts the calls and passes each on to the real widget, so the grid is still bound and shown
    // as it would be without the counting.
    struct Recorder : stages::CwFieldPrefab {
        int binds = 0, selections = 0;
        void bind(shell::VelmoraPage* p, std::shared_ptr<CwField> f) override {
            ++binds;
            stages::CwFieldPrefab::bind(p, std::move(f));
        }
        void selectCell(int x, int y) override {
            ++selections;
            stages::CwFieldPrefab::selectCell(x, y);
        }
    };
    auto& widget = scene.createObject("grid").addComponent<Recorder>();
    tool->cwFieldPrefab = &widget;
    auto category = categoryOf(AppSettings::builtInWords().get("official_country"));
    ASSERT_TRUE(generate(category, 2));
    // For example, a run that built three grids before accepting one binds four times: three times
    // in passing and once more at the end.
    EXPECT_EQ(widget.binds, tool->lastRun().gridsBuilt + 1)
        << "once per grid when not in open mode, and on an accepted one at the end";
    EXPECT_EQ(widget.selections, 0);
    ASSERT_NE(widget.cwField, nullptr);
    EXPECT_TRUE(widget.gameObject().activeSelf());

    tool->openMode = true;
    // Only the bind count is reset. The selection count was just found to be zero, so whatever it
    // holds later comes from the open run.
    widget.binds = 0;
    auto shown = categoryOf(AppSettings::builtInWords().get("official_country"));
    ASSERT_TRUE(generate(shown, 1));
    EXPECT_GT(widget.selections, 0) << "each chosen cell";
    // The bind at the start and the one at the end already make two per grid. The binds after each
    // word push the total above that, hence a strict lower bound and not an exact number.
    EXPECT_GT(widget.binds, 2 * tool->lastRun().gridsBuilt)
        << "bound at the start, after each word and at the end";
}

}  // namespace
