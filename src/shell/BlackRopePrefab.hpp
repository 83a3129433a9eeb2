#pragma once
// A rung of a ladder-lottery board: a bar joining vertical line leftLineNo at
// height step leftH to line rightLineNo at height step rightH. The lines
// stand 135 apart from x = -400, the height steps 100 apart from y = -350; a
// rung across one or two steps is turned and lengthened to meet both ends.

#include <cstdint>

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace shell {

class BlackRopePrefab : public platform::Component {
public:
    // Height of the rung template's bar.
    static constexpr float kThickness = 10;

    int32_t leftH = 0;
    int32_t leftLineNo = 0;
    int32_t rightH = 0;
    int32_t rightLineNo = 0;

    static float hToPosY(int h) { return static_cast<float>(h) * 100 - 350; }
    static float lineNoToPosX(int no) { return static_cast<float>(no) * 135 - 400; }

    void bind(int leftLineNo, int rightLineNo, int leftH, int rightH);
    // The midpoint of the two ends.
    platform::Vec2 position() const;
    // Degrees about z: ±42 for one step of height, ±60 for two, else 0.
    float rotation() const;
    // The bar's width: 135 level, 170 across one step, 270 across two, else 0.
    float size() const;

    // Builds the rung template under parent.
    static BlackRopePrefab& buildTemplate(platform::Scene& scene, platform::GameObject* parent);
};

}  // namespace shell
