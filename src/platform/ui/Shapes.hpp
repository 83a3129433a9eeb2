#pragma once
// Geometry for flat UI shapes: rectangles with rounded corners, outlines,
// partial fills. Points are in local space; the vertices come out in pixels.

#include <vector>

#include "platform/engine/Math.hpp"
#include "platform/ui/DrawList.hpp"

namespace platform::shapes {

// The outline of a rectangle with rounded corners, counter-clockwise.
std::vector<Vec2> roundedRect(Rect r, float radius);
// Triangles filling a convex polygon (a fan from its centroid).
void fillConvex(DrawCommand& out, const std::vector<Vec2>& points, const Affine& toPixels, Color color);
// A band of the given width inside a closed convex outline.
void strokeInside(DrawCommand& out, const std::vector<Vec2>& points, float width, const Affine& toPixels,
                  Color color);
// One textured quad: local rectangle r with texture coordinates uv (v down).
void texturedQuad(DrawCommand& out, Rect r, Rect uv, const Affine& toPixels, Color color);
// One textured quad on any four local corners: bottom-left, top-left,
// top-right, bottom-right, taking the corners of uv in that order.
void texturedQuad(DrawCommand& out, const Vec2 (&corners)[4], Rect uv, const Affine& toPixels, Color color);

}  // namespace platform::shapes
