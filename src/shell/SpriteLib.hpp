#pragma once
// The scene's sprites: frames, avatars, icons.

#include "platform/engine/Component.hpp"

namespace shell {

class SpriteLib : public platform::Component {};

// The scene's materials for the sprite renderer.
class MaterialManager : public platform::Component {};

}  // namespace shell
