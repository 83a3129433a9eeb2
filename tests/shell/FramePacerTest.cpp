// The frame pacer on a fake clock and sleeper: the pace it holds, the rate it
// takes from the player's setting or the remote override, and the catching
// up after a stall.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/ForceRenderRate.hpp"
#include "shell/ShellFixture.hpp"
#include "userdata/RemoteProperty.hpp"

namespace {

using namespace shelltest;

class FramePacerTest : public ShellFixture {
public:
    FramePacerTest() { pacer = &scene.createObject("pacer").addComponent<ForceRenderRate>(); }
    ~FramePacerTest() override {
        ForceRenderRate::Rate = 30;
        userdata::RemoteProperty::reset();
    }
    // A frame that takes no real time of its own: only the pacer moves the clock.
    void instantFrames(int n) {
        for (int i = 0; i < n; ++i) scene.step(1.0 / 30);
    }
    ForceRenderRate* pacer = nullptr;
};

TEST_F(FramePacerTest, HoldsEachFrameToItsSlot) {
    pacer->forceRenderStart();
    EXPECT_FALSE(scene.vsync());
    EXPECT_EQ(scene.targetFrameRate(), 120);
    const double start = clock.now();
    instantFrames(61);  // the first frame only starts the schedule
    EXPECT_NEAR(clock.now() - start, 2.0, 1.0 / 30);
    ForceRenderRate::Rate = 60;
    const double mid = clock.now();
    instantFrames(60);
    EXPECT_NEAR(clock.now() - mid, 1.0, 1.0 / 60);
}

TEST_F(FramePacerTest, AStallOfMoreThanThreeSecondsRestartsTheSchedule) {
    pacer->forceRenderStart();
    instantFrames(10);
    clock.advance(5);
    instantFrames(2);  // late frames: no sleep, then the schedule restarts from now
    const double after = clock.now();
    instantFrames(30);
    EXPECT_NEAR(clock.now() - after, 1.0, 2.0 / 30) << "not a burst of unpaced frames to catch up";
}

TEST_F(FramePacerTest, LateFramesStillSleepTheRemoteMinimum) {
    userdata::RemoteProperty::threadSleepMin = 2;
    pacer->forceRenderStart();
    driver.step();
    const double before = sleeper.slept();
    for (int i = 0; i < 10; ++i) {
        clock.advance(0.5);  // every frame far behind its slot
        scene.step(1.0 / 30);
    }
    EXPECT_NEAR(sleeper.slept() - before, 10 * 0.002, 1e-9);
}

TEST_F(FramePacerTest, TheRateFollowsTheSettingFromFrame105AndIgnoresUnusableValues) {
    struct Case {
        float setting;
        int forceFps;
        float rate;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {45, 0, 45}, {45, 120, 120}, {45, 60, 45}, {60, 100, 100}, {0, 0, 30}, {-5, 0, 30}, {nan, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.setting) + " / FORCE_FPS " + std::to_string(c.forceFps));
        ForceRenderRate::Rate = 30;
        vp->frame = 0;
        vp->fps15Sum = 0;
        user->config.targetFps = c.setting;
        userdata::RemoteProperty::forceFps = c.forceFps;
        qod->targetFrameRateInitialized = true;
        driver.run(104);
        EXPECT_EQ(ForceRenderRate::Rate, 30) << "30 until frame 105";
        driver.run(1);
        EXPECT_EQ(ForceRenderRate::Rate, c.rate);
        EXPECT_NEAR(vp->avgFps, 30, 0.01);
    }
}

TEST_F(FramePacerTest, NothingIsMeasuredBeforeTheStartUpHasEnded) {
    driver.run(200);
    EXPECT_EQ(vp->frame, 0);
    EXPECT_EQ(ForceRenderRate::Rate, 30);
}

TEST_F(FramePacerTest, ACrawlingAppCollectsAtMostEveryHundredFrames) {
    qod->targetFrameRateInitialized = true;
    platform::HeadlessDriver slow(scene, &clock, 1.0);  // one frame a second
    slow.run(300);
    EXPECT_EQ(scene.collectGarbageCalls(), 2);  // frames 105 and 210
    EXPECT_EQ(scene.unloadUnusedAssetsCalls(), 2);
}

}  // namespace
