#pragma once
// Steps a scene with a fixed game-time delta and never sleeps for real: the
// real-time clock is a FakeClock that moves by the same delta before each
// frame (and by whatever the frame pacer asks to sleep), so a run of N frames
// takes as long as the work and behaves the same every time.

#include "platform/engine/Clock.hpp"
#include "platform/engine/Scene.hpp"

namespace platform {

class HeadlessDriver {
public:
    static constexpr double kDefaultDelta = 1.0 / 30;

    // clock: the fake real-time clock the scene was made with, or null.
    explicit HeadlessDriver(Scene& scene, FakeClock* clock = nullptr, double delta = kDefaultDelta)
        : scene_(scene), clock_(clock), delta_(delta) {}

    void step() {
        if (clock_) clock_->advance(delta_);
        scene_.step(delta_);
    }
    // Runs up to n frames, fewer when the scene asks to quit; returns how many ran.
    int run(int n) {
        int ran = 0;
        while (ran < n && !scene_.quitRequested()) {
            step();
            ++ran;
        }
        return ran;
    }
    double delta() const { return delta_; }

private:
    Scene& scene_;
    FakeClock* clock_;
    double delta_;
};

}  // namespace platform
