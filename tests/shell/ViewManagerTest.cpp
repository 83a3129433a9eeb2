// Page changes by page type, the back moves and the history, the music of
// each page, the redraw counter, the dialogs and the loading wrapper.

#include <gtest/gtest.h>

#include "shell/ShellFixture.hpp"
#include "shell/VelmoraPage.hpp"
#include "userdata/Friend.hpp"

namespace {

using namespace shelltest;
using framework::BgmLibraryKey;

using ViewManagerTest = ShellFixture;

// Compares ordered lists, so a page type that names the right objects in another order fails too.
// PREVIOUS_PAGE names none, since it asks for a back move and is not shown itself.
TEST_F(ViewManagerTest, PageTypesNameTheirObjectsHeaderFirst) {
    struct Case {
        const VPT* page;
        std::vector<std::string> objects;
    };
    const std::vector<Case> cases = {
        {&VPT::MAIN_MENU, {"background", "header", "footer_withNews", "mainmenu"}},
        {&VPT::TITLE, {"title"}},
        {&VPT::PREVIOUS_PAGE, {}},
        {&VPT::FRIEND_LIST, {"background", "header", "footer_onlyBackButton", "friendList"}},
        {&VPT::PROFILE, {"footer_onlyBackButton", "profile"}},
        {&VPT::LOADING_TO_FIGHT, {"loading_mainmenu"}},
        {&VPT::APP_GAME, {"hitAndBlow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page->name()));
        std::vector<std::string> names;
        for (auto* o : c.page->requiredObjects(*vm)) names.push_back(o->name());
        EXPECT_EQ(names, c.objects);
    }
    std::vector<const VPT*> adPages = {
        &VPT::MAIN_MENU,        &VPT::APP_GAME,    &VPT::APP_STAGE_CATEGORY_SEL,
        &VPT::APP_STAGE_CREATE, &VPT::APP_RANKING, &VPT::APP_STAGE_SEL};
    EXPECT_EQ(VPT::adsenseOnPages(), adPages);
    EXPECT_EQ(VPT::values().size(), 16u);
    EXPECT_EQ(framework::Lstring::enOf(VPT::EXTEND_SAVE_COMPLETE.nameLocalized()),
              "Transfer Setting Completed");
}

TEST_F(ViewManagerTest, ThePageObjectsAreTheTwentyNineInDeclaredOrder) {
    std::vector<std::string> names;
    for (const auto& o : vm->values()) names.push_back(o->name());
    std::vector<std::string> expected;
    for (auto f : pageFields()) expected.push_back(fieldName(f));
    EXPECT_EQ(names, expected);
    // The size is checked apart from the names because both lists above could lose the same entry
    // and still match.
    EXPECT_EQ(names.size(), 29u);
}

TEST_F(ViewManagerTest, AChangeShowsTheTargetsObjectsClosesDialogsAndLeavesOverlays) {
    vm->pageChangeAction(&VPT::LOGO);
    vm->openConfigDialog();
    pv->loadingWindow->setActive(true);
    // Passes when no first page counts as loaded yet or when the counter stands at 1; it rules out
    // a loaded page with any other count.
    EXPECT_FALSE(vm->initialPageLoaded() && vm->pageUpdateCount != 1);

    vm->pageChangeAction(&VPT::MAIN_MENU);
    EXPECT_EQ(shown(), (std::vector<std::string>{"background", "footer_withNews", "header", "mainmenu"}));
    EXPECT_TRUE(pv->loadingWindow->activeSelf()) << "a persistent overlay stays";
    EXPECT_EQ(vm->currentPage, &VPT::MAIN_MENU);
    EXPECT_EQ(vm->pageUpdateCount, 2);
    EXPECT_TRUE(vm->initialPageLoaded());
}

// The steps form one walk, each starting on the page the step before reached, so their order
// matters. TITLE to MAIN_MENU plays nothing because both ask for MENU, while leaving APP_GAME
// starts MENU again. The record of played music piles up, so it is cleared before each step.
TEST_F(ViewManagerTest, MusicChangesOnlyWhenThePageTypeAsksForOtherMusic) {
    struct Step {
        const VPT* to;
        std::vector<Music> played;
    };
    const std::vector<Step> steps = {
        {&VPT::LOGO, {}},                                     // LOGO to LOGO: same key
        {&VPT::TITLE, {{&BgmLibraryKey::MENU, 1.0f, 0.9f}}},  // NONE to MENU: other keys, same tune
        {&VPT::MAIN_MENU, {}},
        {&VPT::APP_GAME, {{&BgmLibraryKey::IN_GAME, 1.0f, 0.9f}}},
        {&VPT::APP_STAGE_CATEGORY_SEL, {{&BgmLibraryKey::MENU, 1.0f, 0.9f}}},
        {&VPT::APP_STAGE_SEL, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.to->name()));
        audio->played.clear();
        vm->pageChangeAction(s.to);
        EXPECT_EQ(audio->played, s.played);
    }
}

// A forward change pushes the page being left: LOGO on the way to TITLE, so LOGO stands there
// twice. Being in the history is not enough to make a change a back move: TITLE is already listed
// when MAIN_MENU changes to it, yet MAIN_MENU is pushed.
TEST_F(ViewManagerTest, TheHistoryGrowsByForwardChangesOnly) {
    vm->startProc();
    EXPECT_EQ(vm->pageHistory, std::vector<const VPT*>{&VPT::LOGO});
    vm->pageChangeAction(&VPT::TITLE);
    // A change to the oldest page counts as a back move: from TITLE it is abandoned.
    vm->pageChangeAction(&VPT::LOGO);
    EXPECT_EQ(vm->currentPage, &VPT::TITLE);
    EXPECT_EQ(vm->pageHistory, (std::vector<const VPT*>{&VPT::LOGO, &VPT::LOGO}));
    vm->pageChangeAction(&VPT::MAIN_MENU);
    vm->pageChangeAction(&VPT::TITLE);
    EXPECT_EQ(vm->pageHistory,
              (std::vector<const VPT*>{&VPT::LOGO, &VPT::LOGO, &VPT::TITLE, &VPT::MAIN_MENU}));
    // The same page again pushes nothing but still switches and redraws.
    int64_t before = vm->pageUpdateCount;
    vm->pageChangeAction(&VPT::TITLE);
    EXPECT_EQ(vm->pageHistory.size(), 4u);
    EXPECT_EQ(vm->pageUpdateCount, before + 1);
}

// The landing page comes from a rule of the page being left, not from the newest history entry:
// each case arrives from LOGO, yet FRIEND_LIST goes back to MAIN_MENU. MAIN_MENU is listed twice
// because its own back move depends on the tutorial.
TEST_F(ViewManagerTest, BackMovesFollowEachPagesRule) {
    struct Case {
        const VPT* from;
        bool tutorialEnded;
        const VPT* lands;  // null: the move is abandoned
    };
    const std::vector<Case> cases = {
        {&VPT::APP_STAGE_SEL, true, nullptr},
        {&VPT::APP_GAME, true, nullptr},
        {&VPT::TITLE, true, nullptr},
        {&VPT::MAIN_MENU, false, nullptr},
        {&VPT::MAIN_MENU, true, &VPT::TITLE},
        {&VPT::FRIEND_LIST, false, &VPT::MAIN_MENU},
        {&VPT::PROFILE, false, &VPT::MAIN_MENU},
        {&VPT::EXTEND_SAVE_COMPLETE, false, &VPT::EXTEND_SAVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from->name()) + (c.tutorialEnded ? ", tutorial over" : ""));
        user->history.currentTutorialPhase =
            c.tutorialEnded ? &userdata::TutorialPhase::PHASE_99_ALLDONE : &userdata::TutorialPhase::PHASE_00;
        // As after start-up: the history starts with LOGO.
        vm->currentPage = &VPT::LOGO;
        // One view manager serves the whole loop, so page and history are reset by hand. A
        // leftover oldest entry could turn the forward change to the case's page into a back move.
        vm->pageHistory.clear();
        vm->pageChangeAction(&VPT::LOGO);
        vm->pageChangeAction(c.from);
        ASSERT_EQ(vm->currentPage, c.from);
        // Taken by value, so the comparisons after the back move still see the state from before
        // it.
        const auto history = vm->pageHistory;
        const auto shownBefore = shown();
        const int64_t count = vm->pageUpdateCount;
        audio->played.clear();
        vm->pageChangeAction(&VPT::PREVIOUS_PAGE);
        if (!c.lands) {
            EXPECT_EQ(vm->currentPage, c.from);
            EXPECT_EQ(vm->pageUpdateCount, count) << "no redraw";
            EXPECT_EQ(shown(), shownBefore);
            EXPECT_TRUE(audio->played.empty());
        } else {
            EXPECT_EQ(vm->currentPage, c.lands);
            EXPECT_EQ(vm->pageUpdateCount, count + 1);
        }
        EXPECT_EQ(vm->pageHistory, history) << "a back move pushes nothing";
    }
}

TEST_F(ViewManagerTest, AFadedChangeHappensWhenTheScreenIsCovered) {
    vm->pageChangeAction(&VPT::TITLE);
    platform::TaskHandle change = vm->pageChangeStartCoroutine(&VPT::MAIN_MENU, 0.25f);
    driver.step();
    EXPECT_EQ(vm->currentPage, &VPT::TITLE);
    EXPECT_GT(fade->coverage(), 0.f);
    int frames = 0;
    // The bound of 30 steps ends the loop if the change never finishes; the check on running()
    // then fails instead of the test hanging.
    while (change.running() && frames < 30) {
        driver.step();
        ++frames;
    }
    EXPECT_FALSE(change.running());
    EXPECT_EQ(vm->currentPage, &VPT::MAIN_MENU);
    // The extra 1 is the step taken before the loop. 0.25 s at 30 steps a second is 7.5, so a
    // total of 6 to 9 steps passes.
    EXPECT_NEAR(frames + 1, 0.25 * 30, 2) << "the waiter resumes once the screen is covered";
    EXPECT_GT(fade->coverage(), 0.5f) << "the uncovering goes on after";
    driver.run(15);
    EXPECT_EQ(fade->coverage(), 0.f);

    // Without a fade the change is made at once.
    vm->pageChangeStartCoroutine(&VPT::TITLE, 0);
    // No driver step runs between the call and this check, so the change has to happen inside the
    // call itself.
    EXPECT_EQ(vm->currentPage, &VPT::TITLE);
}

class CountingPage : public VelmoraPage {
public:
    int redraws = 0;
    void pageUpdate() override { ++redraws; }
};

// Moving the counter by 2 gives one redraw, not two: a page looks at whether the counter differs
// from its own copy and then catches up. The title object is activated directly, not by a page
// change, so the counter is still 0 at the first check.
TEST_F(ViewManagerTest, ShownPagesRedrawOncePerCounterMoveLateInTheFrame) {
    auto& page = vm->title->addComponent<CountingPage>();
    auto& hidden = vm->mainmenu->addComponent<CountingPage>();
    vm->title->setActive(true);
    driver.step();
    EXPECT_EQ(page.redraws, 0) << "counter and copy both 0 before the first change";
    EXPECT_EQ(page.viewManager.get(), vm) << "found by tag";

    vm->pageUpdateCount += 2;
    driver.step();
    EXPECT_EQ(page.redraws, 1);
    driver.step();
    EXPECT_EQ(page.redraws, 1);

    // A hidden page draws nothing and redraws once when it is shown again.
    vm->pageUpdateCount += 1;
    driver.step();
    EXPECT_EQ(hidden.redraws, 0);
    // While hidden, the page missed moves of 2 and 1, so the counter is 3 ahead. One redraw on
    // being shown settles them together, and the second step proves that it is not repeated.
    vm->mainmenu->setActive(true);
    driver.step();
    driver.step();
    EXPECT_EQ(hidden.redraws, 1);
}

TEST_F(ViewManagerTest, DialogOpenersWithConditions) {
    vm->friendDetailOrRemoveDialog->setActive(false);
    auto self = std::make_shared<userdata::Friend>();
    self->identity.userId = user->identity.userId;
    vm->openFriendDetailOrRemoveDialog(self);
    EXPECT_FALSE(vm->friendDetailOrRemoveDialog->activeSelf()) << "not for the player's own summary";
    auto other = std::make_shared<userdata::Friend>();
    other->identity.userId = "77";
    vm->openFriendDetailOrRemoveDialog(other);
    EXPECT_TRUE(vm->friendDetailOrRemoveDialog->activeSelf());
    // Compares shared pointers, so the selection must be the same Friend object, not an equal
    // copy.
    EXPECT_EQ(vp->selectedFriend, other);

    vm->openOtherMenuDialog();
    EXPECT_FALSE(vm->otherMenuDialog->activeSelf()) << "not during the tutorial";
    endTutorial();
    vm->openOtherMenuDialog();
    EXPECT_TRUE(vm->otherMenuDialog->activeSelf());

    user->appHistory.backupResume = std::make_shared<catalogue::CwResumeData>();
    vm->openBackupResumeDialog();
    vm->closeBackupResumeDialog();
    EXPECT_EQ(user->appHistory.backupResume, nullptr) << "closing forgets the backup even unresumed";

    const int64_t count = vm->pageUpdateCount;
    vm->openNewsDialog(3, true);
    EXPECT_EQ(vp->dialogNewsUrlIndex, 3);
    EXPECT_TRUE(vp->newsDialogCloseAndGoLoginBonusFlag);
    EXPECT_EQ(vm->pageUpdateCount, count + 1);
    vm->closeNewsDialog();
    EXPECT_TRUE(user->history.newsAlreadyChecked);

    vm->openNetworkNgDialog("通信できませんでした。<br>ネットワーク状況をご確認ください。");
    EXPECT_TRUE(pv->networkNgDialog->activeSelf());
    EXPECT_EQ(vp->networkNgDialogMessage, "通信できませんでした。<br>ネットワーク状況をご確認ください。");
    vm->closeNetworkNgDialog();
    EXPECT_FALSE(pv->networkNgDialog->activeSelf());
}

// Overlapping tasks of 1 and 3 s take the count through 2, 1 and 0, and the overlay may close only
// at 0; the page change in between must not close it either. The 120 steps are 4 s, a second more
// than the longer task needs.
TEST_F(ViewManagerTest, TheLoadingOverlayStaysUpUntilTheLastWrappedTaskEnds) {
    std::vector<int> counts;
    vm->loadingCoroutine(1.0);
    vm->loadingCoroutine(3.0);
    vm->pageChangeAction(&VPT::MAIN_MENU);
    int last = -1;
    bool upThroughout = true;
    for (int i = 0; i < 4 * 30; ++i) {
        // last starts at -1, a value the count does not take here, so the first reading is
        // recorded too; after that only changes are.
        if (vm->loadingTaskNum != last) counts.push_back(last = vm->loadingTaskNum);
        if (vm->loadingTaskNum > 0 && !pv->loadingWindow->activeSelf()) upThroughout = false;
        driver.step();
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(upThroughout);
    EXPECT_FALSE(pv->loadingWindow->activeSelf());

    // A wrapped task that is stopped still lets the overlay go.
    platform::TaskHandle h = vm->loadingCoroutine(10.0);
    driver.step();
    EXPECT_TRUE(pv->loadingWindow->activeSelf());
    h.stop();
    driver.step();
    // The task had 10 s to run and got one step, so the drop to 0 has to come from stopping it. A
    // count left at 1 would keep the overlay up with no task to lower it.
    EXPECT_EQ(vm->loadingTaskNum, 0);
    EXPECT_FALSE(pv->loadingWindow->activeSelf());
}

// The locale is global state, so it is set to EN first to make the result independent of earlier
// tests. Two toggles lead back to EN.
TEST_F(ViewManagerTest, LocaleFollowsTheSystemLanguageAndToggles) {
    framework::Const::setLocale(&framework::Locale::EN);
    vm->localizeToggle();
    EXPECT_EQ(framework::Const::locale(), &framework::Locale::JA);
    vm->localizeToggle();
    EXPECT_EQ(framework::Const::locale(), &framework::Locale::EN);
}

// No driver step runs here, so the text must find the view manager and join the targets while it
// is being added. The check for an empty list is an ASSERT because back() on an empty list is
// undefined.
TEST_F(ViewManagerTest, LabelsFindTheLocalizationManagerThroughTheViewManager) {
    auto& g = scene.createObject("label");
    g.addComponent<platform::Label>();
    auto& text = g.addComponent<framework::LocalizedText>();
    EXPECT_EQ(text.viewManager.object(), vm);
    ASSERT_FALSE(vm->localizationManager->localizeTargets.empty());
    EXPECT_EQ(vm->localizationManager->localizeTargets.back().get(), &text);
}

// The first toggle must reach DETAIL_VIEW, so the test relies on the fixture starting in
// ICON_LIST, where the second toggle returns. Together they move the counter by 2, which makes
// shown pages redraw.
TEST_F(ViewManagerTest, TheCategoryLayoutTogglesAndRedraws) {
    const int64_t count = vm->pageUpdateCount;
    vm->categoryViewTypeChange();
    EXPECT_EQ(user->appHistory.categoryViewType, &catalogue::CategoryViewType::DETAIL_VIEW);
    vm->categoryViewTypeChange();
    EXPECT_EQ(user->appHistory.categoryViewType, &catalogue::CategoryViewType::ICON_LIST);
    EXPECT_EQ(vm->pageUpdateCount, count + 2);
}

}  // namespace
