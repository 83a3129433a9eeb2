// The sprite layer's queue: from-parts, to-parts and their requests, the draw
// inputs a request becomes, the drawing area, the renderers by key with their
// pool, the frame counter, the materials and the screen manager's sizes.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "actionkit/Angle.hpp"
#include "actionkit/Color.hpp"
#include "actionkit/CommonRenderer.hpp"
#include "actionkit/FightMaterialType.hpp"
#include "actionkit/SpriteLayerFixture.hpp"
#include "actionkit/Zoom.hpp"
#include "framework/Exceptions.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/Log.hpp"

using namespace actionkit;
using spritelayer::SpriteLayerTest;

namespace {

// Follows a sprite request from the chained from, to and draw calls into the manager's queue, and
// from there to a renderer in the scene. A draw appends to sm.renderInfos; sm.run() publishes that
// queue, binds a renderer to each drawn key and empties the list, so positions, materials and
// pooling are checked after a run. Bound renderers, their pool and the drawing area sit in the
// static Renders, so what one publish does depends on the publishes before it. Other tests take
// single steps alone: building a request, merging values into it, or computing draw inputs and
// sizes.
class RenderQueueTest : public SpriteLayerTest {
protected:
    // Queues one request at depth 0, unmirrored and unzoomed, and leaves the publish to the
    // caller. Positions are logical: the area is 900 by 500, so 450, 250 is its centre.
    void drawAt(const std::string& key, int x, int y, const std::string& sec = "two") {
        CommonRenderer(key).from(sheet, sec).to(&sm, x, y, 0.0).draw();
    }
};

TEST_F(RenderQueueTest, FromPartsTakeTheSequencesKeyTheMainSectionOrNoneAndUnknownKeysAreSkippedWithOneLine) {
    // An integer argument is a frame of the sheet's own sequence, so frame 0 falls on "two" and
    // frame 2 on "tilt"; a negative frame throws at once instead of being skipped.
    EXPECT_EQ(*CommonRenderer("a").from(sheet, 0).f->sectionKey, "two");
    EXPECT_EQ(*CommonRenderer("a").from(sheet, 2).f->sectionKey, "tilt");
    EXPECT_THROW(CommonRenderer("a").from(sheet, -1), framework::InvalidOperationException);
    // An empty key selects the sheet's main section, which is "two" here.
    EXPECT_EQ(CommonRenderer("a").from(sheet, "").f->spriteWithOption, sheet->img->sprites.get("two"));
    EXPECT_EQ(CommonRenderer("a").from(sheet, "blue").f->spriteWithOption, sheet->img->sprites.get("blue"));

    // Capturing starts before the first skipped draw, because a repeat of the same sheet and key
    // writes nothing more.
    platform::LogCapture log;
    auto empty = spritelayer::fixtureSheet("graphic/empty.png", false);
    // Three rounds make six skipped draws but may leave just two lines, so the record of what was
    // already reported has to outlast a publish.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(CommonRenderer("u").from(sheet, "nope").to(&sm, 0, 0, 0.0).draw());
        EXPECT_NO_THROW(CommonRenderer("e").from(empty, 0).to(&sm, 0, 0, 0.0).draw());
        EXPECT_TRUE(sm.renderInfos.empty()) << "a from-part without a sprite is not queued";
        sm.run();
    }
    int nope = 0, none = 0;
    for (const std::string& l : log.lines()) {
        if (l.find("graphic/fixture.png") != std::string::npos && l.find("nope") != std::string::npos) ++nope;
        if (l.find("graphic/empty.png") != std::string::npos) ++none;
    }
    EXPECT_EQ(nope, 1) << "one line per sheet and key";
    EXPECT_EQ(none, 1);
    // Leaving out the from-part altogether is a caller's error and throws, unlike a from-part
    // whose sprite can't be found.
    EXPECT_THROW(CommonRenderer("x").to(&sm, 0, 0, 0.0).draw(), framework::InvalidOperationException)
        << "no from-part";
}

// Each overload runs through a lambda so that the argument types pick it, and the resulting
// request is compared field by field, including the fields the overload doesn't take.
TEST_F(RenderQueueTest, ToOverloadsSetTheirValuesAndNothingElse) {
    auto flash = Flash::flash(0.5, 255, 0, 0);
    auto alpha = Alpha::alpha(0.25);
    struct Case {
        const char* what;
        std::function<void(CommonRenderer&)> to;
        bool xrev;
        double rot;
        // A null here is an expectation, not an argument: the request must hold a fresh object of
        // the neutral value and not the shared constant.
        FlashPtr flash;  // null: a new zero flash
        AlphaPtr alpha;  // null: a new alpha 1
        double zoomX, zoomY;
    };
    const std::vector<Case> cases = {
        {"none", [&](CommonRenderer& c) { c.to(&sm, 1, 2, 3.0); }, false, 0, nullptr, nullptr, 1, 1},
        {"mirroring and rotation", [&](CommonRenderer& c) { c.to(&sm, 1, 2, 3.0, true, 0.5); }, true, 0.5,
         nullptr, nullptr, 1, 1},
        {"flash", [&](CommonRenderer& c) { c.to(&sm, 1, 2, 3.0, flash); }, false, 0, flash, Alpha::ONE, 1, 1},
        {"flash and zoom", [&](CommonRenderer& c) { c.to(&sm, 1, 2, 3.0, flash, 2.0, 3.0); }, false, 0, flash,
         Alpha::ONE, 2, 3},
        {"flash, alpha and zoom", [&](CommonRenderer& c) { c.to(&sm, 1, 2, 3.0, flash, alpha, 2.0, 3.0); },
         false, 0, flash, alpha, 2, 3},
        {"zoom", [&](CommonRenderer& c) { c.to(&sm, 1, 2, 3.0, 2.0, 3.0); }, false, 0, Flash::ZERO,
         Alpha::ONE, 2, 3},
        {"everything", [&](CommonRenderer& c) { c.to(&sm, 1, 2, 3.0, true, -1.0, flash, alpha, 2.0, 3.0); },
         true, -1, flash, alpha, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommonRenderer r("k");
        c.to(r);
        const RenderToInfo& t = *r.t->toInfo;
        EXPECT_EQ(t.sm, &sm);
        EXPECT_EQ(t.posX, 1);
        EXPECT_EQ(t.posY, 2);
        EXPECT_EQ(t.depth, 3);
        EXPECT_EQ(t.xrev, c.xrev);
        EXPECT_EQ(t.rot, c.rot);
        // Flash and alpha are compared as pointers. The two overloads without either value build
        // new neutral objects, while those taking a flash or zoom fall back on the shared
        // Flash::ZERO and Alpha::ONE.
        if (c.flash) {
            EXPECT_EQ(t.flash, c.flash);
        } else {
            EXPECT_NE(t.flash, Flash::ZERO) << "a new one";
            EXPECT_EQ(t.flash->power(), 0);
        }
        if (c.alpha) {
            EXPECT_EQ(t.alpha, c.alpha);
        } else {
            EXPECT_NE(t.alpha, Alpha::ONE) << "a new one";
            EXPECT_EQ(t.alpha->value(), 1);
        }
        EXPECT_EQ(t.zoomX, c.zoomX);
        EXPECT_EQ(t.zoomY, c.zoomY);
        EXPECT_EQ(t.matType, &FightMaterialType::DEFAULT);
    }
    // A ready-made request is kept by pointer, so a later change to it is also seen through the
    // renderer it was given to.
    auto own = RenderToInfo::of(&sm, 1, 2, 3, false, &FightMaterialType::INV_RED);
    EXPECT_EQ(CommonRenderer("k").to(own).t->toInfo, own) << "the given object itself";
}

TEST_F(RenderQueueTest, RequestsReplaceNullsCloneWithoutTheMessageAndMergeAnimatedValues) {
    // The three nulls stand for flash, alpha and material; the constructor swaps in neutral
    // values, so later steps can read them without a check.
    RenderToInfo t(&sm, 1, 2, 3, true, 0.5, nullptr, nullptr, 2, 3, nullptr);
    EXPECT_EQ(t.flash->power(), 0);
    EXPECT_EQ(t.alpha->value(), 1);
    EXPECT_EQ(t.matType, &FightMaterialType::DEFAULT);

    // The message is set just to show that a clone drops it, while the material set on the next
    // line is carried over.
    t.message = std::make_shared<int>(7);
    t.setMat(&FightMaterialType::INV_BLUE);
    auto c = t.clone();
    EXPECT_EQ(c->message, nullptr);
    EXPECT_EQ(c->matType, &FightMaterialType::INV_BLUE);
    EXPECT_TRUE(c->xrev);
    EXPECT_EQ(c->rot, 0.5);
    EXPECT_EQ(c->zoomY, 3);

    // Starting from rotation 0.5 and zoom 2 by 3, angles add and zooms multiply: 0.5 + 3.0 is 3.5,
    // which passes pi and wraps to 3.5 - 2 pi, about -2.78, and a zoom of 2 by 0.5 gives 4 by 1.5.
    // A colour or a null changes none of the checked fields.
    struct Case {
        const char* what;
        CalculatablePtr value;
        double rot, flash, alpha, zoomX, zoomY;
    } cases[] = {
        {"angle, past pi", Angle::getInstance(3.0), 3.5 - 2 * Angle::PI, 0, 1, 2, 3},
        {"flash", Flash::flash(0.4, 0, 0, 255), 0.5, 0.4, 1, 2, 3},
        {"alpha", Alpha::alpha(0.5), 0.5, 0, 0.5, 2, 3},
        {"zoom", Zoom::zoom(2.0, 0.5), 0.5, 0, 1, 4, 1.5},
        {"colour", Color::getInstance(10, 20, 30), 0.5, 0, 1, 2, 3},
        {"none", nullptr, 0.5, 0, 1, 2, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A clone for each case keeps the merges from piling up on the shared request.
        auto m = t.clone();
        m->merge(k.value);
        EXPECT_NEAR(m->rot, k.rot, 1e-12);
        EXPECT_DOUBLE_EQ(m->flash->power(), k.flash);
        EXPECT_DOUBLE_EQ(m->alpha->value(), k.alpha);
        EXPECT_DOUBLE_EQ(m->zoomX, k.zoomX);
        EXPECT_DOUBLE_EQ(m->zoomY, k.zoomY);
    }
}

TEST_F(RenderQueueTest, DepthAndPlaceGiveZAndLogicalPositionsMapOntoTheDrawingArea) {
    // The expected z is 400 - depth / 100 - place / 1000, so depth 100 at place 10 gives 400 - 1 -
    // 0.01 = 398.99. Ten places in the queue weigh as much as one unit of depth.
    struct Case {
        double depth;
        int place;
        float z;
    } cases[] = {{0, 0, 400.f}, {0, 10, 399.99f}, {100, 0, 399.f}, {100, 10, 398.99f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth + c.place);
        // The fillers must start at place 0, since a request's place is its index in the queue.
        sm.renderInfos.clear();
        for (int i = 0; i < c.place; ++i) drawAt("filler" + std::to_string(i), 0, 0);
        CommonRenderer("k").from(sheet, "two").to(&sm, 0, 0, c.depth).draw();
        sm.run();
        EXPECT_NEAR(rendererOf("k")->transform().z, c.z, 1e-3);
    }
    // Logical 900 by 500 is stretched onto 960 by 540 with the origin moved to the centre and y
    // turned upwards, so the logical corner 0, 0 lands on -480, 270.
    drawAt("centre", 450, 250);
    drawAt("corner", 0, 0);
    sm.run();
    EXPECT_EQ(Renders::WIDTH(), 960);
    EXPECT_EQ(Renders::HEIGHT(), 540);
    EXPECT_EQ(rendererOf("centre")->transform().localPosition().xy(), platform::Vec2(0, 0));
    EXPECT_EQ(rendererOf("corner")->transform().localPosition().xy(), platform::Vec2(-480, 270));
}

TEST_F(RenderQueueTest, TheDrawingAreaIsTheLargestCentredSixteenByNineAndFixedAtTheFirstRead) {
    // The zoom is the area's height over the visible height: a 1080 by 1920 view fits 1080 * 9 /
    // 16 = 607.5 units of height, and 607.5 / 1920 is 0.31640625. A view wider than 16:9 is
    // limited by its height, so 3000 by 1080 still gives 1920 by 1080.
    struct Case {
        float w, h;
        float zoom;
        double width, height;
    } cases[] = {
        {1920, 1080, 1, 1920, 1080}, {1080, 1920, 0.31640625f, 1080, 607.5}, {3000, 1080, 1, 1920, 1080}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        // Without the reset, the size read in the previous case would stay in force and the new
        // rectangle would be ignored.
        Renders::reset();
        Renders::setVisibleRect({-c.w / 2, -c.h / 2}, {c.w / 2, c.h / 2});
        EXPECT_EQ(Renders::WIDTH(), c.width);
        EXPECT_EQ(Renders::HEIGHT(), c.height);
        EXPECT_FLOAT_EQ(Renders::ZOOM(), c.zoom);
        Renders::setVisibleRect({0, 0}, {10, 10});
        EXPECT_EQ(Renders::WIDTH(), c.width) << "fixed at the first read";
    }
}

TEST_F(RenderQueueTest, MirroringRotationAndTheTopFixTurnTheSprite) {
    // Half a radian is 28.65 degrees; the fraction is dropped and the sign turned, giving -28.
    // Mirroring the request turns the sign back, but mirroring the section doesn't. Both
    // mirrorings together cancel in drawnXrev, while the rotation still follows the request and
    // stays 28.
    struct Case {
        const char* what;
        const char* section;
        bool xrev;
        double rot;
        bool drawnXrev;
        double drawnRot;
    } cases[] = {
        {"plain", "two", false, 0.5, false, -28},
        {"mirrored request", "two", true, 0.5, true, 28},
        {"mirrored section", "mir", false, 0.5, true, -28},
        {"mirrored section, mirrored request", "mir", true, 0.5, false, 28},
        {"top fix to the right", "tilt", false, 0, false, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommonRenderer r(c.what);
        r.from(sheet, c.section).to(&sm, 450, 250, 0.0, c.xrev, c.rot);
        auto in = Renders::genGLinputs(*r.f, *r.t, r.srkey, 0);
        // This has to be an assertion that ends the test, because the result is dereferenced on
        // the next lines and is empty for a request that can't be seen.
        ASSERT_TRUE(in);
        EXPECT_EQ(in->xrev, c.drawnXrev);
        EXPECT_NEAR(in->rot, c.drawnRot, 1e-9);
        r.draw();
        sm.run();
        const platform::Transform& t = rendererOf(c.what)->transform();
        // Mirroring reaches the scene as a negative x scale, and the transform takes the rotation
        // with the opposite sign of the draw input.
        EXPECT_EQ(t.localScale.x, c.drawnXrev ? -1.f : 1.f);
        EXPECT_FLOAT_EQ(t.localRotation, static_cast<float>(-c.drawnRot));
    }
}

TEST_F(RenderQueueTest, ZeroZoomOrAlphaLeavesTheRendererUntouchedAndItIsPooledTwoPublishesLater) {
    // The first draw puts the renderer at the centre. The cases below ask for 0, 0 instead, so a
    // renderer that had obeyed one of them would have moved to the corner.
    drawAt("k", 450, 250);
    sm.run();
    const platform::Vec2 at = rendererOf("k")->transform().localPosition().xy();
    struct Case {
        const char* what;
        std::function<void()> draw;
    } cases[] = {
        {"zoom x 0", [&] { CommonRenderer("k").from(sheet, "two").to(&sm, 0, 0, 0.0, 0.0, 1.0).draw(); }},
        {"zoom y -1", [&] { CommonRenderer("k").from(sheet, "two").to(&sm, 0, 0, 0.0, 1.0, -1.0).draw(); }},
        {"alpha 0",
         [&] {
             CommonRenderer("k")
                 .from(sheet, "two")
                 .to(&sm, 0, 0, 0.0, Flash::ZERO, Alpha::alpha(0.0), 1, 1)
                 .draw();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.draw();
        ASSERT_EQ(sm.renderInfos.size(), 1u);
        // The request is queued all the same; it is turned down when its draw inputs are computed.
        EXPECT_FALSE(Renders::genGLinputs(*sm.renderInfos[0].from, *sm.renderInfos[0].to, "k", 0));
        // Clearing the queue by hand avoids a publish, so the loop doesn't count towards the two
        // that switch the renderer off.
        sm.renderInfos.clear();
    }
    // An undrawable request doesn't keep its key alive: the first such publish leaves the renderer
    // on, and the second disables and pools it.
    cases[0].draw();
    sm.run();
    EXPECT_EQ(rendererOf("k")->transform().localPosition().xy(), at);
    EXPECT_FALSE(boundOf("k")->disable);
    cases[2].draw();
    sm.run();
    EXPECT_TRUE(boundOf("k")->disable) << "two publishes of zero-zoom requests only";
    EXPECT_EQ(Renders::state().deadSprites.size(), 1u);
}

TEST_F(RenderQueueTest, RenderersAreSwitchedOffPooledHandedToNewKeysAndSwitchedBackOn) {
    // Three keys are drawn so that the order of the map can be checked once "a" has been replaced.
    drawAt("a", 100, 100);
    drawAt("b", 200, 100);
    drawAt("c", 300, 100);
    sm.run();
    auto a = boundOf("a");
    platform::SpriteRenderer* ra = rendererOf("a");
    // "a" is left out from here on. One publish without it changes nothing yet, which spares a
    // sprite that misses a single frame.
    drawAt("b", 200, 100);
    drawAt("c", 300, 100);
    sm.run();
    EXPECT_FALSE(a->disable);
    drawAt("b", 200, 100);
    drawAt("c", 300, 100);
    sm.run();
    EXPECT_TRUE(a->disable) << "switched off at the end of the second publish without a draw";
    EXPECT_FALSE(ra->gameObject().activeSelf());
    ASSERT_EQ(Renders::state().deadSprites.size(), 1u);
    EXPECT_EQ(Renders::state().sprites.get("a"), a) << "it keeps its key until handed on";

    // The new key is drawn while the pool holds the renderer of "a", so it takes that one over and
    // the old key leaves the map.
    drawAt("n", 400, 100);
    drawAt("b", 200, 100);
    drawAt("c", 300, 100);
    sm.run();
    EXPECT_FALSE(Renders::state().sprites.containsKey("a"));
    EXPECT_EQ(boundOf("n"), a) << "the pooled renderer";
    EXPECT_EQ(rendererOf("n"), ra);
    EXPECT_TRUE(ra->gameObject().activeSelf());
    EXPECT_TRUE(Renders::state().deadSprites.empty());
    EXPECT_EQ(Renders::state().sprites.keys(), (std::vector<std::string>{"n", "b", "c"}))
        << "the new key takes the old one's place";

    // b goes off, then comes back under its own key.
    for (int i = 0; i < 2; ++i) {
        drawAt("n", 400, 100);
        drawAt("c", 300, 100);
        sm.run();
    }
    ASSERT_TRUE(boundOf("b")->disable);
    // The pooled renderer still belongs to "b", so drawing that key switches it on again and must
    // also take it out of the pool; otherwise a new key could be handed a renderer in use.
    drawAt("b", 250, 100);
    sm.run();
    EXPECT_FALSE(boundOf("b")->disable);
    EXPECT_TRUE(rendererOf("b")->gameObject().activeSelf());
    EXPECT_TRUE(Renders::state().deadSprites.empty());
    EXPECT_EQ(scene.roots().size(), 4u) << "the anchor and three sprite objects, none made anew";

    // Two requests under one key share one renderer. Logical x 300 becomes 300 * 960 / 900 = 320,
    // less half the width of 960.
    drawAt("c", 100, 100);
    drawAt("c", 300, 200, "blue");
    sm.run();
    EXPECT_EQ(rendererOf("c")->sprite, sheet->img->sprites.get("blue")->sprite) << "the later request wins";
    EXPECT_EQ(rendererOf("c")->transform().localPosition().x, 320 - 480);
}

TEST_F(RenderQueueTest, ARendererWhoseObjectIsGoneIsDroppedNotReused) {
    drawAt("a", 100, 100);
    sm.run();
    platform::SpriteRenderer* first = rendererOf("a");
    // Two publishes with an empty queue are enough to pool the renderer.
    sm.run();
    sm.run();
    ASSERT_EQ(Renders::state().deadSprites.size(), 1u);
    scene.destroy(first->gameObject());
    // The scene has to step before the destroyed object is really gone.
    scene.step(0);
    // The pool's only entry is dead, so the publish discards it together with its key and makes a
    // new renderer for "b".
    drawAt("b", 100, 100);
    sm.run();
    EXPECT_FALSE(Renders::state().sprites.containsKey("a"));
    EXPECT_TRUE(Renders::state().deadSprites.empty());
    ASSERT_NE(rendererOf("b"), nullptr);
    EXPECT_TRUE(rendererOf("b")->gameObject().activeSelf());

    boundOf("b")->destroy();
    // The material is released at once, while the renderer itself can still be read until the next
    // step.
    EXPECT_EQ(rendererOf("b")->material(), nullptr);
    scene.step(0);
    EXPECT_FALSE(boundOf("b")->alive()) << "destroy removes the renderer and its object";
    EXPECT_EQ(scene.roots().size(), 1u);
    // Even a publish without requests clears out a key whose renderer no longer exists.
    sm.run();
    EXPECT_FALSE(Renders::state().sprites.containsKey("b"));
}

TEST_F(RenderQueueTest, WindowEffectRequestsAreDrawnAndGoWithThePublish) {
    // Passing true enters the request in the window effect list as well as the normal queue, so
    // the queue holds two requests and the second gets place 1.
    CommonRenderer("w").from(sheet, "two").to(&sm, 450, 250, 0.0).draw(true);
    drawAt("p", 100, 100);
    EXPECT_EQ(sm.windowEffectTargetInfos.size(), 1u);
    EXPECT_EQ(sm.renderInfos.size(), 2u);
    EXPECT_EQ(sm.renderInfos[1].addedAt, 1);
    sm.run();
    EXPECT_NE(rendererOf("w"), nullptr);
    EXPECT_TRUE(sm.renderInfos.empty());
    EXPECT_TRUE(sm.windowEffectTargetInfos.empty());
}

TEST_F(RenderQueueTest, TheFrameRisesOncePerTreeRunAfterTheFirstAndNeverThroughRunAlone) {
    // The first tree run leaves the frame at 0, so four runs end at 3.
    for (int n = 1; n <= 4; ++n) {
        sm.runAndRunChildren();
        EXPECT_EQ(sm.frame(), n - 1);
    }
    // A separate manager is used because the fixture's own has already counted frames.
    ScrManagerFP other(ScrManagerFP::SmArg{500, nullptr, 900});
    for (int n = 0; n < 3; ++n) other.run();
    EXPECT_EQ(other.frame(), 0);
}

TEST_F(RenderQueueTest, PowerOfTwoSizes) {
    OpenGLinput in;
    Scr s(100, 128);
    s.pathFromAsset = "graphic/p.png";
    in.calcForThreeJs(s);
    EXPECT_EQ(in.fixedW, 64);
    EXPECT_EQ(in.fixedH, 64);
    EXPECT_EQ(in.imgName, "graphic/p.png");
    const double inf = std::numeric_limits<double>::infinity();
    // The result is the largest power of two strictly below the value, so 128 gives 64 and 129
    // gives 128. It is never less than 1, which also covers zero, negatives and NaN, and it stops
    // at 1 << 30, the largest power of two an int can hold.
    struct Case {
        double fold;
        int want;
    } cases[] = {{100, 64}, {128, 64}, {129, 128},        {2, 1},         {1, 1},
                 {0, 1},    {-5, 1},   {std::nan(""), 1}, {inf, 1 << 30}, {1e300, 1 << 30}};
    for (const Case& c : cases) EXPECT_EQ(OpenGLinput::gget2FoldMin(c.fold), c.want) << c.fold;
}

// Supplies one distinct material for each type, so that a mix-up between types shows as a
// different pointer.
class FakeMaterials : public MaterialSource {
public:
    SpriteMaterials m;
    std::shared_ptr<platform::Material> grey =
        std::make_shared<platform::Material>("grey", platform::MaterialKind::Grey);
    FakeMaterials() {
        auto mk = [](const char* n) {
            return std::make_shared<platform::Material>(n, platform::MaterialKind::Inverted);
        };
        // The values are assigned by position, so this order has to follow the fields of
        // SpriteMaterials for each name to match its field.
        m = {std::make_shared<platform::Material>("def"),
             mk("red"),
             mk("blue"),
             mk("green"),
             mk("yellow"),
             mk("lightblue"),
             mk("lightgreen"),
             mk("purple"),
             mk("orange"),
             mk("black")};
    }
    // The struct is copied, but its members still point at the same materials, which the identity
    // checks below rely on.
    SpriteMaterials spriteMaterials() const override { return m; }
};

TEST_F(RenderQueueTest, MaterialsComeFromTheHolderAndEachRendererDrawsWithItsOwnCopy) {
    framework::QodSystem qod;
    // The type is fetched before any material exists. Reading through the same pointer after the
    // prepare call must find the material, so callers may hold on to a type from the start.
    const FightMaterialType* readEarly = FightMaterialType::valueOf("INV_RED");
    EXPECT_EQ(readEarly->material(), nullptr) << "null until prepared";
    drawAt("early", 100, 100);
    sm.run();
    EXPECT_EQ(rendererOf("early")->material(), nullptr) << "a renderer made before gets none";

    {
        platform::LogCapture log;
        // A missing source is reported with one line and leaves the types without materials; it
        // doesn't throw.
        Renders::prepare(qod, nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(FightMaterialType::DEFAULT.material(), nullptr);
    }
    FakeMaterials source;
    Renders::prepare(qod, &source);
    EXPECT_EQ(readEarly->material(), source.m.invRedMat);
    // The rows also fix the order of values(), as the loop compares them index by index.
    const std::vector<std::pair<const FightMaterialType*, MaterialPtr>> expected = {
        {&FightMaterialType::DEFAULT, source.m.defMaterial},
        {&FightMaterialType::INV_BLUE, source.m.invBlueMat},
        {&FightMaterialType::INV_LIGHTBLUE, source.m.invLightBlueMat},
        {&FightMaterialType::INV_LIGHTGREEN, source.m.invLightGreenMat},
        {&FightMaterialType::INV_GREEN, source.m.invGreenMat},
        {&FightMaterialType::INV_YELLOW, source.m.invYellowMat},
        {&FightMaterialType::INV_ORANGE, source.m.invOrangeMat},
        {&FightMaterialType::INV_RED, source.m.invRedMat},
        {&FightMaterialType::INV_PURPLE, source.m.invPurpleMat},
        {&FightMaterialType::INV_BLACK, source.m.invBlackMat},
    };
    ASSERT_EQ(FightMaterialType::values().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(FightMaterialType::values()[i], expected[i].first);
        EXPECT_EQ(expected[i].first->material(), expected[i].second) << expected[i].first->name();
    }
    EXPECT_EQ(FightMaterialType::DEFAULT.matSupplier(), nullptr);

    // A full red flash is written into the material's colour as 1, 0, 0 with the flash's power as
    // alpha, which is why an alpha of 0 below means no flash.
    CommonRenderer("f").from(sheet, "two").to(&sm, 100, 100, 0.0, Flash::flash(1.0, 255, 0, 0)).draw();
    drawAt("g", 200, 100);
    sm.run();
    platform::Material* f = rendererOf("f")->material();
    platform::Material* g = rendererOf("g")->material();
    ASSERT_TRUE(f && g);
    EXPECT_EQ(f->name, "def");
    EXPECT_EQ(f->color, platform::Color(1, 0, 0, 1));
    EXPECT_EQ(g->color.a, 0) << "one request's flash stays with its renderer";
    EXPECT_EQ(source.m.defMaterial->color.a, 0) << "the holder's material is untouched";
    // Three more publishes repeat an equal flash and ask for the drawn texture, yet share one
    // recolouring; changing the power to 0.5 brings the count to 2.
    for (int i = 0; i < 3; ++i) {
        CommonRenderer("f").from(sheet, "two").to(&sm, 100, 100, 0.0, Flash::flash(1.0, 255, 0, 0)).draw();
        sm.run();
        ASSERT_TRUE(rendererOf("f")->drawnTexture());
    }
    EXPECT_EQ(rendererOf("f")->recolourCount(), 1) << "the same flash every publish is recoloured once";
    CommonRenderer("f").from(sheet, "two").to(&sm, 100, 100, 0.0, Flash::flash(0.5, 255, 0, 0)).draw();
    sm.run();
    ASSERT_TRUE(rendererOf("f")->drawnTexture());
    EXPECT_EQ(rendererOf("f")->recolourCount(), 2);

    CommonRenderer("g")
        .from(sheet, "two")
        .to(RenderToInfo::of(&sm, 200, 100, 0, false, &FightMaterialType::INV_RED))
        .draw();
    sm.run();
    EXPECT_EQ(rendererOf("g")->material()->name, "red") << "a material change sets the copy again";
    EXPECT_EQ(boundOf("g")->fightMaterialType, &FightMaterialType::INV_RED);
}

TEST_F(RenderQueueTest, ScreenSizesAndAManagerWithoutAppDataOrScreen) {
    EXPECT_TRUE(sm.nowActiveScrs.empty());
    // Sizes are the logical 900 by 500 times 8, in the x and z components with y left at 0, and
    // the centre is half of that.
    EXPECT_EQ(sm.azieleMaximizeSize(), Dim3(7200, 0, 4000));
    EXPECT_EQ(sm.azieleMaximizeCenter(), Dim3(3600, 0, 2000));
    ScrManagerFP bare(ScrManagerFP::SmArg{0, nullptr, 900});
    EXPECT_EQ(bare.scr, nullptr);
    // Without a screen there is no size to scale, so the getters throw instead of returning 0.
    EXPECT_THROW(bare.azieleMaximizedWidth(), framework::InvalidOperationException);
    EXPECT_THROW(bare.azieleMaximizedHeight(), framework::InvalidOperationException);
}

}  // namespace
