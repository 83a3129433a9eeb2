/*
 * Reads section lines into rectangles, trims them and cuts sprites out of a texture. The
 * constructors that take a line scale each value by the sheet's rate, and createSprite() later
 * uses the stored fields as texture pixels. Fields count y downwards while the sprite's rectangle
 * and pivot count it upwards, so createSprite() flips y. A negative width survives as a mirror
 * flag and does not change the area that is cut.
 */
#include "actionkit/SectionProp.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "actionkit/QodImageFP.hpp"
#include "actionkit/SpriteWithOption.hpp"
#include "framework/Exceptions.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Texture.hpp"

namespace actionkit {

namespace {

// Truncation toward zero of a value that must fit in 32 bits; the comparison
// is written so that not-a-number fails it too.
int truncated(double value) {
    // The bounds are open and one beyond the int range, so 2147483647.9 still passes and truncates
    // to 2147483647.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        throw framework::OverflowException("A section value is outside the 32-bit range.");
    return static_cast<int>(value);
}

// The part must be an integer before scaling; only the product may have a fraction. At rate 0.5,
// "7" gives 3 and "-7" gives -3.
int scaledPart(const std::vector<std::string>& parts, std::size_t index, double secRate) {
    if (index >= parts.size())
        throw framework::IndexOutOfRangeException("A section line needs eight values.");
    const framework::OptText part = parts[index];
    if (!framework::Tamvoks::isInteger(part)) throw framework::FormatException();
    return truncated(framework::Tamvoks::toInt(part) * secRate);
}

// The row above an anchor row; the 32-bit floor has none.
int above(int row) {
    if (row == std::numeric_limits<int>::min())
        throw framework::OverflowException("A section anchor has no row above it.");
    return row - 1;
}

// Not-a-number is refused first because clamp would pass it on to the integer cast, which is
// undefined for it. A negative size keeps its sign unless it is cut to 0: -10 at 0.25 gives -2.
int cut(int size, double rate) {
    if (std::isnan(rate)) throw framework::ArgumentException("The cut rate is not a number.");
    return static_cast<int>(std::clamp(rate, 0.0, 1.0) * size);
}

}  // namespace

SectionProp::SectionProp(int indX, int indY, int wid, int hei, int ctrX, int ctrY, int tpfX, int tpfY)
    : ctrX(ctrX), ctrY(ctrY), hei(hei), indX(indX), indY(indY), tpfX(tpfX), tpfY(tpfY), wid(wid) {}

// The top-fix offset in createSprite() then comes out as (0, -1), the same direction as
// Renders::vertical.
SectionProp::SectionProp(int indX, int indY, int wid, int hei, int ctrX, int ctrY)
    : SectionProp(indX, indY, wid, hei, ctrX, ctrY, ctrX, above(ctrY)) {}

SectionProp::SectionProp(std::string_view value, double secRate)
    : SectionProp(framework::Tamvoks::split(value, ","), secRate) {}

// Parts are read in order, so the first bad one decides which exception is thrown.
SectionProp::SectionProp(const std::vector<std::string>& splitValue, double secRate) {
    indX = scaledPart(splitValue, 0, secRate);
    indY = scaledPart(splitValue, 1, secRate);
    wid = scaledPart(splitValue, 2, secRate);
    hei = scaledPart(splitValue, 3, secRate);
    ctrX = scaledPart(splitValue, 4, secRate);
    ctrY = scaledPart(splitValue, 5, secRate);
    tpfX = scaledPart(splitValue, 6, secRate);
    tpfY = scaledPart(splitValue, 7, secRate);
}

SectionProp& SectionProp::setScrCenteredLT(const actionkit::QodImageFP& scr) {
    *this = SectionProp(0, 0, truncated(scr.wid()), truncated(scr.hei()), 0, 0, 0, -1);
    return *this;
}

// The size is truncated before it is halved: a 65x33 sheet gets its anchor at (32, 16).
SectionProp& SectionProp::setScrCenteredMid(const actionkit::QodImageFP& scr) {
    const int w = truncated(scr.wid());
    const int h = truncated(scr.hei());
    *this = SectionProp(0, 0, w, h, w / 2, h / 2);
    return *this;
}

// The left edge, the anchor and the top-fix point stay as they are, so the cut takes pixels from
// the right and the anchor may end up outside what is left.
void SectionProp::widthCut(double rate) {
    wid = cut(wid, rate);
}

// indY is the top edge and stays, so the rows are lost at the bottom.
void SectionProp::heightCut(double rate) {
    hei = cut(hei, rate);
}

std::shared_ptr<SpriteWithOption> SectionProp::createSprite(
    const std::shared_ptr<platform::Texture>& texture) const {
    if (!texture) throw framework::ArgumentNullException("texture");
    const std::int64_t W = texture->width();
    const std::int64_t H = texture->height();
    // In texture pixels, y from the bottom; 64 bits so no field value overflows.
    const std::int64_t left = indX;
    // Widened before abs, because the lowest 32-bit width has no positive counterpart in 32 bits.
    const std::int64_t right = left + std::abs(static_cast<std::int64_t>(wid));
    // Flips y: on a texture 80 high, a section with indY 10 and hei 30 spans 40 to 70 from the
    // bottom.
    const std::int64_t top = H - indY;
    const std::int64_t bottom = top - hei;
    // Clipping on every side (not just the right and top) keeps the picture
    // the section's own pixels and its anchor on the same texture pixel.
    const std::int64_t x = std::max<std::int64_t>(0, left);
    const std::int64_t y = std::max<std::int64_t>(0, bottom);
    const std::int64_t w = std::min(W, right) - x;
    const std::int64_t h = std::min(H, top) - y;
    // Also catches a zero width and a zero or negative height; only a negative width has a
    // meaning.
    if (w <= 0 || h <= 0)
        throw framework::ArgumentException("The section (" + std::to_string(indX) + ", " +
                                           std::to_string(indY) + ", " + std::to_string(wid) + ", " +
                                           std::to_string(hei) + ") has no pixel on the " +
                                           std::to_string(W) + "x" + std::to_string(H) + " texture.");

    auto sprite = std::make_shared<platform::Sprite>();
    sprite->texture = texture;
    sprite->rect = platform::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                  static_cast<float>(h));
    // Moves the anchor from the section's corner to the clipped rectangle's. With indX -4 and ctrX
    // 10, clipping drops 4 columns and the anchor becomes 6, still texture column 6.
    const std::int64_t anchorX = ctrX - (x - left);
    // The -1 turns a row counted from the top into one counted from the bottom: with hei 30, row
    // 29 becomes 0.
    const std::int64_t anchorY = (static_cast<std::int64_t>(hei) - 1 - ctrY) - (y - bottom);
    // The pivot is a fraction of the clipped size, and lies outside 0..1 when the anchor is
    // outside the rectangle.
    sprite->pivot = platform::Vec2(static_cast<float>(anchorX) / static_cast<float>(w),
                                   static_cast<float>(anchorY) / static_cast<float>(h));

    // An offset from the anchor with y still downwards; subtracting in doubles avoids 32-bit
    // overflow.
    const Dim3 topFix(static_cast<double>(tpfX) - ctrX, static_cast<double>(tpfY) - ctrY, 0);
    return std::make_shared<SpriteWithOption>(std::move(sprite), RenderOption(wid < 0, topFix));
}

// Covers the same eight fields as ==, so equal sections hash alike. The arithmetic is unsigned
// because signed overflow would be undefined.
std::int32_t SectionProp::hash() const {
    std::uint32_t h = static_cast<std::uint32_t>(indX);
    for (int field : {indY, wid, hei, ctrX, ctrY, tpfX, tpfY})
        h = (h * 397u) ^ static_cast<std::uint32_t>(field);
    return static_cast<std::int32_t>(h);
}

}  // namespace actionkit
