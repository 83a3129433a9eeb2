/*
 * Turns pointer positions into a number within a range and draws that number as a track, a fill
 * and a knob. Pointer input goes through setFromPointer to setValue, which limits the number,
 * stores it and then tells the listeners. draw reads the stored value back as a fraction of the
 * range.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Shapes.hpp"

namespace platform {

float Slider::clampValue(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // std::clamp would let NaN through, and since NaN differs from itself, setValue would then see
    // a change on every call.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    float nv = clampValue(v);
    if (nv == value_) return;
    value_ = nv;
    onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Reversed limits work: from 10 to 0, a value of 7.5 gives
    // -2.5 / -10 = 0.25.
    return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::setFromPointer(Vec2 world) {
    if (!interactable) return;
    Rect r = gameObject().transform().rect();
    Vec2 local = gameObject().transform().worldToLocal(world);
    float t = r.w > 0 ? std::clamp((local.x - r.x) / r.w, 0.f, 1.f) : 0;
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::draw(DrawContext& ctx, const Affine& m) {
    Rect r = gameObject().transform().rect();
    float trackH = std::max(4.f, r.h / 3);
    Rect track{r.x, r.y + (r.h - trackH) / 2, r.w, trackH};
    // The limits are public and can change after the value was stored, so the fraction may lie
    // outside 0..1 here.
    float t = std::clamp(normalizedValue(), 0.f, 1.f);
    DrawCommand cmd;
    cmd.clip = ctx.clip;
    shapes::fillConvex(cmd, shapes::roundedRect(track, trackH / 2), m, shaded(trackColor, ctx, interactable));
    if (t > 0)
        shapes::fillConvex(cmd, shapes::roundedRect({track.x, track.y, track.w * t, trackH}, trackH / 2), m,
                           shaded(fillColor, ctx, interactable));
    float knob = r.h;
    Rect k{r.x + r.w * t - knob / 2, r.y, knob, knob};
    shapes::fillConvex(cmd, shapes::roundedRect(k, knob / 2), m, shaded(knobColor, ctx, interactable));
    ctx.out.add(std::move(cmd));
}

}  // namespace platform
