#pragma once
// Pictures to and from bytes: any format SDL_image reads (PNG, JPEG, BMP, GIF,
// ...) decodes into an RGBA Texture with rows from the top; textures encode
// to PNG. A texture decoded from a PNG file keeps the file's bytes, so
// writing it out again costs no encoding. Failure is always an empty result, never a stand-in picture, so a
// caller can tell a missing picture from a real one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/Texture.hpp"

namespace platform {

class ImageCodec {
public:
    // Empty pointer when the bytes are empty or not an image SDL_image can read.
    [[nodiscard]] static std::shared_ptr<Texture> decode(std::span<const uint8_t> bytes);
    // The same for bytes held in a string, such as an HTTP reply body.
    [[nodiscard]] static std::shared_ptr<Texture> decode(std::string_view bytes);

    // PNG file bytes; empty for a texture without pixels or when encoding fails.
    [[nodiscard]] static std::vector<uint8_t> encodePng(const Texture& texture);
    // The PNG bytes the texture keeps (a texture decoded from PNG keeps its
    // file), else encoded now and kept; null when encoding fails.
    [[nodiscard]] static Texture::Encoded png(Texture& texture);

    // Writes beside the target and renames, so an existing file is either
    // replaced whole or left as it was. The directory must exist.
    [[nodiscard]] static bool savePng(const Texture& texture, const std::filesystem::path& path);
};

}  // namespace platform
