// The engine log's switch, listeners and capture; the engine settings a scene records.

#include <gtest/gtest.h>

#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"

using namespace platform;

namespace {

// Drives the log through its static calls and compares what a listener, a LogCapture and stderr
// each receive, then runs a small scene to check recorded settings and an early quit. The switch,
// the console level and the listeners are static state that outlives a test. Each test that
// changes the switch or the level therefore sets it again before it ends.
TEST(Log, ListenersHearOnlyWhileOnButTheCaptureHearsAll) {
    LogCapture capture;
    std::vector<std::pair<std::string, LogType>> heard;
    int id = Log::addListener([&](const std::string& m, const std::string&, LogType t) {
        heard.push_back({m, t});
    });
    Log::write("one");
    Log::setEnabled(false);
    Log::error("two");
    Log::setEnabled(true);
    Log::warning("three");
    // The listener holds a reference to the local `heard`, so it has to be gone before this test
    // returns. The removal also keeps "four" out of the list.
    Log::removeListener(id);
    Log::write("four");

    EXPECT_EQ(heard, (std::vector<std::pair<std::string, LogType>>{{"one", LogType::Log},
                                                                   {"three", LogType::Warning}}));
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST(Log, TheConsolePrintsItsLevelAndAboveWhetherOrNotTheLogIsOn) {
    Log::setConsoleLevel(LogType::Error);
    testing::internal::CaptureStderr();
    Log::write("plain");
    Log::warning("careful");
    Log::error("broken");
    Log::setEnabled(false);
    Log::error("still broken");
    Log::write("quiet");
    Log::setEnabled(true);
    // An empty level turns printing off altogether: even the error "unprinted" is missing from the
    // captured text.
    Log::setConsoleLevel(std::nullopt);
    Log::error("unprinted");
    const std::string printed = testing::internal::GetCapturedStderr();
    Log::setConsoleLevel(LogType::Exception);
    EXPECT_EQ(printed, "broken\nstill broken\n");
}

TEST(Log, AListenerMayRemoveItselfWhileCalled) {
    int calls = 0, id = 0;
    // `id` is captured by reference because it gets its value after addListener returns, and the
    // listener reads it later, when called.
    id = Log::addListener([&](const std::string&, const std::string&, LogType) {
        ++calls;
        Log::removeListener(id);
    });
    Log::write("a");
    Log::write("b");
    EXPECT_EQ(calls, 1);
}

TEST(EngineSettings, RecordedAndQuitEndsAHeadlessRun) {
    FakeClock clock;
    Scene scene(&clock);
    struct Quitter : Component {
        int frames = 0;
        void update() override {
            if (++frames == 3) scene().quit();
        }
    };
    scene.createObject("q").addComponent<Quitter>();
    scene.finishBuild();
    scene.setTargetFrameRate(120);
    scene.setVSync(false);
    scene.unloadUnusedAssets();
    scene.collectGarbage();
    EXPECT_EQ(scene.targetFrameRate(), 120);
    EXPECT_FALSE(scene.vsync());
    EXPECT_EQ(scene.unloadUnusedAssetsCalls(), 1);
    EXPECT_EQ(scene.collectGarbageCalls(), 1);
    HeadlessDriver driver(scene, &clock);
    EXPECT_EQ(driver.run(10), 3);
    // Three frames of 1/30 s make 0.1 s. The target rate of 120 set above does not shorten the
    // step.
    EXPECT_NEAR(clock.now(), 0.1, 1e-9) << "the fake real clock moves with the frames";
}

}  // namespace
