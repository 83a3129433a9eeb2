// The quiz play page on the app's shell scene: installed on the view
// manager's game page in place of the crossword, a test category holding two
// quiz stages, driven by the script runner's steps and by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/BuiltAppFixture.hpp"
#include "app/ScriptRunner.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "framework/SpriteLib.hpp"
#include "modes/ClGamePage.hpp"
#include "modes/ClManager.hpp"
#include "modes/ClNumPadPrefab.hpp"
#include "modes/ClQaPrefab.hpp"
#include "modes/ClResumeData.hpp"
#include "modes/ClStage.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "shell/PrefabManager.hpp"
#include "stages/crossword/CwGamePage.hpp"
#include "userdata/SaveManager.hpp"

namespace builtapp {
namespace {

using modes::ClGamePage;
using modes::ClQa;
using modes::ClResumeData;
using modes::ClStage;
using shell::VPT;

// Puts the quiz page on the shell's game page object and gives the tests their common steps:
// opening a stage through the view manager, running script steps or seconds of frames, laying
// question rows by hand and reading a device save back. The selection and the resume slot on vp
// decide what a page change opens, so they are set before it. page->clm is the controller of the
// latest redraw and is empty when there is nothing to play; rows take it, so a stage is opened
// before any row is made.
class ClGamePageTest : public BuiltAppFixture {
protected:
    ClGamePageTest() {
        user = setUser(true);
        user->config.tutorialOpened = true;
        // As a record read from a save is.
        user->appHistory.loadable = true;
        qod->loadingProcessTree->completed = true;
        // The game page object carries the quiz instead of the crossword.
        platform::GameObject& game = *vm->hitAndBlow;
        if (auto* cw = game.getComponent<stages::CwGamePage>()) scene.destroy(*cw);
        // Counting the index upward relies on destroy() leaving the child list as it is for now;
        // if children left at once, every second one would be skipped. The step after the loop
        // gives the removals a frame before the quiz page is installed.
        for (size_t i = 0; i < game.childCount(); ++i) scene.destroy(game.child(i));
        driver.step();
        page = &ClGamePage::install(scene, game, qod);
        category = std::make_shared<catalogue::AppStageCategory>();
        category->categoryKey = "quiz";
        category->stages = std::make_shared<catalogue::AppStageList>(
            catalogue::AppStageList{ClStage::STAGE_01(), ClStage::numbered("18")});
        // The list is static, so whatever looks stages up in it finds just these two. That is why
        // a record of STAGE_02 counts as a stage not loaded further down.
        catalogue::AppStageCategory::stageCategories =
            std::make_shared<catalogue::AppStageCategoryList>(catalogue::AppStageCategoryList{category});
    }

    // As the stage select opens a stage: the stage stored, the hand-over slot cleared.
    void open(const std::string& number) {
        vp->selectedAppStageCategory = category;
        vp->setSelectedAppStage(ClStage::numbered(number));
        // With the slot empty the page picks the record itself: the suspended one under the
        // stage's key if there is one, else a new one. A record left in the slot would be opened
        // instead.
        vp->appResumeData = nullptr;
        vm->pageChangeAction(&VPT::APP_GAME);
        driver.step();
    }
    std::shared_ptr<ClResumeData> record() {
        // Null for an empty slot and also for a record of another kind, such as a crossword's, so
        // the result can be dereferenced only while a quiz is open.
        return std::dynamic_pointer_cast<ClResumeData>(vp->appResumeData);
    }

    // Runs script steps until they end; a failing step fails the test.
    void script(const std::string& text) {
        auto parsed = app::parseScript(text);
        // A fatal assertion leaves just this helper; the calling test goes on, marked as failed.
        ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptStep>>(parsed));
        app::ScriptRunner runner(std::get<std::vector<app::ScriptStep>>(parsed), scene, events);
        // The cap ends a script whose step never completes. Within a frame the order is
        // beforeFrame(), the app's step, the picture if one was asked for, then afterFrame(); both
        // halves can fail, so failure() is read after each.
        for (int frames = 0; frames < 2000; ++frames) {
            runner.beforeFrame();
            if (runner.failure() || runner.finished()) break;
            driver.step();
            if (auto file = runner.takeCapture()) {
                // An unset variable and an empty one both lead to the test's temporary folder.
                const char* folder = std::getenv("CROSSWORD_TEST_SCREENSHOTS");
                const std::filesystem::path dir = folder && *folder
                                                      ? std::filesystem::path(folder)
                                                      : std::filesystem::path(::testing::TempDir());
                auto px = render();
                // The runner has to hear the outcome either way. Without pixels the condition
                // stops before savePng() and reports false.
                runner.captureDone(px && platform::ImageCodec::savePng(*px, dir / *file));
            }
            runner.afterFrame();
            if (runner.failure()) break;
        }
        EXPECT_EQ(runner.failure(), std::nullopt);
        // A script stopped by the frame cap has no failure to report, so this check is the one
        // that catches it.
        EXPECT_TRUE(runner.finished());
    }
    void runSeconds(double s) {
        // The quotient is cut to whole frames and one is added, so at least s seconds pass. With
        // frames of 1/30 s, 2.25 s make 67.5, cut to 67, and 68 frames run.
        driver.run(static_cast<int>(s / platform::HeadlessDriver::kDefaultDelta) + 1);
    }
    void afterCountDown() {
        // The count-down takes three seconds, about 90 frames at 30 a second; the rest of the 200
        // is slack.
        ASSERT_TRUE(stepUntil([&] { return !page->countDownDark->activeSelf(); }, 200));
    }
    // A row of the list-item factory under the page's list.
    modes::ClQaPrefab& row(std::shared_ptr<ClQa> qa, float y) {
        // The row shares the ClQa with the caller, so a test can change the answer later and see
        // the row follow.
        auto& r = modes::instantiateClQa(*scene.findComponentWithTag<shell::PrefabManager>("PrefabManager"),
                                         page, page->clm.get(), *page->clQaList->itemListGo, std::move(qa),
                                         {0, y, 0}, {1, 1, 1});
        // Enters the row in the list's own bookkeeping, which rowCount() reports and a redraw
        // empties.
        page->clQaList->adopt(r);
        return r;
    }
    static std::shared_ptr<ClQa> question(int no, std::vector<int> nums, const modes::ClOperator* op,
                                          std::string typed, float sec) {
        auto qa = std::make_shared<ClQa>(no, modes::ClQ());
        qa->q.nums = std::move(nums);
        // One operator stands between two neighbouring numbers, so {12, 34} gets one. nums must
        // not be empty: size() is unsigned and 0 - 1 would wrap to a huge count.
        qa->q.operators.assign(qa->q.nums.size() - 1, op);
        qa->a = std::move(typed);
        qa->secForAnswer = sec;
        return qa;
    }
    // The device save, run here directly, and the record read back as the next start reads it.
    std::shared_ptr<userdata::User> saveAndReadBack() {
        auto* save = built.saveManager;
        save->playerdataLoaded = true;
        // The save manager goes in as a parameter because the coroutine's frame keeps its
        // parameters. A capture would live in the temporary lambda, which is gone after this
        // statement while the task may still be waiting.
        save->startTask([](userdata::SaveManager* s) -> platform::Task {
            platform::Task t = s->localSave(false);
            co_await t;
        }(save));
        // Gives the started task frames in which to finish writing before the file is read.
        driver.run(5);
        return save->localLoad();
    }

    std::shared_ptr<userdata::User> user;
    std::shared_ptr<catalogue::AppStageCategory> category;
    // Not owned: the component belongs to the game object in the scene.
    ClGamePage* page = nullptr;
};

TEST_F(ClGamePageTest, TheCountDownShowsThreeTwoOneASecondApartThenUncovers) {
    open("01");
    ASSERT_TRUE(page->clm);
    EXPECT_EQ(page->stageTitleText->text(), "01 (1桁+1桁) 30問");
    EXPECT_TRUE(page->countDownDark->activeSelf());
    EXPECT_TRUE(page->playMode->activeSelf());
    EXPECT_FALSE(page->showModeGo->activeSelf());
    std::vector<std::pair<std::string, double>> shown{{page->countDownText->text(), clock.now()}};
    // Only changes are noted, each with the time of the frame that first showed it. Once the cover
    // is hidden the text no longer counts and "off" is entered instead, which also ends the loop,
    // so a proper count-down leaves four entries.
    while (page->countDownDark->activeSelf() && shown.size() < 10) {
        driver.step();
        const std::string t = page->countDownDark->activeSelf() ? page->countDownText->text() : "off";
        if (t != shown.back().first) shown.emplace_back(t, clock.now());
    }
    ASSERT_EQ(shown.size(), 4u);
    const char* order[] = {"3", "2", "1", "off"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].first, order[i]);
        // A change can be seen only at a frame, so the gap may be off by one and a half frames at
        // 30 a second, which is 0.05 s.
        if (i > 0) EXPECT_NEAR(shown[i].second - shown[i - 1].second, 1.0, 1.5 / 30) << order[i];
    }

    // Sized by the question count, laid out for play.
    EXPECT_NEAR(page->targetTimeSliderRt->transform().sizeDelta.x, 1932, 0.01);
    EXPECT_NEAR(page->bestTimeSliderRt->transform().sizeDelta.x, 1932, 0.01);
    EXPECT_EQ(page->bestTimeSliderRt->transform().sizeDelta.y,
              page->targetTimeSliderRt->transform().sizeDelta.y);
    auto& list = page->clQaList->transform();
    EXPECT_NEAR(list.anchoredPosition.x, -5.8, 1e-4);
    EXPECT_NEAR(list.anchoredPosition.y, 153.8, 1e-4);
    EXPECT_NEAR(list.sizeDelta.x, 504.6, 1e-4);
    EXPECT_NEAR(list.sizeDelta.y, 385.2, 1e-4);
    EXPECT_FALSE(page->targetTimeSlider->gameObject().activeSelf());

    open("18");
    EXPECT_NEAR(page->targetTimeSliderRt->transform().sizeDelta.x, 322, 0.01);
    EXPECT_EQ(page->stageTitleText->text(), "18 (3桁×2桁) 5問");
}

TEST_F(ClGamePageTest, EachRedrawStartsItsOwnCountDownWithItsOwnController) {
    open("01");
    // Weak pointers show who else keeps a controller alive. A shared_ptr held by the test would
    // keep the first one alive itself and spoil the last checks.
    std::weak_ptr<modes::ClManager> first = page->clm;
    redraw();
    std::weak_ptr<modes::ClManager> second = page->clm;
    ASSERT_NE(first.lock(), second.lock());
    EXPECT_TRUE(first.lock()) << "the first count-down still holds its controller";
    EXPECT_EQ(page->countDownText->text(), "3");
    // Just past the three seconds, so both count-downs have ended. The first controller was held
    // by its count-down alone and goes with it; the second stays because the page holds it.
    runSeconds(3.2);
    EXPECT_FALSE(first.lock()) << "its count-down is over";
    EXPECT_TRUE(second.lock());
    // The pad holds a plain pointer, so the end of the older count-down must neither clear it nor
    // set it back to the controller that is gone.
    EXPECT_EQ(page->selectWindowPrefab->clm, page->clm.get()) << "the pad keeps the current controller";
    EXPECT_FALSE(page->countDownDark->activeSelf());
}

TEST_F(ClGamePageTest, RowsShowTheirQuestionAnswerTimeAndGrade) {
    open("01");
    afterCountDown();
    // The cursor goes to the row whose number equals focusedQno, so question 7 gets it and
    // question 12 does not.
    page->clm->focusedQno = 7;
    // 3 + 4 with "7" typed is right, so the row shows the circle and a graded frame; its 3.14 s
    // are shown with one decimal as 3.1.
    auto answered = question(7, {3, 4}, &modes::ClOperator::PLUS, "7", 3.14f);
    // No answer and 0 seconds stand for a question still open: no time, no circle and the frame
    // for not cleared. From here on the name hides the fixture's open() in this test.
    auto open = question(12, {12, 34}, &modes::ClOperator::PLUS, "", 0);
    auto& a = row(answered, 100);
    auto& b = row(open, -20);
    driver.step();

    EXPECT_EQ(a.tryCountText->text(), "問07");
    EXPECT_EQ(a.qText->text(), "3 + 4 = <#F33>?</color>");
    EXPECT_EQ(a.aText->text(), "7");
    EXPECT_TRUE(a.clearTimeText->gameObject().activeSelf());
    EXPECT_EQ(a.clearTimeText->text(), "3.1秒");
    EXPECT_TRUE(a.clearMaru->activeSelf());
    EXPECT_TRUE(a.answeringCursor->activeSelf());
    EXPECT_EQ(a.effectedFrame->sprite, page->spriteLib->frameBronze);

    EXPECT_EQ(b.tryCountText->text(), "問12");
    EXPECT_FALSE(b.clearTimeText->gameObject().activeSelf());
    EXPECT_FALSE(b.clearMaru->activeSelf());
    EXPECT_FALSE(b.answeringCursor->activeSelf());
    EXPECT_EQ(b.effectedFrame->sprite, page->spriteLib->frameNotClear);

    // The typed answer is shown every frame.
    open->a = "46";
    driver.step();
    EXPECT_EQ(b.aText->text(), "46");

    // A redraw's controller empties the list.
    EXPECT_EQ(page->clQaList->rowCount(), 2u);
    // The row's object may be destroyed by the redraw, so it is watched through a Ref that is
    // tested before use instead of through the reference a.
    platform::Ref<platform::GameObject> firstRow(&a.gameObject());
    redraw();
    EXPECT_EQ(page->clQaList->rowCount(), 0u);
    driver.step();
    // Gone, inactive or waiting to be destroyed are all accepted; what must not remain is a row
    // that is still visible.
    EXPECT_FALSE(firstRow && firstRow->activeInHierarchy() && !firstRow->destroyRequested());
}

TEST_F(ClGamePageTest, PadKeysShowTheirDigitsAndChangeNothingWithoutAQuestion) {
    open("01");
    afterCountDown();
    auto& pad = *page->selectWindowPrefab;
    // Fatal, because the loop below would pass without checking anything on an empty pad.
    ASSERT_EQ(pad.numPrefabs.size(), 10u);
    for (auto& key : pad.numPrefabs) EXPECT_EQ(key->numText->text(), std::to_string(key->num));
    EXPECT_EQ(pad.clm, page->clm.get());
    auto qa = question(1, {2, 3}, &modes::ClOperator::PLUS, "", 0);
    // The row is merely shown. Nothing makes it the question being answered, so the digits, the
    // back key and the clear key must leave its answer empty.
    row(qa, 100);
    // The title expected after the wait shows that the page is still running normally after the
    // taps.
    script(
        "tap NumKey5\ntap NumKey0\ntap BackKey\ntap AllClearKey\nwait 1\nexpect StageTitle 01 (1桁+1桁) "
        "30問\n");
    EXPECT_EQ(qa->a, "");

    // A key that no pad took ignores clicks.
    auto& loose = scene.createObject("LooseKey").addComponent<modes::ClNumPadNumPrefab>();
    loose.num = 4;
    loose.onClick();
    driver.step();
    EXPECT_EQ(qa->a, "");
}

TEST_F(ClGamePageTest, SaveSuspendAndRetireMoveTheRecordWithoutASave) {
    open("18");
    afterCountDown();
    auto kept = record();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->clStageKey, "STAGE_18");
    EXPECT_EQ(kept->userId, user->identity.userId);
    // Taken before any menu action. Both must still stand at the end, since the quiz page moves
    // its record between the histories without asking the view manager for a save.
    const auto localSaves = vm->localSaveCount, serverSaves = vm->remoteAndLocalSaveCount;
    // A crossword's backup is put there first to show that suspending and retiring a quiz leave it
    // alone; it is compared by pointer below.
    user->appHistory.backupResume = std::make_shared<catalogue::CwResumeData>("x", "official_country.01");
    auto backup = user->appHistory.backupResume;

    // Pressed twice, as keeping the same record again must not add a second entry.
    page->onSaveButton();
    page->onSaveButton();
    EXPECT_EQ(user->appHistory.resumeSaveDatas.size(), 1u);
    EXPECT_TRUE(page->saveText->activeSelf());

    script("tap MenuButton\ntap SuspendButton\n");
    EXPECT_EQ(user->appHistory.resumeDatas.get("STAGE_18"), kept);
    // The controller ends at the press, while the page changes only once the fade has covered the
    // screen, hence the wait before the next check.
    EXPECT_TRUE(page->clm->ended);
    EXPECT_EQ(vm->currentPage, &VPT::APP_GAME) << "the fade is still covering";
    runSeconds(0.6);
    EXPECT_EQ(vm->currentPage, VPT::valueOf(catalogue::AppSettings::goStageVPT));
    EXPECT_EQ(user->appHistory.backupResume, backup);
    EXPECT_EQ(vm->localSaveCount, localSaves);
    EXPECT_EQ(vm->remoteAndLocalSaveCount, serverSaves);

    // A suspended quiz record survives the device save and the next start's load.
    auto loaded = saveAndReadBack();
    ASSERT_TRUE(loaded);
    // The cast checks that the record comes back as a quiz record and not just as some record
    // under that key.
    auto readBack = std::dynamic_pointer_cast<ClResumeData>(loaded->appHistory.resumeDatas.get("STAGE_18"));
    ASSERT_TRUE(readBack);
    EXPECT_EQ(readBack->userId, user->identity.userId);

    // Opening the stage again continues the suspended record; retire leaves none.
    ASSERT_TRUE(stepUntil([&] {
        return !events.objectAt({0, 0}) || events.objectAt({0, 0})->name() != "Fade";
    }));
    open("18");
    // Compared by pointer: the suspended record itself goes on, not a copy of it.
    EXPECT_EQ(record(), kept);
    afterCountDown();
    script("tap MenuButton\ntap RetireButton\n");
    EXPECT_FALSE(user->appHistory.resumeDatas.containsKey("STAGE_18"));
    EXPECT_EQ(user->appHistory.backupResume, backup);
    runSeconds(0.6);
    EXPECT_EQ(vm->currentPage, VPT::valueOf(catalogue::AppSettings::goStageVPT));
    EXPECT_EQ(vm->localSaveCount, localSaves);
    EXPECT_EQ(vm->remoteAndLocalSaveCount, serverSaves);
}

TEST_F(ClGamePageTest, TheClearSequenceAlternatesBannersAndRecordsTheClearOnce) {
    open("01");
    afterCountDown();
    // Stored as suspended beforehand, so that its absence after the clear shows a real removal.
    user->appHistory.resumeDatas.set("STAGE_01", record());
    const auto serverSaves = vm->remoteAndLocalSaveCount;
    // Run 1 takes clearText2 and run 2 clearText. The second run also shows what a repeated clear
    // does: the stage id stays in the list once, while one more combined save is asked for.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        page->startTask(page->clearedTask());
        driver.step();
        platform::Label& shown = run == 1 ? *page->clearText2 : *page->clearText;
        platform::Label& other = run == 1 ? *page->clearText : *page->clearText2;
        EXPECT_TRUE(shown.gameObject().activeSelf());
        EXPECT_FALSE(other.gameObject().activeSelf());
        // Checked in the first run only, because that run leaves the menu open for the second.
        if (run == 1) EXPECT_FALSE(page->clearMenuGo->activeSelf());
        runSeconds(0.8);
        // After about 0.8 s the banner is almost opaque; 1.5 s later it has faded to 0 and the
        // menu is up. The waits are cut to fit this timing.
        EXPECT_GT(shown.color.a, 0.9f);
        runSeconds(1.5);
        EXPECT_TRUE(page->clearMenuGo->activeSelf());
        EXPECT_EQ(shown.color.a, 0);
        EXPECT_EQ(page->clearOrNotClearText->text(), "おめでとうございます！");
        EXPECT_EQ(std::count(user->appHistory.clearedStageIds.begin(), user->appHistory.clearedStageIds.end(),
                             "STAGE_01"),
                  1);
        EXPECT_EQ(vm->remoteAndLocalSaveCount, serverSaves + run);
        EXPECT_FALSE(user->appHistory.resumeDatas.containsKey("STAGE_01"));
        EXPECT_FALSE(page->saveText->activeSelf());
        EXPECT_TRUE(page->clm->ended);
        EXPECT_FALSE(record()->clearedYmd.empty());
    }

    page->onTweet();
    EXPECT_EQ(vp->tweetMessage, std::optional<std::string>("01 (1桁+1桁) 30問クリアしました！"));
    EXPECT_FALSE(page->clearMenuGo->activeSelf());
    // The menu stays hidden for about two seconds after a share, so 2.1 s are enough to see it
    // return.
    runSeconds(2.1);
    EXPECT_TRUE(page->clearMenuGo->activeSelf());
    page->startTask(page->tweetTask(true));
    // Read without a step in between, so the message has to be set before the task waits for the
    // first time.
    EXPECT_EQ(vp->tweetMessage,
              std::optional<std::string>("01 (1桁+1桁) 30問クリアしました！答えわかるかな？"));
    runSeconds(2.1);

    // A share from the history uses the message already there and hides nothing; any rewrite of
    // the text would show here.
    vp->tweetMessage = "as it stands";
    page->onTweetFromHistory();
    EXPECT_EQ(vp->tweetMessage, std::optional<std::string>("as it stands"));
    EXPECT_TRUE(page->clearMenuGo->activeSelf());

    // Both the message and the congratulation are put together when the task runs, so a change of
    // language applies to the next ones without the stage being opened again.
    framework::Const::setLocale(&framework::Locale::EN);
    page->startTask(page->tweetTask(true));
    EXPECT_EQ(vp->tweetMessage,
              std::optional<std::string>("01 (1 digit + 1 digit) Q30 cleared! Can you solve it?"));
    runSeconds(2.1);
    page->startTask(page->clearedTask());
    runSeconds(2.5);
    EXPECT_EQ(page->clearOrNotClearText->text(), "Congratulations!");
}

TEST_F(ClGamePageTest, ARecordThatIsNoQuizPlayGivesNothingToPlay) {
    struct Case {
        const char* name;
        std::shared_ptr<catalogue::AppResumeData> record;
    };
    const Case cases[] = {
        {"a crossword record", std::make_shared<catalogue::CwResumeData>("1", "STAGE_01")},
        {"a quiz record of a stage not loaded", std::make_shared<ClResumeData>("1", "STAGE_02")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Handed over in the slot directly, because open() would clear it and a playable record
        // would be made instead.
        vp->appResumeData = c.record;
        vm->pageChangeAction(&VPT::APP_GAME);
        driver.step();
        EXPECT_FALSE(page->clm);
        EXPECT_EQ(page->stageTitleText->text(), "");
        // No questions, so the sliders have no width.
        EXPECT_EQ(page->targetTimeSliderRt->transform().sizeDelta.x, 0);
        EXPECT_EQ(page->bestTimeSliderRt->transform().sizeDelta.x, 0);
        EXPECT_FALSE(page->countDownDark->activeSelf());
        // Both are called without a controller. They must store nothing under either key and still
        // lead back to the stage select.
        page->onSuspend();
        page->onRetire();
        EXPECT_FALSE(user->appHistory.resumeDatas.containsKey("STAGE_01"));
        EXPECT_FALSE(user->appHistory.resumeDatas.containsKey("STAGE_02"));
        runSeconds(0.6);
        EXPECT_EQ(vm->currentPage, VPT::valueOf(catalogue::AppSettings::goStageVPT));
    }
}

// The page as each language draws it; scripts/screens keeps quiz-countdown-*.png,
// quiz-play-*.png and quiz-clear-*.png.
class ClGamePageInLanguageTest : public ClGamePageTest, public ::testing::WithParamInterface<bool> {
public:
    ClGamePageInLanguageTest() {
        // The fixture's first frame took the system language already.
        framework::Const::setLocale(GetParam() ? &framework::Locale::EN : &framework::Locale::JA);
    }
};

TEST_P(ClGamePageInLanguageTest, DrawsTheCountDownThePlayAndTheClear) {
    const std::string lang = GetParam() ? "en" : "ja";
    open("01");
    driver.run(3);
    // Checked after some frames have run, to be sure that none of them put the system language
    // back.
    ASSERT_EQ(framework::Const::locale(), GetParam() ? &framework::Locale::EN : &framework::Locale::JA);
    EXPECT_EQ(page->stageTitleText->text(), GetParam() ? "01 (1 digit + 1 digit) Q30" : "01 (1桁+1桁) 30問");
    screenshotIfAsked("quiz-countdown-" + lang);
    afterCountDown();
    page->clm->focusedQno = 3;
    // Three states in one picture: two right answers with different times and, in the focused row,
    // a "1" typed so far for 5 + 9. The rows lie 110 apart.
    row(question(1, {3, 4}, &modes::ClOperator::PLUS, "7", 0.9f), 125);
    row(question(2, {8, 6}, &modes::ClOperator::PLUS, "14", 3.14f), 15);
    row(question(3, {5, 9}, &modes::ClOperator::PLUS, "1", 0), -95);
    driver.run(2);
    screenshotIfAsked("quiz-play-" + lang);
    page->startTask(page->clearedTask());
    // Long enough for the banner to fade and the clear menu to open before the picture is taken.
    runSeconds(2.5);
    ASSERT_TRUE(page->clearMenuGo->activeSelf());
    screenshotIfAsked("quiz-clear-" + lang);
}

INSTANTIATE_TEST_SUITE_P(Languages, ClGamePageInLanguageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

}  // namespace
}  // namespace builtapp
