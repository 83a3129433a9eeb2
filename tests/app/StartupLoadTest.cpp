// The system root's start-up load, its loading tree, the progress and the
// data-ready gate, with the tasks of the neighbouring components faked.

#include <gtest/gtest.h>

#include "app/StartupLoad.hpp"
#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "framework/InOutManagerFP.hpp"
#include "framework/QodSystem.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

using namespace framework;
using namespace platform;

namespace {

// Runs QodSystem's load frame by frame in a scene where the save manager, the view manager, the
// view parameter and the pacer are fakes. The overridden methods of the fakes append a line to
// this shared list, several with the parallel limit as it stands at that moment, so the order of
// the steps and the moves of the limit can be compared as plain text. SetUp empties the list and
// resets the static limits, maxima and catalogue, and startLoad then finishes the scene and starts
// the load.
std::vector<std::string> steps;

std::string limit() {
    return std::to_string(TreeLoaderExt::PARALLEL_MAX_COUNT);
}

// The tasks give up at least one frame before they answer through the callback. A load that went
// on without waiting for them would log its next step too early or find no user.
struct FakeSaveManager : userdata::SaveManager {
    Task loadRemoteProperties() override {
        steps.push_back("remote properties, limit " + limit());
        co_await nextFrame();
        co_await nextFrame();
        // Set after both frames, at the very end of the task. The user step logs "limit 7" just
        // when the load has waited for this task to end; otherwise it would still log 50.
        TreeLoaderExt::PARALLEL_MAX_COUNT = 7;
    }
    Task loadOrInitUser(std::function<void(std::shared_ptr<userdata::User>)> cb) override {
        steps.push_back("user, limit " + limit());
        co_await nextFrame();
        cb(std::make_shared<userdata::User>());
    }
    Task getServerDateAndLoginCountChange(std::function<void(std::string)> cb) override {
        steps.push_back("server date, limit " + limit());
        co_await nextFrame();
        cb("20261226120000");
    }
    Task getServerDayOfTheWeek(std::function<void(const userdata::DayOfTheWeek*)> cb) override {
        steps.push_back("day of the week");
        co_await nextFrame();
        cb(&userdata::DayOfTheWeek::SATURDAY);
    }
};

struct FakePacer : shell::ForceRenderRate {
    void forceRenderStart() override { steps.push_back("pacer"); }
};

struct FakeViewManager : shell::ViewManager {
    // While this is false the reload task never ends, which lets a test tell a load that waits for
    // it from one that merely starts it.
    bool reloadEnds = false;
    Task networkReloadTask() override {
        steps.push_back("network reload");
        co_await waitUntil([this] { return reloadEnds; });
        steps.push_back("network reload ended");
    }
};

struct FakeViewParam : shell::ViewParam {
    // Must be set before the load runs, since loadAfterUserLoaded reads it without a null test. It
    // shows whether the user was already in place when the stamping step came.
    QodSystem* qod = nullptr;
    void loadAfterUserLoaded() override {
        steps.push_back(std::string("stamp user, ") + (qod->usr() ? "user there" : "no user") + ", limit " +
                        limit());
    }
};

class StartupLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        steps.clear();
        savedLimit = TreeLoaderExt::PARALLEL_MAX_COUNT;
        TreeLoaderExt::PARALLEL_MAX_COUNT = 50;
        // The 9999 is a start value the load has to replace. A load that left it alone would show
        // in the percentages and in the check for 5 after the run.
        QodSystem::MENUDATA_LOAD_PROGRESS_MAX = 9999;
        QodSystem::FIGHTDATA_LOAD_PROGRESS_MAX = 9999;
        catalogue::AppStageCategory::stageCategories.reset();

        auto& rootObj = scene.createObject("QodSystem");
        rootObj.setTag("QodSystem");
        qod = &rootObj.addComponent<QodSystem>();
        qod->text = scene.createObject("log").addComponent<Label>();
        qod->saveManager = scene.createObject("SaveManager").addComponent<FakeSaveManager>();
        auto& vm = scene.createObject("ViewManager").addComponent<FakeViewManager>();
        viewManager = &vm;
        vm.forceRenderRate = scene.createObject("pacer").addComponent<FakePacer>();
        auto& vp = scene.createObject("ViewParam").addComponent<FakeViewParam>();
        vp.qod = qod;
        vp.viewManager = vm;
        viewParam = &vp;
        qod->viewParam = vp;
        // The app's start-up steps on the system root, as the scene wires them.
        auto& startup = rootObj.addComponent<app::StartupLoad>();
        // The start-up steps and the system root must hold the same save manager and view
        // parameter, or the fakes would see just a part of the calls.
        startup.saveManager = qod->saveManager;
        startup.viewParam = vp;
        qod->startup = &startup;
        scene.setService<DeepLink>(&link);
    }
    void TearDown() override {
        TreeLoaderExt::PARALLEL_MAX_COUNT = savedLimit;
        catalogue::AppStageCategory::stageCategories.reset();
        // One test turns this static flag on; left on, it would make the loads of later tests wait
        // for a reload that does not end.
        catalogue::AppSettings::WaitingWhenLoad = false;
        // The load switches the engine log off for the whole process, so it is switched on again
        // for the tests that follow.
        Log::setEnabled(true);
    }
    // Starts the load on the view manager, as the title task does.
    TaskHandle startLoad() {
        // The build is finished here and not in SetUp, so a test can still change the scene before
        // it starts the load.
        scene.finishBuild();
        return viewManager->startTask(qod->load());
    }
    // Makes one category per number, with that many default stages: {0, 5} gives an empty category
    // followed by one with five stages. The function shares its name with the namespace, but
    // before "::" the language looks up only namespaces and types, so catalogue::AppStage still
    // means the namespace.
    static std::shared_ptr<catalogue::AppStageCategoryList> catalogue(std::vector<int> stageCounts) {
        auto list = std::make_shared<catalogue::AppStageCategoryList>();
        for (int n : stageCounts) {
            auto c = std::make_shared<catalogue::AppStageCategory>();
            c->stages = std::make_shared<catalogue::AppStageList>();
            for (int i = 0; i < n; ++i) c->stages->push_back(std::make_shared<catalogue::AppStage>());
            list->push_back(c);
        }
        return list;
    }

    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    DeepLink link;
    QodSystem* qod = nullptr;
    FakeViewManager* viewManager = nullptr;
    FakeViewParam* viewParam = nullptr;
    int savedLimit = 0;
};

TEST_F(StartupLoadTest, TheStepsRunInOrderAndTheLimitMovesFromFiftyToTheRemoteValueToOne) {
    LogCapture log;
    TaskHandle h = startLoad();
    // No frame has been stepped yet, so the log must go off in the part of the load that runs
    // before its first yield.
    EXPECT_FALSE(Log::enabled()) << "the platform kind is not the desktop one, so the engine log goes off";
    driver.run(40);
    ASSERT_TRUE(h.finished());
    // The limit is 50 from SetUp, becomes 7 when the remote properties are in, and is 1 from the
    // stamping of the user on. The list has no "network reload ended", because reloadEnds stays
    // false.
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "remote properties, limit 50",
                         "pacer",
                         "user, limit 7",
                         "stamp user, user there, limit 1",
                         "server date, limit 1",
                         "day of the week",
                         "network reload",
                     }))
        << "the reload is started but not waited for";
    EXPECT_EQ(viewParam->lotteryDayOfTheWeek, &userdata::DayOfTheWeek::SATURDAY);
    EXPECT_TRUE(qod->hadInitialized);
    EXPECT_TRUE(qod->targetFrameRateInitialized);
    EXPECT_TRUE(qod->iisLoaded());
    EXPECT_TRUE(qod->fightCommonDataLoadComplete());
    EXPECT_EQ(qod->fightDataLoadProgressPercent(), 100.f);
    EXPECT_EQ(scene.unloadUnusedAssetsCalls(), 1);
    // The capture still receives these lines although the engine log has been switched off.
    EXPECT_TRUE(log.contains("=== ★★★★★ Menu LoadComplete"));
    EXPECT_TRUE(log.contains("======= Load Complete! ======="));
    EXPECT_NE(qod->usr(), nullptr);
}

TEST_F(StartupLoadTest, TheTreeLogsEachPhaseAgainstItsOwnMaximum) {
    LogCapture log;
    startLoad();
    driver.run(40);
    std::vector<std::string> progress;
    // The bracket keeps the tree's own progress lines and leaves out the completion lines, which
    // start with "=== ★" and "=======".
    for (auto& l : log.lines())
        if (l.starts_with("=== [")) progress.push_back(l);
    // The outer tree reports 0 / 5 each time it is listed here, while the phases inside it count
    // against their own totals of 1, 2 and 1.
    EXPECT_EQ(progress, (std::vector<std::string>{
                            "=== [System Loading] now loading 0 / 5",
                            "=== [Phase 01-2] now loading 1 / 1",
                            "=== [System Loading] now loading 0 / 5",
                            "=== [Phase 02] now loading 1 / 2",
                            "=== [Phase 02] now loading 2 / 2",
                            "=== [System Loading] now loading 0 / 5",
                            "=== [Phase 07] now loading 1 / 1",
                            "=== [System Loading] now loading 0 / 5",
                        }))
        << "the first phase's normal task writes no line of its own";
    EXPECT_TRUE(qod->loadingProcessTree->completed);
    EXPECT_EQ(QodSystem::MENUDATA_LOAD_PROGRESS_MAX, 5);
    // The loaders wrote to the on-screen log, newest on top.
    EXPECT_NE(qod->text->text().find("UserLibrary) is Loaded"), std::string::npos);
}

TEST_F(StartupLoadTest, WaitsForTheReloadOnlyWhenTheEditionSaysSo) {
    catalogue::AppSettings::WaitingWhenLoad = true;
    TaskHandle h = startLoad();
    // Forty frames are enough for the whole load in the other tests, so what still holds it here
    // is the reload.
    driver.run(40);
    EXPECT_TRUE(h.running());
    EXPECT_FALSE(qod->hadInitialized);
    viewManager->reloadEnds = true;
    driver.run(2);
    EXPECT_TRUE(h.finished());
    EXPECT_TRUE(qod->hadInitialized);
}

TEST_F(StartupLoadTest, ProgressRisesByFifthsToAHundredAndNeverAbove) {
    // Asked before the load has started, the progress must already give a plain zero.
    EXPECT_EQ(qod->menuDataLoadProgressPercent(), 0.f);
    startLoad();
    std::vector<float> seen{qod->menuDataLoadProgressPercent()};
    for (int i = 0; i < 40; ++i) {
        driver.step();
        float p = qod->menuDataLoadProgressPercent();
        // Any change is recorded, a fall as well as a rise, so the strict comparison further down
        // also catches progress that goes backwards.
        if (p != seen.back()) seen.push_back(p);
        EXPECT_LE(p, 100.f);
        // The fight data must not report itself complete in a frame where the system is not yet
        // marked as initialized.
        EXPECT_FALSE(qod->fightCommonDataLoadComplete() && !qod->hadInitialized);
    }
    EXPECT_EQ(seen.front(), 0.f);
    EXPECT_EQ(seen.back(), 100.f);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GT(seen[i], seen[i - 1]);
        // With a maximum of 5 one finished step is worth 100 / 5 = 20 percent. Two steps ending in
        // the same frame give a jump of 40, which is still a multiple of 20.
        EXPECT_EQ(static_cast<int>(seen[i]) % 20, 0) << seen[i];
    }
}

TEST_F(StartupLoadTest, TheDataReadyGate) {
    startLoad();
    EXPECT_FALSE(qod->menuDataLoadComplete()) << "tree still running";
    catalogue::AppStageCategory::stageCategories = catalogue({3});
    EXPECT_FALSE(qod->menuDataLoadComplete()) << "tree still running, even with a catalogue";
    driver.run(40);
    ASSERT_TRUE(qod->loadingProcessTree->completed);

    struct Case {
        const char* what;
        std::shared_ptr<catalogue::AppStageCategoryList> list;
        bool ready;
    };
    // A null entry stands before a category with two stages. The gate has to answer no for it and
    // may not move on to the next entry.
    auto firstNull = catalogue({2});
    firstNull->insert(firstNull->begin(), nullptr);
    auto nullStages = catalogue({2});
    nullStages->front()->stages.reset();
    std::vector<Case> cases = {
        {"no catalogue", nullptr, false},
        {"empty catalogue", catalogue({}), false},
        {"first category has no stages", catalogue({0, 5}), false},
        {"first category missing", firstNull, false},
        {"first category's stage list missing", nullStages, false},
        {"first category with a stage", catalogue({1}), true},
        {"only the first counts", catalogue({1, 0}), true},
    };
    // The tree stays completed through all rows, so the answer depends on the catalogue alone: its
    // first category must exist and have at least one stage. That makes {0, 5} not ready and {1,
    // 0} ready.
    for (auto& c : cases) {
        catalogue::AppStageCategory::stageCategories = c.list;
        EXPECT_EQ(qod->menuDataLoadComplete(), c.ready) << c.what;
    }
}

TEST_F(StartupLoadTest, TheDeepLinkSetsTheParameterOnlyWhenItSplitsInTwo) {
    struct Case {
        std::optional<std::string> url;
        std::optional<std::string> parameter;
    };
    // The text is split at "=" and must give exactly two parts, the second being the parameter.
    // "=ABC" counts, with an empty first part; "a=b=c" gives three parts and "abc" one, so neither
    // sets anything. The "crossword:" in front makes no difference.
    std::vector<Case> cases = {
        {"crossword:code=ABC123", "ABC123"}, {"code=ABC123", "ABC123"},
        {"crossword:=ABC", "ABC"},           {"=ABC", "ABC"},
        {"crossword:a=b=c", std::nullopt},   {"crossword:abc", std::nullopt},
        {"crossword:", std::nullopt},        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.url.value_or("(no link)"));
        // Each link gets a scene, clock and driver of its own, because a link is read in the
        // course of a start-up load and each load here begins from a new system root.
        FakeClock clk;
        Scene s(&clk);
        HeadlessDriver d(s, &clk);
        DeepLink l{c.url};
        s.setService<DeepLink>(&l);
        auto& q = s.createObject("QodSystem").addComponent<QodSystem>();
        auto& vp = s.createObject("ViewParam").addComponent<FakeViewParam>();
        vp.qod = &q;
        q.viewParam = vp;
        q.saveManager = s.createObject("SaveManager").addComponent<FakeSaveManager>();
        auto& startup = q.gameObject().addComponent<app::StartupLoad>();
        startup.saveManager = q.saveManager;
        startup.viewParam = vp;
        q.startup = &startup;
        s.finishBuild();
        // Cleared after the build and before the load, so a value found at the end can come from
        // the load alone.
        vp.urlParameter = std::nullopt;
        // This scene has no view manager to start the task on, so the view parameter runs it.
        vp.startTask(q.load());
        d.run(40);
        EXPECT_EQ(vp.urlParameter, c.parameter);
    }
}

}  // namespace
