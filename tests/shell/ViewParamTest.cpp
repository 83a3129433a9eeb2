// The cross-page state: the stamping of the loaded record, the selected stage
// per category, the ad reservation and the shared header redraw.

#include <gtest/gtest.h>

#include "framework/Const.hpp"
#include "shell/ShellFixture.hpp"
#include "userdata/AdsenseType.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/ShellRequests.hpp"

namespace {

using namespace shelltest;
using userdata::AdsenseType;

using ViewParamTest = ShellFixture;

// The version and the tracking flag are first set to values the stamping must replace, so the
// equalities below can only hold if loadAfterUserLoaded wrote them.
TEST_F(ViewParamTest, LoadAfterUserLoadedStampsTheRecordAndAllowsSaving) {
    user->identity.appVersion = 0;
    user->config.idfaAllowed = false;
    // The record stores its resume data as two parallel lists, keys and values. The entry "k.1"
    // pairs with the data at the same index, and loading turns the pair into the resumeDatas map
    // checked below.
    user->appHistory.resumeDatasKeyForSave = {"k.1"};
    user->appHistory.resumeDatasValueForSave = {std::make_shared<catalogue::CwResumeData>()};
    completeMenuData();
    vp->loadAfterUserLoaded();
    EXPECT_EQ(user->identity.appVersion, framework::Const::appVersion);
    EXPECT_EQ(user->history.osType, framework::Const::osType());
    EXPECT_EQ(user->config.idfaAllowed, framework::Const::IDFA_ALLOWED);
    EXPECT_TRUE(user->appHistory.loadable) << "without it a later save loses the resume records";
    EXPECT_TRUE(user->appHistory.resumeDatas.containsKey("k.1")) << "the resume data rebuilt";
    EXPECT_EQ(vp->userNameText->text(), "Hanako") << "then the common updates";
}

TEST_F(ViewParamTest, EachCategoryRemembersItsSelectedStageDefaultingToTheFirst) {
    // Builds a category with three stages named after its key, so "a" holds a.1, a.2 and a.3. The
    // distinct ids keep the stages of the two categories apart.
    auto category = [](const std::string& key) {
        auto c = std::make_shared<catalogue::AppStageCategory>();
        c->categoryKey = key;
        c->stages = std::make_shared<catalogue::AppStageList>();
        for (int i = 1; i <= 3; ++i) {
            auto s = std::make_shared<catalogue::AppStage>();
            s->stageId = key + "." + std::to_string(i);
            c->stages->push_back(s);
        }
        return c;
    };
    auto a = category("a"), b = category("b");
    vp->selectedAppStageCategory = a;
    EXPECT_EQ(vp->selectedAppStage(), a->stages->at(0));
    EXPECT_TRUE(vp->_selectedAppStage.containsKey("a")) << "the default is stored";
    // Choosing a.3, moving to category b and coming back must give a.3 again. Category b was never
    // given a choice, so it answers with b.1; a single shared selection would fail one of the two
    // checks.
    vp->setSelectedAppStage(a->stages->at(2));
    vp->selectedAppStageCategory = b;
    EXPECT_EQ(vp->selectedAppStage(), b->stages->at(0));
    vp->selectedAppStageCategory = a;
    EXPECT_EQ(vp->selectedAppStage(), a->stages->at(2));
}

TEST_F(ViewParamTest, OnlyAStrictlyHigherPriorityReplacesTheReservedAd) {
    vm->pageChangeAction(&VPT::TITLE);  // no ad shows here, so reservations stay
    completeMenuData();
    // Each step names the ad asked for and the ad that must be held afterwards. The types are
    // compared by address, so the expected value is the very same static object.
    struct Step {
        const AdsenseType* asked;
        const AdsenseType* reserved;
    };
    const std::vector<Step> steps = {
        {&AdsenseType::MOVIE_INTERSTITIALAD_NEEDED, &AdsenseType::MOVIE_INTERSTITIALAD_NEEDED},
        {&AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE, &AdsenseType::MOVIE_INTERSTITIALAD_NEEDED},
        {&AdsenseType::MOVIE_INTERSTITIALAD_NEEDED, &AdsenseType::MOVIE_INTERSTITIALAD_NEEDED},
        {&AdsenseType::MOVIE_REWORD_ITEM, &AdsenseType::MOVIE_REWORD_ITEM},
    };
    // The reservation carries over from step to step, so the order matters. The routine ad is
    // refused in the second step only because the needed one is already held, and the reward ad
    // then displaces that one.
    for (const Step& s : steps) {
        vp->adsenceRegist(s.asked);
        EXPECT_EQ(vp->reservedAdsense(), s.reserved);
    }
    // The routine ad, refused a moment ago, is accepted once the slot is empty. The refusal
    // therefore depends on what is held and not on the type alone.
    vp->adsenceClear();
    vp->adsenceRegist(&AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE);
    EXPECT_EQ(vp->reservedAdsense(), &AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE);
    EXPECT_EQ(vm->loadingTaskNum, 0);

    // The next redraw on a page that shows ads takes it and runs it under the overlay.
    vm->pageChangeAction(&VPT::MAIN_MENU);
    vp->commonUpdates();
    // Taking the ad empties the slot at once, while the loading task it started keeps the overlay
    // up until the count falls back to zero.
    EXPECT_EQ(vp->reservedAdsense(), nullptr);
    EXPECT_EQ(vm->loadingTaskNum, 1);
    EXPECT_TRUE(pv->loadingWindow->activeSelf());
    // After 14 frames the task is still pending and after 17 it is done, so the wait has to end
    // within the last three frames. Changing the delay or the driver's frame time means adjusting
    // both counts.
    driver.run(14);
    EXPECT_EQ(vm->loadingTaskNum, 1) << "the ad waits half a second first";
    driver.run(3);
    EXPECT_EQ(vm->loadingTaskNum, 0);
    EXPECT_FALSE(pv->loadingWindow->activeSelf());
}

TEST_F(ViewParamTest, CommonUpdatesWaitForTheMenuDataThenDrawTheHeader) {
    vm->pageChangeAction(&VPT::MAIN_MENU);
    vp->netWorkState = ViewParam::NetWorkState::CONNECTING;
    vp->netWorkStateMessageShow = true;
    vp->userNameText->setText("scene");
    // Registering an ad is the only call made between setting the text and the checks. They show
    // that it neither draws the header nor uses up the reservation while the menu data are
    // incomplete.
    vp->adsenceRegist(&AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE);
    EXPECT_EQ(vp->userNameText->text(), "scene") << "nothing before the menu data are complete";
    EXPECT_TRUE(audio->baseVolumes.empty());
    EXPECT_EQ(vp->reservedAdsense(), &AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE);
    EXPECT_FALSE(pv->netConnectingEffect->activeSelf());

    completeMenuData();
    struct Case {
        const framework::Locale* locale;
        std::string points, network, page;
    };
    // The same state is drawn once per language. Only the unit of the points and the page name
    // change, while the user name, the rank and the network dots stay the same.
    for (const Case& c : {Case{&framework::Locale::JA, "0点", "...", "メインメニュー"},
                          Case{&framework::Locale::EN, "0pt", "...", "Main Menu"}}) {
        framework::Const::setLocale(c.locale);
        vp->commonUpdates();
        EXPECT_EQ(vp->userNameText->text(), "Hanako");
        EXPECT_EQ(vp->userRankText->text(), "4");
        EXPECT_EQ(vp->localPointText->text(), c.points);
        // Case has no column for the ranking points, so the language is told from the expected
        // local points: "0点" means the Japanese round and "12点", anything else means "12pt".
        EXPECT_EQ(vp->rankingPointText->text(), c.points == "0点" ? "12点" : "12pt");
        EXPECT_EQ(vp->networkStateText->text(), c.network);
        EXPECT_EQ(vp->headerPageName->text(), c.page);
    }
    EXPECT_TRUE(pv->netConnectingEffect->activeSelf()) << "connecting, and the main menu allowed it";
    EXPECT_EQ(audio->baseVolumes.back(), 1.0f);
    // The state is set first and announced second, because onNetworkStateUpdate draws from the
    // current value: the text becomes OK and the connecting effect goes off.
    vp->netWorkState = ViewParam::NetWorkState::OK;
    vp->onNetworkStateUpdate();
    EXPECT_EQ(vp->networkStateText->text(), "OK");
    EXPECT_FALSE(pv->netConnectingEffect->activeSelf());
}

TEST_F(ViewParamTest, TheUserDatasRequestsReachTheViewManager) {
    // Pointers to members let one loop fill both overlay fields. The overlays start inactive, so
    // finding one active later proves that the matching request opened it.
    for (auto field : {&PersistentView::pollingWindow, &PersistentView::userVersionOld_dialog}) {
        pv->*field = &scene.createObject("overlay");
        (pv->*field)->setActive(false);
    }
    // The calls below go through the interface the user data code sees, and the results are read
    // from the view parameters and the view manager behind it.
    userdata::ShellRequests& requests = *vp;
    EXPECT_EQ(userdata::shellRequestsOf(qod), &requests) << "the system root's view parameters";

    // The two counters get different values so that swapping them in saveCounts would be noticed.
    vm->localSaveCount = 3;
    vm->remoteAndLocalSaveCount = 5;
    const auto counts = requests.saveCounts();
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->local, 3);
    EXPECT_EQ(counts->remoteAndLocal, 5);
    vp->latestTipsKey = "Tips07";
    EXPECT_EQ(requests.tipsKeyToSave(), "Tips07");
    EXPECT_EQ(requests.currentUserPhase(), vp->userPhase);
    EXPECT_EQ(requests.user(), user);

    requests.openNetworkNgDialog("gone");
    EXPECT_TRUE(pv->networkNgDialog->activeSelf());
    EXPECT_EQ(vp->networkNgDialogMessage, "gone");
    requests.openPollingDialog();
    EXPECT_TRUE(pv->pollingWindow->activeSelf());
    requests.closePollingDialog();
    EXPECT_FALSE(pv->pollingWindow->activeSelf());
    requests.openUserVersionOldDialog();
    EXPECT_TRUE(pv->userVersionOld_dialog->activeSelf());
    // The redraw count is compared with a snapshot, since earlier steps may already have raised
    // it. The same snapshot is used again at the end to show that a request without a view manager
    // adds nothing.
    const int64_t redraws = vm->pageUpdateCount;
    requests.requestRedraw();
    EXPECT_EQ(vm->pageUpdateCount, redraws + 1);

    requests.setLastNetworkCheckSucceeded(false);
    EXPECT_FALSE(vp->previousNetWorkCheckSuccess);
    EXPECT_FALSE(requests.lastNetworkCheckSucceeded());
    requests.addFlagDoneMessage("flag");
    EXPECT_EQ(vp->flagDoneMessages, (std::vector<std::string>{"flag"}));
    int rewards = 0;
    // The callback counts into a local variable by reference, so it is only valid while this test
    // body is running.
    vp->rewardEarnedAction = [&rewards] { ++rewards; };
    requests.rewardEarned();
    EXPECT_EQ(rewards, 1);
    auto& saves = scene.createObject("SaveManager").addComponent<userdata::SaveManager>();
    vm->saveManager = &saves;
    EXPECT_EQ(requests.saveManager(), &saves) << "the view manager's";

    // Without a view manager the counters are absent and the dialogs stay shut.
    vp->viewManager = nullptr;
    EXPECT_FALSE(requests.saveCounts());
    requests.openPollingDialog();
    EXPECT_FALSE(pv->pollingWindow->activeSelf());
    requests.requestRedraw();
    EXPECT_EQ(vm->pageUpdateCount, redraws + 1);
    EXPECT_EQ(requests.googleAds(), nullptr);
    EXPECT_EQ(requests.saveManager(), nullptr);
}

// With a single ranking kind only index 0 is a page. The index just past the end and a negative
// one both give null, so callers can probe an index without checking its range first.
TEST_F(ViewParamTest, RankingPagesFollowTheRankingKinds) {
    EXPECT_EQ(vp->rankingPageIndexCount(), 1);
    EXPECT_NE(vp->rankingTypeIf(0), nullptr);
    EXPECT_EQ(vp->rankingTypeIf(1), nullptr);
    EXPECT_EQ(vp->rankingTypeIf(-1), nullptr);
}

}  // namespace
