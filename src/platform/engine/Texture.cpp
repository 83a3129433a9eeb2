/*
 * Holds RGBA images in memory and a cache of their encoded bytes. Pixel writes raise the version,
 * and the cached bytes carry the version they were encoded from, so comparing the two tells
 * whether they still match. The cache has its own mutex; the pixels and the version have no lock.
 * Sprites refer to a texture by shared pointer.
 */
#include "platform/engine/Texture.hpp"

#include <atomic>
#include <stdexcept>

namespace platform {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture(int width, int height) : Texture(width, height, {}) {}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width < 0 ? 0 : width),
      height_(height < 0 ? 0 : height),
      pixels_(std::move(rgba)),
      id_(nextTextureId++) {
    size_t need = static_cast<size_t>(width_) * height_ * 4;
    // Empty data means a blank image, not a mismatch. A 2 x 2 texture needs 16 bytes; any other
    // non-zero length throws.
    if (pixels_.empty()) pixels_.assign(need, 0);
    if (pixels_.size() != need) throw std::invalid_argument("texture pixel data does not match its size");
}

Texture::EncodedCache::EncodedCache(const EncodedCache& other) {
    std::lock_guard lock(other.mutex);
    bytes = other.bytes;
    version = other.version;
}

Texture::EncodedCache& Texture::EncodedCache::operator=(const EncodedCache& other) {
    if (this != &other) {
        // Locks both mutexes together, so two threads assigning in opposite directions cannot
        // deadlock.
        std::scoped_lock lock(mutex, other.mutex);
        bytes = other.bytes;
        version = other.version;
    }
    return *this;
}

Texture::Encoded Texture::encodedPng() const {
    std::lock_guard lock(encoded_.mutex);
    // A new texture has both versions at 0, but its bytes are still null, so the result is null as
    // well.
    return encoded_.version == version_ ? encoded_.bytes : nullptr;
}

// Touches only the cache, not the pixels or version_. Bytes of version 3 arriving when the texture
// is at 4 are stored, but encodedPng() returns null for them.
void Texture::keepEncodedPng(uint64_t ofVersion, Encoded bytes) {
    std::lock_guard lock(encoded_.mutex);
    encoded_.bytes = std::move(bytes);
    encoded_.version = ofVersion;
}

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear;
    // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color::rgb8(p[0], p[1], p[2], p[3]);
}

void Texture::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = Color::byte(c.r);
    p[1] = Color::byte(c.g);
    p[2] = Color::byte(c.b);
    p[3] = Color::byte(c.a);
    ++version_;
}

void Texture::fill(Color c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
            p[0] = Color::byte(c.r);
            p[1] = Color::byte(c.g);
            p[2] = Color::byte(c.b);
            p[3] = Color::byte(c.a);
        }
    // Raised once for the whole fill, so a renderer sees one change.
    ++version_;
}

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture> texture, Vec2 pivot) {
    auto s = std::make_shared<Sprite>();
    s->rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    s->pivot = pivot;
    // Moved last, because the rectangle above reads the texture's size.
    s->texture = std::move(texture);
    return s;
}

}  // namespace platform
