#pragma once
// Subtree-wide drawing and input settings.

#include "platform/engine/Component.hpp"

namespace platform {

// Fades a whole subtree and can make it let the pointer through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Clips the drawing and the pointer hits of its subtree to its rectangle.
class RectMask : public Component {};

// On a root object: the order among the roots, drawn from low to high (ties
// keep the scene's order), so overlays stay on top of pages.
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace platform
