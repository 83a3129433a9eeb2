/*
 * Builds the triangles for a sprite or a plain shape, trimmed by the fill amount, and adds an
 * outline except on a partial radial fill. Rectangle and uv window are trimmed together, so a
 * partly filled picture is cropped, not squashed. Local y points up while v points down, hence the
 * flips between them.
 */
#include "platform/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Shapes.hpp"

namespace platform {

namespace {
// Point on the border of r seen from its centre in direction angle (0 = up,
// clockwise).
Vec2 borderPoint(Rect r, float angle) {
    Vec2 c = r.center();
    float dx = std::sin(angle), dy = std::cos(angle);
    float tx = dx != 0 ? (r.w / 2) / std::abs(dx) : 1e9f;
    float ty = dy != 0 ? (r.h / 2) / std::abs(dy) : 1e9f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}
}  // namespace

void Image::draw(DrawContext& ctx, const Affine& m) {
    Rect r = gameObject().transform().rect();
    Color c = color * tint;
    c.a *= ctx.alpha;
    // Also protects the divisions by r.w and r.h below.
    if (r.w == 0 || r.h == 0) return;
    // A clear fill may still carry an outline (a frame drawn over what is beneath).
    if (c.a <= 0) {
        drawOutline(ctx, m, r);
        return;
    }

    DrawCommand cmd;
    cmd.clip = ctx.clip;
    Rect uv{0, 0, 1, 1};
    if (sprite && sprite->texture) {
        const Texture& t = *sprite->texture;
        float tw = static_cast<float>(std::max(1, t.width())),
              th = static_cast<float>(std::max(1, t.height()));
        // The sprite's y counts from the texture's bottom. A sprite at y 0 and 25 high in a
        // texture 100 high starts at v 0.75.
        uv = {sprite->rect.x / tw, 1 - (sprite->rect.y + sprite->rect.h) / th, sprite->rect.w / tw,
              sprite->rect.h / th};
        if (preserveAspect && sprite->rect.h > 0 && sprite->rect.w > 0) {
            float aspect = sprite->rect.w / sprite->rect.h;
            if (r.w / r.h > aspect) {
                // Too wide: a square sprite in a 200 by 100 rectangle is drawn 100 wide, moved in
                // by 50.
                float w = r.h * aspect;
                r = {r.x + (r.w - w) / 2, r.y, w, r.h};
            } else {
                float h = r.w / aspect;
                r = {r.x, r.y + (r.h - h) / 2, r.w, h};
            }
        }
        cmd.texture = sprite->texture;
    }
    float fill = type == Type::Filled ? std::clamp(fillAmount, 0.f, 1.f) : 1.f;
    if (fill <= 0) return;

    if (type == Type::Filled && fill < 1 && fillMethod == FillMethod::Radial360) {
        std::vector<Vec2> pts{r.center()};
        // The fan gets finer with the share: a fill of 0.25 uses 16 steps.
        const int steps = std::max(2, static_cast<int>(64 * fill));
        for (int i = 0; i <= steps; ++i) pts.push_back(borderPoint(r, 2 * 3.14159265f * fill * i / steps));
        for (size_t i = 1; i + 1 < pts.size(); ++i) {
            for (Vec2 p : {pts[0], pts[i], pts[i + 1]}) {
                Vec2 rel{(p.x - r.x) / r.w, (p.y - r.y) / r.h};
                cmd.vertices.push_back({m.apply(p), c, {uv.x + rel.x * uv.w, uv.y + (1 - rel.y) * uv.h}});
            }
        }
        ctx.out.add(std::move(cmd));
        return;
    }
    if (type == Type::Filled && fill < 1) {
        if (fillMethod == FillMethod::Horizontal) {
            r.w *= fill;
            uv.w *= fill;
        } else {
            r.h *= fill;
            // Keeps the bottom part by skipping the top rows. A full window filled to 0.25 starts
            // at v 0.75, so this needs uv.h before it is scaled.
            uv.y += uv.h * (1 - fill);
            uv.h *= fill;
        }
    }
    if (cmd.texture) {
        shapes::texturedQuad(cmd, r, uv, m, c);
        ctx.out.add(std::move(cmd));
    } else {
        auto pts = shapes::roundedRect(r, cornerRadius);
        shapes::fillConvex(cmd, pts, m, c);
        ctx.out.add(std::move(cmd));
    }
    drawOutline(ctx, m, r);
}

void Image::drawOutline(DrawContext& ctx, const Affine& m, Rect r) const {
    if (outlineWidth <= 0) return;
    Color oc = outlineColor;
    // Fades with the subtree, but tint does not reach the outline.
    oc.a *= ctx.alpha;
    if (oc.a <= 0) return;
    DrawCommand line;
    line.clip = ctx.clip;
    shapes::strokeInside(line, shapes::roundedRect(r, cornerRadius), outlineWidth, m, oc);
    ctx.out.add(std::move(line));
}

}  // namespace platform
