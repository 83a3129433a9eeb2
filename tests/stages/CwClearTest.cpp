// The crossword play page as the page of its grid: the clear sequence starts
// once every word is right, unless the page shows a finished record; and the
// grid widget as the generator's display.

#include <gtest/gtest.h>

#include "catalogue/StageFixtures.hpp"

#include <memory>

#include "catalogue/crossword/CwField.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"
#include "stages/crossword/CwGamePage.hpp"
#include "stages/crossword/CwManager.hpp"

using namespace catalogue;
using stagetest::type;

namespace {

// A play page whose clear sequence takes a few frames and is counted.
class CountingGamePage : public stages::CwGamePage {
public:
    // Counts the clear sequences started, not those finished.
    int clears = 0;
    // The count goes up before the first wait, so a test can check it right after typing, without
    // running a frame. The three frames keep the sequence unfinished long enough to test a second
    // trigger meanwhile.
    platform::Task clearedTask() override {
        ++clears;
        for (int i = 0; i < 3; ++i) co_await platform::nextFrame();
    }
};

class ClearTest : public stagetest::StageModelTest {
protected:
    void SetUp() override {
        page = &scene.createObject("game").addComponent<CountingGamePage>();
        scene.finishBuild();
        record = std::make_shared<CwResumeData>("7", "k.01");
        // The manager shares the record with the fixture, so a test that later changes clearedYmd
        // or retired changes what the page sees.
        page->cwm = std::make_shared<stages::CwManager>(page, record);
        cells_ = stagetest::kokoKoalaGrid();
    }
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    platform::HeadlessDriver driver{scene, &clock};
    CountingGamePage* page = nullptr;
    std::shared_ptr<CwResumeData> record;
    std::shared_ptr<CwStageCategory> category = stagetest::cwCategory("k", "ココ;コアラ;ここあ;ゴアラ");
    CwGrid cells_;
};

TEST_F(ClearTest, AllWordsRightStartsTheClearOnce) {
    CwField field(page, category, cells_, {});
    EXPECT_EQ(page->clears, 0) << "an empty grid is not cleared";
    type(field, {"コ", "コ", "ア", ""});
    EXPECT_EQ(page->clears, 0) << "one word is not filled";
    type(field, {"コ", "コ", "ア", "ラ"});
    EXPECT_EQ(page->clears, 1);
    // The hiragana こ is accepted for the katakana コ, so the grid is still right and the check
    // passes again. Only the running sequence prevents a second start.
    type(field, {"こ", "こ", "ア", "ラ"});
    EXPECT_EQ(page->clears, 1) << "checked again while the clear plays";
    // Five frames outlast the three of the sequence, so the next trigger finds none running.
    driver.run(5);
    field.onWordChanged();
    EXPECT_EQ(page->clears, 2) << "a clear that has ended starts again while the record is not cleared";
}

TEST_F(ClearTest, ShowModeAndOtherPagesStartNoClear) {
    record->clearedYmd = "20240101000000";
    CwField shown(page, category, cells_, {});
    type(shown, {"コ", "コ", "ア", "ラ"});
    EXPECT_EQ(page->clears, 0) << "a cleared record is only shown";
    record->clearedYmd.clear();
    record->retired = true;
    // The letters typed above are still in place and right, so calling onWordChanged directly
    // repeats the check with nothing but the record's state changed.
    shown.onWordChanged();
    EXPECT_EQ(page->clears, 0) << "nor is a retired one";

    record->retired = false;
    // The record would now allow a clear, which leaves the absent manager as the only reason that
    // none starts.
    page->cwm = nullptr;
    shown.onWordChanged();
    EXPECT_EQ(page->clears, 0) << "no play built yet";

    // A field may be built without a page, and a word change must then pass without touching one.
    CwField noPage(nullptr, category, cells_, {});
    noPage.onWordChanged();
    EXPECT_EQ(page->clears, 0);
}

TEST_F(ClearTest, TheGridWidgetIsShownAndHiddenForTheGenerator) {
    auto& holder = scene.createObject("grid");
    auto& widget = stages::CwFieldPrefab::build(scene, holder);
    // The widget is driven through the display interface, the way the generator uses it, and
    // inspected through its own type.
    catalogue::CwFieldView& view = widget;
    // Hidden first, so that the bind below has to switch it on.
    view.setShown(false);
    EXPECT_FALSE(widget.gameObject().activeSelf());
    auto field = std::make_shared<CwField>(nullptr, category, cells_, std::vector<CwWordFrameForSave>{});
    view.bind(nullptr, field);
    EXPECT_TRUE(widget.gameObject().activeSelf()) << "a bind switches the widget on";
    EXPECT_EQ(widget.cwField, field);
}

}  // namespace
