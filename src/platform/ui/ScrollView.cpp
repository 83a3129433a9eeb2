/*
 * Scrolls by changing the content's anchoredPosition; no scroll offset is stored. Drags and wheel
 * steps go through moveBy(), which shifts the content and lets clamp() pull it back, and the late
 * update clamps again in case sizes changed. Normalized positions are computed from the content
 * and viewport rectangles, both in the viewport's local space with y up.
 */
#include "platform/ui/ScrollView.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"

namespace platform {

// The content must be a direct child of the viewport, since only its own position and scale are
// applied. Rotation is ignored.
Rect ScrollView::contentRect() const {
    GameObject* c = content.get();
    if (!c) return {};
    Rect r = c->transform().rect();
    Vec3 p = c->transform().localPosition();
    Vec3 s = c->transform().localScale;
    return {p.x + r.x * s.x, p.y + r.y * s.y, r.w * s.x, r.h * s.y};
}

void ScrollView::moveBy(Vec2 d) {
    GameObject* c = content.get();
    if (!c) return;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    // The move is applied unchecked; clamp() then measures the result and takes back any excess.
    c->transform().anchoredPosition += d;
    clamp();
}

void ScrollView::clamp() {
    GameObject* c = content.get();
    if (!c) return;
    Rect view = gameObject().transform().rect();
    Rect cr = contentRect();
    Vec2 shift{};
    if (vertical) {
        // Take a view from -100 to 100 and content 500 high. A content top at 80 leaves a gap
        // above, so it shifts up 20; a content bottom at -70 leaves a gap below, so it shifts down
        // 30.
        if (cr.h <= view.h)
            shift.y = view.yMax() - cr.yMax();  // short content sits at the top
        else if (cr.yMax() < view.yMax())
            shift.y = view.yMax() - cr.yMax();
        else if (cr.y > view.y)
            shift.y = view.y - cr.y;
    }
    if (horizontal) {
        if (cr.w <= view.w)
            shift.x = view.x - cr.x;
        else if (cr.x > view.x)
            shift.x = view.x - cr.x;
        else if (cr.xMax() < view.xMax())
            shift.x = view.xMax() - cr.xMax();
    }
    c->transform().anchoredPosition += shift;
}

float ScrollView::verticalNormalizedPosition() const {
    Rect view = gameObject().transform().rect(), cr = contentRect();
    if (cr.h <= view.h) return 1;
    // With a view 200 high and content 500 high there are 300 units to scroll. A content top 75
    // above the view's top gives 1 - 75/300 = 0.75. The early return also keeps the divisor above
    // zero.
    return std::clamp(1 - (cr.yMax() - view.yMax()) / (cr.h - view.h), 0.f, 1.f);
}

void ScrollView::setVerticalNormalizedPosition(float v) {
    GameObject* c = content.get();
    if (!c) return;
    Rect view = gameObject().transform().rect(), cr = contentRect();
    if (cr.h <= view.h) return;
    // Inverse of the getter: 0.75 with 300 units to scroll puts the content's top 75 above the
    // view's top.
    float wantTop = view.yMax() + (1 - std::clamp(v, 0.f, 1.f)) * (cr.h - view.h);
    c->transform().anchoredPosition.y += wantTop - cr.yMax();
}

float ScrollView::horizontalNormalizedPosition() const {
    Rect view = gameObject().transform().rect(), cr = contentRect();
    if (cr.w <= view.w) return 0;
    return std::clamp((view.x - cr.x) / (cr.w - view.w), 0.f, 1.f);
}

void ScrollView::setHorizontalNormalizedPosition(float v) {
    GameObject* c = content.get();
    if (!c) return;
    Rect view = gameObject().transform().rect(), cr = contentRect();
    if (cr.w <= view.w) return;
    // Scrolling right moves the content left, hence the minus: 0.2 of 300 spare units puts its
    // left edge 60 left of the view's.
    float wantX = view.x - std::clamp(v, 0.f, 1.f) * (cr.w - view.w);
    c->transform().anchoredPosition.x += wantX - cr.x;
}

void ScrollView::onDrag(const PointerEventData& e) {
    // Dividing by the accumulated scale keeps the content under the pointer: at scale 2, a drag of
    // 10 is 5 local units. An axis scaled to zero does not move.
    Vec3 s = gameObject().transform().lossyScale();
    moveBy({s.x != 0 ? e.delta.x / s.x : 0, s.y != 0 ? e.delta.y / s.y : 0});
}

// The wheel drives one axis only; when both are enabled, it is the vertical one.
void ScrollView::onScroll(const PointerEventData& e) {
    // Wheel up shows what is above: the content moves down.
    if (vertical)
        moveBy({0, -e.scroll * scrollSensitivity});
    else
        moveBy({e.scroll * scrollSensitivity, 0});
}

}  // namespace platform
