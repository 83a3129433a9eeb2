// Requests of the sprite layer drawn offscreen: the nearer on top, flash,
// alpha, mirroring, zoom, an inverted material, switched-off renderers and
// the UI over the sprites.

#include <functional>
#include <vector>

#include "actionkit/SpriteLayerFixture.hpp"
#include "framework/QodSystem.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/ui/FontService.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "platform/ui/UiTree.hpp"

using namespace actionkit;

namespace {

// Supplies the two materials these cases draw with; the other members keep what SpriteMaterials
// gives them. Every call makes new material objects.
class Materials : public MaterialSource {
public:
    SpriteMaterials spriteMaterials() const override {
        SpriteMaterials m;
        m.defMaterial = std::make_shared<platform::Material>();
        m.invRedMat = std::make_shared<platform::Material>("InvRed", platform::MaterialKind::Inverted,
                                                           platform::Color(1, 0, 0));
        return m;
    }
};

class SpriteLayerPixelTest : public spritelayer::SpriteLayerTest {
protected:
    // The base constructor has already reset the layer and set its scene, and the members below
    // exist before this body runs, so prepare can take their addresses.
    SpriteLayerPixelTest() { Renders::prepare(qod, &materials); }
    // Collects the scene into a draw list by the renderer's own mapping, draws it offscreen and
    // reads the pixels back. The requests must have been through sm.run() first.
    std::shared_ptr<platform::Texture> render() {
        platform::DrawList list;
        platform::uitree::draw(scene, list, out->mapping(), fonts);
        out->render(list);
        return out->readPixels();
    }
    // Every sprite object goes, and the layer starts anew.
    void clearLayer() {
        // The objects are reached through the layer's map, so they have to be destroyed before the
        // reset. The scene itself is kept, and the scene and materials are set again as at
        // construction.
        for (auto& [key, v] : Renders::state().sprites) v->destroy();
        scene.step(0);
        Renders::reset();
        Renders::setSceneOf(*scene.roots().front());
        Renders::prepare(qod, &materials);
    }
    // 450,250 is the centre of the 900 x 500 screen, which lands at 480,270 on the 960 x 540
    // target. A 32-pixel section anchored at 16 thus covers x from 464 up to 496.
    void at(const char* key, const char* section, double depth = 0) {
        CommonRenderer(key).from(sheet, section).to(&sm, 450, 250, depth).draw();
    }

    framework::QodSystem qod;
    Materials materials;
    platform::FixedMetricsFont fonts;
    std::unique_ptr<platform::SdlRenderer> out = platform::SdlRenderer::offscreen(960, 540);
};

struct Expect {
    int x, y, r, g, b;
};

TEST_F(SpriteLayerPixelTest, RequestsAsDrawn) {
    // "two" is red then green across 464..496 at the centre; "blue" blue.
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::vector<Expect> pixels;
    };
    const std::vector<Case> cases = {
        {"plain",
         [&] { at("a", "two"); },
         {{470, 270, 255, 0, 0}, {490, 270, 0, 255, 0}, {460, 270, 0, 0, 0}}},
        {"the larger depth on top",
         [&] {
             // The nearer sprite is requested first, so only its depth can put it on top; with
             // equal depths, as in the next case, the order of requests decides.
             at("b", "blue", 10);
             at("a", "two", 0);
         },
         {{470, 270, 0, 0, 255}}},
        {"at one depth the later on top",
         [&] {
             at("b", "blue");
             at("a", "two");
         },
         {{470, 270, 255, 0, 0}}},
        {"red flash of power 1",
         [&] {
             CommonRenderer("a")
                 .from(sheet, "blue")
                 .to(&sm, 450, 250, 0.0, Flash::flash(1.0, 255, 0, 0))
                 .draw();
         },
         {{470, 270, 255, 0, 0}}},
        {"red flash of power 0.5",
         [&] {
             // Half power mixes the blue sheet and the red flash evenly, 127.5 each, expected as
             // 128 within the tolerance below.
             CommonRenderer("a")
                 .from(sheet, "blue")
                 .to(&sm, 450, 250, 0.0, Flash::flash(0.5, 255, 0, 0))
                 .draw();
         },
         {{470, 270, 128, 0, 128}}},
        {"alpha 0.5",
         [&] {
             // Over the black background half of the blue remains, about 128; red and green stay
             // 0.
             CommonRenderer("a")
                 .from(sheet, "blue")
                 .to(&sm, 450, 250, 0.0, Flash::ZERO, Alpha::alpha(0.5), 1.0, 1.0)
                 .draw();
         },
         {{470, 270, 0, 0, 128}}},
        {"mirrored",
         [&] { CommonRenderer("a").from(sheet, "two").to(&sm, 450, 250, 0.0, true, 0.0).draw(); },
         {{470, 270, 0, 255, 0}, {490, 270, 255, 0, 0}}},
        {"zoom 2",
         [&] { CommonRenderer("a").from(sheet, "blue").to(&sm, 450, 250, 0.0, 2.0, 2.0).draw(); },
         {{452, 270, 0, 0, 255}, {508, 240, 0, 0, 255}, {446, 270, 0, 0, 0}}},
        {"inverted red",
         [&] {
             // This case depends on invRedMat from the material source above. Both halves are
             // sampled because the whole section must turn red.
             CommonRenderer("a")
                 .from(sheet, "blue")
                 .to(RenderToInfo::of(&sm, 450, 250, 0, false, &FightMaterialType::INV_RED))
                 .draw();
         },
         {{470, 270, 255, 0, 0}, {490, 270, 255, 0, 0}}},
        {"a switched-off renderer",
         [&] {
             at("a", "blue");
             // These runs come after the request without a new one, and the loop adds a third. A
             // sprite that is not requested again must be gone from the picture.
             sm.run();
             sm.run();
         },
         {{470, 270, 0, 0, 0}}},
        {"the UI over the sprites",
         [&] {
             // The panel covers only the 10 x 10 middle, so 480 shows the panel and 470 the
             // sprite. clearLayer does not remove the panel, so a case placed after this one would
             // still have it at the centre.
             platform::UiBuilder::panel(scene, nullptr, "panel", {0, 0}, {10, 10}, platform::Color(1, 0, 1));
             at("a", "blue");
         },
         {{480, 270, 255, 0, 255}, {470, 270, 0, 0, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.draw();
        // Draw calls only leave requests; the manager has to run before the scene is drawn.
        sm.run();
        auto px = render();
        ASSERT_TRUE(px);
        for (const Expect& e : c.pixels) {
            const platform::Color got = px->pixel(e.x, e.y);
            // A tolerance of 3 allows for rounding when colours are blended, yet still tells the
            // expected colours apart.
            EXPECT_NEAR(got.r * 255, e.r, 3) << e.x << "," << e.y;
            EXPECT_NEAR(got.g * 255, e.g, 3) << e.x << "," << e.y;
            EXPECT_NEAR(got.b * 255, e.b, 3) << e.x << "," << e.y;
        }
        // The cases use the same keys "a" and "b", so a sprite left over from one would spoil the
        // next.
        clearLayer();
    }
}

}  // namespace
