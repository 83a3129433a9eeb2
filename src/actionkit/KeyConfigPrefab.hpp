#pragma once
// The key configuration: the player focuses a controller key by clicking its
// button, then presses the input to bind to it. Inputs are sampled every
// fifth frame counted while a key is focused; the first input (in
// Inputs::values() order) that was off at one sample and is on at the next
// is bound to the focused key, which ends the focus.

#include <cstdint>

#include "actionkit/Controller.hpp"
#include "actionkit/GamepadButtonPrefab.hpp"
#include "framework/Map.hpp"
#include "platform/engine/Component.hpp"

namespace actionkit {

class KeyConfigPrefab : public platform::Component {
public:
    // Set in the scene: the set always shown, the set that highlights the
    // focused key, and the effect and cancel window shown while focused.
    platform::Ref<GamepadButtonPrefab> baseButtons, focusedButtons;
    platform::Ref<platform::GameObject> focusCancelWindow, focusEffect;

    // Edits map (the caller's own, which must outlive this component) and
    // shows it on both sets. Until then no key can be focused.
    void bindKeyConfig(KeyMap& map);
    // Moves the focus to key and starts capturing afresh.
    void focus(const Controller::Key& key);
    // Ends the focus; the cancel window's control calls it.
    void focusCancel();

    // The key being configured; null when none is.
    const Controller::Key* focusButton() const { return focusButton_; }
    // Frames counted while a key was focused; wraps past the largest int.
    std::int32_t frame() const { return frame_; }
    // The map being edited; null before bindKeyConfig.
    KeyMap* keyMap() const { return keyMap_; }

protected:
    void update() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    void onKeyMapUpdated();

    const Controller::Key* focusButton_ = nullptr;
    std::int32_t frame_ = 0;
    KeyMap* keyMap_ = nullptr;
    // Each input's on-state at the previous sample.
    framework::Map<const InputIF*, bool> previousOnMap_;
};

}  // namespace actionkit
