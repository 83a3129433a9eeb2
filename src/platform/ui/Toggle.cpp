/*
 * Keeps an on/off state, tells the listeners when setIsOn changes it, and draws it as a square box
 * that holds a smaller square while on.
 */
#include "platform/ui/Toggle.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Shapes.hpp"

namespace platform {

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    // Stored before the call, so a listener that reads isOn() sees the new state.
    on_ = on;
    onValueChanged.invoke(on_);
}

void Toggle::draw(DrawContext& ctx, const Affine& m) {
    Rect r = gameObject().transform().rect();
    // The largest square that fits, at the left edge and centred in height: 30 by 50 gives a side
    // of 30, raised by 10.
    float side = std::min(r.w, r.h);
    Rect box{r.x, r.y + (r.h - side) / 2, side, side};
    DrawCommand cmd;
    cmd.clip = ctx.clip;
    shapes::fillConvex(cmd, shapes::roundedRect(box, side / 6), m, shaded(boxColor, ctx, interactable));
    shapes::strokeInside(cmd, shapes::roundedRect(box, side / 6), std::max(1.f, side / 14), m,
                         shaded(Color(0.3f, 0.3f, 0.35f, 1), ctx, interactable));
    if (on_) {
        float in = side * 0.22f;
        Rect check{box.x + in, box.y + in, side - 2 * in, side - 2 * in};
        shapes::fillConvex(cmd, shapes::roundedRect(check, side / 10), m,
                           shaded(checkColor, ctx, interactable));
    }
    ctx.out.add(std::move(cmd));
}

}  // namespace platform
