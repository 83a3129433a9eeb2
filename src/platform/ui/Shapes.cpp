/*
 * Builds triangle lists for flat shapes and textured quads, appending them to a command's vertices
 * so that several shapes can share one command. Outlines are in local space and pass through the
 * transform as vertices are written. Outlines with more than four points also get a thin fading
 * band, built after the transform so that its width stays one pixel at any scale.
 */
#include "platform/ui/Shapes.hpp"

#include <algorithm>
#include <cmath>

namespace platform::shapes {

std::vector<Vec2> roundedRect(Rect r, float radius) {
    // The limit of half the shorter side keeps neighbouring arcs from overlapping; a negative
    // radius becomes 0.
    radius = std::clamp(radius, 0.f, std::min(std::abs(r.w), std::abs(r.h)) / 2);
    if (radius <= 0.5f) return {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    std::vector<Vec2> pts;
    // Larger corners get more segments: radius 10 gives 5 per quarter turn, so 6 points per corner
    // and 24 in all. Small radii still get 3, and from radius 20 on it stays at 10.
    const int seg = std::clamp(static_cast<int>(radius / 2), 3, 10);
    const Vec2 centres[4] = {{r.xMax() - radius, r.y + radius},
                             {r.xMax() - radius, r.yMax() - radius},
                             {r.x + radius, r.yMax() - radius},
                             {r.x + radius, r.y + radius}};
    const float pi = 3.14159265f;
    for (int k = 0; k < 4; ++k) {
        // The first arc runs from straight down to straight right, so the centres must start at
        // the bottom right and go counter-clockwise. Both ends of each arc are emitted, and the
        // straight sides are the gaps between arcs.
        float a0 = -pi / 2 + k * pi / 2;
        for (int i = 0; i <= seg; ++i) {
            float a = a0 + (pi / 2) * i / seg;
            pts.push_back({centres[k].x + radius * std::cos(a), centres[k].y + radius * std::sin(a)});
        }
    }
    return pts;
}

namespace {
Vertex vtx(Vec2 p, const Affine& m, Color c, Vec2 uv = {}) {
    return {m.apply(p), c, uv};
}

// Width in output pixels of the band over which a curved edge fades out.
constexpr float kFringe = 1;

// A band of kFringe pixels along a closed outline given in pixels, fading from
// c on the outline to transparent on the side away from `from` (outward when
// `from` is the centre, inward when it is a point outside).
void fringe(DrawCommand& out, const std::vector<Vec2>& px, Vec2 centre, bool outward, Color c) {
    const size_t n = px.size();
    std::vector<Vec2> far(n);
    for (size_t i = 0; i < n; ++i) {
        // Adding n - 1 rather than subtracting 1 keeps the unsigned index from wrapping at i = 0.
        Vec2 prev = px[(i + n - 1) % n], next = px[(i + 1) % n];
        Vec2 d = next - prev;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // The line between the two neighbours approximates the tangent, and turning it a quarter
        // gives the normal: (3, 4) becomes (-0.8, 0.6). Coinciding neighbours give a zero normal,
        // so the band shrinks to nothing there.
        Vec2 normal = len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{};
        Vec2 away = px[i] - centre;
        // The transform may mirror the outline, as from y up to y down, so winding cannot tell
        // which side is outside. The direction from the centre decides, and the normal is flipped
        // if it points the wrong way.
        if ((normal.x * away.x + normal.y * away.y < 0) == outward) normal = normal * -1.f;
        far[i] = px[i] + normal * kFringe;
    }
    const Color clear = c.withAlpha(0);
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        out.vertices.insert(out.vertices.end(),
                            {Vertex{px[i], c, {}}, Vertex{px[j], c, {}}, Vertex{far[j], clear, {}},
                             Vertex{px[i], c, {}}, Vertex{far[j], clear, {}}, Vertex{far[i], clear, {}}});
    }
}

std::vector<Vec2> toPixels(const std::vector<Vec2>& pts, const Affine& m) {
    std::vector<Vec2> px;
    px.reserve(pts.size());
    for (Vec2 p : pts) px.push_back(m.apply(p));
    return px;
}

// Straight-sided shapes keep hard edges; curved ones (more than four points) are smoothed.
bool curved(const std::vector<Vec2>& pts) {
    // roundedRect() returns either 4 points or at least 16, so the count alone tells the two
    // apart.
    return pts.size() > 4;
}
}  // namespace

void fillConvex(DrawCommand& out, const std::vector<Vec2>& pts, const Affine& m, Color c) {
    if (pts.size() < 3) return;
    Vec2 centre{};
    for (auto p : pts) centre += p;
    // The average of the points lies inside a convex outline, so the fan's triangles do not
    // overlap and a translucent colour is not blended twice.
    centre = centre * (1.f / pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        out.vertices.push_back(vtx(centre, m, c));
        out.vertices.push_back(vtx(pts[i], m, c));
        out.vertices.push_back(vtx(pts[(i + 1) % pts.size()], m, c));
    }
    if (curved(pts)) fringe(out, toPixels(pts, m), m.apply(centre), true, c);
}

void strokeInside(DrawCommand& out, const std::vector<Vec2>& pts, float width, const Affine& m, Color c) {
    if (pts.size() < 3 || width <= 0) return;
    Vec2 centre{};
    for (auto p : pts) centre += p;
    centre = centre * (1.f / pts.size());
    // Inner outline: each point moved toward the centre along its offset normal.
    std::vector<Vec2> inner;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        // Gives the left-hand normal, which points inward only for a counter-clockwise outline
        // with y up, so the points must come in that order.
        auto normal = [](Vec2 a, Vec2 b) {
            Vec2 d = b - a;
            float len = std::sqrt(d.x * d.x + d.y * d.y);
            return len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{};
        };
        Vec2 n1 = normal(prev, cur), n2 = normal(cur, next);
        Vec2 nm = n1 + n2;
        float len = std::sqrt(nm.x * nm.x + nm.y * nm.y);
        // Opposite normals cancel out, leaving no direction to normalize, so the first edge's
        // normal is used.
        nm = len > 0 ? nm * (1 / len) : n1;
        float cosHalf = nm.x * n1.x + nm.y * n1.y;
        // Moving further at corners keeps the band's width even along both edges: at a right angle
        // cosHalf is about 0.707, so width 2 moves the point 2.83 along the diagonal, 2 in from
        // each side. Very sharp corners use the plain width, as the quotient would grow without
        // limit.
        float k = cosHalf > 0.2f ? width / cosHalf : width;
        Vec2 p = cur + nm * k;
        // Never cross the centre on thin shapes.
        Vec2 toC = centre - cur;
        if ((p - cur).x * toC.x + (p - cur).y * toC.y > toC.x * toC.x + toC.y * toC.y) p = centre;
        inner.push_back(p);
    }
    // Each outer edge and its inner counterpart form two triangles, which requires exactly one
    // inner point for each outer point, in the same order.
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        out.vertices.push_back(vtx(pts[i], m, c));
        out.vertices.push_back(vtx(pts[j], m, c));
        out.vertices.push_back(vtx(inner[j], m, c));
        out.vertices.push_back(vtx(pts[i], m, c));
        out.vertices.push_back(vtx(inner[j], m, c));
        out.vertices.push_back(vtx(inner[i], m, c));
    }
    if (curved(pts)) {
        const Vec2 c0 = m.apply(centre);
        // The outer edge fades away from the centre and the inner edge toward it, so the band is
        // soft on both sides and its solid part keeps its width.
        fringe(out, toPixels(pts, m), c0, true, c);
        fringe(out, toPixels(inner, m), c0, false, c);
    }
}

void texturedQuad(DrawCommand& out, Rect r, Rect uv, const Affine& m, Color c) {
    // uv: x, y of the top-left corner, v down.
    Vertex bl = vtx({r.x, r.y}, m, c, {uv.x, uv.y + uv.h});
    // Local y points up but v points down, so the bottom corners take uv.y + uv.h and the top ones
    // uv.y; otherwise the image would be upside down.
    Vertex br = vtx({r.xMax(), r.y}, m, c, {uv.x + uv.w, uv.y + uv.h});
    Vertex tr = vtx({r.xMax(), r.yMax()}, m, c, {uv.x + uv.w, uv.y});
    Vertex tl = vtx({r.x, r.yMax()}, m, c, {uv.x, uv.y});
    out.vertices.insert(out.vertices.end(), {bl, br, tr, bl, tr, tl});
}

// The corners arrive as bottom-left, top-left, top-right, bottom-right, unlike the order in which
// the vertices are written. The two triangles share the diagonal from bottom-left to top-right.
void texturedQuad(DrawCommand& out, const Vec2 (&p)[4], Rect uv, const Affine& m, Color c) {
    Vertex bl = vtx(p[0], m, c, {uv.x, uv.y + uv.h});
    Vertex tl = vtx(p[1], m, c, {uv.x, uv.y});
    Vertex tr = vtx(p[2], m, c, {uv.x + uv.w, uv.y});
    Vertex br = vtx(p[3], m, c, {uv.x + uv.w, uv.y + uv.h});
    out.vertices.insert(out.vertices.end(), {bl, br, tr, bl, tr, tl});
}

}  // namespace platform::shapes
