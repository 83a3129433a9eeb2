/*
 * Computes an object's rectangle, position and world transform from its anchors, pivot and
 * offsets. Nothing is cached: each query asks the parent, which asks its own, up to the root and
 * the logical screen. A changed field therefore shows in the next query on the object or its
 * descendants, and deep trees cost more per query.
 */
#include "platform/engine/Transform.hpp"

#include "platform/engine/GameObject.hpp"

namespace platform {

Rect Transform::parentRect() const {
    if (GameObject* p = owner_->parent()) return p->transform().rect();
    return {-kScreenWidth / 2, -kScreenHeight / 2, kScreenWidth, kScreenHeight};
}

Affine Transform::parentToWorld() const {
    if (GameObject* p = owner_->parent()) return p->transform().localToWorld();
    return {};
}

Rect Transform::rect() const {
    Rect pr = parentRect();
    // Only the span between the anchors scales with the parent; when they meet, sizeDelta is the
    // whole size.
    float w = pr.w * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = pr.h * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec3 Transform::localPosition() const {
    Rect pr = parentRect();
    Vec2 ref{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
             anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    // A root object with both anchors at (0, 0) has its anchor point at (-480, -270); an
    // anchoredPosition of (10, 10) puts it at (-470, -260).
    Vec2 anchorPoint{pr.x + pr.w * ref.x, pr.y + pr.h * ref.y};
    Vec2 p = anchorPoint + anchoredPosition;
    return {p.x, p.y, z};
}

void Transform::setLocalPosition(Vec3 p) {
    Vec3 now = localPosition();
    // The anchor point does not depend on anchoredPosition, so adding the difference lands exactly
    // on p, up to rounding.
    anchoredPosition += Vec2{p.x - now.x, p.y - now.y};
    z = p.z;
}

void Transform::setSize(Vec2 size) {
    Rect pr = parentRect();
    // Solves rect()'s size formula for sizeDelta. If the parent is resized later, stretched
    // anchors change the size again.
    sizeDelta = {size.x - pr.w * (anchorMax.x - anchorMin.x), size.y - pr.h * (anchorMax.y - anchorMin.y)};
}

void Transform::stretchToParent(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    // One inset for each side: in a parent 960 wide, an inset of 10 leaves 940.
    sizeDelta = {-2 * inset, -2 * inset};
}

Affine Transform::localToWorld() const {
    Vec3 lp = localPosition();
    return parentToWorld() * Affine::trs({lp.x, lp.y}, localRotation, {localScale.x, localScale.y});
}

void Transform::setWorldPosition(Vec2 p) {
    Vec2 local = parentToWorld().inverse().apply(p);
    setLocalPosition({local.x, local.y, z});
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    // Multiplies the scales axis by axis and takes no account of rotations in between.
    for (GameObject* p = owner_->parent(); p; p = p->parent()) {
        s.x *= p->transform().localScale.x;
        s.y *= p->transform().localScale.y;
        s.z *= p->transform().localScale.z;
    }
    return s;
}

void Transform::copyPlacementFrom(const Transform& o) {
    anchorMin = o.anchorMin;
    anchorMax = o.anchorMax;
    pivot = o.pivot;
    anchoredPosition = o.anchoredPosition;
    sizeDelta = o.sizeDelta;
    z = o.z;
    localScale = o.localScale;
    localRotation = o.localRotation;
}

}  // namespace platform
