#pragma once
// The list-item factory: copies row templates under a parent and binds them.

#include "platform/engine/Component.hpp"

namespace shell {

class PrefabManager : public platform::Component {};

}  // namespace shell
