// Sprites cut from a texture by a section: the rectangle (y from the bottom),
// the pivot, the render option, and sections that run past or off the texture.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "actionkit/SectionProp.hpp"
#include "actionkit/SpriteWithOption.hpp"
#include "framework/Exceptions.hpp"
#include "platform/engine/Texture.hpp"

using actionkit::Dim3;
using actionkit::RenderOption;
using actionkit::SectionProp;
using actionkit::SpriteWithOption;
using platform::Rect;
using platform::Texture;

namespace {

// The int limits drive the sums and differences of the sprite code past 32 bits, where int
// arithmetic would overflow.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Sections count y from the top and rectangles from the bottom, so y is texture height - indY -
// height: for the inside case 256 - 20 - 40 = 196. The pivot counts from the bottom as well,
// (height - 1 - ctrY) / height, here (40 - 1 - 7) / 40 = 32 / 40.
TEST(SectionSprite, RectangleAndPivotOnA256Texture) {
    auto texture = std::make_shared<Texture>(256, 256);
    struct Case {
        const char* what;
        SectionProp section;
        Rect rect;
        float pivotX, pivotY;
    };
    // A cut changes both the size and the pivot. Starting at -16 with width 64 leaves 48 columns,
    // and the anchor moves from 32 to 16, giving 16 / 48. Past the right edge 200 + 100 is cut at
    // 256, leaving 56 columns and an unmoved anchor, 28 / 56. A mirrored section covers the same
    // rectangle as its positive twin.
    const std::vector<Case> cases = {
        {"top-left corner", SectionProp(0, 0, 64, 32, 0, 0), {0, 224, 64, 32}, 0.f / 64, 31.f / 32},
        {"anchored mid", SectionProp(0, 0, 64, 32, 32, 16), {0, 224, 64, 32}, 32.f / 64, 15.f / 32},
        {"inside", SectionProp(10, 20, 30, 40, 5, 7, 5, 6), {10, 196, 30, 40}, 5.f / 30, 32.f / 40},
        {"mirrored", SectionProp("0,0,-64,64,32,63,32,62", 1.0), {0, 192, 64, 64}, 32.f / 64, 0.f / 64},
        {"bottom-right corner", SectionProp(192, 224, 64, 32, 64, 32), {192, 0, 64, 32}, 1.f, -1.f / 32},
        {"whole texture", SectionProp(0, 0, 256, 256, 128, 128), {0, 0, 256, 256}, 0.5f, 127.f / 256},
        // Past the right and top edges the rectangle is cut there.
        {"past the right edge",
         SectionProp(200, 0, 100, 32, 28, 0),
         {200, 224, 56, 32},
         28.f / 56,
         31.f / 32},
        {"mirrored past the right edge",
         SectionProp(200, 0, -100, 32, 28, 0),
         {200, 224, 56, 32},
         0.5f,
         31.f / 32},
        {"past the top edge", SectionProp(0, -16, 64, 32, 0, 16), {0, 240, 64, 16}, 0.f, 15.f / 16},
        // Past the left and bottom edges too, the anchor keeping its texture pixel.
        {"past the left edge", SectionProp(-16, 0, 64, 32, 32, 0), {0, 224, 48, 32}, 16.f / 48, 31.f / 32},
        {"past the bottom edge", SectionProp(0, 240, 64, 32, 0, 0), {0, 0, 64, 16}, 0.f, 15.f / 16},
        {"past every edge",
         SectionProp(-10, -10, 300, 300, 150, 150),
         {0, 0, 256, 256},
         140.f / 256,
         115.f / 256},
        {"anchor far outside",
         SectionProp(0, 0, 64, 32, kMin, kMax),
         {0, 224, 64, 32},
         static_cast<float>(kMin) / 64,
         (31.f - static_cast<float>(kMax)) / 32},
    };
    for (const auto& c : cases) {
        const auto made = c.section.createSprite(texture);
        // The lines below dereference the sprite, so a missing one has to end the test here.
        ASSERT_TRUE(made && made->sprite) << c.what;
        EXPECT_EQ(made->sprite->texture, texture) << c.what;
        EXPECT_EQ(made->sprite->rect, c.rect) << c.what;
        EXPECT_FLOAT_EQ(made->sprite->pivot.x, c.pivotX) << c.what;
        EXPECT_FLOAT_EQ(made->sprite->pivot.y, c.pivotY) << c.what;
        EXPECT_EQ(made->width, 256) << c.what;
        EXPECT_EQ(made->height, 256) << c.what;
        // Mirroring is carried by the option alone; the rectangle always has a positive width.
        EXPECT_EQ(made->option.xrev(), c.section.wid < 0) << c.what;
    }
}

// The offset is the top fix point minus the anchor, with z at 0: 40 - 32 gives 8. Sections made
// from six values therefore always carry 0,-1.
TEST(SectionSprite, OptionCarriesMirroringAndTheTopFixOffset) {
    auto texture = std::make_shared<Texture>(256, 256);
    struct Case {
        SectionProp section;
        bool xrev;
        Dim3 topFix;
    };
    // The last row needs more than int arithmetic: -2147483648 - 2147483647 is -4294967295, and a
    // 32-bit difference would wrap to 1.
    const std::vector<Case> cases = {
        {SectionProp("0,0,-64,64,32,63,32,62", 1.0), true, {0, -1, 0}},
        {SectionProp(0, 0, 64, 64, 32, 63), false, {0, -1, 0}},
        {SectionProp(0, 0, 64, 64, 32, 32, 40, 32), false, {8, 0, 0}},
        {SectionProp(0, 0, 64, 64, 32, 32, 32, 40), false, {0, 8, 0}},
        {SectionProp(0, 0, 64, 64, kMax, kMax, kMin, kMin), false, {-4294967295.0, -4294967295.0, 0}},
    };
    for (const auto& c : cases) {
        const auto made = c.section.createSprite(texture);
        EXPECT_EQ(made->option, RenderOption(c.xrev, c.topFix))
            << c.section.tpfX << "," << c.section.tpfY << " from " << c.section.ctrX << "," << c.section.ctrY;
    }
}

TEST(SectionSprite, SizeIsTheWholeTexturesNotTheSections) {
    auto texture = std::make_shared<Texture>(128, 64);
    const auto made = SectionProp(0, 0, 16, 8, 0, 0).createSprite(texture);
    // The rectangle follows the section, with y = 64 - 0 - 8 = 56, while width and height stay
    // those of the texture.
    EXPECT_EQ(made->sprite->rect, (Rect{0, 56, 16, 8}));
    EXPECT_EQ(made->width, 128);
    EXPECT_EQ(made->height, 64);
}

TEST(SectionSprite, SectionsWithNoPixelOnTheTextureAreRefused) {
    auto texture = std::make_shared<Texture>(256, 256);
    // Touching an edge is not enough: column 256 is one past the last, and a section from -20 with
    // width 10 ends at -10. Zero sizes and a negative height are refused too, unlike a negative
    // width. The two rows of int limits must be refused as well, not wrapped round onto the
    // texture.
    const std::vector<SectionProp> cases = {
        SectionProp(256, 0, 10, 10, 0, 0),
        SectionProp(-20, 0, 10, 10, 0, 0),
        SectionProp(0, 256, 10, 10, 0, 0),
        SectionProp(0, -20, 10, 10, 0, 0),
        SectionProp(-20, 0, -20, 10, 0, 0),
        SectionProp(0, 0, 0, 10, 0, 0),
        SectionProp(0, 0, 10, 0, 0, 0),
        SectionProp(0, 0, 10, -10, 0, 0),
        SectionProp(kMax, kMin, kMin, kMin, 0, 0, 0, 0),
        SectionProp(kMin, kMax, kMax, kMax, 0, 0, 0, 0),
    };
    for (const auto& s : cases)
        EXPECT_THROW((void)s.createSprite(texture), framework::ArgumentException)
            << s.indX << "," << s.indY << "," << s.wid << "," << s.hei;
    // A null texture has its own exception, while a texture of 0 x 0 is a bad argument like a
    // section that misses.
    EXPECT_THROW((void)SectionProp(0, 0, 8, 8, 0, 0).createSprite(nullptr), framework::ArgumentNullException);
    EXPECT_THROW((void)SectionProp(0, 0, 8, 8, 0, 0).createSprite(std::make_shared<Texture>(0, 0)),
                 framework::ArgumentException);
}

TEST(SectionSprite, SpriteWithOptionNeedsASpriteWithATexture) {
    const RenderOption option(false, Dim3(0, -1, 0));
    // A null sprite and a sprite that holds no texture are told apart by the exception, in the
    // same way as for createSprite.
    EXPECT_THROW(SpriteWithOption(nullptr, option), framework::ArgumentNullException);
    EXPECT_THROW(SpriteWithOption(std::make_shared<platform::Sprite>(), option),
                 framework::ArgumentException);
}

}  // namespace
