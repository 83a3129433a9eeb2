#pragma once
// The scene's sprites: frames, avatars, icons.

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Texture.hpp"

namespace framework {

class SpriteLib : public platform::Component {
public:
    // The frames of a stage icon, from the best record down; set in the scene.
    std::shared_ptr<platform::Sprite> frameRainbow, frameGold, frameSilver, frameBronze, frameNormal;
    // The frame of a category card with nothing cleared, and of a stage icon not cleared yet.
    std::shared_ptr<platform::Sprite> frameNormalBlue, frameNotClear;
    // Stands in for a category picture that is missing or failed to load.
    std::shared_ptr<platform::Sprite> noImage;

    // Draws every frame that is not set, and the no-picture image, from plain
    // shapes: a coloured border around a light face.
    void fillStandIns();
};

}  // namespace framework
