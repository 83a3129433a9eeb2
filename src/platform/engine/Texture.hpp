#pragma once
// CPU-side images. The renderer uploads a texture on first draw and again when
// its version changes, so image handling works in logic tests with no renderer.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Math.hpp"

namespace platform {

class Texture {
public:
    // A width x height image of transparent black pixels.
    Texture(int width, int height);
    // Pixels are RGBA, 4 bytes each, rows from the top.
    Texture(int width, int height, std::vector<uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Pixel (x, y) with y counted from the top row.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    void fill(Color c);
    // Raised by every change, so a renderer knows to upload again.
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }
    std::string name;

    // Encoded file bytes (PNG) of the pixels, kept so a save need not encode
    // them again. Shared and never changed once made.
    using Encoded = std::shared_ptr<const std::vector<uint8_t>>;
    // The kept bytes while they still show the pixels as they are; null
    // once the pixels changed, or when none were kept. On the thread that
    // changes the pixels.
    Encoded encodedPng() const;
    // Keeps bytes that encode the pixels of that version. Safe from any
    // thread: a save's worker keeps what it encoded from a copy of the pixels.
    void keepEncodedPng(uint64_t ofVersion, Encoded bytes);

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 0;
    uint64_t id_;
    // Copied with the texture, whose pixels it encodes.
    struct EncodedCache {
        mutable std::mutex mutex;
        Encoded bytes;
        uint64_t version = 0;
        EncodedCache() = default;
        EncodedCache(const EncodedCache& other);
        EncodedCache& operator=(const EncodedCache& other);
    } encoded_;
};

// Part of a texture drawn as one picture. The rectangle is in texture pixels
// with y counted from the bottom row; the pivot is normalised to the rectangle.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    std::string name;

    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});
};

}  // namespace platform
