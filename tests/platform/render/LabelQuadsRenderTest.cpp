// A label drawn on its per-character quads, with the real font: quads left
// where they were built cover the straight text's pixels; moved quads move
// their characters; a label changed since draws straight again.

#include <gtest/gtest.h>

#include <array>

#include "platform/engine/Scene.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/render/TtfFontService.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "platform/ui/UiTree.hpp"

using namespace platform;

namespace {

class LabelQuadsRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.setService<FontService>(&fonts);
        UiBuilder::panel(scene, nullptr, "bg", {0, 0}, {960, 540}, Color::white);
        label =
            &UiBuilder::label(scene, nullptr, "label", "Quellara <color=#C03020>クロス</color>Word<br>二行目",
                              {-100, 40}, {500, 140}, 36, Color::black, TextAnchor::MiddleCenter);
        scene.finishBuild();
    }
    std::shared_ptr<Texture> render() {
        auto r = SdlRenderer::offscreen(960, 540);
        DrawList list;
        uitree::draw(scene, list, r->mapping(), fonts);
        r->render(list);
        return r->readPixels();
    }
    static int differing(const Texture& a, const Texture& b, int dx = 0) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const int bx = x + dx;
                const Color pa = a.pixel(x, y);
                const Color pb = bx >= 0 && bx < b.width() ? b.pixel(bx, y) : Color::white;
                if (std::abs(pa.r - pb.r) > 0.02f || std::abs(pa.g - pb.g) > 0.02f ||
                    std::abs(pa.b - pb.b) > 0.02f)
                    ++n;
            }
        return n;
    }
    // The box of the dark pixels: left, top, right, bottom.
    static std::array<int, 4> inkBox(const Texture& t) {
        std::array<int, 4> box{t.width(), t.height(), -1, -1};
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (t.pixel(x, y).r < 0.5f)
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                           std::max(box[3], y)};
        return box;
    }
    static int inked(const Texture& t) {
        int n = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) n += t.pixel(x, y).r < 0.5f;
        return n;
    }

    TtfFontService fonts;
    Scene scene;
    Label* label = nullptr;
};

TEST_F(LabelQuadsRenderTest, UnmovedQuadsDrawTheStraightTextAndMovedOnesMoveIt) {
    const auto straight = render();
    ASSERT_GT(inked(*straight), 500);

    label->forceMeshUpdate();
    const TextInfo& info = label->textInfo();
    ASSERT_EQ(info.characterCount(), 20) << "every character, the line break included, markup left out";
    int shown = 0;
    for (const TextCharInfo& c : info.characterInfo) shown += c.isVisible;
    EXPECT_EQ(shown, 18) << "the space and the line break have no quad";
    label->updateVertexData();
    const auto onQuads = render();
    EXPECT_EQ(inkBox(*onQuads), inkBox(*straight));
    EXPECT_NEAR(inked(*onQuads), inked(*straight), inked(*straight) / 10)
        << "sampled per quad, not blitted whole";

    // At 960 x 540 a logical unit is one pixel: 40 to the right.
    for (Vec3& v : label->textInfo().meshInfo[0].vertices) v.x += 40;
    label->updateVertexData();
    const auto moved = render();
    EXPECT_EQ(differing(*onQuads, *moved, 40), 0);

    // A label changed since its quads were built draws its new text straight.
    label->setText("Quellara");
    EXPECT_TRUE(label->havePropertiesChanged());
    const auto changed = render();
    label->forceMeshUpdate();  // built, not pushed: still the one texture
    EXPECT_FALSE(label->havePropertiesChanged());
    EXPECT_EQ(differing(*changed, *render()), 0);
}

}  // namespace
