#pragma once
// What the UI asks the renderer to draw in one frame: triangles in output
// pixels (y down), each batch with an optional texture and clip rectangle.

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Math.hpp"
#include "platform/engine/Texture.hpp"

namespace platform {

struct Vertex {
    Vec2 pos;  // pixels
    Color color;
    Vec2 uv;  // 0..1, v down from the texture's top row
};

struct DrawCommand {
    std::shared_ptr<const Texture> texture;  // none: plain colour
    std::vector<Vertex> vertices;            // triangles, three per triangle
    std::optional<Rect> clip;                // pixels, x, y of the top-left corner
};

class DrawList {
public:
    void add(DrawCommand c) {
        if (!c.vertices.empty()) commands_.push_back(std::move(c));
    }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    void clear() { commands_.clear(); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace platform
