// Layouts that fit, in both languages: the stage select, the category list
// and its genre menu, the game page and its menu, the main menu, the Other
// dialog and the avatar chooser show no overlapping parts, no label outside its parent or too small
// for its text, and no button on a panel's edge. Also: the stage select stays
// below the top bar, its cursor is drawn over the icons, and a dialog opened
// from another comes above it, and one that opens during a fade is not dimmed.
// No odd data: no empty picture frame, no best time for an unplayed stage.
// The main menu's row of four opens what stands there.

#include "app/BuiltAppFixture.hpp"
#include "app/LayoutChecks.hpp"
#include "catalogue/AppSettings.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/SpriteLib.hpp"
#include "shell/MainMenuPage.hpp"
#include "shell/PersistentView.hpp"
#include "shell/SelectableButton.hpp"
#include "stages/AppAvatarSelectDialog.hpp"
#include "stages/AppGamePage.hpp"
#include "stages/AppResumeListPage.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "stages/AppStageCategoryListPage.hpp"
#include "stages/AppStageDetailPrefab.hpp"
#include "stages/AppStageIconPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/CategoryDetailOpenable.hpp"
#include "stages/SelectOneMenuPrefab.hpp"

namespace builtapp {
namespace {

using shell::VPT;

// Starts each test with the loading marked as complete and one built-in category, filled with its
// stages, as the whole catalogue. The helpers bring up one screen each and return the object to
// measure. The members are public because the case lambdas reach them through a LayoutTest
// reference.
class LayoutTest : public BuiltAppFixture {
public:
    LayoutTest() {
        user = setUser(true);
        user->config.tutorialOpened = true;
        qod->loadingProcessTree->completed = true;
        // The cast relies on the first entry of the built-in master being a CwStageCategory.
        category = std::dynamic_pointer_cast<catalogue::CwStageCategory>(
            catalogue::Tamvoks::toCategory(catalogue::AppSettings::builtInCategoryMaster()[0]));
        *category->stages = catalogue::Tamvoks::toStages(
            catalogue::AppSettings::builtInStages().get("official_country"), category);
        // The chain is made from the filled list, so this comes after toStages.
        catalogue::Tamvoks::createChain(*category->stages, category);
        // A list of exactly one category; the detail card test counts on finding a single item.
        catalogue::AppStageCategory::stageCategories =
            std::make_shared<catalogue::AppStageCategoryList>(1, category);
    }
    stages::AppStageCategoryListPage& list() {
        return component<stages::AppStageCategoryListPage>(vm->clStageCategorySel);
    }
    // The dialog belongs to the category list page, so that page is shown first. The step gives
    // the opened dialog a frame before anyone measures it.
    GameObject& openStageSelect() {
        showPage(&VPT::APP_STAGE_CATEGORY_SEL);
        stages::CategoryDetailOpenables::openDetail(&list(), category, vp);
        driver.step();
        return list()._stageSelectDialog->gameObject();
    }
    // The category, the stage and the empty resume data are set before the page is shown, so the
    // game opens on the first stage without a kept play.
    GameObject& openGame() {
        vp->selectedAppStageCategory = category;
        vp->setSelectedAppStage(category->stages->at(0));
        vp->appResumeData = nullptr;
        showPage(&VPT::APP_GAME);
        return *vm->hitAndBlow;
    }
    // The saved-plays list of a cleared, a running and a retired play.
    GameObject& openSavedPlays() {
        auto records = std::make_shared<std::vector<std::shared_ptr<catalogue::AppResumeData>>>();
        // Each pair is a clear time and a retired flag. A filled time stands for a cleared play;
        // an empty one for a running play or, with the flag, a retired one.
        for (auto [ymd, retired] : {std::pair{"20260102030405", false}, {"", false}, {"", true}}) {
            auto r = std::make_shared<catalogue::CwResumeData>();
            // The size before push_back serves as the index, so the three plays belong to stages
            // 0, 1 and 2.
            r->clStageKey = category->stages->at(records->size())->stageId;
            r->clearedYmd = ymd;
            r->retired = retired;
            records->push_back(r);
        }
        // Set before the page is shown, so that the rows are there when it opens.
        vp->resumeShowDatas = records;
        showPage(&VPT::APP_RESUME_SEL);
        return *vm->clResumeSel;
    }
    std::shared_ptr<userdata::User> user;
    std::shared_ptr<catalogue::CwStageCategory> category;
};

// Runs the cases one after the other on a single fixture, once for each language. What a case
// sets, such as the view type or urlParameter, stays until another changes it, so their order
// matters.
TEST_F(LayoutTest, PagesAndDialogsFitInBothLanguages) {
    // show brings up the part and returns the root that is searched for faults; what only names
    // the case in the failure output.
    struct Case {
        const char* what;
        std::function<GameObject&(LayoutTest&)> show;
    } cases[] = {
        {"stage select", [](LayoutTest& t) -> GameObject& { return t.openStageSelect(); }},
        {"stage select with the publish and revert buttons",
         [](LayoutTest& t) -> GameObject& {
             // The dialog is opened first, then the category becomes the user's own with local
             // changes and the flags swap the go button for the others. pageUpdate redraws the
             // detail from these values.
             GameObject& dialog = t.openStageSelect();
             t.category->creatorUserId = t.user->identity.userId;
             t.category->publishState = &catalogue::AppStageCategoryPublishState::LOCAL_UPDATED;
             t.vp->stagePageGoButtonShow = false;
             t.vp->stagePageDlPubButtonShow = true;
             t.list()._stageSelectDialog->stageDetailPrefab->pageUpdate();
             return dialog;
         }},
        {"category list",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::APP_STAGE_CATEGORY_SEL);
             return *t.vm->clStageCategorySel;
         }},
        {"category list, detail layout",
         [](LayoutTest& t) -> GameObject& {
             // Set before the page is shown, so the list is built in the detail layout.
             t.user->appHistory.categoryViewType = &catalogue::CategoryViewType::DETAIL_VIEW;
             t.showPage(&VPT::APP_STAGE_CATEGORY_SEL);
             return *t.vm->clStageCategorySel;
         }},
        {"genre menu",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::APP_STAGE_CATEGORY_SEL);
             t.list().genreSelectButton();
             t.driver.step();
             return t.list().genreSelectDialog->gameObject();
         }},
        {"saved plays", [](LayoutTest& t) -> GameObject& { return t.openSavedPlays(); }},
        {"saved plays' confirm dialog",
         [](LayoutTest& t) -> GameObject& {
             t.openSavedPlays();
             auto& page = t.component<stages::AppResumeListPage>(t.vm->clResumeSel);
             // Index 2 is the retired play of openSavedPlays. It is selected before onConfirm,
             // because the dialog is about the selected play.
             t.vp->selectedResume = t.vp->resumeShowDatas->at(2);
             page.onConfirm();
             return *page.confirmDialogGo;
         }},
        {"saved plays, none",
         [](LayoutTest& t) -> GameObject& {
             // A null list, not an empty one, stands for having no saved plays here.
             t.vp->resumeShowDatas = nullptr;
             t.showPage(&VPT::APP_RESUME_SEL);
             return *t.vm->clResumeSel;
         }},
        {"game page", [](LayoutTest& t) -> GameObject& { return t.openGame(); }},
        {"game menu",
         [](LayoutTest& t) -> GameObject& {
             t.openGame();
             auto& page = t.component<stages::AppGamePage>(t.vm->hitAndBlow);
             page.onMenuButton();
             t.driver.step();
             return *page.menuGo;
         }},
        {"main menu",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::MAIN_MENU);
             return *t.vm->mainmenu;
         }},
        {"user delete dialog",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::MAIN_MENU);
             auto& menu = t.component<shell::MainMenuPage>(t.vm->mainmenu);
             menu.openUserDeleteDialog();
             return *menu.userDeleteDialog;
         }},
        {"news dialog",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::MAIN_MENU);
             t.vm->openNewsDialogByOtherMenu();
             return *t.vm->news_dialog;
         }},
        {"network error",
         [](LayoutTest& t) -> GameObject& {
             // Both wordings are given and the locale set by the loop picks one, so each
             // language's line breaks are measured.
             t.vm->openNetworkNgDialog(
                 framework::Lstrings::en(
                     "更新前の状態を取得できませんでした。<br>ネットワーク状況をご確認ください。",
                     "Failed to download old version. <br> Please check the networking state")
                     .toString());
             return *t.pv->networkNgDialog;
         }},
        {"other dialog with the reserve button",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::MAIN_MENU);
             t.vp->urlParameter = "R-1234";
             t.vm->openOtherMenuDialog();
             t.driver.step();
             // Hidden objects are not measured, so without this check the case would pass even if
             // the button never appeared.
             EXPECT_TRUE(t.find(*t.vm->otherMenuDialog, "ReserveReceiveButton")->activeSelf());
             return *t.vm->otherMenuDialog;
         }},
        {"avatar chooser",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::MAIN_MENU);
             auto& menu = t.component<shell::MainMenuPage>(t.vm->mainmenu);
             t.pv->avatarSelectDialog->open(&menu);
             return t.pv->avatarSelectDialog->gameObject();
         }},
        {"other dialog",
         [](LayoutTest& t) -> GameObject& {
             t.showPage(&VPT::MAIN_MENU);
             // The reserve button case has left a urlParameter behind. Closing the dialog and
             // clearing the value makes it open anew without that button.
             t.vm->closeOtherMenuDialog();
             t.vp->urlParameter.reset();
             t.vm->openOtherMenuDialog();
             t.driver.step();
             return *t.vm->otherMenuDialog;
         }},
    };
    for (const framework::Locale* locale : {&framework::Locale::JA, &framework::Locale::EN}) {
        // The locale is set before the cases build their screens, so the texts measured are those
        // of this language.
        framework::Const::setLocale(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (locale == &framework::Locale::JA ? " (ja)" : " (en)"));
            GameObject& root = c.show(*this);
            driver.step();
            // The search gives an empty list for a hidden root and does not look at the root's
            // ancestors, so a screen that never opened would pass without this check.
            ASSERT_TRUE(root.activeInHierarchy());
            // ADD_FAILURE does not end the test, so one run lists the faults of the later cases
            // too.
            for (const std::string& fault : LayoutChecks::faults(root)) ADD_FAILURE() << fault;
        }
    }
}

TEST_F(LayoutTest, TheStageSelectStaysBelowTheTopBarAndCoversTheList) {
    GameObject& dialog = openStageSelect();
    GameObject* frame = dialog.findChild("Frame");
    ASSERT_NE(frame, nullptr);
    const platform::Rect box = LayoutChecks::worldRect(*frame);
    const platform::Rect bar = LayoutChecks::worldRect(*vm->header);
    // World y grows upwards: yMax is the dialog's top and bar.y the lower edge of the bar. At
    // least 8 units must lie between them.
    EXPECT_LE(box.yMax() + LayoutChecks::kMargin, bar.y) << "the dialog runs under the top bar";
    // World 0 is the middle of the screen. With a height of 540 the lower edge is at -270, and the
    // dialog may reach down to -262.
    EXPECT_GE(box.y, -platform::Transform::kScreenHeight / 2 + LayoutChecks::kMargin);
    GameObject* listBack = find(*vm->clStageCategorySel, "mainImage");
    ASSERT_NE(listBack, nullptr);
    const platform::Rect back = LayoutChecks::worldRect(*listBack);
    // Compared without the slack used in LayoutChecks: the list's background may touch the
    // dialog's edges but not pass them.
    EXPECT_TRUE(back.x >= box.x && back.xMax() <= box.xMax() && back.y >= box.y && back.yMax() <= box.yMax())
        << "the category list shows beside the dialog";
}

// Renders the dialog before and after the selection moves and compares the pixels around the icon
// that was left. A cursor hidden under the icons would leave them nearly unchanged.
TEST_F(LayoutTest, TheStageSelectCursorIsDrawnOverTheIcons) {
    openStageSelect();
    auto& dialog = *list()._stageSelectDialog;
    auto& first = *dialog.stageMatrixGo.at(0).at(0);
    // The first index is the row, so this is the fifth icon of the first row.
    auto& fifth = *dialog.stageMatrixGo.at(0).at(4);
    // The cursor's band around icon 01, which it leaves when 05 is selected.
    platform::Rect r = LayoutChecks::worldRect(first.gameObject());
    r = {r.x - 8, r.y - 8, r.w + 16, r.h + 16};
    auto before = render();
    ASSERT_TRUE(before);
    fifth.gameObject().getComponent<shell::SelectableButton>()->on();
    driver.step();
    auto after = render();
    ASSERT_TRUE(after);
    // Logical units are pixels at 960 x 540, y down from the top.
    int changed = 0;
    // World y is flipped for the picture, whose row 0 is at the top: a yMax of 50 starts at row
    // 270 - 50 = 220, and an x of -100 is column 480 - 100 = 380.
    for (int y = static_cast<int>(270 - r.yMax()); y < static_cast<int>(270 - r.y); ++y)
        for (int x = static_cast<int>(480 + r.x); x < static_cast<int>(480 + r.xMax()); ++x)
            changed += before->pixel(x, y) != after->pixel(x, y) ? 1 : 0;
    // The floor of 200 keeps a few stray pixels from passing for a cursor that moved away.
    EXPECT_GT(changed, 200) << "the cursor left icon 01 unseen";
    EXPECT_EQ(vp->selectedAppStage(), fifth.appStage) << "the detail shows another stage than the cursor";
}

// The first stage is both cleared and selected before the dialog opens. Cursor and detail must
// then agree on it, and neither may move on to the next stage alone.
TEST_F(LayoutTest, AfterAClearTheCursorAndTheDetailShowTheSameStage) {
    const auto& stages = *category->stages;
    user->appHistory.clearedStageIds = {stages.at(0)->stageId};
    vp->selectedAppStageCategory = category;
    vp->setSelectedAppStage(stages.at(0));
    openStageSelect();
    auto& dialog = *list()._stageSelectDialog;
    EXPECT_EQ(dialog.stageDetailPrefab->appStage, stages.at(0));
    const platform::Vec2 cursor = dialog.skillCursorRt->transform().anchoredPosition;
    // cursorLTX and cursorLTY give the cursor's place at the first icon, which is where stage 0
    // stands.
    EXPECT_EQ(cursor, (platform::Vec2{stages::AppStageSelect::cursorLTX, stages::AppStageSelect::cursorLTY}))
        << "the cursor left the stage the detail shows";
    // Later siblings are drawn over earlier ones, so the greater index puts the cursor on top of
    // the icon.
    EXPECT_GT(dialog.skillCursorRt->siblingIndex(),
              dialog.stageMatrixGo.at(1).at(4)->gameObject().siblingIndex())
        << "the cursor is drawn under an icon";
}

TEST_F(LayoutTest, ADialogOpenedFromAnotherComesAboveIt) {
    showPage(&VPT::MAIN_MENU);
    vm->openOtherMenuDialog();
    driver.step();
    clickButton(*vm->otherMenuDialog, "NewsButton");
    ASSERT_TRUE(vm->news_dialog->activeInHierarchy());
    GameObject* panel = vm->news_dialog->findChild("Panel");
    ASSERT_NE(panel, nullptr);
    // The hit test gives the topmost part at the panel's position, so it shows which dialog would
    // take a press there. The dialog's own background and its descendants count alike.
    platform::Drawable* top = platform::uitree::hitTest(scene, panel->transform().worldPosition());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(&top->gameObject() == vm->news_dialog.get() || top->gameObject().isChildOf(*vm->news_dialog))
        << "the press lands on " << top->gameObject().name();
}

TEST_F(LayoutTest, AnOverlayThatOpensDuringAFadeIsNotDimmed) {
    showPage(&VPT::MAIN_MENU);
    vm->pageChangeStartCoroutine(&VPT::APP_STAGE_CATEGORY_SEL, 1);
    // Five frames lead into the fade without ending it, so the dialog opens while the screen is
    // being covered.
    for (int i = 0; i < 5; ++i) driver.step();
    vm->openNetworkNgDialog("x");
    driver.step();
    GameObject* panel = pv->networkNgDialog->findChild("Panel");
    ASSERT_NE(panel, nullptr);
    const platform::Rect r = LayoutChecks::worldRect(*panel);
    auto px = render();
    ASSERT_TRUE(px);
    // Inside the white panel, clear of its corner and its texts.
    const platform::Color c =
        px->pixel(static_cast<int>(480 + r.x + 24), static_cast<int>(270 - r.yMax() + 24));
    // White has a red of 1, and a dark cover over the panel would pull it below the limit. For a
    // panel with x -200 and yMax 100 the pixel read is (480 - 200 + 24, 270 - 100 + 24) = (304,
    // 194).
    EXPECT_GT(c.r, 0.97f) << "the dialog is drawn under the fade";
}

TEST_F(LayoutTest, ADetailCardShowsItsPictureFrameOnlyWithAPicture) {
    user->appHistory.categoryViewType = &catalogue::CategoryViewType::DETAIL_VIEW;
    for (bool picture : {false, true}) {
        SCOPED_TRACE(picture);
        // noImage is the sprite of a category without a picture, so frameGold makes the card show
        // one. It is chosen before the page is shown, so that the card is drawn from it.
        category->imageSprite = picture ? qod->spriteLib->frameGold : qod->spriteLib->noImage;
        showPage(&VPT::APP_STAGE_CATEGORY_SEL);
        redraw();
        // Checked with ASSERT because the next line takes item 0.
        ASSERT_EQ(list().itemPrefabs.size(), 1u);
        auto& card = *list().itemPrefabs[0];
        EXPECT_EQ(card.categoryImageFrame->gameObject().activeInHierarchy(), picture);
        // The name has a text of its own for cards without a picture, so exactly one of the two
        // parts may show.
        EXPECT_EQ(card.stageCategoryNameTextNoImage->gameObject().activeInHierarchy(), !picture);
    }
}

TEST_F(LayoutTest, TheBestTimeOfAStageNeverClearedIsADash) {
    // Only the first stage counts as cleared. This and bestTryShow are set before the dialog
    // opens, so that its icons are drawn with best times.
    user->appHistory.clearedStageIds = {category->stages->at(0)->stageId};
    vp->bestTryShow = true;
    openStageSelect();
    auto& icons = list()._stageSelectDialog->stageMatrixGo;
    EXPECT_EQ(icons.at(0).at(0)->stageNumText->text(), "1.0秒");
    EXPECT_EQ(icons.at(0).at(1)->stageNumText->text(), "—");
}

TEST_F(LayoutTest, TheMainMenusRowOfFourOpensWhatStandsThere) {
    struct Case {
        const char* button;
        // Tells whether the button's target is up, so that dialogs and pages can be tested by the
        // same loop.
        std::function<bool(LayoutTest&)> opened;
    } cases[] = {
        {"DataButton", [](LayoutTest& t) { return t.vm->dataMenuDialog->activeInHierarchy(); }},
        {"FriendsButton", [](LayoutTest& t) { return t.vm->currentPage == &VPT::FRIEND_LIST; }},
        {"RankingButton", [](LayoutTest& t) { return t.vm->currentPage == &VPT::APP_RANKING; }},
        {"SettingsButton", [](LayoutTest& t) { return t.vm->configDialog->activeInHierarchy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        showPage(&VPT::MAIN_MENU);
        // A target still open from the round before would otherwise pass without the press having
        // done anything.
        ASSERT_FALSE(c.opened(*this));
        clickButton(*vm->mainmenu, c.button);
        // A page change takes some frames after the press, so the target gets up to 60 to appear.
        EXPECT_TRUE(stepUntil([&] { return c.opened(*this); }, 60));
        // Both dialogs are closed whichever button was pressed, so the next round starts from the
        // bare menu.
        vm->closeDataMenuDialog();
        vm->closeConfigDialog();
        driver.run(30);  // the fade, which takes presses, ends
    }
}

TEST_F(LayoutTest, TheBannersPulseKeepsItOpaque) {
    showPage(&VPT::MAIN_MENU);
    GameObject* banner = find(*vm->mainmenu, "OvixFightBanner");
    ASSERT_NE(banner, nullptr);
    auto* glow = banner->findChild("OvixFightImage");
    ASSERT_NE(glow, nullptr);
    // Waits for the glow to fall below half, within 200 frames. The banner is read at that moment
    // because a pulse that faded it too would then show as an alpha under 1.
    ASSERT_TRUE(stepUntil([&] { return glow->getComponent<platform::Image>()->color.a < 0.5f; }, 200));
    EXPECT_EQ(banner->getComponent<platform::Image>()->color.a, 1.f);
}

}  // namespace
}  // namespace builtapp
