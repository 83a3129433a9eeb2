// Advertising: the ad rule, the routine and positive counters, the show task
// with its bounded wait and save, the rewarded ad's failure paths, and the
// review question with the store's review flow.

#include <gtest/gtest.h>

#include "app/BuiltAppFixture.hpp"

#include <filesystem>
#include <memory>
#include <vector>

#include "catalogue/AppStageCategory.hpp"
#include "framework/Const.hpp"
#include "framework/LoadingProcessTree.hpp"
#include "framework/Locale.hpp"
#include "framework/OsType.hpp"
#include "framework/QodSystem.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/render/TtfFontService.hpp"
#include "platform/services/AudioDevice.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/services/MemorySettings.hpp"
#include "platform/services/Reachability.hpp"
#include "platform/ui/AdService.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ReviewService.hpp"
#include "platform/ui/UiTree.hpp"
#include "shell/PersistentView.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/AdsenseType.hpp"
#include "userdata/GoogleAds.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/StoreReviewManager.hpp"
#include "userdata/TutorialPhase.hpp"
#include "userdata/User.hpp"

using namespace platform;
using userdata::AdsenseType;
using userdata::RemoteProperty;

namespace {

// Each expected value comes from looking up the remainder of counter by modulus in the list, or
// the counter itself when the modulus is 0. With {0, 2, 3}, 5 mod 4 leaves 1 and gives false,
// while 4 mod 4 leaves 0 and gives true. The remainder keeps the counter's sign, as in C++: -2 mod
// 4 is looked up as -2, so {-2} matches and {2} does not.
TEST(AdRuleTest, TheListHoldsTheCountersPositionOrTheCounterForModulusZero) {
    struct Case {
        int counter, modulus;
        std::vector<int> list;
        bool expected;
    };
    const Case cases[] = {
        {1, 4, {0, 2, 3}, false}, {2, 4, {0, 2, 3}, true},    {4, 4, {0, 2, 3}, true},
        {5, 4, {0, 2, 3}, false}, {2, 0, {0, 2, 3}, true},    {5, 0, {0, 2, 3}, false},
        {-2, 4, {2}, false},      {-2, 4, {-2}, true},        {7, -1, {0}, true},
        {0, 4, {}, false},        {3, 4, {0, 1, 2, 3}, true}, {6, 4, {0, 2}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdsenseType::rule(c.counter, c.modulus, c.list), c.expected)
            << c.counter << " mod " << c.modulus;
}

TEST(AdRuleTest, TheSwitchRuleOnAndroidGivesAnInterstitialForEveryPress) {
    // The loop below holds for Android's rule, so another platform set here has to stop the test
    // rather than fail nine times.
    ASSERT_EQ(framework::Const::osType(), &framework::OsType::ANDROID);
    // Counters 0 to 8 go twice round a modulus of 4 and begin a third round, so a rule that
    // skipped some remainder would show up.
    for (int press = 0; press < 9; ++press) EXPECT_TRUE(AdsenseType::switchRule(press)) << press;
    // The other platforms' list: the first, third, fifth... press (counter 0, 2, 4...).
    for (int press = 0; press < 6; ++press)
        EXPECT_EQ(AdsenseType::rule(press, 4, RemoteProperty::adRewardInterSwitchBunshi), press % 2 == 0)
            << press;
}

TEST(AdRuleTest, PrioritiesAndDeclarationOrder) {
    std::vector<std::pair<const AdsenseType*, int>> expected = {
        {&AdsenseType::MOVIE_REWORD_ITEM, 100},
        {&AdsenseType::MOVIE_INTERSTITIALAD_NEEDED, 80},
        {&AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE, 50},
        {&AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE, 60}};
    // The loop indexes values() by position, so a shorter list must end the test here.
    ASSERT_EQ(AdsenseType::values().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Addresses are compared, so values() has to hand out the named constants themselves, in
        // declaration order. That order differs from the priority order: 50 comes before 60.
        EXPECT_EQ(AdsenseType::values()[i], expected[i].first);
        EXPECT_EQ(AdsenseType::values()[i]->priority, expected[i].second);
    }
}

// The shell scene with the ad and review stand-ins, a main user and a
// reachability switch.
class AdFixture : public builtapp::BuiltAppFixture {
protected:
    AdFixture() {
        ads = AdService::of(scene);
        reviews = ReviewService::of(scene);
        // A returning player, so that the device save runs.
        user = setUser(true);
        built.saveManager->playerdataLoaded = true;
    }

    // Runs the kind's action to its end; false when it did not end in time.
    bool runAction(const AdsenseType& kind, int limit = 400) {
        // The end of the task is not the end of the ad. A shown ad is still on screen when this
        // returns, so callers either look at it through showingAd() or play it out with
        // finishAd().
        TaskHandle h = vm->startTask(kind.action(*vp));
        while (h.running() && limit-- > 0) driver.step();
        // Separates a task that ended by itself from one that was still running when the limit ran
        // out.
        return h.finished();
    }
    // Lets a shown ad play to its end.
    void finishAd() {
        // Steps no frame when no ad is showing, so it can follow every request, shown or skipped.
        // The bound keeps an ad that does not end from hanging the test.
        for (int i = 0; i < 400 && ads->showingAd(); ++i) driver.step();
    }
    // Reads the settings store directly instead of asking the save manager, so it reports what was
    // really written.
    bool saved() const { return settings.getString(userdata::SaveManager::USER_DATA_SAVE_KEY, "") != ""; }
    // The placeholder tells a message that was not set from one that was set, even to empty text.
    std::string networkMessage() const { return vp->networkNgDialogMessage.value_or("<none>"); }

    AdService* ads = nullptr;
    ReviewService* reviews = nullptr;
    // The same object the ad actions count on, so the tests read its history without going through
    // the app.
    std::shared_ptr<userdata::User> user;
};

using AdCountingTest = AdFixture;

// Both kinds run nine requests on one user. Each has its own counter, so the second case starts
// again from 1 although the first has already counted to 9. An ad comes at every fourth request:
// 1, 5 and 9.
TEST_F(AdCountingTest, RoutineAndPositiveRequestsShowAdsAtOneFiveAndNineAndTheEighthPositiveAsksForAReview) {
    struct Case {
        const AdsenseType* kind;
        // A pointer to member lets one loop read whichever counter belongs to the kind under test.
        int userdata::History::*counter;
        std::vector<int> shownAt;
        bool reviewAtEight;
    };
    const Case cases[] = {
        {&AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE, &userdata::History::routineAdsCount, {1, 5, 9}, false},
        {&AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE, &userdata::History::positiveAdsCount, {1, 5, 9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->name());
        std::vector<int> shownAt;
        for (int request = 1; request <= 9; ++request) {
            // adsShown() is a running total over both cases, so a shown ad is recognised by its
            // growth during this one request.
            const int before = ads->adsShown();
            ASSERT_TRUE(runAction(*c.kind));
            // The counter rises on skipped requests too. If it rose only with a shown ad, it would
            // stay at 1 from the second request on.
            EXPECT_EQ(user->history.*c.counter, request) << "raised before the rule";
            if (ads->adsShown() > before) shownAt.push_back(request);
            // The ad has to be gone before the next request, and the review window is looked at
            // once nothing is playing.
            finishAd();
            const bool review = pv->preReviewWindow->activeSelf();
            EXPECT_EQ(review, c.reviewAtEight && request == 8) << request;
            // Without this, the window opened at the eighth positive request would still be open
            // at the ninth, where none is expected.
            vm->closePreReviewWindoweDialog();
        }
        EXPECT_EQ(shownAt, c.shownAt);
    }
}

TEST_F(AdCountingTest, AModulusOfZeroSkipsOnlyTheCountsInTheList) {
    // With 0 the count itself is looked up in the skip list instead of its remainder.
    RemoteProperty::adSkipBumbo = 0;
    std::vector<int> shownAt;
    for (int request = 1; request <= 6; ++request) {
        const int before = ads->adsShown();
        ASSERT_TRUE(runAction(AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE));
        if (ads->adsShown() > before) shownAt.push_back(request);
        finishAd();
    }
    // Counts 2 and 3 are in the list and are skipped. Counts 4 and 6, skipped under a modulus of 4
    // for their remainders 0 and 2, now show because neither number is listed itself.
    EXPECT_EQ(shownAt, (std::vector<int>{1, 4, 5, 6}));
}

using AdShowTest = AdFixture;

TEST_F(AdShowTest, TheAdLoadedOnItsThirdFrameIsShownAfterTheSave) {
    ads->settings.loadFrames = 3;
    bool savedWhenShown = false;
    int frames = 0;
    TaskHandle h = vm->startTask(AdsenseType::MOVIE_INTERSTITIALAD_NEEDED.action(*vp));
    while (h.running() && frames < 400) {
        // Checked before each step while the task runs, so the task has to end in the very step
        // that shows the ad.
        EXPECT_EQ(ads->adsShown(), 0);
        driver.step();
        ++frames;
        // Sampled in the step where the ad appears. Looking after the loop could not tell a save
        // made before the ad from a later one.
        if (ads->adsShown() == 1) savedWhenShown = saved();
    }
    ASSERT_TRUE(h.finished());
    EXPECT_EQ(ads->adsShown(), 1);
    EXPECT_TRUE(savedWhenShown) << "the record is saved before the ad shows";
}

TEST_F(AdShowTest, AnAdThatDoesNotLoadWithinTheWaitIsNeitherShownNorSaved) {
    RemoteProperty::adWaitFrame = 5;
    // Loading takes far longer than the five looks allowed above, so the task gives up while the
    // ad is still loading.
    ads->settings.loadFrames = 50;
    int frames = 0;
    TaskHandle h = vm->startTask(AdsenseType::MOVIE_INTERSTITIALAD_NEEDED.action(*vp));
    while (h.running() && frames < 400) {
        driver.step();
        ++frames;
    }
    EXPECT_EQ(frames, 6) << "one frame, then five looks";
    EXPECT_EQ(ads->adsShown(), 0);
    // The save belongs to an ad about to show; giving up leaves the device record untouched.
    EXPECT_FALSE(saved());
    EXPECT_EQ(networkMessage(), "<none>") << "an interstitial fails silently";
}

TEST_F(AdShowTest, ARewardedAdPlayedToItsEndRunsTheRewardOnceAndOneClosedEarlyNone) {
    int rewards = 0;
    vp->rewardEarnedAction = [&rewards] { ++rewards; };
    ASSERT_TRUE(runAction(AdsenseType::MOVIE_REWORD_ITEM));
    ASSERT_NE(ads->showingAd(), nullptr);
    // Showing the ad earns nothing yet; the reward comes with its end.
    EXPECT_EQ(rewards, 0);
    finishAd();
    EXPECT_EQ(rewards, 1);

    ASSERT_TRUE(runAction(AdsenseType::MOVIE_REWORD_ITEM));
    ASSERT_NE(ads->showingAd(), nullptr);
    // One frame puts the second ad partway through, so closing it is an early close.
    driver.step();
    ads->closeShowing();
    // Extra frames would let a late reward arrive and be counted.
    driver.run(5);
    EXPECT_EQ(rewards, 1) << "closed before its end";
    // Once both requests are over, nothing but this pointer still holds the rewarded ad.
    EXPECT_EQ(vm->googleAds->rewardItem.use_count(), 1) << "one ad object for every request";
}

// Being online decides the reward: a failed load or a failed show then still runs it once, along
// with the message. Offline gives the message alone. Both messages are checked in Japanese and
// English.
TEST_F(AdShowTest, ARewardedAdThatFailsGivesTheRewardOnlineAndOnlyAMessageOffline) {
    struct Case {
        const char* what;
        bool online, failShows;
        const framework::Locale* locale;
        std::string message;
        int rewards;
    };
    const Case cases[] = {
        {"load fails online", true, false, &framework::Locale::JA,
         "広告が読み込めませんでした。解答を表示いたします。", 1},
        {"load fails online, English", true, false, &framework::Locale::EN,
         "The ad could not be loaded. The answer is shown.", 1},
        {"show fails online", true, true, &framework::Locale::JA,
         "広告が読み込めませんでした。解答を表示いたします。", 1},
        {"load fails offline", false, false, &framework::Locale::JA,
         "広告が表示できませんでした。<br>ネットワーク状況をご確認ください。", 0},
        {"load fails offline, English", false, false, &framework::Locale::EN,
         "Ads loading failed. <br> Please check the networking state", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int rewards = 0;
        // Set anew for each case because it refers to this round's own counter, which ends with
        // the round.
        vp->rewardEarnedAction = [&rewards] { ++rewards; };
        // Clears the message and the dialog left by the case before, which could otherwise make
        // this one pass.
        vp->networkNgDialogMessage.reset();
        vm->closeNetworkNgDialog();
        framework::Const::setLocale(c.locale);
        reachability.online = c.online;
        // Exactly one failure is switched on per case: the load fails unless the case asks for the
        // show to fail.
        ads->settings.failLoads = !c.failShows;
        ads->settings.failShows = c.failShows;
        ASSERT_TRUE(runAction(AdsenseType::MOVIE_REWORD_ITEM));
        driver.run(3);
        EXPECT_EQ(networkMessage(), c.message);
        EXPECT_TRUE(pv->networkNgDialog->activeSelf());
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(ads->showingAd(), nullptr);
    }
}

// Registering an ad does not show it. The common updates, run once the page and its data allow,
// put up the loading overlay, and the ad follows half a second later.
TEST_F(AdShowTest, AReservedAdStartsHalfASecondAfterThePageAllowsIt) {
    vm->pageChangeAction(&shell::VPT::MAIN_MENU);
    vp->adsenceRegist(&AdsenseType::MOVIE_INTERSTITIALAD_NEEDED);
    // The common updates wait for the menu data; they run on every redraw.
    built.qod->loadingProcessTree->completed = true;
    // One category holding one stage is all the menu data this test provides.
    auto category = std::make_shared<catalogue::AppStageCategory>();
    category->stages = std::make_shared<catalogue::AppStageList>();
    category->stages->push_back(std::make_shared<catalogue::AppStage>());
    catalogue::AppStageCategory::stageCategories = std::make_shared<catalogue::AppStageCategoryList>();
    catalogue::AppStageCategory::stageCategories->push_back(category);
    vp->commonUpdates();
    EXPECT_TRUE(pv->loadingWindow->activeSelf());
    // The cast drops any fraction of a frame and one more is taken off, so the next check still
    // falls within the half second.
    driver.run(static_cast<int>(0.5 / HeadlessDriver::kDefaultDelta) - 1);
    EXPECT_EQ(ads->adsShown(), 0) << "not before half a second";
    EXPECT_TRUE(stepUntil([this] { return ads->adsShown() == 1; }));
    // The list is static and outlives this scene, so it is cleared for the tests that follow. The
    // checks above are EXPECTs, which do not end the test, so a failed one still leads here.
    catalogue::AppStageCategory::stageCategories.reset();
}

using ReviewTest = AdFixture;

// The window has two states: the question with yes and no buttons, then an answer text with a
// close button alone. Yes also starts the delayed store flow, with the loading overlay up until
// the store's dialog is closed.
TEST_F(ReviewTest, TheQuestionThenYesLaunchesTheStoreFlowAfterTwoAndAHalfSecondsUnderTheOverlay) {
    vm->openPreReviewWindowDialog();
    auto& text = *vp->reviewWindowText;
    EXPECT_EQ(text.text(), "プレイ頂きありがとうございます！<br>楽しんでいただけていますか？");
    EXPECT_TRUE(vp->reviewWindowYesNoButton->activeSelf());
    EXPECT_FALSE(vp->reviewWindowCloseButton->activeSelf());
    EXPECT_TRUE(pv->preReviewWindow->activeSelf());

    vm->onReviewPositiveButton();
    EXPECT_EQ(text.text(),
              "ありがとうございます〜！<br>励みになります。<br>よろしければレビューをお願いします。");
    EXPECT_FALSE(vp->reviewWindowYesNoButton->activeSelf());
    EXPECT_TRUE(vp->reviewWindowCloseButton->activeSelf());
    EXPECT_TRUE(pv->loadingWindow->activeSelf());
    driver.run(static_cast<int>(2.4 / HeadlessDriver::kDefaultDelta));
    // Even the request waits out the delay, not just the launch.
    EXPECT_EQ(reviews->requests(), 0);
    // Ten more frames carry the clock past 2.5 seconds and leave room for the request and the
    // launch.
    driver.run(10);
    EXPECT_EQ(reviews->launches(), 1);
    EXPECT_TRUE(reviews->dialogShown());
    EXPECT_TRUE(pv->loadingWindow->activeSelf()) << "the overlay waits for the flow";
    reviews->closeDialog();
    driver.run(3);
    EXPECT_FALSE(pv->loadingWindow->activeSelf());

    // Opening again brings the question back, so the negative answer can be tried in the same
    // scene.
    vm->openPreReviewWindowDialog();
    vm->onReviewNegativeButton();
    EXPECT_EQ(text.text(), "残念。。<br>ぜひ、改善要望を Twitter や <br>Web ページでお知らせ下さい〜");
    EXPECT_TRUE(vp->reviewWindowCloseButton->activeSelf());
    vm->closePreReviewWindoweDialog();
    EXPECT_FALSE(pv->preReviewWindow->activeSelf());
}

TEST_F(ReviewTest, AFailedRequestLaunchesNothingAndEndsAFrameLaterAndTwoRunsGiveTwoFlows) {
    // The task is started directly on the manager, without the window and its delay, so the frame
    // counts are those of the flow itself.
    auto* manager = vm->storeReviewManager.get();
    reviews->settings.failRequests = true;
    int frames = 0;
    TaskHandle h = manager->startTask(manager->reviewShowTask());
    while (h.running() && frames < 50) {
        driver.step();
        ++frames;
    }
    EXPECT_EQ(frames, 2) << "the error on the next frame, then one more";
    EXPECT_EQ(reviews->launches(), 0);

    reviews->settings.failRequests = false;
    for (int run = 0; run < 2; ++run) {
        TaskHandle r = manager->startTask(manager->reviewShowTask());
        // Five frames cover the request and the launch; the task then waits on the open dialog.
        for (int i = 0; i < 5; ++i) driver.step();
        ASSERT_TRUE(reviews->dialogShown());
        reviews->closeDialog();
        for (int i = 0; i < 5 && r.running(); ++i) driver.step();
        EXPECT_TRUE(r.finished());
    }
    // The count covers the whole test, so 2 also confirms that the failed run added nothing.
    EXPECT_EQ(reviews->launches(), 2);
}

TEST_F(ReviewTest, ScreenshotsOfTheAdOverlayAndThePreReviewWindow) {
    vm->pageChangeAction(&shell::VPT::MAIN_MENU);
    driver.step();
    vm->openPreReviewWindowDialog();
    driver.step();
    auto review = render();
    ASSERT_TRUE(review);
    const auto dir = std::filesystem::path(::testing::TempDir());
    // The picture goes to the test's temporary directory for viewing; the pixel checks alone
    // decide the result.
    ASSERT_TRUE(ImageCodec::savePng(*review, dir / "pre-review-window.png"));
    EXPECT_GT(review->pixel(480, 200).r, 0.95f) << "the window's panel";

    vm->closePreReviewWindoweDialog();
    // This returns with the ad still on screen, so the frame has to be rendered before the ad
    // plays out.
    ASSERT_TRUE(runAction(AdsenseType::MOVIE_REWORD_ITEM));
    driver.step();
    auto ad = render();
    ASSERT_TRUE(ad);
    ASSERT_TRUE(ImageCodec::savePng(*ad, dir / "ad-overlay.png"));
    Color card = ad->pixel(480, 150);
    // High red with low blue means yellow; the white review panel would be high in both.
    EXPECT_GT(card.r, 0.9f);
    EXPECT_LT(card.b, 0.5f) << "the yellow ad card over everything";
}

}  // namespace
