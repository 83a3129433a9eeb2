// World sprites drawn offscreen: each material kind with its flash and alpha,
// the order by z and creation, switched-off sprites, the UI on top, and the
// recoloured copy made only when what it shows changes.

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "platform/ui/UiTree.hpp"

using namespace platform;

namespace {

// One flat colour fills the whole texture, so a pixel read anywhere inside the sprite gives that
// colour.
std::shared_ptr<Sprite> solid(Color c, int size = 20) {
    auto t = std::make_shared<Texture>(size, size);
    t->fill(c);
    return Sprite::whole(t);
}

// Works on the 0 to 255 scale. The margin of 3 takes up rounding: half of full red is 127.5 and
// the tables say 128. Alpha is not compared.
void expectNear(Color got, int r, int g, int b, const char* what) {
    EXPECT_NEAR(got.r * 255, r, 3) << what;
    EXPECT_NEAR(got.g * 255, g, 3) << what;
    EXPECT_NEAR(got.b * 255, b, 3) << what;
}

// The scene and the renderer live for the whole test, so a second render() shows what the test
// changed since the first.
class SpriteRenderTest : public ::testing::Test {
protected:
    // The reference points to a component of an object in the scene, so it is good only until that
    // object is destroyed.
    SpriteRenderer& sprite(std::shared_ptr<Sprite> s, Vec3 at, const Material* m = nullptr) {
        GameObject& g = scene.createObject("Sprite");
        auto& r = g.addComponent<SpriteRenderer>();
        r.sprite = std::move(s);
        r.setMaterial(m);
        g.transform().setLocalPosition(at);
        return r;
    }
    // Each call collects the scene into a new list, so a sprite switched off between two calls
    // leaves nothing behind in the second picture.
    std::shared_ptr<Texture> render() {
        DrawList list;
        uitree::draw(scene, list, out->mapping(), fonts);
        out->render(list);
        return out->readPixels();
    }
    FixedMetricsFont fonts;
    Scene scene;
    // The world's origin lands on pixel (480, 270) and y points up: an object at (-100, 100) is
    // looked for at pixel (380, 170).
    std::unique_ptr<SdlRenderer> out = SdlRenderer::offscreen(960, 540);
};

TEST_F(SpriteRenderTest, EachKindWithItsFlashAndAlpha) {
    scene.finishBuild();
    // Expected values by hand: inverting 51 gives 255 - 51 = 204; a red tint on the inverted (255,
    // 155, 155) leaves (255, 0, 0); grey weighs pure red at about 0.3, so 76. White inverted is
    // black, and half a green flash on it gives (0, 128, 0), which shows that the flash comes
    // after the inversion.
    struct Case {
        const char* what;
        MaterialKind kind;
        // The flash's alpha is its power, the share mixed into the colour, so a clear flash
        // changes nothing.
        Color tint, texel, flash;
        float alpha;
        int r, g, b;  // over the black background
    } cases[] = {
        {"default as it is", MaterialKind::Default, Color::white, Color::rgb8(51, 102, 153), Color::clear, 1,
         51, 102, 153},
        {"inverted", MaterialKind::Inverted, Color::white, Color::rgb8(51, 102, 153), Color::clear, 1, 204,
         153, 102},
        {"inverted red", MaterialKind::Inverted, Color::rgb8(255, 0, 0), Color::rgb8(0, 100, 100),
         Color::clear, 1, 255, 0, 0},
        {"grey", MaterialKind::Grey, Color::white, Color::rgb8(255, 0, 0), Color::clear, 1, 76, 76, 76},
        {"red flash of power 1", MaterialKind::Default, Color::white, Color::rgb8(0, 0, 255),
         Color(1, 0, 0, 1), 1, 255, 0, 0},
        {"red flash of power 0.5", MaterialKind::Default, Color::white, Color::rgb8(0, 0, 255),
         Color(1, 0, 0, 0.5f), 1, 128, 0, 128},
        {"flash over the inverted colour", MaterialKind::Inverted, Color::white, Color::white,
         Color(0, 1, 0, 0.5f), 1, 0, 128, 0},
        {"alpha 0.5 over the background", MaterialKind::Default, Color::white, Color::rgb8(255, 0, 0),
         Color::clear, 0.5f, 128, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Material m("m", c.kind, c.tint);
        // The material's colour is the flash; the tint went in through the constructor.
        m.color = c.flash;
        m.setFloat("_Alpha", c.alpha);
        SpriteRenderer& r = sprite(solid(c.texel), {0, 0, 1}, &m);
        auto px = render();
        ASSERT_TRUE(px);
        expectNear(px->pixel(480, 270), c.r, c.g, c.b, c.what);
        // The sprite reaches 10 pixels from the centre, so 30 below it must still be black.
        expectNear(px->pixel(480, 300), 0, 0, 0, "outside the sprite");
        // All cases draw at the same spot. A sprite left from the flash case would shine through
        // the half-transparent red of the last one.
        scene.destroy(r.gameObject());
        scene.step(0);
    }
}

TEST_F(SpriteRenderTest, FartherFirstTiesInCreationOrderAndTheUiOnTop) {
    // Red at z 10 and green at z 5 overlap at the centre; blue and white tie at z 1 further right.
    SpriteRenderer& nearGreen = sprite(solid(Color(0, 1, 0)), {0, 0, 5});
    sprite(solid(Color(1, 0, 0)), {5, 0, 10});
    sprite(solid(Color(0, 0, 1)), {200, 0, 1});
    sprite(solid(Color::white), {205, 0, 1});
    SpriteRenderer& off = sprite(solid(Color(1, 1, 0)), {-200, 0, 0});
    off.gameObject().setActive(false);
    UiBuilder::panel(scene, nullptr, "ui", {-100, 100}, {40, 40}, Color(1, 0, 1));
    // Made after the panel and with the nearest z, so nothing but the rule that the UI comes last
    // keeps the panel visible here.
    sprite(solid(Color(0, 1, 1)), {-100, 100, 0});
    scene.finishBuild();
    auto px = render();
    ASSERT_TRUE(px);
    expectNear(px->pixel(482, 270), 0, 255, 0, "the nearer z on top");
    expectNear(px->pixel(492, 270), 255, 0, 0, "the farther one beside it");
    expectNear(px->pixel(682, 270), 255, 255, 255, "a tie: the later made on top");
    expectNear(px->pixel(280, 270), 0, 0, 0, "a switched-off sprite is not drawn");
    expectNear(px->pixel(380, 170), 255, 0, 255, "the UI over the sprites");
    // This switches off the component, where the yellow sprite above had its whole object switched
    // off. The red one beneath must appear at the same pixel.
    nearGreen.setEnabled(false);
    px = render();
    expectNear(px->pixel(482, 270), 255, 0, 0, "a disabled renderer is not drawn");
}

TEST_F(SpriteRenderTest, TheRecolouredCopyIsMadeOnlyWhenItsLookChanges) {
    scene.finishBuild();
    Material plain;
    SpriteRenderer& r = sprite(solid(Color(0, 0, 1)), {0, 0, 0}, &plain);
    for (int i = 0; i < 3; ++i) render();
    EXPECT_EQ(r.recolourCount(), 0) << "the default material without a flash draws the texture itself";
    EXPECT_EQ(r.drawnTexture(), r.sprite->texture);

    // Three frames with an unchanged flash must share one copy.
    r.material()->color = Color(1, 0, 0, 0.5f);
    for (int i = 0; i < 3; ++i) render();
    EXPECT_EQ(r.recolourCount(), 1);
    r.material()->setFloat("_Alpha", 0.3f);
    render();
    EXPECT_EQ(r.recolourCount(), 1) << "the alpha is the vertices', not the copy's";
    // Only the flash's power changes, which is enough to need a new copy; the second frame then
    // reuses it.
    r.material()->color = Color(1, 0, 0, 0.75f);
    render();
    render();
    EXPECT_EQ(r.recolourCount(), 2);
    // The texture is edited in place, so the sprite still points to the same object. Comparing
    // pointers alone would miss the change.
    r.sprite->texture->setPixel(0, 0, Color::white);
    render();
    EXPECT_EQ(r.recolourCount(), 3) << "a changed texture is recoloured again";
    EXPECT_EQ(plain.color, Color::clear) << "the renderer changed its own copy";
}

}  // namespace
