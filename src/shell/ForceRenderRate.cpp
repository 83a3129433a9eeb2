/*
 * Spaces frames by a running deadline, currentFrameTime, that moves on one slot per frame.
 * forceRenderStart sets it to the present and starts a task that calls holdFrame at each frame's
 * end. As the deadline is added to rather than reset, a late frame is made up by shorter holds
 * after it.
 */
#include "shell/ForceRenderRate.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Clock.hpp"
#include "platform/engine/Scene.hpp"
#include "userdata/RemoteProperty.hpp"

namespace shell {

void ForceRenderRate::setRate(float fps) {
    if (std::isfinite(fps) && fps > 0) Rate = fps;
}

void ForceRenderRate::forceRenderStart() {
    scene().setVSync(false);
    scene().setTargetFrameRate(userdata::RemoteProperty::targetFrameRateInf);
    currentFrameTime = scene().realtime();
    startTask(waitForNextFrame());
}

platform::Task ForceRenderRate::waitForNextFrame() {
    co_await platform::endOfFrame();
    while (true) {
        co_await platform::endOfFrame();
        holdFrame();
    }
}

void ForceRenderRate::holdFrame() {
    platform::Sleeper* sleeper = scene().service<platform::Sleeper>();
    const float rate = std::isfinite(Rate) && Rate > kMinRate ? Rate : kMinRate;
    currentFrameTime += 1.0 / rate;
    const double now = scene().realtime();
    // Keeps 10 ms back for the clock loop. At 30 frames per second with 5 ms already used, the
    // slack is 33.3 - 5 - 10 = 18.3 ms, so the sleep is 18 ms.
    const double slack = currentFrameTime - now - 0.01;
    if (slack > 0) {
        // Whole milliseconds, never more than one slot.
        const double ms = std::floor(std::min(slack, 1.0 / rate) * 1000);
        if (sleeper && ms > 0) sleeper->sleep(ms / 1000);
    } else {
        if (userdata::RemoteProperty::threadSleepMin >= 1 && sleeper)
            sleeper->sleep(userdata::RemoteProperty::threadSleepMin / 1000.0);
        // After a stall of about three seconds the debt is dropped; otherwise a long run of frames
        // would go unheld to catch up.
        if (slack < -3) currentFrameTime = now;
    }
    // The last stretch by reading the clock; a clock that stands still (a
    // headless run's) is moved on by the sleeper instead of spinning for ever.
    double last = scene().realtime();
    int unchanged = 0;
    while (true) {
        const double t = scene().realtime();
        if (t >= currentFrameTime) break;
        unchanged = t == last ? unchanged + 1 : 0;
        last = t;
        if (unchanged >= 64) {
            if (!sleeper) break;
            sleeper->sleep(currentFrameTime - t);
            unchanged = 0;
        }
    }
}

}  // namespace shell
