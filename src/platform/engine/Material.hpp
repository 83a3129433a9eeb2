#pragma once
// How a sprite renderer colours its texels: a kind, a colour and named float
// properties. The software renderer has no shaders, so the kinds are made on
// the CPU: the default draws the texel as it is, an inverted one draws
// 255 - c per channel times its tint, the grey one the texel's luminance.
// Every kind then moves the colour toward `color` by color.a (a flash of that
// power) and multiplies the alpha by the property "_Alpha".

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Math.hpp"
#include "platform/engine/Texture.hpp"

namespace platform {

enum class MaterialKind { Default, Inverted, Grey };

class Material {
public:
    explicit Material(std::string name = "Default", MaterialKind kind = MaterialKind::Default,
                      Color tint = Color::white);

    std::string name;
    MaterialKind kind;
    // The colour an inverted texel is multiplied by.
    Color tint;
    // The flash: the colour texels move toward, by a.
    Color color = Color::clear;

    // The property's value; fallback when it was never set.
    float getFloat(const std::string& property, float fallback = 0) const;
    void setFloat(const std::string& property, float value) { floats_[property] = value; }
    bool hasFloat(const std::string& property) const { return floats_.count(property) != 0; }
    // "_Alpha", 1 when never set.
    float alpha() const { return getFloat("_Alpha", 1); }

    // True when the texels come out as they are (default kind, no flash).
    bool keepsTexels() const { return kind == MaterialKind::Default && color.a <= 0; }
    // One texel through the kind and the flash; the alpha is the texel's own
    // (the renderer multiplies it by alpha()).
    Color shade(Color texel) const;
    // The whole texture through shade().
    std::shared_ptr<Texture> recolour(const Texture& source) const;

private:
    std::map<std::string, float> floats_;
};

}  // namespace platform
