#pragma once
// The scene's sprites: frames, avatars, icons.

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Texture.hpp"

namespace shell {

class SpriteLib : public platform::Component {
public:
    // The frames of a stage icon, from the best record down; set in the scene.
    std::shared_ptr<platform::Sprite> frameRainbow, frameGold, frameSilver, frameBronze, frameNormal;
    // The picture that stands in for a category without one.
    std::shared_ptr<platform::Sprite> noImage;
};

// The scene's materials for the sprite renderer.
class MaterialManager : public platform::Component {};

}  // namespace shell
