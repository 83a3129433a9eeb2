/*
 * Pairs a sprite with its render option and records its texture's size, refusing a sprite that is
 * null or has no texture.
 */
#include "actionkit/SpriteWithOption.hpp"

#include <utility>

#include "framework/Exceptions.hpp"

namespace actionkit {

namespace {
const platform::Texture& textureOf(const std::shared_ptr<platform::Sprite>& sprite) {
    if (!sprite) throw framework::ArgumentNullException("sprite");
    if (!sprite->texture) throw framework::ArgumentException("The sprite has no texture.");
    return *sprite->texture;
}
}  // namespace

// Members initialise in declaration order: height reads the parameter before the move, width the
// member after it.
SpriteWithOption::SpriteWithOption(std::shared_ptr<platform::Sprite> sprite, RenderOption option)
    : height(textureOf(sprite).height()),
      option(option),
      sprite(std::move(sprite)),
      width(textureOf(this->sprite).width()) {}

}  // namespace actionkit
