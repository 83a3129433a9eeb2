/*
 * Computes the colours a material shows. shade() takes one colour in floats through the kind and
 * then the flash, and recolour() runs the bytes of a whole texture through shade() into a new
 * texture. Neither changes the material or the source.
 */
#include "platform/engine/Material.hpp"

#include <algorithm>

namespace platform {

Material::Material(std::string name, MaterialKind kind, Color tint)
    : name(std::move(name)), kind(kind), tint(tint) {}

float Material::getFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

Color Material::shade(Color t) const {
    Color c = t;
    switch (kind) {
        case MaterialKind::Default:
            break;
        case MaterialKind::Inverted:
            // With a white tint a red of 0.2 comes out as 0.8; the tint's own alpha plays no part.
            c = {(1 - t.r) * tint.r, (1 - t.g) * tint.g, (1 - t.b) * tint.b, t.a};
            break;
        case MaterialKind::Grey: {
            const float y = 0.299f * t.r + 0.587f * t.g + 0.114f * t.b;
            c = {y, y, y, t.a};
            break;
        }
    }
    // Clamped so that the blend below can't shoot past the flash colour: red 0.2 toward 1 at power
    // 0.5 gives 0.6.
    const float p = std::clamp(color.a, 0.f, 1.f);
    return {c.r + (color.r - c.r) * p, c.g + (color.g - c.g) * p, c.b + (color.b - c.b) * p, t.a};
}

std::shared_ptr<Texture> Material::recolour(const Texture& source) const {
    std::vector<uint8_t> px = source.pixels();
    // Texels of one colour are common in sprites: remember the last one.
    uint32_t lastIn = 0;
    uint8_t lastOut[3] = {0, 0, 0};
    // Needed because black packs to 0, the starting value of lastIn, and would otherwise match
    // before anything was shaded.
    bool haveLast = false;
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        // Alpha stays out of the key, as shade() doesn't let it affect the other channels.
        const uint32_t in = px[i] | (px[i + 1] << 8) | (px[i + 2] << 16);
        if (!haveLast || in != lastIn) {
            Color c = shade(Color::rgb8(px[i], px[i + 1], px[i + 2], px[i + 3]));
            lastOut[0] = Color::byte(c.r);
            lastOut[1] = Color::byte(c.g);
            lastOut[2] = Color::byte(c.b);
            lastIn = in;
            haveLast = true;
        }
        px[i] = lastOut[0];
        px[i + 1] = lastOut[1];
        px[i + 2] = lastOut[2];
    }
    auto out = std::make_shared<Texture>(source.width(), source.height(), std::move(px));
    out->name = source.name + "#" + name;
    return out;
}

}  // namespace platform
