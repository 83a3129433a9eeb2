#pragma once
// Walks the scene's UI in drawing order (roots by Canvas sorting order, then
// each object before its children, siblings in order) to draw it or to find
// what the pointer hits.

#include <vector>

#include "platform/engine/Scene.hpp"
#include "platform/ui/DrawList.hpp"
#include "platform/ui/FontService.hpp"
#include "platform/ui/ScreenMapping.hpp"

namespace platform {

class Drawable;

namespace uitree {

// The roots in drawing order.
std::vector<GameObject*> orderedRoots(const Scene& scene);

// Draws the world sprites, then every active Drawable, into out.
void draw(const Scene& scene, DrawList& out, const ScreenMapping& mapping, FontService& fonts);

// The topmost raycast target under a logical-screen point, or null. Subtrees
// under a CanvasGroup that does not block raycasts, and points outside a
// RectMask, are passed over.
Drawable* hitTest(const Scene& scene, Vec2 world);

// Every object with a raycast target under a logical-screen point, topmost
// first, each once; the same rules as hitTest.
std::vector<GameObject*> hitTestAll(const Scene& scene, Vec2 world);

}  // namespace uitree
}  // namespace platform
