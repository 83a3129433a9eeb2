#pragma once
// Real time, injectable: the frame pacer and real-time waits read a Clock and
// sleep through a Sleeper, so tests and headless runs never wait for real.

#include <memory>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed start.
    virtual double now() const = 0;
};

class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleep(double seconds) = 0;
};

// The machine's monotonic clock and a real sleep.
class SystemClock final : public Clock {
public:
    double now() const override;
};
class SystemSleeper final : public Sleeper {
public:
    void sleep(double seconds) override;
};

// A clock that only moves when told; its sleeper moves it instead of waiting.
class FakeClock final : public Clock {
public:
    double now() const override { return now_; }
    void advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }
    void set(double seconds) { now_ = seconds; }

private:
    double now_ = 0;
};
class FakeSleeper final : public Sleeper {
public:
    explicit FakeSleeper(FakeClock& clock) : clock_(clock) {}
    void sleep(double seconds) override {
        clock_.advance(seconds);
        slept_ += seconds > 0 ? seconds : 0;
    }
    // Total time asked for, for tests.
    double slept() const { return slept_; }

private:
    FakeClock& clock_;
    double slept_ = 0;
};

}  // namespace platform
