/*
 * Tests hits against the object's rectangle, edges included, and finds the scene's font service,
 * falling back to one shared fixed-metrics font.
 */
#include "platform/ui/Drawable.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace platform {

bool Drawable::hits(Vec2 local) const {
    Rect r = gameObject().transform().rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

FontService& fontsOf(const Component& c) {
    static FixedMetricsFont fixed;
    if (FontService* f = c.scene().service<FontService>()) return *f;
    return fixed;
}

}  // namespace platform
