#pragma once
// The scene's materials for the sprite renderer (scene tag "MaterialManager").

#include "platform/engine/Component.hpp"

namespace shell {

class MaterialManager : public platform::Component {};

}  // namespace shell
