#pragma once
// Follows the primary mouse button frame by frame (how long it has been held,
// how long since it was) and the pointer's position in world units times
// 300. Run once per frame as a runner, after the frame's input step; it reads
// the button's press and release of that step from the event system of the
// sprite layer's scene.

#include <cstdint>
#include <vector>

#include "actionkit/Dim3.hpp"
#include "framework/TreeRunner.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"

namespace platform {
class GameObject;
}

namespace actionkit {

class MouseInputFP;
class ScrManagerFP;

class MouseState : public framework::TreeRunner {
public:
    // The main camera's view of the world, taken when the state is made: the
    // world rectangle the whole logical screen shows.
    struct Camera {
        platform::Vec2 min, max;
        // The world point (z 0) under a logical-screen point (y up, origin at
        // the centre).
        [[nodiscard]] Dim3 worldPoint(platform::Vec2 logical) const;
    };

    // Keeps sm (unused here) and takes the sprite layer's scene and main camera.
    explicit MouseState(ScrManagerFP& sm);

    void run() override;
    const std::vector<framework::TreeRunner*>* ggetChildren() override { return nullptr; }
    void runAndRunChildren() override;

    // Consecutive frames, this one included, with the button held; 0 while
    // it is up. It stops at the largest int.
    [[nodiscard]] std::int32_t charge() const { return charge_; }
    // charge of the previous frame.
    [[nodiscard]] std::int32_t chargeFormer() const { return chargeFormer_; }
    // The button is held: from a press to a release. Down and up in one
    // frame leave it up; up and down again leave it held.
    [[nodiscard]] bool isClicked() const { return isClicked_; }
    // The pointer's world point times 300, z 0.
    [[nodiscard]] Dim3 pos() const { return pos_; }
    // Frames since the button was last held: 0 in the frame after a held
    // one, then one more per frame. It stops at the largest int.
    [[nodiscard]] std::int32_t rest() const { return rest_; }
    [[nodiscard]] const Camera& camera() const { return camera_; }
    [[nodiscard]] ScrManagerFP& sm() const { return *sm_; }

    // Not set by this class.
    MouseInputFP* mouseInput = nullptr;

private:
    [[nodiscard]] int isClickedAsInt() const { return isClicked_ ? 1 : 0; }

    Camera camera_;
    std::int32_t charge_ = 0, chargeFormer_ = 0;
    bool isClicked_ = false;
    Dim3 pos_ = Dim3::ZERO;
    std::int32_t rest_ = 0;
    ScrManagerFP* sm_;
    // An object of the scene whose events are read; without it (or once
    // gone) the button stays as it is and the pointer where it was.
    platform::Ref<platform::GameObject> sceneAnchor_;
};

}  // namespace actionkit
