#pragma once

#include "platform/engine/Component.hpp"

namespace framework {

// A scene component that does nothing.
class DummyComponent : public platform::Component {};

}  // namespace framework
