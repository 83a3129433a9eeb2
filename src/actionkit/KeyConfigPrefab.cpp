/*
 * Captures one press for the focused controller key and writes it into the bound KeyMap. focus()
 * stores the key and update() then polls the inputs. A hit goes to the map, is shown on both
 * button sets through onKeyMapUpdated(), and ends in focusCancel().
 */
#include "actionkit/KeyConfigPrefab.hpp"

#include "actionkit/Inputs.hpp"

namespace actionkit {

void KeyConfigPrefab::bindKeyConfig(KeyMap& map) {
    keyMap_ = &map;
    onKeyMapUpdated();
}

void KeyConfigPrefab::onKeyMapUpdated() {
    if (baseButtons) baseButtons->bindKeyConfigPrefab(*this);
    if (focusedButtons) focusedButtons->bindKeyConfigPrefab(*this);
}

void KeyConfigPrefab::focus(const Controller::Key& key) {
    focusButton_ = &key;
    if (focusedButtons) focusedButtons->focusButton(&key);
    if (focusEffect) focusEffect->setActive(true);
    if (focusCancelWindow) focusCancelWindow->setActive(true);
    // Forgetting the old samples means that an input already held when the focus starts is not
    // taken as a new press.
    previousOnMap_.clear();
}

void KeyConfigPrefab::focusCancel() {
    focusButton_ = nullptr;
    if (focusEffect) focusEffect->setActive(false);
    if (focusCancelWindow) focusCancelWindow->setActive(false);
}

void KeyConfigPrefab::update() {
    if (!focusButton_) return;
    // Counted in unsigned arithmetic so that it wraps instead of overflowing.
    frame_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(frame_) + 1u);
    if (frame_ % 5 != 0) return;
    for (const InputIF* input : Inputs::values()) {
        const bool on = input->inputPred()();
        bool before = on;
        // A first sample only records the state: an input on at samples 1 and 2 is not bound,
        // while off then on is.
        if (!previousOnMap_.tryGetValue(input, before)) {
            before = on;
            previousOnMap_.set(input, on);
        }
        if (on && !before) {
            if (keyMap_) keyMap_->set(focusButton_, input);
            onKeyMapUpdated();
            // Comes after the map is set, because it clears focusButton_.
            focusCancel();
            return;
        }
        previousOnMap_.set(input, on);
    }
}

void KeyConfigPrefab::visitRefs(platform::RefVisitor& v) {
    v(baseButtons);
    v(focusedButtons);
    v(focusCancelWindow);
    v(focusEffect);
}

}  // namespace actionkit
