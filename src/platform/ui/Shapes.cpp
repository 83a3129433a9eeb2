#include "platform/ui/Shapes.hpp"

#include <algorithm>
#include <cmath>

namespace platform::shapes {

std::vector<Vec2> roundedRect(Rect r, float radius) {
    radius = std::clamp(radius, 0.f, std::min(std::abs(r.w), std::abs(r.h)) / 2);
    if (radius <= 0.5f) return {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    std::vector<Vec2> pts;
    const int seg = std::clamp(static_cast<int>(radius / 2), 3, 10);
    const Vec2 centres[4] = {{r.xMax() - radius, r.y + radius},
                             {r.xMax() - radius, r.yMax() - radius},
                             {r.x + radius, r.yMax() - radius},
                             {r.x + radius, r.y + radius}};
    const float pi = 3.14159265f;
    for (int k = 0; k < 4; ++k) {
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
}  // namespace

void fillConvex(DrawCommand& out, const std::vector<Vec2>& pts, const Affine& m, Color c) {
    if (pts.size() < 3) return;
    Vec2 centre{};
    for (auto p : pts) centre += p;
    centre = centre * (1.f / pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        out.vertices.push_back(vtx(centre, m, c));
        out.vertices.push_back(vtx(pts[i], m, c));
        out.vertices.push_back(vtx(pts[(i + 1) % pts.size()], m, c));
    }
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
        auto normal = [](Vec2 a, Vec2 b) {
            Vec2 d = b - a;
            float len = std::sqrt(d.x * d.x + d.y * d.y);
            return len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{};
        };
        Vec2 n1 = normal(prev, cur), n2 = normal(cur, next);
        Vec2 nm = n1 + n2;
        float len = std::sqrt(nm.x * nm.x + nm.y * nm.y);
        nm = len > 0 ? nm * (1 / len) : n1;
        float cosHalf = nm.x * n1.x + nm.y * n1.y;
        float k = cosHalf > 0.2f ? width / cosHalf : width;
        Vec2 p = cur + nm * k;
        // Never cross the centre on thin shapes.
        Vec2 toC = centre - cur;
        if ((p - cur).x * toC.x + (p - cur).y * toC.y > toC.x * toC.x + toC.y * toC.y) p = centre;
        inner.push_back(p);
    }
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        out.vertices.push_back(vtx(pts[i], m, c));
        out.vertices.push_back(vtx(pts[j], m, c));
        out.vertices.push_back(vtx(inner[j], m, c));
        out.vertices.push_back(vtx(pts[i], m, c));
        out.vertices.push_back(vtx(inner[j], m, c));
        out.vertices.push_back(vtx(inner[i], m, c));
    }
}

void texturedQuad(DrawCommand& out, Rect r, Rect uv, const Affine& m, Color c) {
    // uv: x, y of the top-left corner, v down.
    Vertex bl = vtx({r.x, r.y}, m, c, {uv.x, uv.y + uv.h});
    Vertex br = vtx({r.xMax(), r.y}, m, c, {uv.x + uv.w, uv.y + uv.h});
    Vertex tr = vtx({r.xMax(), r.yMax()}, m, c, {uv.x + uv.w, uv.y});
    Vertex tl = vtx({r.x, r.yMax()}, m, c, {uv.x, uv.y});
    out.vertices.insert(out.vertices.end(), {bl, br, tr, bl, tr, tl});
}

}  // namespace platform::shapes
