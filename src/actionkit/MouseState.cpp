#include "actionkit/MouseState.hpp"

#include <limits>

#include "actionkit/Renders.hpp"
#include "actionkit/ScrManagerFP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/EventSystem.hpp"

namespace actionkit {

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::int32_t oneMore(std::int32_t n) {
    return n == kMax ? n : n + 1;
}
}  // namespace

Dim3 MouseState::Camera::worldPoint(platform::Vec2 logical) const {
    constexpr double w = platform::Transform::kScreenWidth, h = platform::Transform::kScreenHeight;
    // In double and by scale, so the default view (scale 1) maps exactly.
    const double sx = (double(max.x) - min.x) / w, sy = (double(max.y) - min.y) / h;
    return {min.x + (logical.x + w / 2) * sx, min.y + (logical.y + h / 2) * sy, 0};
}

MouseState::MouseState(ScrManagerFP& sm)
    : camera_{Renders::state().visibleMin, Renders::state().visibleMax},
      sm_(&sm),
      sceneAnchor_(Renders::state().sceneAnchor) {}

void MouseState::runAndRunChildren() {
    framework::TreeRunnerEx::runAndRunChildrenCommon(*this);
}

void MouseState::run() {
    const platform::EventSystem* events =
        sceneAnchor_ ? platform::EventSystem::of(sceneAnchor_->scene()) : nullptr;
    if (events) {
        const bool down = events->pointerPressedThisFrame(), up = events->pointerReleasedThisFrame();
        // Both in one frame: the later one holds (down then up leaves it up,
        // up then down, a new press while held, leaves it held).
        if (down && up)
            isClicked_ = events->pointerHeld();
        else if (down || up)
            isClicked_ = down;
    }
    const std::int32_t previous = charge_;
    chargeFormer_ = previous;
    rest_ = previous != 0 ? 0 : oneMore(rest_);
    charge_ = isClickedAsInt() ? oneMore(previous) : 0;
    if (events) {
        const Dim3 world = camera_.worldPoint(events->pointerPosition());
        pos_ = Dim3(world.x() * 300, world.y() * 300, 0);
    }
}

}  // namespace actionkit
