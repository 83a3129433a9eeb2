// The tutorial manager's two-phase chain in the built shell, the phase table,
// and the guide's display form of a line.

#include "app/BuiltAppFixture.hpp"
#include "shell/TutorialManager.hpp"
#include "userdata/SaveManager.hpp"

namespace builtapp {
namespace {

using shell::VPT;
using userdata::TutorialPhase;

// Every test here asserts that the manager was found before using it, so a missing scene object
// ends the test instead of dereferencing null.
class TutorialTest : public BuiltAppFixture {
protected:
    TutorialTest() {
        manager = scene.findComponentWithTag<shell::TutorialManager>("TutorialManager");
        // Saves do nothing before the record is loaded; this one counts as loaded.
        built.saveManager->playerdataLoaded = true;
    }
    // Shows that a save has gone all the way through. The device copy is written after the server
    // save, so tests poll this over several frames instead of checking it straight after the save
    // is requested.
    bool deviceSaved() { return settings.has(userdata::SaveManager::USER_DATA_SAVE_KEY); }

    shell::TutorialManager* manager = nullptr;
};

TEST_F(TutorialTest, TheFirstPhaseEndsOnTheMainMenuThenTheManagerSavesAndSwitchesOff) {
    ASSERT_NE(manager, nullptr);
    completeMenuData();
    auto u = setUser(false);
    u->config.tutorialOpened = true;
    showPage(&VPT::TITLE);
    driver.run(10);
    // The menu data are complete and ten frames have passed, yet the first phase still stands.
    // That leaves the page as the condition that ends it.
    EXPECT_EQ(manager->currentPhase(), &TutorialPhase::PHASE_00) << "not done on the title";
    EXPECT_TRUE(manager->gameObject().activeSelf());

    showPage(&VPT::MAIN_MENU);
    // The phase moves on in the user's history before the manager acts on it. At this point the
    // tutorial counts as ended while the manager is still active; the save request and the
    // switch-off come with the next frame.
    EXPECT_EQ(u->history.currentTutorialPhase, &TutorialPhase::PHASE_99_ALLDONE);
    EXPECT_TRUE(u->tutorialEnded());
    EXPECT_TRUE(manager->gameObject().activeSelf());

    driver.step();
    EXPECT_FALSE(manager->gameObject().activeSelf());
    // The two counts agree while no save is wanted, as the next test checks before its own save. A
    // difference is therefore the sign of a new request.
    EXPECT_NE(built.saveManager->remoteAndLocalSaveCount, vm->remoteAndLocalSaveCount)
        << "the save manager's copy was raised";
    EXPECT_TRUE(stepUntil([&] { return deviceSaved(); }, 30)) << "the server save, then the device save";
}

TEST_F(TutorialTest, ARecordPastTheTutorialSavesAndSwitchesOffOnTheFirstCompleteFrame) {
    ASSERT_NE(manager, nullptr);
    setUser(true);
    // Even a user who is past the tutorial must not trigger the save yet: without complete menu
    // data the manager stays active and the counts stay equal for all ten frames.
    driver.run(10);
    EXPECT_TRUE(manager->gameObject().activeSelf()) << "waits for the menu data";
    EXPECT_EQ(built.saveManager->remoteAndLocalSaveCount, vm->remoteAndLocalSaveCount);

    completeMenuData();
    driver.step();
    EXPECT_FALSE(manager->gameObject().activeSelf());
    EXPECT_NE(built.saveManager->remoteAndLocalSaveCount, vm->remoteAndLocalSaveCount)
        << "the save manager's copy was raised";
    EXPECT_TRUE(stepUntil([&] { return deviceSaved(); }, 30));
}

TEST_F(TutorialTest, TheSpeechBubbleIgnoresTapsBeforeTheMenuDataAndPhasesWithoutLines) {
    ASSERT_NE(manager, nullptr);
    setUser(false);
    // The tap comes before completeMenuData, so neither the message frame nor the message index
    // may move from 0.
    manager->onClickSpeechBubble();
    EXPECT_EQ(manager->oskelMessageFrame, 0);
    EXPECT_EQ(manager->nowMessageIndex(), 0);
    EXPECT_FALSE(manager->oskelMessageOfPageEnd()) << "no lines in the first phase";
}

TEST(TutorialPhaseTest, TheChainLinksTheTwoPhasesInOrder) {
    TutorialPhase::createChain();
    EXPECT_EQ(TutorialPhase::PHASE_00.phaseNum, 0);
    EXPECT_EQ(TutorialPhase::PHASE_99_ALLDONE.phaseNum, 1);
    EXPECT_EQ(TutorialPhase::PHASE_00.nextPhase, &TutorialPhase::PHASE_99_ALLDONE);
    EXPECT_TRUE(TutorialPhase::PHASE_99_ALLDONE.isLastPhase());
    EXPECT_TRUE(TutorialPhase::PHASE_00.isLessThanTo(TutorialPhase::PHASE_99_ALLDONE));
    // The strict comparison is false for a phase against itself, while the next check shows that
    // the inclusive one is true.
    EXPECT_FALSE(TutorialPhase::PHASE_99_ALLDONE.isLessThanTo(TutorialPhase::PHASE_99_ALLDONE));
    EXPECT_TRUE(TutorialPhase::PHASE_99_ALLDONE.isLessThanOrEqualTo(TutorialPhase::PHASE_99_ALLDONE));
    // A rebuild must number the phases from 0 again. If it went on counting, the last phase would
    // no longer be 1 and comparisons by order would shift.
    TutorialPhase::createChain();
    EXPECT_EQ(TutorialPhase::PHASE_99_ALLDONE.phaseNum, 1) << "building the chain twice changes nothing";
    EXPECT_EQ(TutorialPhase::valueOf("PHASE_99_ALLDONE"), &TutorialPhase::PHASE_99_ALLDONE);
    EXPECT_EQ(TutorialPhase::PHASE_99_ALLDONE.taskText.toString(), "チュートリアル終了");
}

TEST(TutorialsTest, TheDisplayFormKeepsLineBreaksAndDropsMarksAndOtherTagOpenings) {
    struct Case {
        std::string raw, display, after;
    };
    // The display form drops each # and the POP and __OSKEL marks, and drops a < unless it opens
    // <br>. The after form drops only those < signs. So <color=#F00> becomes color=F00> for
    // display but color=#F00> after, and #POP01 vanishes from the first form and stays in the
    // second.
    const Case cases[] = {
        {"あい<br>うえ#POP01", "あい<br>うえ", "あい<br>うえ#POP01"},
        {"##POP02POP03POP04POP05POP06__OSKEL_WIN_OR_LOSE__", "",
         "##POP02POP03POP04POP05POP06__OSKEL_WIN_OR_LOSE__"},
        {"<b>太字</b>", ">太字/b>", ">太字/b>"},
        {"<color=#F00>赤</color>", "color=F00>赤/color>", "color=#F00>赤/color>"},
        {"a<br>b<br>c", "a<br>b<br>c", "a<br>b<br>c"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::Tutorials::toOskelDisplay(c.raw), c.display) << c.raw;
        EXPECT_EQ(shell::Tutorials::toOskelDisplayAfter(c.raw), c.after) << c.raw;
    }
}

}  // namespace
}  // namespace builtapp
