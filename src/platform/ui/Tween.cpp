/*
 * Advances tweens by the scene's frame time and applies their eased progress to a position or
 * through a callback. valueTo and moveBy attach a Tween and fill in its fields; from then on
 * update does the work, asking progress for the fraction reached. A Once tween has itself
 * destroyed at its end, while the looping kinds run on until something else ends them.
 */
#include "platform/ui/Tween.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace platform {

namespace {
// Four parabolas of equal steepness. The first rises to 1 at t = 1/2.75; the later ones dip from 1
// to 0.75, 0.9375 and 0.984375 and come back to 1.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float ease(Ease e, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::EaseInQuad:
            return t * t;
        case Ease::EaseOutQuad:
            return -t * (t - 2);
        case Ease::EaseInOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::EaseInExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0; the test makes the curve
            // start at exactly 0. EaseOutExpo does the same for its end.
            return t == 0 ? 0 : std::pow(2.f, 10 * (t - 1));
        case Ease::EaseOutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::EaseInOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? 0.5f * std::pow(2.f, 20 * t - 10) : 0.5f * (2 - std::pow(2.f, -20 * t + 10));
        case Ease::EaseInBounce:
            return 1 - bounceOut(1 - t);
        case Ease::EaseOutBounce:
            return bounceOut(t);
    }
    return t;
}

float Tween::progress() const {
    // A zero or negative time counts as already complete, which also keeps the divisions below
    // away from zero.
    double span = time > 0 ? time : 0;
    double raw;
    if (span == 0) {
        raw = 1;
    } else if (loop == LoopType::Loop) {
        raw = std::fmod(elapsed_, span) / span;
    } else if (loop == LoopType::PingPong) {
        // A full cycle lasts two spans. With a span of 2 and 3 elapsed, the phase is 3 and raw is
        // 2 - 1.5 = 0.5, halfway back.
        double phase = std::fmod(elapsed_, 2 * span);
        raw = phase <= span ? phase / span : 2 - phase / span;
    } else {
        raw = std::min(1.0, elapsed_ / span);
    }
    return ease(easing, static_cast<float>(raw));
}

void Tween::update() {
    if (finished_) return;
    elapsed_ += scene().deltaTime();
    // Frame deltas summed fall a hair short of the time they make up.
    bool done = loop == LoopType::Once && elapsed_ >= time - 1e-6;
    // Makes up the tolerance allowed above, so that the last step applies the full progress of 1.
    if (done) elapsed_ = std::max(elapsed_, time);
    float p = progress();
    if (kind == Kind::MoveBy) {
        // By this step's share only, so that other moves of the object add up.
        transform().setLocalPosition(transform().localPosition() + moveDelta * (p - moved_));
        // When a Loop tween wraps, p drops below moved_ and the step turns negative: going from
        // 0.9 to 0.1 takes back 0.8 of the delta, which returns the object towards its start.
        moved_ = p;
    } else if (onUpdate) {
        onUpdate(from + (to - from) * p);
    }
    if (done) {
        // Set before onComplete runs, so a callback that calls moveBy with the same values gets a
        // new tween and not this ending one.
        finished_ = true;
        if (onComplete) onComplete();
        scene().destroy(*this);
    }
}

namespace tweens {

Tween& valueTo(GameObject& target, float from, float to, double seconds, std::function<void(float)> onUpdate,
               Ease ease, LoopType loop, std::function<void()> onComplete) {
    // onUpdate is not called here; its first value comes with the first update, after that frame's
    // delta has been added.
    Tween& t = target.addComponent<Tween>();
    t.from = from;
    t.to = to;
    t.time = seconds;
    t.easing = ease;
    t.loop = loop;
    t.onUpdate = std::move(onUpdate);
    t.onComplete = std::move(onComplete);
    return t;
}

Tween& moveBy(GameObject& target, Vec3 delta, double seconds, Ease ease, LoopType loop) {
    // A match keeps the time it has already run, so asking again does not restart the move.
    for (Tween* t : target.getComponents<Tween>())
        if (t->kind == Tween::Kind::MoveBy && !t->finished() && t->moveDelta == delta && t->time == seconds &&
            t->easing == ease && t->loop == loop)
            return *t;
    Tween& t = target.addComponent<Tween>();
    t.kind = Tween::Kind::MoveBy;
    t.moveDelta = delta;
    t.time = seconds;
    t.easing = ease;
    t.loop = loop;
    return t;
}

void stopAll(GameObject& target) {
    // Nothing here calls onComplete or takes back the steps a MoveBy tween has already applied.
    for (Tween* t : target.getComponents<Tween>()) target.scene().destroy(*t);
}

}  // namespace tweens
}  // namespace platform
