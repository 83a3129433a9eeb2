// The scene as the app builds it: every singleton found by its tag and wired
// to the layers below, the page and overlay objects in place, dialogs that show and close, the loading
// overlay taking presses, the top bar's captions, and a rendered frame of a page under the overlays.

#include <gtest/gtest.h>

#include "app/BuiltAppFixture.hpp"

#include <filesystem>
#include <string>

#include "app/StartupLoad.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "framework/Const.hpp"
#include "framework/LoadingProcessTree.hpp"
#include "framework/Locale.hpp"
#include "framework/QodSystem.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/render/TtfFontService.hpp"
#include "platform/services/AudioDevice.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/services/MemorySettings.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "platform/ui/UiTree.hpp"
#include "shell/AudioManager.hpp"
#include "shell/MainMenuPage.hpp"
#include "shell/PersistentView.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/AdminServiceManager.hpp"
#include "userdata/GoogleAds.hpp"
#include "userdata/NewsManager.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

using namespace platform;
using shell::VPT;

namespace {

// Adds a raw press at a point to the built app. Unlike clickButton, which is given a named button,
// it does not say what should receive the press, so whatever lies on top gets it.
class AppSceneTest : public builtapp::BuiltAppFixture {
protected:
    // A press and release at a point, whatever is shown there.
    void click(Vec2 at) {
        // Press and release are queued together and handled within one step.
        events.push(InputEvent::pointer(InputEvent::Type::PointerDown, at));
        events.push(InputEvent::pointer(InputEvent::Type::PointerUp, at));
        driver.step();
    }
    void changePage(const VPT* page) { showPage(page); }
};

TEST_F(AppSceneTest, EverySingletonAndEveryPageAndOverlayObjectIsInPlace) {
    for (const char* tag : {"ViewManager", "PrefabManager", "QodSystem", "ViewParam", "SpriteLib",
                            "AudioManager", "SaveManager", "MaterialManager", "NewsManager"})
        EXPECT_NE(scene.findWithTag(tag), nullptr) << tag;
    // The wiring checks here compare addresses: a second instance of the right type would not
    // pass.
    EXPECT_EQ(built.qod->viewParam.get(), built.viewParam);
    EXPECT_EQ(built.qod->audioManager.get(), built.audioManager);
    EXPECT_TRUE(built.audioManager->bgm_menu && built.audioManager->bgm_in_game &&
                built.audioManager->bgm_clear);

    // The exact count makes a page object added to or dropped from values() fail here until the
    // number is changed too.
    ASSERT_EQ(vm->values().size(), 29u);
    for (const auto& o : vm->values()) {
        ASSERT_TRUE(o) << "a page object is missing";
        // The built scene starts with its pages hidden; startProc further down brings up the first
        // one.
        EXPECT_FALSE(o->activeSelf()) << o->name();
    }
    // Pointers to members let one loop check that each overlay exists and starts hidden.
    for (auto field :
         {&shell::PersistentView::battleEndDialog, &shell::PersistentView::battleResultDialog,
          &shell::PersistentView::battleStartDialog, &shell::PersistentView::flagDoneDialog,
          &shell::PersistentView::friendBoxExpanDialog, &shell::PersistentView::loadingWindow,
          &shell::PersistentView::maintenanceDialog, &shell::PersistentView::networkNgDialog,
          &shell::PersistentView::pollingWindow, &shell::PersistentView::userVersionOld_dialog,
          &shell::PersistentView::userVersionUpdateNg_dialog,
          &shell::PersistentView::userVersionUpdateOk_dialog, &shell::PersistentView::backupResumeDialog,
          &shell::PersistentView::preReviewWindow, &shell::PersistentView::netConnectingEffect}) {
        // Stops the test at a missing object, since the next line dereferences it.
        ASSERT_TRUE(pv->*field);
        EXPECT_FALSE((pv->*field)->activeSelf()) << (pv->*field)->name();
    }
    // Checked for presence alone; whether it starts shown is left open.
    EXPECT_TRUE(pv->profileDialog);
    EXPECT_TRUE(vm->tutorialDialog && vm->specific_friendDetailOrRemoveDialog && vm->fadeManager);

    // What the lower layers ask of those above reaches the scene's singletons.
    EXPECT_EQ(built.qod->startup.get(), static_cast<framework::SystemStartup*>(built.startup));
    EXPECT_EQ(built.startup->saveManager.get(), built.saveManager);
    EXPECT_EQ(built.startup->viewParam.get(), built.viewParam);
    // Converted once to the interface type, since the lower layers hold the view parameters
    // through it and the comparisons need pointers of that type.
    const userdata::ShellRequests* requests = built.viewParam;
    EXPECT_EQ(built.saveManager->viewParam.get(), requests);
    ASSERT_TRUE(vm->googleAds);
    EXPECT_EQ(vm->googleAds->viewParam.get(), requests);
    ASSERT_TRUE(vm->newsManager);
    EXPECT_EQ(vm->newsManager->viewManager.get(), vm);
    ASSERT_TRUE(vm->adminServiceManager);
    EXPECT_EQ(vm->adminServiceManager->viewManager.get(), vm);
    auto* mainMenu = vm->mainmenu->getComponent<shell::MainMenuPage>();
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_TRUE(mainMenu->profile) << "the main menu's profile card";

    // Starting the app shows the logo, which the loop over the pages found hidden.
    vm->startProc();
    driver.step();
    EXPECT_TRUE(vm->logo->activeSelf());
}

// Each page change shows its own page with the bars that go with it and hides the page before. The
// last part goes back through the footer to the page visited earlier.
TEST_F(AppSceneTest, ThePageChangeShowsThePageWithItsHeaderAndFooter) {
    changePage(&VPT::MAIN_MENU);
    EXPECT_TRUE(vm->mainmenu->activeSelf());
    EXPECT_TRUE(vm->background->activeSelf());
    EXPECT_TRUE(vm->header->activeSelf());
    EXPECT_FALSE(vm->logo->activeSelf());
    changePage(&VPT::FRIEND_LIST);
    EXPECT_FALSE(vm->mainmenu->activeSelf());
    EXPECT_TRUE(vm->friendList->activeSelf());
    // The press below needs a footer that is on screen, so a hidden one ends the test here.
    ASSERT_TRUE(vm->footer_onlyBackButton->activeSelf());

    clickButton(*vm->footer_onlyBackButton, "BackButton");
    // Gives the change back to the main menu several frames to finish.
    driver.run(20);
    EXPECT_TRUE(vm->mainmenu->activeSelf()) << "the footer's back button goes back";
}

// Walks the bar from left to right in both languages, keeping the right edge of the last item.
// Each caption must start at or after that edge and end before its own figure, so nothing
// overlaps.
TEST_F(AppSceneTest, TheTopBarPutsACaptionInTheCurrentLanguageJustBeforeEachFigure) {
    struct Case {
        const char *caption, *figure, *ja, *en;
    };
    const Case cases[] = {
        {"RankCaption", "UserRank", "ランク", "Rank"},
        {"PointCaption", "LocalPoint", "ポイント", "Points"},
        {"BattleCaption", "RankingPoint", "対戦", "Battle"},
        {"NetworkCaption", "NetworkState", "通信", "Network"},
    };
    setUser(true);
    changePage(&VPT::MAIN_MENU);
    GameObject& header = *vm->header;
    // The world position is taken as the centre of the box, so half the width leads to an edge.
    // For example, a centre of 0 and a width of 960 give 480.
    const float headerRight = header.transform().worldPosition().x + header.transform().size().x / 2;
    // The negative of the right edge is the left edge of a bar centred on x 0, where the first
    // caption may begin.
    float lastRight = -headerRight;
    for (const auto* locale : {&framework::Locale::JA, &framework::Locale::EN}) {
        framework::Const::setLocale(locale);
        // One frame is enough for the captions to follow the new language; the page is not opened
        // again.
        driver.step();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.caption);
            GameObject* caption = find(header, c.caption);
            GameObject* figure = find(header, c.figure);
            ASSERT_TRUE(caption && figure);
            EXPECT_EQ(caption->getComponent<Label>()->text(), locale == &framework::Locale::JA ? c.ja : c.en);
            const Transform &ct = caption->transform(), &ft = figure->transform();
            const float captionLeft = ct.worldPosition().x - ct.size().x / 2;
            const float captionRight = ct.worldPosition().x + ct.size().x / 2;
            const float figureLeft = ft.worldPosition().x - ft.size().x / 2;
            const float figureRight = ft.worldPosition().x + ft.size().x / 2;
            // These are the edges of the objects' boxes, not of the drawn letters.
            EXPECT_LE(lastRight, captionLeft) << "after the figure before it";
            EXPECT_LE(captionRight, figureLeft) << "the caption before its figure";
            // The figure must also keep at least 8 units clear of the bar's right end.
            EXPECT_LE(figureRight, headerRight - 8) << "inside the bar";
            lastRight = figureRight;
            // The player's name stands between the rank and the next caption, so the edge moves on
            // to the end of the name.
            if (figure->name() == "UserRank") {
                const Transform& name = find(header, "UserName")->transform();
                lastRight = name.worldPosition().x + name.size().x / 2;
            }
        }
        // The second language starts again from the left end of the bar.
        lastRight = -headerRight;
    }
}

TEST_F(AppSceneTest, TheNetworkErrorDialogShowsItsMessageAndClosesWithItsButton) {
    changePage(&VPT::MAIN_MENU);
    vm->openNetworkNgDialog("通信できませんでした。<br>ネットワーク状況をご確認ください。");
    driver.step();
    GameObject& dialog = *pv->networkNgDialog;
    ASSERT_TRUE(dialog.activeSelf());
    auto* message = find(dialog, "Message")->getComponent<Label>();
    EXPECT_EQ(message->text(), "通信できませんでした。<br>ネットワーク状況をご確認ください。");

    // Only the stored message changes here, without opening the dialog again, so the label has to
    // read it on the next frame.
    built.viewParam->networkNgDialogMessage = "second";
    driver.step();
    EXPECT_EQ(message->text(), "second") << "refreshed while open";

    clickButton(dialog, "OkButton");
    EXPECT_FALSE(dialog.activeSelf());
    // Closing the dialog leaves the page under it as it was.
    EXPECT_TRUE(vm->mainmenu->activeSelf());
}

TEST_F(AppSceneTest, DialogsCloseWithTheirButtonsAndTheTermsLeadToTheNameDialog) {
    changePage(&VPT::TITLE);
    vm->openAgreementDialog();
    driver.step();
    // Closing the terms does more than hide them: it opens the name dialog.
    clickButton(*vm->agreement_dialog, "CloseButton");
    EXPECT_FALSE(vm->agreement_dialog->activeSelf());
    ASSERT_TRUE(vm->userinit_dialog->activeSelf());

    vm->openUserVersionUpdateOk_dialogDialog();
    driver.step();
    clickButton(*pv->userVersionUpdateOk_dialog, "OkButton");
    EXPECT_FALSE(pv->userVersionUpdateOk_dialog->activeSelf());

    // Carries both languages; the Japanese text is expected because that is the language in use
    // here.
    vm->openMaintenanceDialog(framework::Lstrings::en("ただいまメンテナンス中", "Under maintenance"));
    driver.step();
    EXPECT_EQ(find(*pv->maintenanceDialog, "Message")->getComponent<Label>()->text(),
              "ただいまメンテナンス中");
    // With no message set, the open dialog falls back to its own standard text on the next frame.
    built.viewParam->maintenanceMessage.reset();
    driver.step();
    EXPECT_EQ(find(*pv->maintenanceDialog, "Message")->getComponent<Label>()->text(), "メンテナンス中です。");
}

// The button closes the old version notice and runs the update under the loading overlay. With no
// server to answer, it ends in the failure dialog and not the success one.
TEST_F(AppSceneTest, TheUserVersionButtonRunsTheUpdateAndWithoutAServerReportsFailure) {
    vm->openUserVersionOld_dialogDialog();
    driver.step();
    clickButton(*pv->userVersionOld_dialog, "OkButton");
    // The overlay marks how long the update runs, so the wait ends when it goes. The bound stops
    // an update that does not end, and the next check then reports it.
    for (int i = 0; i < 400 && pv->loadingWindow->activeSelf(); ++i) driver.step();
    EXPECT_FALSE(pv->loadingWindow->activeSelf());
    EXPECT_FALSE(pv->userVersionOld_dialog->activeSelf());
    EXPECT_TRUE(pv->userVersionUpdateNg_dialog->activeSelf());
    EXPECT_FALSE(pv->userVersionUpdateOk_dialog->activeSelf());
}

TEST_F(AppSceneTest, TheLoadingOverlayTakesEveryPressBeneathIt) {
    changePage(&VPT::MAIN_MENU);
    int clicks = 0;
    // A button of 200 by 60 at the middle of the menu, so a press at {0, 0} lands on it when
    // nothing lies above.
    auto parts =
        UiBuilder::button(scene, vm->mainmenu.get(), "Probe", "probe", {0, 0}, {200, 60}, Color::white);
    parts.button.onClick.addListener([&clicks] { ++clicks; });

    // Puts up the overlay for one second.
    vm->loadingCoroutine(1.0);
    driver.step();
    ASSERT_TRUE(pv->loadingWindow->activeSelf());
    click({0, 0});
    // The button was under the pointer, but the overlay took the press.
    EXPECT_EQ(clicks, 0);

    // Runs 1.2 seconds, longer than the overlay's one second.
    driver.run(static_cast<int>(1.2 / HeadlessDriver::kDefaultDelta));
    ASSERT_FALSE(pv->loadingWindow->activeSelf());
    click({0, 0});
    // The same press now counts, which shows that the overlay alone had stopped the first. A total
    // of 1 also means that the blocked press was not delivered late.
    EXPECT_EQ(clicks, 1);
}

TEST_F(AppSceneTest, ScreenshotOfAPageUnderTheLoadingOverlayAndTheNetworkErrorDialog) {
    auto user = std::make_shared<userdata::User>();
    user->identity.name = "はなこ";
    user->growth.rank = 7;
    built.qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
    // The common updates wait for the menu data, so loading is marked complete and one category
    // with one stage is supplied before they run.
    built.qod->loadingProcessTree->completed = true;
    auto category = std::make_shared<catalogue::AppStageCategory>();
    category->stages = std::make_shared<catalogue::AppStageList>();
    category->stages->push_back(std::make_shared<catalogue::AppStage>());
    catalogue::AppStageCategory::stageCategories = std::make_shared<catalogue::AppStageCategoryList>();
    catalogue::AppStageCategory::stageCategories->push_back(category);
    changePage(&VPT::MAIN_MENU);
    // Called by hand so that the player's name reaches the top bar before the frame is drawn.
    built.viewParam->commonUpdates();
    EXPECT_EQ(built.viewParam->userNameText->text(), "はなこ");
    // Ten seconds keeps the overlay up well past the single frame rendered below.
    vm->loadingCoroutine(10.0);
    vm->openNetworkNgDialog("通信できませんでした。<br>ネットワーク状況をご確認ください。");
    driver.step();
    auto px = render();
    ASSERT_TRUE(px);
    const auto out = std::filesystem::path(::testing::TempDir()) / "shell-page-loading-network-error.png";
    ASSERT_TRUE(ImageCodec::savePng(*px, out));

    // The dialog's white panel in the middle; the page's light background at
    // the edge, darkened by the two backdrops; the header bar at the top.
    Color centre = px->pixel(480, 200);
    // A nearly full red value means that the dialog's panel is drawn above the overlay and not
    // darkened by it.
    EXPECT_GT(centre.r, 0.95f);
    Color edge = px->pixel(20, 300);
    // Measured against the page's own background colour, so the check follows a change of style:
    // at least 0.2 darker shows the backdrops at work.
    EXPECT_LT(edge.r, shell::ShellStyle::background.r - 0.2f);
    // Still above black, so the page shows through the backdrops instead of being hidden.
    EXPECT_GT(edge.r, 0.1f);
    Color header = px->pixel(480, 5);
    EXPECT_LT(header.r, header.b) << "the header bar shows through, blue";
}

}  // namespace
