/*
 * Draws a full-size rectangle whose opacity follows coverage_. A fade is a coroutine that ramps
 * coverage_ up to 1, runs the action and ramps it back to 0, while draw() reads the current value.
 */
#include "platform/ui/ScreenFade.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Shapes.hpp"

namespace platform {

void ScreenFade::awake() {
    transform().anchorMin = {0, 0};
    transform().anchorMax = {1, 1};
    transform().sizeDelta = {0, 0};
    transform().anchoredPosition = {0, 0};
}

// Progress comes from scene time, not a frame count: a quarter of the way through a ramp from 0 to
// 1, coverage is 0.25 at any frame rate. A duration of zero or less jumps straight to the end
// value without waiting.
Task ScreenFade::ramp(double seconds, float from, float to) {
    double start = scene().time();
    coverage_ = from;
    while (seconds > 0) {
        co_await nextFrame();
        double t = (scene().time() - start) / seconds;
        if (t >= 1 - 1e-9) break;
        coverage_ = from + (to - from) * static_cast<float>(t);
    }
    coverage_ = to;
}

Task ScreenFade::fade(double seconds, std::function<void()> action) {
    fading_ = true;
    // Starting from the current coverage avoids a visible jump when the screen is already partly
    // covered.
    co_await ramp(seconds, coverage_, 1);
    if (action) action();
    co_await ramp(seconds, 1, 0);
    fading_ = false;
}

TaskHandle ScreenFade::startFade(double seconds, std::function<void()> action) {
    return startTask(fade(seconds, std::move(action)));
}

void ScreenFade::draw(DrawContext& ctx, const Affine& m) {
    Color c = color * tint;
    c.a *= ctx.alpha * std::clamp(coverage_, 0.f, 1.f);
    if (c.a <= 0) return;
    DrawCommand cmd;
    shapes::fillConvex(cmd, shapes::roundedRect(gameObject().transform().rect(), 0), m, c);
    ctx.out.add(std::move(cmd));
}

}  // namespace platform
