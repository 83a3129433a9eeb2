// Flat shapes drawn offscreen with the software renderer: the edges of
// rounded corners blend into what is beneath, and an outline shows on a clear
// fill (a frame over what it marks).

#include <gtest/gtest.h>

#include "platform/engine/Scene.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "platform/ui/UiTree.hpp"

using namespace platform;

namespace {

class ShapeRenderTest : public ::testing::Test {
protected:
    std::shared_ptr<Texture> render() {
        auto r = SdlRenderer::offscreen(960, 540);
        DrawList list;
        uitree::draw(scene, list, r->mapping(), fonts);
        r->render(list);
        return r->readPixels();
    }
    FixedMetricsFont fonts;
    Scene scene;
    void SetUp() override { UiBuilder::panel(scene, nullptr, "bg", {0, 0}, {960, 540}, Color::white); }
};

TEST_F(ShapeRenderTest, RoundedCornersBlendIntoTheBackground) {
    // A black square of 200 with corners of 60, centred: pixels 380..580 by 170..370.
    UiBuilder::panel(scene, nullptr, "shape", {0, 0}, {200, 200}, Color::black, 60);
    scene.finishBuild();
    auto px = render();
    ASSERT_TRUE(px);
    // Rows through the upper corners: where the arc crosses a row, some pixel is part covered.
    int blended = 0;
    for (int y = 172; y < 220; ++y)
        for (int x = 380; x < 440; ++x) {
            const float v = px->pixel(x, y).r;
            if (v > 0.1f && v < 0.9f) ++blended;
        }
    EXPECT_GE(blended, 20) << "the corner's edge is stepped";
    EXPECT_LT(px->pixel(480, 270).r, 0.05f) << "the inside is filled";
    EXPECT_GT(px->pixel(382, 172).r, 0.95f) << "the corner is cut";
}

TEST_F(ShapeRenderTest, AnOutlineShowsOnAClearFill) {
    scene.finishBuild();
    struct Case {
        float radius;
    } cases[] = {{0}, {24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        Image& frame = UiBuilder::panel(scene, nullptr, "frame", {0, 0}, {200, 200},
                                        Color::black.withAlpha(0), c.radius);
        frame.outlineWidth = 8;
        frame.outlineColor = Color::black;
        auto px = render();
        ASSERT_TRUE(px);
        EXPECT_LT(px->pixel(383, 270).r, 0.2f) << "the left side of the frame";
        EXPECT_GT(px->pixel(480, 270).r, 0.95f) << "what the frame marks stays visible";
        scene.destroy(frame.gameObject());
    }
}

}  // namespace
