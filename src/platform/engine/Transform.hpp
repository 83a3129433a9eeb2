#pragma once
// Placement of a scene object in its parent, in the y-up logical screen space
// of the UI: every object carries a rectangle (anchors, pivot, size) besides
// its position, scale and rotation. The parent of a root object is the logical
// screen, whose centre is the origin.
//
// localPosition is the pivot's offset from the parent's pivot; anchoredPosition
// is the pivot's offset from the anchor point inside the parent's rectangle.
// With the default centred anchors the two are the same.

#include "platform/engine/Math.hpp"

namespace platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    // Size of the logical screen that root objects are laid out in.
    static constexpr float kScreenWidth = 960;
    static constexpr float kScreenHeight = 540;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    // Size beyond what the anchors give; the whole size when the anchors meet.
    Vec2 sizeDelta{0, 0};
    float z = 0;
    Vec3 localScale{1, 1, 1};
    // Rotation about the z axis, degrees, counter-clockwise.
    float localRotation = 0;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    // The rectangle in local space; its origin is the pivot.
    Rect rect() const;
    Vec2 size() const { return {rect().w, rect().h}; }
    // Sets the size whatever the anchors.
    void setSize(Vec2 size);
    // Anchors to all of the parent's rectangle, optionally inset on every side.
    void stretchToParent(float inset = 0);

    // Local to logical-screen (y up, origin at the centre) transform.
    Affine localToWorld() const;
    Vec2 worldPosition() const { return localToWorld().apply({0, 0}); }
    void setWorldPosition(Vec2 p);
    Vec2 worldToLocal(Vec2 world) const { return localToWorld().inverse().apply(world); }
    Vec3 lossyScale() const;

    // Copy of the placement fields only (not the owner).
    void copyPlacementFrom(const Transform& other);

private:
    Rect parentRect() const;
    Affine parentToWorld() const;
    GameObject* owner_;
};

}  // namespace platform
