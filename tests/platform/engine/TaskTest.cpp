// The frame order and the stepped tasks: starts, waits, nesting, stopping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"

using namespace platform;

namespace {

// Steps a scene frame by frame and checks when tasks, delayed calls and component updates run, by
// their order in this shared list or by the frame number at which they go on. The fixture clears
// the list and makes two live components, so a test can tell one owner's tasks from another's.
// Tasks run as far as their first wait inside startTask, and after that the driver's steps move
// them on. Each step advances the fake clock by 1/30 s, which turns the seconds in these tests
// into frame counts.
std::vector<std::string> trace;

struct Probe : Component {
    void update() override { trace.push_back("update"); }
    void lateUpdate() override { trace.push_back("lateUpdate"); }
    void onDestroy() override { trace.push_back("destroy"); }
};

struct Host : Component {};

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        trace.clear();
        host = &scene.createObject("host").addComponent<Host>();
        other = &scene.createObject("other").addComponent<Host>();
        scene.finishBuild();
    }

public:
    // Public from here on, because the table of cases further down uses lambdas without captures
    // that reach the scene and the driver through a TaskTest reference.
    uint64_t frame() const { return scene.frameCount(); }

    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    Host* host = nullptr;
    Host* other = nullptr;
};

// Both parameters are taken by value, so they live in the coroutine's own frame. A reference to a
// temporary string would dangle once the first wait hands control back to the caller.
Task marks(std::string what, WaitAwaiter wait) {
    co_await wait;
    trace.push_back(what);
}

struct Victim : Component {
    void onDestroy() override { trace.push_back("destroy"); }
};

TEST_F(TaskTest, FrameOrder) {
    auto& probe = scene.createObject("probe").addComponent<Probe>();
    auto& victim = scene.createObject("victim").addComponent<Victim>();
    scene.addInputPhase([] { trace.push_back("input"); });
    scene.setDrawPhase([] { trace.push_back("draw"); });
    // The end-of-frame task is started before the "task" one on purpose: their order in the trace
    // comes from the phase each waits for, not from the order of the starts.
    host->startTask(marks("endOfFrame", endOfFrame()));
    host->startTask(marks("task", nextFrame()));
    // A delay of 0 does not run the call on the spot. It comes in the next frame, after the
    // updates and before the waiting tasks.
    probe.invoke([] { trace.push_back("delayed"); }, 0);
    // Requested before the frame begins, yet "destroy" is the last entry, after even the
    // end-of-frame tasks.
    scene.destroy(victim.gameObject());
    driver.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"input", "update", "delayed", "task", "lateUpdate", "draw",
                                               "endOfFrame", "destroy"}));
}

TEST_F(TaskTest, StartRunsAtOnceToTheFirstWait) {
    int step = 0;
    // A coroutine lambda reaches its captures through the lambda object and does not copy them
    // into its frame. It is therefore kept in a named local that is still there when the task
    // resumes; a temporary would be gone after the first wait.
    auto body = [&]() -> Task {
        step = 1;
        co_await nextFrame();
        step = 2;
    };
    TaskHandle h = host->startTask(body());
    EXPECT_EQ(step, 1);
    EXPECT_TRUE(h.running());
    driver.step();
    EXPECT_EQ(step, 2);
    EXPECT_TRUE(h.finished());
}

TEST_F(TaskTest, TaskWithoutWaitsFinishesInsideStart) {
    // The co_return makes this empty body a coroutine.
    auto body = []() -> Task { co_return; };
    EXPECT_TRUE(host->startTask(body()).finished());
}

TEST_F(TaskTest, NestedRunResumesInTheFrameTheChildEnds) {
    uint64_t childEnd = 0, parentGoesOn = 0;
    auto child = [&]() -> Task {
        co_await nextFrame();
        co_await nextFrame();
        childEnd = frame();
    };
    auto parent = [&]() -> Task {
        // The child starts at frame 0 and its two waits end in frames 1 and 2. The parent goes on
        // within frame 2 as well; resuming it through a wait of its own would give 3.
        co_await child();
        parentGoesOn = frame();
    };
    host->startTask(parent());
    driver.run(3);
    EXPECT_EQ(childEnd, 2u);
    EXPECT_EQ(parentGoesOn, 2u);
}

TEST_F(TaskTest, NestedChildExceptionComesOutOfTheAwait) {
    bool caught = false;
    auto child = []() -> Task {
        co_await nextFrame();
        throw std::runtime_error("child failed");
    };
    auto parent = [&]() -> Task {
        try {
            // The child throws in the first frame, after its wait, so the exception crosses a
            // suspension and surfaces here, where an ordinary catch can take it.
            co_await child();
        } catch (const std::runtime_error&) {
            caught = true;
        }
    };
    host->startTask(parent());
    driver.step();
    EXPECT_TRUE(caught);
}

TEST_F(TaskTest, WaitOnAnotherComponentsTaskResumesInTheFrameItEnds) {
    uint64_t workerEnd = 0, waiterGoesOn = 0;
    TaskEnd how{};
    auto worker = [&]() -> Task {
        co_await waitSeconds(0.2);  // 6 frames at 30 fps
        workerEnd = frame();
    };
    TaskHandle w = other->startTask(worker());
    auto waiter = [&]() -> Task {
        // Awaiting a handle gives back how the task ended. The worker keeps running under its own
        // component; this task merely waits for it.
        how = co_await w;
        waiterGoesOn = frame();
    };
    host->startTask(waiter());
    driver.run(10);
    EXPECT_EQ(workerEnd, 6u);
    EXPECT_EQ(waiterGoesOn, 6u);
    EXPECT_EQ(how, TaskEnd::Finished);
}

TEST_F(TaskTest, WaiterOfAStoppedTaskResumesAndCanTell) {
    // Starts as the opposite of the expected value, so Stopped can have come from nowhere but the
    // await.
    TaskEnd how = TaskEnd::Finished;
    bool resumed = false;
    auto forever = []() -> Task {
        while (true) co_await nextFrame();
    };
    TaskHandle w = other->startTask(forever());
    auto waiter = [&]() -> Task {
        how = co_await w;
        resumed = true;
    };
    host->startTask(waiter());
    driver.step();
    other->gameObject().setActive(false);
    driver.step();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(how, TaskEnd::Stopped);
}

// Counts once at the start and once more per frame, so n frames give n + 1. The counter is held by
// reference and must outlive the task's last run.
Task loop(int& count) {
    while (true) {
        ++count;
        co_await nextFrame();
    }
}

TEST_F(TaskTest, StopAllTasksOfAComponentLeavesOthers) {
    int a = 0, b = 0, c = 0;
    TaskHandle ha = host->startTask(loop(a));
    TaskHandle hb = host->startTask(loop(b));
    TaskHandle hc = other->startTask(loop(c));
    host->stopAllTasks();
    driver.run(2);
    // Both tasks of `host` counted once inside startTask and were stopped before any frame. The
    // task of `other` has that one plus two frames, which makes 3.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 3);
    EXPECT_TRUE(ha.stopped());
    EXPECT_TRUE(hc.running());
}

TEST_F(TaskTest, StopByHandle) {
    int a = 0;
    TaskHandle h = host->startTask(loop(a));
    driver.step();
    h.stop();
    driver.run(3);
    // One from the start and one from the single step; the three frames after the stop add
    // nothing.
    EXPECT_EQ(a, 2);
    EXPECT_TRUE(h.stopped());
}

// Lives as a local inside a task and sets its flag when destroyed. This shows that stopping a task
// unwinds its coroutine frame, rather than just leaving it unresumed.
struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
};

TEST_F(TaskTest, SwitchingOffStopsTasksButDisablingTheComponentDoesNot) {
    struct Case {
        const char* what;
        std::function<void(TaskTest&, GameObject&, Component&)> act;
        bool stops;
    };
    std::vector<Case> cases = {
        {"component disabled", [](TaskTest&, GameObject&, Component& c) { c.setEnabled(false); }, false},
        {"object switched off", [](TaskTest&, GameObject& g, Component&) { g.setActive(false); }, true},
        {"parent switched off", [](TaskTest&, GameObject& g, Component&) { g.parent()->setActive(false); },
         true},
        {"object destroyed",
         [](TaskTest& t, GameObject& g, Component&) {
             // Destruction waits for the end of the frame, so the two destroy cases step the
             // driver themselves before the checks.
             t.scene.destroy(g);
             t.driver.step();
         },
         true},
        {"component destroyed",
         [](TaskTest& t, GameObject&, Component& c) {
             t.scene.destroy(c);
             t.driver.step();
         },
         true},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto& parent = scene.createObject("parent");
        auto& g = scene.createObject("g", &parent);
        auto& c = g.addComponent<Host>();
        int count = 0;
        bool framesGone = false;
        auto body = [&]() -> Task {
            Guard guard{&framesGone};
            while (true) {
                ++count;
                co_await nextFrame();
            }
        };
        TaskHandle h = c.startTask(body());
        driver.step();
        k.act(*this, g, c);
        EXPECT_EQ(h.stopped(), k.stops);
        EXPECT_EQ(framesGone, k.stops) << "a stopped task's locals are destroyed";
        // Ends the task in the one case that leaves it running. `body`, `count` and `framesGone`
        // belong to this pass of the loop and the task refers to them, so it must not run in the
        // next pass.
        h.stop();
        scene.destroy(parent);
        driver.step();
    }
}

TEST_F(TaskTest, StartOnASwitchedOffObjectIsRefusedWithALogLine) {
    LogCapture log;
    Log::setEnabled(false);  // the capture still sees it
    auto& g = scene.createObject("sleeping");
    auto& c = g.addComponent<Host>();
    g.setActive(false);
    int a = 0;
    TaskHandle h = c.startTask(loop(a));
    Log::setEnabled(true);
    // The body did not run even as far as its first wait, which would have made this 1. The caller
    // still gets a handle, and it reads as stopped.
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(h.stopped());
    EXPECT_TRUE(log.contains("sleeping"));
}

TEST_F(TaskTest, TaskThatSwitchesOffItsOwnObjectStopsAtItsNextWait) {
    int after = 0;
    auto selfStop = [&]() -> Task {
        // The task is running while its object goes off, so it is not cut short here: the next
        // line still counts. The wait after that is where it ends, still inside startTask, so
        // `after` stays at 1.
        host->gameObject().setActive(false);
        ++after;
        co_await nextFrame();
        ++after;
    };
    TaskHandle h = host->startTask(selfStop());
    EXPECT_TRUE(h.stopped());
    driver.run(2);
    EXPECT_EQ(after, 1);
}

TEST_F(TaskTest, TimedWaitsUnderTheFixedDelta) {
    // 30 fps: 0.25 s is 7.5 frames, so the wait ends in the 8th frame after it began.
    struct Case {
        const char* what;
        WaitAwaiter wait;
        uint64_t frame;
    };
    // The whole numbers matter as much as the fraction: 10 s must end in frame 300, so rounding
    // errors from adding up 1/30 s may not cost or gain a frame.
    std::vector<Case> cases = {
        {"0.25 s game time", waitSeconds(0.25), 8},    {"1 s game time", waitSeconds(1.0), 30},
        {"10 s game time", waitSeconds(10.0), 300},    {"0 s still takes a frame", waitSeconds(0), 1},
        {"0.5 s real time", waitRealSeconds(0.5), 15}, {"next frame", nextFrame(), 1},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        // The scene's frame count runs on from case to case, so each wait is measured from where
        // it began.
        uint64_t began = frame(), ended = 0;
        auto body = [&]() -> Task {
            co_await k.wait;
            ended = frame();
        };
        host->startTask(body());
        // Two frames more than expected, so a wait that ends slightly late records its real frame.
        driver.run(static_cast<int>(k.frame) + 2);
        EXPECT_EQ(ended - began, k.frame);
    }
}

TEST_F(TaskTest, WaitUntilGoesOnAtOnceWhenItAlreadyHolds) {
    bool flag = true;
    int step = 0;
    auto body = [&]() -> Task {
        // The condition holds already, so no frame passes and step is 1 before startTask returns.
        // The second wait finds it false and holds until a step after the flag is set again.
        co_await waitUntil([&] { return flag; });
        step = 1;
        flag = false;
        co_await waitUntil([&] { return flag; });
        step = 2;
    };
    host->startTask(body());
    EXPECT_EQ(step, 1);
    driver.run(3);
    EXPECT_EQ(step, 1);
    flag = true;
    driver.step();
    EXPECT_EQ(step, 2);
}

TEST_F(TaskTest, EndOfFrameWaitInsideTheEndOfFrameStepTakesTheNextFrame) {
    std::vector<uint64_t> frames;
    auto pacer = [&]() -> Task {
        while (frames.size() < 3) {
            // From the second round on, this wait begins while the end-of-frame tasks are being
            // run. If it were served in that same pass, the list would be 1, 1, 1.
            co_await endOfFrame();
            frames.push_back(frame());
        }
    };
    host->startTask(pacer());
    driver.run(4);
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(TaskTest, TasksDueInOneFrameRunInTheOrderTheyStartedWaiting) {
    host->startTask(marks("first", nextFrame()));
    other->startTask(marks("second", nextFrame()));
    host->startTask(marks("third", nextFrame()));
    driver.step();
    // The order crosses components: grouping by owner would give first, third, second.
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(TaskTest, ExceptionLeavingATaskIsLoggedAndStopsIt) {
    LogCapture log;
    auto body = []() -> Task {
        co_await nextFrame();
        throw std::runtime_error("task blew up");
    };
    TaskHandle h = host->startTask(body());
    driver.step();
    // A task that an exception leaves counts as stopped, not finished.
    EXPECT_TRUE(h.stopped());
    EXPECT_TRUE(log.contains("task blew up"));
}

TEST_F(TaskTest, DelayedCallAfterSecondsEvenWhenSwitchedOff) {
    uint64_t at = 0;
    // 0.5 s at 30 frames a second is 15 frames. A delayed call is not a task, so switching the
    // object off, which stops tasks, leaves it pending.
    host->invoke([&] { at = frame(); }, 0.5);
    host->gameObject().setActive(false);
    driver.run(20);
    EXPECT_EQ(at, 15u);
}

}  // namespace
