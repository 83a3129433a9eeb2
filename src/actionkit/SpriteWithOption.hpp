#pragma once
// A section's platform sprite with its render option.

#include <memory>

#include "actionkit/RenderOption.hpp"
#include "platform/engine/Texture.hpp"

namespace actionkit {

struct SpriteWithOption {
    // The whole texture's height, not the section's.
    int height;
    RenderOption option;
    std::shared_ptr<platform::Sprite> sprite;
    // The whole texture's width, not the section's.
    int width;

    // The sprite must have a texture: its size is read from it.
    SpriteWithOption(std::shared_ptr<platform::Sprite> sprite, RenderOption option);
};

}  // namespace actionkit
