#pragma once
// Maps the logical screen (960 x 540, y up, origin at the centre) into output
// pixels (y down), letterboxed: the largest uniform scale that fits, centred.

#include <algorithm>

#include "platform/engine/Math.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {

struct ScreenMapping {
    float scale = 1;
    Vec2 offset{};  // pixel position of the logical screen's top-left corner
    int pixelWidth = static_cast<int>(Transform::kScreenWidth);
    int pixelHeight = static_cast<int>(Transform::kScreenHeight);

    static ScreenMapping letterbox(int width, int height) {
        ScreenMapping m;
        m.pixelWidth = width;
        m.pixelHeight = height;
        m.scale = std::min(width / Transform::kScreenWidth, height / Transform::kScreenHeight);
        if (m.scale <= 0) m.scale = 1;
        m.offset = {(width - Transform::kScreenWidth * m.scale) / 2,
                    (height - Transform::kScreenHeight * m.scale) / 2};
        return m;
    }
    // World (logical, y up) to pixels (y down).
    Affine worldToPixels() const {
        return {scale,
                0,
                0,
                -scale,
                offset.x + Transform::kScreenWidth / 2 * scale,
                offset.y + Transform::kScreenHeight / 2 * scale};
    }
    Vec2 toPixels(Vec2 world) const { return worldToPixels().apply(world); }
    Vec2 toWorld(Vec2 pixel) const { return worldToPixels().inverse().apply(pixel); }
    // The logical screen's rectangle in pixels (x, y of the top-left corner).
    Rect screenPixels() const {
        return {offset.x, offset.y, Transform::kScreenWidth * scale, Transform::kScreenHeight * scale};
    }
};

}  // namespace platform
