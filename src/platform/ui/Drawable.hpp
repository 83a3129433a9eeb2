#pragma once
// Base of the UI components that draw something and can be hit by the pointer.

#include <optional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/ui/DrawList.hpp"
#include "platform/ui/FontService.hpp"
#include "platform/ui/ScreenMapping.hpp"

namespace platform {

struct DrawContext {
    DrawList& out;
    ScreenMapping mapping;
    FontService& fonts;
    float alpha = 1;           // product of the CanvasGroup alphas above
    std::optional<Rect> clip;  // pixels
};

class Drawable : public Component {
public:
    Color color = Color::white;
    // Multiplies the colour when drawn; buttons use it for their pressed look.
    Color tint = Color::white;
    // Whether the pointer can hit it (and so reach the handlers on its object
    // and above).
    bool raycastTarget = true;

    // localToPixels maps this object's local space into output pixels.
    virtual void draw(DrawContext& ctx, const Affine& localToPixels) = 0;
    // Whether a point in local space hits it; the rectangle by default.
    virtual bool hits(Vec2 local) const;

protected:
    // A colour as drawn: tinted, faded with the subtree, and dimmed when the
    // control is switched off.
    Color shaded(Color c, const DrawContext& ctx, bool enabled = true) const {
        c = c * tint;
        c.a *= ctx.alpha * (enabled ? 1.f : 0.5f);
        return c;
    }
};

// The font service of the scene, or fixed metrics when none is registered.
FontService& fontsOf(const Component& c);

}  // namespace platform
