// The stage-select dialog: pages of ten, the page and cursor kept across
// categories, cleared marks and locks, the all-cleared list, and the go
// button's hand-over to the game page; with a screenshot.

#include <filesystem>

#include "app/BuiltAppFixture.hpp"
#include "catalogue/AppSettings.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/SpriteLib.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/ui/UiTree.hpp"
#include "shell/SelectableButton.hpp"
#include "stages/AppStageCategoryListPage.hpp"
#include "stages/AppStageDetailPrefab.hpp"
#include "stages/AppStageIconPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/CategoryDetailOpenable.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"

namespace builtapp {
namespace {

using catalogue::AppStageCategory;
using shell::VPT;

// Builds a category whose stage ids run from key.1 to key.stageCount. The chain is made last
// because createChain works on the filled list. chained("k", 3) gives k.1, k.2 and k.3, and with
// only k.1 cleared the dialog draws k.2 as open and k.3 as locked.
std::shared_ptr<AppStageCategory> chained(const std::string& key, int stageCount) {
    auto c = std::make_shared<AppStageCategory>(key, "名前" + key, "国", 1, "official",
                                                &catalogue::AppStageCategoryPublishState::UPLOADED);
    for (int i = 1; i <= stageCount; ++i) {
        auto s = std::make_shared<catalogue::AppStage>(
            key + "." + std::to_string(i),
            framework::Lstrings::en("ステージ" + std::to_string(i), "Stage " + std::to_string(i)), 100);
        s->categoryKey = key;
        c->stages->push_back(s);
    }
    catalogue::Tamvoks::createChain(*c->stages, c);
    return c;
}

// Each test builds a category, hands it to open() and reads the dialog's state. The dialog belongs
// to the list page and lives on between calls of open() in one test, so its page and cursor carry
// over unless the test resets them.
class StageSelectTest : public BuiltAppFixture {
protected:
    StageSelectTest() {
        user = setUser(true);
        user->config.tutorialOpened = true;
        // Marks the start-up load as finished by hand, so no test here has to run it first.
        qod->loadingProcessTree->completed = true;
    }
    stages::AppStageCategoryListPage& list() {
        return component<stages::AppStageCategoryListPage>(vm->clStageCategorySel);
    }
    stages::AppStageSelect& dialog() { return *list()._stageSelectDialog; }
    void open(const std::shared_ptr<AppStageCategory>& c) {
        // The new category replaces the whole static list, so a test has one category at a time.
        AppStageCategory::stageCategories = std::make_shared<catalogue::AppStageCategoryList>(1, c);
        // A second open() in the same test skips showPage and goes straight to the detail, which
        // is what lets the page and cursor be seen carrying over.
        if (!vm->clStageCategorySel->activeSelf()) showPage(&VPT::APP_STAGE_CATEGORY_SEL);
        stages::CategoryDetailOpenables::openDetail(&list(), c, vp);
    }
    // Gives an empty string both for a missing icon and for one without a stage. A row or column
    // outside the matrix throws through at().
    std::string iconStage(int r, int c) {
        auto& icon = dialog().stageMatrixGo.at(r).at(c);
        return icon && icon->appStage ? icon->appStage->stageId : "";
    }
    std::shared_ptr<userdata::User> user;
};

// The page count is the number of stages divided by ten, rounded up, but at least one: 0 gives 1,
// 11 gives 2 and 25 gives 3. With two pages just the button towards the other page shows; with
// three, both buttons show on every page, the first and last included.
TEST_F(StageSelectTest, StagesFillPagesOfTenWithPagingButtonsByThePageCount) {
    struct Case {
        int stages;
        int pages;
        // One pair for each page: first is the next button, second is the back button.
        std::vector<std::pair<bool, bool>> nextBackPerPage;
    } cases[] = {{0, 1, {{false, false}}},
                 {10, 1, {{false, false}}},
                 {11, 2, {{true, false}, {false, true}}},
                 {25, 3, {{true, true}, {true, true}, {true, true}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages);
        // The dialog is shared by all cases, so each one is put on the first page before its
        // category opens.
        dialog().currentStagePage = 0;
        open(chained("k" + std::to_string(c.stages), c.stages));
        EXPECT_EQ(dialog().pageCount(), c.pages);
        for (int p = 0; p < c.pages; ++p) {
            EXPECT_EQ(dialog().currentStagePage, p);
            EXPECT_EQ(dialog().nextPageButton->activeSelf(), c.nextBackPerPage[p].first) << p;
            EXPECT_EQ(dialog().backPageButton->activeSelf(), c.nextBackPerPage[p].second) << p;
            EXPECT_EQ(dialog().pageText->gameObject().activeSelf(), c.pages > 1);
            // Also called on the last page, so a case makes as many calls as it has pages. With 25
            // stages the index goes 0, 1, 2 and back to 0.
            dialog().nextPage();
        }
        EXPECT_EQ(dialog().currentStagePage, 0) << "paging wraps round";
    }
    // Icons in order, row by row; past the end they are hidden.
    open(chained("m", 12));
    dialog().nextPage();
    // Page index 1 starts at the eleventh stage, so of 12 stages it holds two, and the third cell
    // is hidden.
    EXPECT_EQ(iconStage(0, 0), "m.11");
    EXPECT_EQ(iconStage(0, 1), "m.12");
    EXPECT_FALSE(dialog().stageMatrixGo[0][2]->gameObject().activeSelf());
    // The position belongs to the cell, not to a stage: this cell is empty on the second page and
    // is still laid out.
    EXPECT_EQ(dialog().stageMatrixGo[1][3]->transform().anchoredPosition, (platform::Vec2{350, -143}));
    // The text counts pages from one, while currentStagePage counts from zero.
    EXPECT_EQ(dialog().pageText->text(), "ページ 2/2");
    dialog().backPage();
    // Rows hold five icons, so row 1, column 4 is cell 1 * 5 + 4 = 9 counted from zero, the tenth
    // stage.
    EXPECT_EQ(iconStage(1, 4), "m.10");
}

TEST_F(StageSelectTest, ThePageAndCursorAreKeptAcrossCategoriesAndPulledIntoRange) {
    open(chained("big", 25));
    dialog().nextPage();
    dialog().nextPage();
    ASSERT_EQ(dialog().currentStagePage, 2);
    // Row 1, column 3 is cell 8 counted from zero, which a category of five stages leaves empty on
    // its first page.
    dialog().currentStageI = 1;
    dialog().currentStageJ = 3;
    // A category of five stages: back to page 0, and the empty cell there
    // gives way to the first stage.
    auto small = chained("small", 5);
    open(small);
    EXPECT_EQ(dialog().currentStagePage, 0);
    EXPECT_EQ(dialog().currentStageI, 0);
    EXPECT_EQ(dialog().currentStageJ, 0);
    // The selection shared through vp follows the cursor here, so it no longer points into the
    // category opened before.
    EXPECT_EQ(vp->selectedAppStage(), small->stages->front());
    // A cell that holds a stage: the cursor moves to the category's selected stage.
    vp->setSelectedAppStage((*small->stages)[3]);
    // Column 1 holds small.2 while the selected stage is small.4. The redraw follows the
    // selection, not the cursor, and moves the cursor to column 3.
    dialog().currentStageJ = 1;
    dialog().pageUpdate();
    EXPECT_EQ(dialog().currentStageJ, 3);
    EXPECT_EQ(dialog().stageDetailPrefab->appStage, (*small->stages)[3]);
    EXPECT_EQ(dialog().skillCursorRt->transform().anchoredPosition, (platform::Vec2{350, -39}));
}

TEST_F(StageSelectTest, IconsShowClearsLocksAndTheAllClearedBannerOnce) {
    auto c = chained("k", 3);
    // Set before open(), since the icons take their marks when the page is drawn. Later changes to
    // this list need a pageUpdate() to show.
    user->appHistory.clearedStageIds = {"k.1"};
    open(c);
    auto& icons = dialog().stageMatrixGo[0];
    EXPECT_TRUE(icons[0]->clearedEffect->activeSelf());
    EXPECT_EQ(icons[1]->iconImage->color, (platform::Color{1, 0.7f, 0.7f, 1})) << "open, not cleared";
    EXPECT_EQ(icons[2]->iconImage->color, (platform::Color{0.55f, 0.55f, 0.55f, 0.5f}))
        << "locked by the chain";
    EXPECT_EQ(icons[1]->iconImage->sprite, qod->spriteLib->frameNotClear);
    EXPECT_EQ(dialog().clearCount->text(), "<size=70%>クリア</size><br>1/3");
    EXPECT_FALSE(dialog().allstageCleared->activeSelf());

    // The first redraw with all three cleared shows the banner and stores the category key. The
    // second finds the key already stored and hides the banner.
    user->appHistory.clearedStageIds = {"k.1", "k.2", "k.3"};
    dialog().pageUpdate();
    EXPECT_TRUE(dialog().allstageCleared->activeSelf());
    EXPECT_EQ(user->appHistory.allStageClearedCategoryKeys, (std::vector<std::string>{"k"}));
    dialog().pageUpdate();
    EXPECT_FALSE(dialog().allstageCleared->activeSelf()) << "only on the first redraw";
    // A new stage makes it incomplete: the key goes, and comes back with the banner.
    auto extra = std::make_shared<catalogue::AppStage>("k.4", framework::Lstrings::en("4", "4"), 100);
    // The dialog's category shares this list, so the fourth stage counts from the next redraw on.
    // Three of four are then cleared, which removes the key and lets the banner come again at four
    // of four.
    c->stages->push_back(extra);
    dialog().pageUpdate();
    EXPECT_TRUE(user->appHistory.allStageClearedCategoryKeys.empty());
    user->appHistory.clearedStageIds.push_back("k.4");
    dialog().pageUpdate();
    EXPECT_TRUE(dialog().allstageCleared->activeSelf());
}

TEST_F(StageSelectTest, TheGoButtonStoresTheStageClearsTheResumeSlotAndChangesToTheGame) {
    auto c = chained("k", 3);
    // With k.1 cleared, the chain leaves k.2 open, so the second icon can be chosen and played.
    user->appHistory.clearedStageIds = {"k.1"};
    open(c);
    // Filled after open(), so that just the clicks below can empty it before the check for null.
    vp->appResumeData = std::make_shared<catalogue::CwResumeData>();
    auto& icon = *dialog().stageMatrixGo[0][1];
    clickButton(icon.gameObject(), "iconImage");
    driver.step();
    EXPECT_EQ(dialog().currentStageJ, 1);
    EXPECT_EQ(dialog().stageDetailPrefab->appStage, (*c->stages)[1]);
    auto& panel = *dialog().stageDetailPrefab;
    EXPECT_TRUE(panel.goButtonGo->activeSelf());
    EXPECT_FALSE(panel.dlPubButtonGo->activeSelf());
    clickButton(panel.gameObject(), "goButton");
    // The stage and the empty resume slot are checked without a frame in between, so the click
    // itself has to set both. The page change may take up to 60 steps.
    EXPECT_EQ(vp->selectedAppStage(), (*c->stages)[1]);
    EXPECT_EQ(vp->appResumeData, nullptr);
    ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_GAME; }, 60));
}

TEST_F(StageSelectTest, ACategoryWithoutStagesShowsNothingToSelect) {
    open(chained("none", 0));
    EXPECT_EQ(dialog().currentStage(), nullptr);
    // The icons exist even without stages and are merely inactive; a null icon would crash this
    // loop.
    for (auto& row : dialog().stageMatrixGo)
        for (auto& icon : row) EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_EQ(dialog().clearCount->text(), "<size=70%>クリア</size><br>0/0");
    // Runs one frame with no current stage, to show that the per-frame updates cope with a null
    // stage.
    driver.step();
}

TEST_F(StageSelectTest, Screenshot) {
    auto c = chained("animals", 14);
    // Three of 14 cleared puts cleared, open and locked icons on the same page of the picture.
    user->appHistory.clearedStageIds = {"animals.1", "animals.2", "animals.3"};
    open(c);
    vp->commonUpdates();
    driver.step();
    // Draws into an offscreen target, so no window is needed. The picture is not compared with
    // anything: the test fails if the pixels can't be read or the PNG can't be saved.
    auto r = platform::SdlRenderer::offscreen(960, 540);
    platform::DrawList drawList;
    platform::uitree::draw(scene, drawList, r->mapping(), fonts);
    r->render(drawList);
    auto px = r->readPixels();
    ASSERT_TRUE(px);
    ASSERT_TRUE(
        platform::ImageCodec::savePng(*px, std::filesystem::path(::testing::TempDir()) / "stage-select.png"));
}

}  // namespace
}  // namespace builtapp

namespace builtapp {
namespace {

// Uses the built-in catalogue instead of chained(), because the preview needs real crossword
// stages, which plain AppStage objects are not.
TEST_F(StageSelectTest, TheDetailPanelPreviewsTheCrosswordStagesEmptyGrid) {
    namespace T = framework::Tamvoks;
    auto c = std::dynamic_pointer_cast<catalogue::CwStageCategory>(
        catalogue::Tamvoks::toCategory(catalogue::AppSettings::builtInCategoryMaster()[0]));
    ASSERT_TRUE(c);
    *c->stages =
        catalogue::Tamvoks::toStages(catalogue::AppSettings::builtInStages().get("official_country"), c);
    // The stages were assigned into the category's existing list, and the chain has to follow
    // that, since it is built from the list's contents.
    catalogue::Tamvoks::createChain(*c->stages, c);
    open(c);
    // The panel's type depends on the category: a crossword category must bring the crossword
    // panel, and the cast gives null for another kind.
    auto* panel = dynamic_cast<stages::CwStageDetailPrefab*>(dialog().stageDetailPrefab.get());
    ASSERT_NE(panel, nullptr);
    auto stage = std::dynamic_pointer_cast<catalogue::CwStage>(panel->appStage);
    ASSERT_TRUE(stage);
    ASSERT_TRUE(panel->fieldPrefab);
    EXPECT_EQ(panel->fieldPrefab->cwField, stage->emptyCwField());
}

}  // namespace
}  // namespace builtapp
