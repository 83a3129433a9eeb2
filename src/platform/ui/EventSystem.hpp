#pragma once
// Turns queued input events into calls on the UI's handlers, once per frame
// in the scene's input step. The pointer reaches the topmost raycast target
// under it; each kind of event goes to the first object, from that one
// upward, with a component implementing its handler, and there to every
// enabled component that implements it, in component order. The keyboard goes to the selected
// object (the last pressed KeyboardHandler; pressing elsewhere deselects).
// Game code can also ask which keys are held or were pressed this frame.

#include <set>
#include <vector>

#include "platform/engine/Object.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Input.hpp"

namespace platform {

class Drawable;

class EventSystem {
public:
    // Registers itself as the scene's EventSystem service and input step.
    explicit EventSystem(Scene& scene);
    EventSystem(const EventSystem&) = delete;

    static EventSystem* of(const Scene& scene) { return scene.service<EventSystem>(); }

    // Queued; handled in the next frame's input step.
    void push(InputEvent e) { queue_.push_back(std::move(e)); }
    // Handles everything queued now (the input step calls this).
    void dispatch();

    GameObject* selected() const { return selected_.get(); }
    void select(GameObject* object);

    Vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return pressed_; }
    // The pointer went down in this frame's input step (also when it went up again).
    bool pointerPressedThisFrame() const { return pressedThisFrame_; }
    // The pointer went up in this frame's input step (also when it went down again).
    bool pointerReleasedThisFrame() const { return releasedThisFrame_; }
    bool keyHeld(Key k) const { return held_.count(k) > 0; }
    bool keyPressedThisFrame(Key k) const { return pressedKeys_.count(k) > 0; }
    bool keyReleasedThisFrame(Key k) const { return releasedKeys_.count(k) > 0; }
    // Pressed this frame and not used by the selected object (a text field
    // keeps the keys it edits with).
    bool keyUnclaimedThisFrame(Key k) const { return unclaimedKeys_.count(k) > 0; }

    // What a press at a logical point would hit; null for nothing.
    GameObject* objectAt(Vec2 world) const;

    // Pointer travel, in logical units, before a press turns into a drag.
    static constexpr float kDragThreshold = 8;

private:
    void handle(const InputEvent& e);
    void moveTo(Vec2 p);

    Scene& scene_;
    std::vector<InputEvent> queue_;
    Vec2 pointer_{};
    Vec2 pressPosition_{};
    bool pressed_ = false;
    bool dragging_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    // The objects taking the current hover and press.
    Ref<GameObject> hover_, downHandler_, upHandler_, clickHandler_, dragHandler_;
    Ref<GameObject> selected_;
    std::set<Key> held_, pressedKeys_, unclaimedKeys_, releasedKeys_;
};

}  // namespace platform
