#pragma once
// The fade between pages: covers the screen over t seconds, runs an action,
// and uncovers it over t. While any of it shows, it takes the pointer, so
// nothing beneath can be pressed mid-change. Put it on a root object with a
// high Canvas sorting order; it fills the logical screen.

#include <functional>

#include "platform/engine/Task.hpp"
#include "platform/ui/Drawable.hpp"

namespace platform {

class ScreenFade : public Drawable {
public:
    ScreenFade() { color = Color::black; }

    float coverage() const { return coverage_; }
    bool fading() const { return fading_; }

    // The fade as a task, to be started on this component or awaited.
    Task fade(double seconds, std::function<void()> action);
    // Starts the fade on this component and returns at once.
    TaskHandle startFade(double seconds, std::function<void()> action);

    void draw(DrawContext& ctx, const Affine& localToPixels) override;
    // From the start of the fade, before the first frame has covered anything.
    bool hits(Vec2) const override { return fading_ || coverage_ > 0; }

protected:
    void awake() override;

private:
    Task ramp(double seconds, float from, float to);
    float coverage_ = 0;
    bool fading_ = false;
};

}  // namespace platform
