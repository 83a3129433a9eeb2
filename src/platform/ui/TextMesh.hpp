#pragma once
// A label's text as one quad per character, for effects that move characters
// one by one. Built from the straight layout; an effect edits the vertices in
// place and pushes them back, and the label then draws each character on its
// own quad.

#include <vector>

#include "platform/engine/Math.hpp"

namespace platform {

// Horizontal alignment of a line of text.
enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2 };

struct TextCharInfo {
    // False for white space, line breaks and characters on lines not shown.
    bool isVisible = false;
    // The character's baseline, in the label's local space (y up).
    float baseLine = 0;
    // The mesh that holds its quad.
    int materialReferenceIndex = 0;
    // Its first vertex in that mesh: bottom-left, top-left, top-right, bottom-right.
    int vertexIndex = 0;
};

struct TextMeshInfo {
    std::vector<Vec3> vertices;
};

struct TextInfo {
    // Every character of the text in order, markup left out; one entry each.
    std::vector<TextCharInfo> characterInfo;
    std::vector<TextMeshInfo> meshInfo;
    int characterCount() const { return static_cast<int>(characterInfo.size()); }
};

}  // namespace platform
