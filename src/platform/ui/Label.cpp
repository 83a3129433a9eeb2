/*
 * Lays out styled text in the label's rectangle, paints it into a texture at the drawing scale and
 * puts that on screen. Layout, raster and character quads each remember the Key they were built
 * from, so changed properties show up at the next use without being announced. Layout coordinates
 * run down from the rectangle's top-left, while local positions have y up, hence the many
 * subtractions from yMax. Source positions are code points of text_ with its markup, not indices
 * into the laid-out characters. Quads from forceMeshUpdate replace the plain drawing only after
 * updateVertexData.
 */
#include "platform/ui/Label.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Shapes.hpp"
#include "platform/ui/Utf8.hpp"

namespace platform {

namespace {
// Largest width and height of a raster in pixels; at four bytes a pixel this bounds one at 64 MiB.
constexpr int kMaxRaster = 4096;

// Relies on the anchors being listed in rows of three: value 5 is column 2 of row 1.
int col(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

// Straight-alpha "over" of one pixel.
void blend(uint8_t* d, Color c, float coverage) {
    float sa = c.a * coverage;
    // Also keeps oa, the divisor below, above zero.
    if (sa <= 0) return;
    float da = d[3] / 255.f;
    float oa = sa + da * (1 - sa);
    // Dividing by oa keeps the colour unweighted: opaque red at half coverage over an empty pixel
    // gives full red with alpha 0.5.
    auto mix = [&](float s, uint8_t dst) { return (s * sa + dst / 255.f * da * (1 - sa)) / oa; };
    d[0] = Color::byte(mix(c.r, d[0]));
    d[1] = Color::byte(mix(c.g, d[1]));
    d[2] = Color::byte(mix(c.b, d[2]));
    d[3] = Color::byte(oa);
}
}  // namespace

// Whatever alters the layout or the raster has to be in this key, or a stale one is reused. tint
// is left out because draw applies it to the finished texture.
Label::Key Label::currentKey() const {
    Rect r = gameObject().transform().rect();
    return {text_,     fontSize,           lineSpacing,      r.w,  r.h, bold, richText,
            alignment, horizontalOverflow, verticalOverflow, color};
}

const TextLayout& Label::layout() const {
    Key k = currentKey();
    // The reference points into layout_, which a later call replaces once the key has changed.
    if (layout_ && k == layoutKey_) return *layout_;
    auto L = std::make_shared<TextLayout>();
    FontService& f = fontsOf(*this);
    Rect r = gameObject().transform().rect();
    L->chars = parseRichText(text_, color, richText);
    // Widths are in label units, not pixels. Breaking and charX use the same function, so
    // positions agree with line widths.
    auto adv = [&](const StyledChar& c) { return f.advance(c.ch, fontSize * c.sizeScale, bold || c.bold); };
    L->lines = breakLines(L->chars, r.w, adv, horizontalOverflow == HorizontalOverflow::Wrap);
    // Characters that belong to no line, such as a '\n', keep 0, so check the line's range before
    // using an entry.
    L->charX.assign(L->chars.size(), 0);

    float top = 0;
    for (const LineSpan& line : L->lines) {
        float x = 0, scale = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            L->charX[i] = x;
            x += adv(L->chars[i]);
            scale = std::max(scale, L->chars[i].sizeScale);
        }
        // An empty line has no character to set its height; it takes the scale of the one that
        // ended it, or 1 at the end of the text.
        if (scale == 0) scale = line.end < L->chars.size() ? L->chars[line.end].sizeScale : 1;
        float h = f.lineHeight(fontSize * scale) * lineSpacing;
        L->lineTop.push_back(top);
        L->lineHeight.push_back(h);
        L->lineAscent.push_back(f.ascent(fontSize * scale));
        L->contentWidth = std::max(L->contentWidth, line.width);
        top += h;
    }
    L->contentHeight = top;

    float used = 0;
    if (verticalOverflow == VerticalOverflow::Truncate) {
        for (size_t i = 0; i < L->lines.size(); ++i) {
            // Only whole lines are kept: three lines of 20 in a height of 50 show two, and used is
            // 40 for the alignment below.
            if (L->lineTop[i] + L->lineHeight[i] > r.h + 0.01f) break;
            L->visibleLines = i + 1;
            used = L->lineTop[i] + L->lineHeight[i];
        }
    } else {
        L->visibleLines = L->lines.size();
        used = L->contentHeight;
    }
    switch (row(alignment)) {
        case 0:
            L->blockTop = 0;
            break;
        case 1:
            // Negative when the text is taller than the box: 80 in 50 gives -15, so it sticks out
            // equally above and below.
            L->blockTop = (r.h - used) / 2;
            break;
        default:
            L->blockTop = r.h - used;
            break;
    }
    for (const LineSpan& line : L->lines) {
        switch (col(alignment)) {
            case 0:
                L->lineX.push_back(0);
                break;
            case 1:
                L->lineX.push_back((r.w - line.width) / 2);
                break;
            default:
                L->lineX.push_back(r.w - line.width);
                break;
        }
    }
    layout_ = L;
    layoutKey_ = k;
    return *layout_;
}

int Label::visibleCharacterCount() const {
    const TextLayout& L = layout();
    std::u32string src = utf8ToU32(text_);
    size_t upto = src.size();
    // The count ends where the first hidden line begins in the source, so tags before that point
    // are included.
    if (L.visibleLines < L.lines.size()) {
        size_t first = L.lines[L.visibleLines].begin;
        upto = first < L.chars.size() ? L.chars[first].source : src.size();
    }
    int units = 0;
    // Counts UTF-16 units, in which a code point above 0xFFFF takes two.
    for (size_t i = 0; i < upto && i < src.size(); ++i) units += src[i] > 0xFFFF ? 2 : 1;
    return units;
}

Vec2 Label::preferredSize() const {
    const TextLayout& L = layout();
    return {L.contentWidth, L.contentHeight};
}

Vec2 Label::endPosition() const {
    const TextLayout& L = layout();
    Rect r = gameObject().transform().rect();
    // With no line shown, gives the place where the alignment would put an empty line of normal
    // height.
    if (L.visibleLines == 0) {
        float x = col(alignment) == 0 ? 0 : col(alignment) == 1 ? r.w / 2 : r.w;
        float h = fontsOf(*this).lineHeight(fontSize);
        float top = row(alignment) == 0 ? 0 : row(alignment) == 1 ? (r.h - h) / 2 : r.h - h;
        return {r.x + x, r.yMax() - top - h};
    }
    size_t i = L.visibleLines - 1;
    return {r.x + L.lineX[i] + L.lines[i].width, r.yMax() - L.blockTop - L.lineTop[i] - L.lineHeight[i]};
}

namespace {
// The first character at or after a source position.
size_t charAtSource(const TextLayout& L, size_t source) {
    // A binary search, which needs the characters in rising source order. A position inside a tag
    // finds the next character after it.
    auto it = std::partition_point(L.chars.begin(), L.chars.end(),
                                   [&](const StyledChar& c) { return c.source < source; });
    return static_cast<size_t>(it - L.chars.begin());
}
}  // namespace

size_t Label::caretLine(size_t source) const {
    const TextLayout& L = layout();
    const size_t k = charAtSource(L, source);
    // Before a line's first character the caret starts that line; before a
    // '\n', a space dropped at a wrap or past the end it ends the line before.
    size_t line = 0;
    for (size_t i = 0; i < L.lines.size() && L.lines[i].begin <= k; ++i) {
        line = i;
        if (k < L.lines[i].end) break;
    }
    return line;
}

Vec2 Label::caretPosition(size_t source) const {
    const TextLayout& L = layout();
    if (L.lines.empty()) return endPosition();
    const size_t i = caretLine(source);
    const size_t k = charAtSource(L, source);
    const LineSpan& line = L.lines[i];
    // Outside the line's range charX does not apply, so the caret goes to the line's right end.
    const float x = k >= line.begin && k < line.end ? L.charX[k] : line.width;
    Rect r = gameObject().transform().rect();
    // The bottom-left of the caret; the caret bar is drawn upwards from here.
    return {r.x + L.lineX[i] + x, r.yMax() - L.blockTop - L.lineTop[i] - L.lineHeight[i]};
}

size_t Label::caretSourceAt(Vec2 local) const {
    const TextLayout& L = layout();
    const size_t end = utf8ToU32(text_).size();
    if (L.visibleLines == 0) return end;
    Rect r = gameObject().transform().rect();
    const float down = r.yMax() - local.y - L.blockTop;
    // Stops at the last visible line, so a press below the text counts for that line and one above
    // it for the first.
    size_t i = 0;
    while (i + 1 < L.visibleLines && down >= L.lineTop[i] + L.lineHeight[i]) ++i;
    const LineSpan& line = L.lines[i];
    const float x = local.x - r.x - L.lineX[i];
    for (size_t c = line.begin; c < line.end; ++c) {
        const float right = c + 1 < line.end ? L.charX[c + 1] : line.width;
        // Each character is split at its middle. With cells [0, 10) and [10, 20), x = 6 is past 5
        // but before 15, so the caret goes before the second.
        if (x < (L.charX[c] + right) / 2) return L.chars[c].source;
    }
    // Right of the text the answer is the character that ended the line, which caretLine places at
    // this line's end.
    return line.end < L.chars.size() ? L.chars[line.end].source : end;
}

void Label::rasterise(DrawContext& ctx, float ps, const TextLayout& L, Rect r) {
    // Bounds of the shown text around the rectangle, from its top-left, y down.
    float x0 = 0, x1 = r.w, y0 = std::min(0.f, L.blockTop), y1 = r.h;
    for (size_t i = 0; i < L.visibleLines; ++i) {
        // Text that overflows widens the texture, so it is not cut at the rectangle.
        x0 = std::min(x0, L.lineX[i]);
        x1 = std::max(x1, L.lineX[i] + L.lines[i].width);
        y1 = std::max(y1, L.blockTop + L.lineTop[i] + L.lineHeight[i]);
    }
    Key k = currentKey();
    // Slight changes of scale reuse the texture instead of painting it again in each frame of a
    // slow zoom.
    if (raster_ && k == rasterKey_ && std::abs(ps - rasterScale_) <= 0.01f) return;
    FontService& f = ctx.fonts;
    int W = std::clamp(static_cast<int>(std::ceil((x1 - x0) * ps)), 1, kMaxRaster);
    int H = std::clamp(static_cast<int>(std::ceil((y1 - y0) * ps)), 1, kMaxRaster);
    std::vector<uint8_t> px(static_cast<size_t>(W) * H * 4, 0);
    for (size_t li = 0; li < L.visibleLines; ++li) {
        const LineSpan& line = L.lines[li];
        float baseline = (L.blockTop + L.lineTop[li] - y0 + L.lineAscent[li]) * ps;
        for (size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = L.chars[i];
            // Glyphs are painted at their final pixel size, not scaled up from label units.
            int size = std::max(1, static_cast<int>(std::lround(fontSize * c.sizeScale * ps)));
            float pen = (L.lineX[li] + L.charX[i] - x0) * ps;
            if (c.underline) {
                float w = f.advance(c.ch, fontSize * c.sizeScale, bold || c.bold) * ps;
                int thick = std::max(1, size / 16);
                int uy = static_cast<int>(baseline) + std::max(1, size / 12);
                for (int y = uy; y < uy + thick && y < H; ++y)
                    for (int x = static_cast<int>(pen); x < static_cast<int>(pen + w) && x < W; ++x)
                        if (x >= 0 && y >= 0) blend(&px[(static_cast<size_t>(y) * W + x) * 4], c.color, 1);
            }
            auto g = f.glyph(c.ch, size, bold || c.bold);
            // A character without a glyph still keeps its advance, leaving a gap.
            if (!g) continue;
            int gx = static_cast<int>(std::lround(pen)) + g->bearingX;
            int gy = static_cast<int>(std::lround(baseline - f.ascent(static_cast<float>(size)))) + g->top;
            for (int y = 0; y < g->height; ++y) {
                int ty = gy + y;
                // A glyph may reach past its cell or the texture, so each row and column is
                // checked before writing.
                if (ty < 0 || ty >= H) continue;
                for (int x = 0; x < g->width; ++x) {
                    int tx = gx + x;
                    if (tx < 0 || tx >= W) continue;
                    uint8_t a = g->alpha[static_cast<size_t>(y) * g->width + x];
                    if (a) blend(&px[(static_cast<size_t>(ty) * W + tx) * 4], c.color, a / 255.f);
                }
            }
        }
    }
    raster_ = std::make_shared<Texture>(W, H, std::move(px));
    rasterKey_ = k;
    rasterScale_ = ps;
    // Back in local space with y up, so the lower edge is yMax minus y1.
    rasterRect_ = {r.x + x0, r.yMax() - y1, x1 - x0, y1 - y0};
}

namespace {
bool isBlank(char32_t ch) {
    return ch == U' ' || ch == U'\t' || ch == U'\n' || ch == U'\r' || ch == U'\u3000';
}
}  // namespace

void Label::forceMeshUpdate() {
    const TextLayout& L = layout();
    FontService& f = fontsOf(*this);
    Rect r = gameObject().transform().rect();
    // One entry per laid-out character, so an index here is also an index into L.chars and
    // charCells_.
    textInfo_.characterInfo.assign(L.chars.size(), TextCharInfo{});
    textInfo_.meshInfo.assign(1, TextMeshInfo{});
    charCells_.assign(L.chars.size(), Rect{});
    std::vector<Vec3>& v = textInfo_.meshInfo[0].vertices;
    for (size_t li = 0; li < L.lines.size(); ++li) {
        const LineSpan& line = L.lines[li];
        const float top = r.yMax() - L.blockTop - L.lineTop[li];
        const float bottom = top - L.lineHeight[li];
        const float baseline = top - L.lineAscent[li];
        for (size_t i = line.begin; i < line.end && i < L.chars.size(); ++i) {
            const StyledChar& c = L.chars[i];
            TextCharInfo& info = textInfo_.characterInfo[i];
            info.baseLine = baseline;
            // Blank and hidden characters get a baseline but no quad, so quads cannot be found by
            // character index; use vertexIndex.
            if (li >= L.visibleLines || isBlank(c.ch)) continue;
            const float x = r.x + L.lineX[li] + L.charX[i];
            const float w = f.advance(c.ch, fontSize * c.sizeScale, bold || c.bold);
            info.isVisible = true;
            info.vertexIndex = static_cast<int>(v.size());
            // The order is bottom-left, top-left, top-right, bottom-right, and draw reads the
            // corners back in the same order.
            v.insert(v.end(), {Vec3(x, bottom), Vec3(x, top), Vec3(x + w, top), Vec3(x + w, bottom)});
            // Keeps the original cell, so draw still finds the character's pixels after its
            // vertices have been moved.
            charCells_[i] = {x, bottom, w, top - bottom};
        }
    }
    meshKey_ = currentKey();
    meshBuilt_ = true;
    // New quads wait for updateVertexData; until then draw uses the whole raster.
    meshPushed_ = false;
}

bool Label::havePropertiesChanged() const {
    return !meshBuilt_ || !(currentKey() == meshKey_);
}

void Label::updateVertexData() {
    meshPushed_ = meshBuilt_;
}

void Label::draw(DrawContext& ctx, const Affine& m) {
    const TextLayout& L = layout();
    if (L.visibleLines == 0 || ctx.alpha <= 0 || color.a <= 0) return;
    // The root of the determinant is the mean scale: a matrix that doubles both axes has
    // determinant 4 and gives 2.
    float ps = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    // Written as a negation so that NaN is turned away along with zero.
    if (!(ps > 0)) return;
    Rect r = gameObject().transform().rect();
    rasterise(ctx, ps, L, r);
    DrawCommand cmd;
    cmd.texture = raster_;
    cmd.clip = ctx.clip;
    // Applied per draw, so fading or tinting does not repaint the texture.
    const Color c(tint.r, tint.g, tint.b, tint.a * ctx.alpha);
    // Pushed quads hold only while the label is as they were built from.
    if (meshPushed_ && !havePropertiesChanged() && !textInfo_.meshInfo.empty()) {
        const Rect& R = rasterRect_;
        for (size_t i = 0; i < textInfo_.characterInfo.size(); ++i) {
            const TextCharInfo& info = textInfo_.characterInfo[i];
            const auto mesh = static_cast<size_t>(info.materialReferenceIndex);
            if (!info.isVisible || mesh >= textInfo_.meshInfo.size()) continue;
            const std::vector<Vec3>& v = textInfo_.meshInfo[mesh].vertices;
            const auto at = static_cast<size_t>(info.vertexIndex);
            // The vertex list can be changed from outside, so a quad that no longer fits in it is
            // skipped.
            if (at + 4 > v.size()) continue;
            const Rect& cell = charCells_[i];
            // Texture rows run down from the top: with the raster from -50 to 50 and a cell top at
            // 30, the quad starts at (50 - 30) / 100 = 0.2.
            const Rect uv{(cell.x - R.x) / R.w, (R.yMax() - cell.yMax()) / R.h, cell.w / R.w, cell.h / R.h};
            const Vec2 corners[4] = {v[at].xy(), v[at + 1].xy(), v[at + 2].xy(), v[at + 3].xy()};
            shapes::texturedQuad(cmd, corners, uv, m, c);
        }
    } else {
        shapes::texturedQuad(cmd, rasterRect_, {0, 0, 1, 1}, m, c);
    }
    ctx.out.add(std::move(cmd));
}

}  // namespace platform
