#pragma once
// Glyph metrics and bitmaps for labels. The renderer supplies the real one (a
// Japanese-capable TrueType face); without one, labels lay out with fixed
// metrics and draw nothing, which is enough for logic tests.

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// One glyph's coverage, 0..255 per pixel, rows from the top.
struct GlyphBitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
    int bearingX = 0;  // pixels from the pen to the bitmap's left edge
    int top = 0;       // pixels from the line's top (ascent line) to the bitmap's top
    float advance = 0;
};

class FontService {
public:
    virtual ~FontService() = default;
    // Horizontal advance at a font size in logical units.
    virtual float advance(char32_t ch, float size, bool bold) = 0;
    // Distance between baselines of two lines at a size.
    virtual float lineHeight(float size) = 0;
    // Height above the baseline at a size.
    virtual float ascent(float size) = 0;
    // The glyph rendered at an integer pixel size; null when it cannot be drawn.
    virtual std::shared_ptr<const GlyphBitmap> glyph(char32_t ch, int pixelSize, bool bold) = 0;
};

// Metrics without a face: full-width characters one em wide, others half.
class FixedMetricsFont final : public FontService {
public:
    float advance(char32_t ch, float size, bool) override { return ch < 0x1100 ? size * 0.5f : size; }
    float lineHeight(float size) override { return size * 1.25f; }
    float ascent(float size) override { return size; }
    std::shared_ptr<const GlyphBitmap> glyph(char32_t, int, bool) override { return nullptr; }
};

}  // namespace platform
