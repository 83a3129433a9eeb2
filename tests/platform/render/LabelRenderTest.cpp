// Labels drawn offscreen with the real font and the software renderer.

#include <gtest/gtest.h>

#include "platform/engine/Scene.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/render/TtfFontService.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "platform/ui/UiTree.hpp"

using namespace platform;

namespace {

// Draws a scene of labels into an offscreen picture and judges the text by the colour of its
// pixels, or asks the label for its layout directly. The fixture registers the font service and
// lays a white panel over the whole canvas, and each test adds one label on top and finishes the
// build. For the colour test, the picture is reduced to the rows that hold a colour, and those
// rows to bands, each standing for a line of text.
struct Frame {
    std::shared_ptr<Texture> pixels;
    // Rows [y0, y1) that hold any pixel near the colour.
    std::vector<int> rowsWith(Color want, float tol = 0.25f) const {
        std::vector<int> rows;
        for (int y = 0; y < pixels->height(); ++y)
            for (int x = 0; x < pixels->width(); ++x) {
                Color c = pixels->pixel(x, y);
                // Every channel must be closer than tol. With 0.25, a mid-grey pixel of 0.5 on a
                // soft glyph edge counts neither as black nor as white.
                if (std::abs(c.r - want.r) < tol && std::abs(c.g - want.g) < tol &&
                    std::abs(c.b - want.b) < tol) {
                    // One match is enough, and leaving the inner loop keeps each row in the list
                    // once. The rows come out in rising order, which bands() relies on.
                    rows.push_back(y);
                    break;
                }
            }
        return rows;
    }
    int countNear(Color want, float tol = 0.2f) const {
        int n = 0;
        for (int y = 0; y < pixels->height(); ++y)
            for (int x = 0; x < pixels->width(); ++x) {
                Color c = pixels->pixel(x, y);
                if (std::abs(c.r - want.r) < tol && std::abs(c.g - want.g) < tol &&
                    std::abs(c.b - want.b) < tol)
                    ++n;
            }
        return n;
    }
};

class LabelRenderTest : public ::testing::Test {
protected:
    Frame render() {
        auto r = SdlRenderer::offscreen(960, 540);
        DrawList list;
        uitree::draw(scene, list, r->mapping(), fonts);
        r->render(list);
        return {r->readPixels()};
    }
    // Declared before the scene, which is given a pointer to it, so the fonts are destroyed after
    // the scene.
    TtfFontService fonts;
    Scene scene;
    void SetUp() override {
        scene.setService<FontService>(&fonts);
        UiBuilder::panel(scene, nullptr, "bg", {0, 0}, {960, 540}, Color::white);
    }
};

// Groups of consecutive rows.
std::vector<std::pair<int, int>> bands(const std::vector<int>& rows) {
    // Both ends of a band are inclusive. Rows 3, 4, 5, 9, 10 give (3, 5) and (9, 10): 4 and 5
    // extend the open band, while 9 is more than one past 5 and starts another. An empty list
    // gives no bands.
    std::vector<std::pair<int, int>> out;
    for (int y : rows) {
        if (!out.empty() && y <= out.back().second + 1)
            out.back().second = y;
        else
            out.push_back({y, y});
    }
    return out;
}

TEST_F(LabelRenderTest, KanaWithColourTagAndLineBreakDrawsTwoLinesWithTheColouredRun) {
    Label& l = UiBuilder::label(scene, nullptr, "label", "ひらがな<br><color=#F00>あか</color>", {0, 0},
                                {600, 200}, 48, Color::black, TextAnchor::UpperLeft);
    scene.finishBuild();
    Frame f = render();
    EXPECT_EQ(f.pixels->width(), 960);
    EXPECT_EQ(f.pixels->height(), 540);

    auto black = bands(f.rowsWith(Color::black));
    auto red = bands(f.rowsWith(Color(1, 0, 0)));
    ASSERT_EQ(black.size(), 1u) << "the first line is black";
    ASSERT_EQ(red.size(), 1u) << "the second line is red";
    EXPECT_LT(black[0].second, red[0].first) << "red line below the black one";
    EXPECT_GT(f.countNear(Color(1, 0, 0)), 100);
    // Both lines sit inside the label's rectangle, top-left aligned.
    EXPECT_GE(black[0].first, 170);
    // The label is 200 high and centred on a canvas of 540, so it covers rows 270 - 100 = 170 to
    // 270 + 100 = 370.
    EXPECT_LE(red[0].second, 370);
    EXPECT_EQ(l.visibleLineCount(), 2u);
}

TEST_F(LabelRenderTest, TruncatedLabelReportsTheCharactersThatFit) {
    Label& l = UiBuilder::label(scene, nullptr, "log", "one\ntwo\nthree\nfour", {0, 0}, {400, 70}, 24,
                                Color::black, TextAnchor::UpperLeft);
    l.richText = false;
    scene.finishBuild();
    // 24 px lines: two fit in 70.
    EXPECT_EQ(l.visibleLineCount(), 2u);
    // "one" and "two" with their line breaks are 4 + 4 = 8: a break counts as a character.
    EXPECT_EQ(l.visibleCharacterCount(), 8) << "\"one\\ntwo\\n\"";
    l.verticalOverflow = VerticalOverflow::Overflow;
    // Overflow lets all four lines through: 8 + 6 for "three" and its break + 4 for "four" = 18.
    // The new setting counts without another build.
    EXPECT_EQ(l.visibleCharacterCount(), 18);
}

TEST_F(LabelRenderTest, JapaneseWrapsInsideItsWidth) {
    Label& l = UiBuilder::label(scene, nullptr, "wrap", "ネットワーク状況をご確認ください。", {0, 0},
                                {200, 300}, 24, Color::black, TextAnchor::UpperLeft);
    scene.finishBuild();
    const TextLayout& L = l.layout();
    ASSERT_GE(L.lines.size(), 2u);
    // Half a unit of slack above the width of 200 allows for rounding in the measured widths.
    for (auto& line : L.lines) EXPECT_LE(line.width, 200.5f);
    // "。" never starts a line.
    for (auto& line : L.lines)
        if (line.begin < L.chars.size() && line.begin > 0) {
            // If every character were 24 wide, 8 would fit in 200, and these 17 would break as 8,
            // 8 and a lone "。". The text is thus one where plain filling could put the mark at a
            // line start. The condition above skips the first line and any line that begins past
            // the last character.
            EXPECT_NE(L.chars[line.begin].ch, U'。');
        }
}

}  // namespace
