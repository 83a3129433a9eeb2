/*
 * Tests whether a key is held and appends its character to a text.
 */
#include "actionkit/Key.hpp"

#include "platform/ui/InputState.hpp"

namespace actionkit {

bool Key::check() const {
    const auto& state = platform::InputState::current();
    // A second code of 0 means there is none.
    return state.held(code_) || (other_ != 0 && state.held(other_));
}

std::string Key::input(std::string text, const KeySet& held) const {
    // With SHIFT held, 'c' becomes 'c' - 'a' + 'A' = 'C'.
    if (typed_ >= 'a' && typed_ <= 'z')
        text += held.count(&SHIFT) ? static_cast<char>(typed_ - 'a' + 'A') : typed_;
    else if (typed_ != 0)
        text += typed_;
    return text;
}

}  // namespace actionkit
