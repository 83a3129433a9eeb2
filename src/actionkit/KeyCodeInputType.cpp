/*
 * Builds a predicate that carries its own copy of the key code and reads the current input state
 * at each call.
 */
#include "actionkit/KeyCodeInputType.hpp"

#include "platform/ui/InputState.hpp"

namespace actionkit {

std::function<bool()> KeyCodeInputType::inputPred() const {
    return [code = keyCode_] { return platform::InputState::current().held(code); };
}

}  // namespace actionkit
