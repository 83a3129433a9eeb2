#pragma once
// Value tweens driven by game time, one component per running tween on the
// target object (so switching the object off pauses them and destroying it
// ends them). Easing curves are Penner's equations of the same names.

#include <functional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"

namespace platform {

enum class Ease {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInBounce,
    EaseOutBounce,
};
// Once: runs to the end and stops. Loop: restarts from the start value.
// PingPong: runs forth and back without end.
enum class LoopType { Once, Loop, PingPong };

// The curve's value at t in 0..1 (0 at t = 0, 1 at t = 1).
float ease(Ease e, float t);

class Tween : public Component {
public:
    enum class Kind { Value, MoveBy };
    Kind kind = Kind::Value;
    float from = 0, to = 1;
    double time = 1;
    Ease easing = Ease::Linear;
    LoopType loop = LoopType::Once;
    Vec3 moveDelta{};
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;

    bool finished() const { return finished_; }
    // The eased progress (0..1) after the time run so far.
    float progress() const;

protected:
    void update() override;

private:
    double elapsed_ = 0;
    float moved_ = 0;  // the progress already applied to the position
    bool finished_ = false;
};

namespace tweens {

// Tweens a float from `from` to `to` over `seconds` on the object, calling
// onUpdate with each step's value.
Tween& valueTo(GameObject& target, float from, float to, double seconds, std::function<void(float)> onUpdate,
               Ease ease = Ease::Linear, LoopType loop = LoopType::Once,
               std::function<void()> onComplete = {});
// Moves the object's local position by delta over the time. An identical move
// (same delta, time, curve and loop) already running on the object is
// returned instead of stacking a second one.
Tween& moveBy(GameObject& target, Vec3 delta, double seconds, Ease ease = Ease::Linear,
              LoopType loop = LoopType::Once);
// Ends every tween on the object (at the end of the frame).
void stopAll(GameObject& target);

}  // namespace tweens
}  // namespace platform
