/*
 * Stores the held state that window events or tests report and answers polls by key code or axis
 * name. Setters drop codes out of range and ids not attached. Joysticks sit in the order they were
 * attached, and that order decides which one a code or axis reads.
 */
#include "platform/ui/InputState.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

InputState& InputState::current() {
    static InputState state;
    return state;
}

bool InputState::held(int keyCode) const {
    // The ranges are tested in rising order, so each test below needs only its upper bound.
    if (keyCode <= 0 || keyCode > kLastCode) return false;
    if (keyCode < kMouseFirst) return keys_[keyCode];
    // Mouse bits start at 1: code 324 reads mouse_[1].
    if (keyCode < kJoystickAnyFirst) return mouse_[keyCode - kMouseFirst + 1];
    if (keyCode < kJoystickFirst) {
        const int button = keyCode - kJoystickAnyFirst;
        return std::any_of(joysticks_.begin(), joysticks_.end(),
                           [button](const Joystick& j) { return j.buttons[button]; });
    }
    // Code 371 is 21 past the first, so joystick 1 and button 1, both counted from 0.
    const size_t joystick = static_cast<size_t>((keyCode - kJoystickFirst) / kJoystickButtons);
    return joystick < joysticks_.size() &&
           joysticks_[joystick].buttons[(keyCode - kJoystickFirst) % kJoystickButtons];
}

void InputState::setKey(int keyCode, bool held) {
    if (keyCode > 0 && keyCode < kMouseFirst) keys_[keyCode] = held;
}

void InputState::setMouseButton(int button, bool held) {
    if (button >= 1 && button <= kMouseButtons) mouse_[button] = held;
}

InputState::Joystick* InputState::find(int id) {
    auto it =
        std::find_if(joysticks_.begin(), joysticks_.end(), [id](const Joystick& j) { return j.id == id; });
    return it == joysticks_.end() ? nullptr : &*it;
}

void InputState::joystickAdded(int id) {
    if (!find(id)) joysticks_.push_back({id, {}, {}});
}

void InputState::joystickRemoved(int id) {
    // Those attached later move up, so the second joystick becomes the first.
    std::erase_if(joysticks_, [id](const Joystick& j) { return j.id == id; });
}

void InputState::setJoystickButton(int id, int button, bool held) {
    Joystick* j = find(id);
    if (j && button >= 0 && button < kJoystickButtons) j->buttons[button] = held;
}

void InputState::setJoystickAxis(int id, int axis, float value) {
    Joystick* j = find(id);
    // SDL numbers axes with a byte; anything past that is no axis.
    if (!j || axis < 0 || axis > 255) return;
    // Axes appear as they are reported; the skipped ones read 0.
    if (j->axes.size() <= static_cast<size_t>(axis)) j->axes.resize(axis + 1, 0.0f);
    // NaN is tested apart because clamping cannot bring it into range.
    j->axes[axis] = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

float InputState::joystickAxis(size_t axis) const {
    if (joysticks_.empty() || axis >= joysticks_.front().axes.size()) return 0;
    return joysticks_.front().axes[axis];
}

float InputState::axis(std::string_view name) const {
    if (name == "Horizontal") return joystickAxis(0);
    if (name == "Vertical") return -joystickAxis(1);
    constexpr std::string_view prefix = "axis_";
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    int n = 0;
    auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole rest must be a number from 1: "axis_3" reads axis 2, while "axis_3x" and "axis_0"
    // read 0.
    if (err != std::errc{} || end != name.data() + name.size() || n < 1) return 0;
    return joystickAxis(static_cast<size_t>(n - 1));
}

void InputState::reset() {
    keys_.reset();
    mouse_.reset();
    joysticks_.clear();
}

}  // namespace platform
