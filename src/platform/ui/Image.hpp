#pragma once
// A picture or a flat shape: a sprite stretched over the rectangle, or, with
// no sprite, the colour itself, with optional rounded corners and outline.

#include <memory>

#include "platform/engine/Texture.hpp"
#include "platform/ui/Drawable.hpp"

namespace platform {

class Image : public Drawable {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Share of the picture shown in Filled mode, 0..1; from the left, the
    // bottom, or clockwise from the top.
    float fillAmount = 1;
    bool preserveAspect = false;
    float cornerRadius = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::black;

    void draw(DrawContext& ctx, const Affine& localToPixels) override;

private:
    void drawOutline(DrawContext& ctx, const Affine& localToPixels, Rect r) const;
};

}  // namespace platform
