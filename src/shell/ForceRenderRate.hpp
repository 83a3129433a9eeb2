#pragma once
// The frame pacer: with vertical sync off and a high engine limit, it holds
// each frame at its end until the frame's time slot is over, sleeping first
// and waiting out the last few milliseconds by reading the clock.

#include "platform/engine/Component.hpp"
#include "platform/engine/Task.hpp"

namespace shell {

class ForceRenderRate : public platform::Component {
public:
    // Frames per second to pace to.
    static inline float Rate = 30;
    // The slowest pace; no slot is longer, whatever the rate says.
    static constexpr float kMinRate = 1;
    // Real seconds since start-up at which the current slot ends.
    double currentFrameTime = 0;

    // Starts pacing frames; returns at once.
    virtual void forceRenderStart();
    // Takes a new pace when it is a usable one (finite and above 0).
    static void setRate(float fps);

    // One slot's hold, at the end of a frame.
    void holdFrame();

private:
    platform::Task waitForNextFrame();
};

}  // namespace shell
