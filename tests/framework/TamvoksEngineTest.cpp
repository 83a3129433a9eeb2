// The engine family of the Tamvoks kit on real scene objects, frame by frame
// at the fixed 1/30 s delta: value tweens, deferred destroys, components over
// arrays and rows, touch-button binding, and widget values.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Exceptions.hpp"
#include "framework/ImageAvailable.hpp"
#include "framework/TamvoksEngine.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"

using namespace framework;
using namespace platform;

namespace {

// A touch button as the bind operations see it (the page shell's
// TouchableButton, whose own tests bind the real one): its own image and the
// related images, which follow the button into a copy.
struct TouchableButton : platform::Component {
    // Stays an empty handle until bindImage fills it, so a test can tell an unbound button from a
    // bound one.
    platform::Ref<platform::Image> image;
    std::vector<platform::Ref<platform::Image>> relatedImages;
    // Hands both reference members to the visitor. BoundImagesFollowTheButtonIntoACopy expects a
    // cloned button to point at the clone's own images, so a Ref member added to this type belongs
    // here too.
    void visitRefs(platform::RefVisitor& v) override {
        v(image);
        v(relatedImages);
    }
};

// Global because Noted::onDestroy has no way to reach the running fixture. It outlives each test,
// so SetUp has to empty it.
std::vector<std::string> journal;

// Notes its onDestroy.
struct Noted : Component {
    std::string tag;
    // Uses the tag as it stands at destruction. Entries are appended, so their sequence in the
    // journal is the order of destruction.
    void onDestroy() override { journal.push_back(tag + " destroyed"); }
};

// Calls fn in its update, and late in its late update, of its `at`-th frame.
struct Caller : Component {
    // Counted from 1, because update increments before it compares. With the default 0, fn is
    // never called.
    int at = 0;
    int updates = 0;
    std::function<void()> fn;
    std::function<void()> late;
    void update() override {
        // The increment must happen on every frame, even when fn is empty. The test of fn comes
        // before the call since calling an empty std::function throws.
        if (++updates == at && fn) fn();
    }
    void lateUpdate() override {
        // Compares without counting, so it relies on update having run earlier in the same frame.
        // With at = 3, fn and late both run while updates is 3.
        if (updates == at && late) late();
    }
};

// A list item that shows one image.
struct Icon : Component, ImageAvailable {
    Ref<Image> shown;
    Image* image() const override { return shown.get(); }
};

class TamvoksEngineTest : public ::testing::Test {
protected:
    // Every test creates its objects after finishBuild, so they all join a scene whose build is
    // already finished.
    void SetUp() override {
        journal.clear();
        scene.finishBuild();
    }
    // Names are the prefix plus the index, so objects(3, "a") creates a0, a1 and a2 in that order.
    // A count of 0 gives an empty row, and the pointers refer to objects held by the fixture's
    // scene.
    std::vector<GameObject*> objects(int n, const std::string& prefix = "o") {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) out.push_back(&scene.createObject(prefix + std::to_string(i)));
        return out;
    }
    // Puts each image on a new object of its own, so two calls never share an image and pointer
    // comparison is enough to tell them apart.
    std::vector<Image*> images(int n) {
        std::vector<Image*> out;
        for (GameObject* g : objects(n, "img")) out.push_back(&g->addComponent<Image>());
        return out;
    }
    // Goes through AddComponents, the function under test elsewhere in this suite, so a failure
    // there also shows up in the button tests.
    std::vector<TouchableButton*> buttons(int n) {
        return Tamvoks::AddComponents<TouchableButton>(objects(n, "button"));
    }

    // Declaration order matters: scene takes the address of clock and driver takes the scene, so
    // each must be constructed after what it uses and destroyed before it.
    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
};

// ---------------------------------------------------------------- ValueTo

struct TweenCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    Ease ease;
    LoopType loop;
    // The time is in seconds. At 1/30 s a frame, 0.1 takes 3 frames and 0.2 takes 6.
    float from, to, time;
    // Its length also decides how long the test runs, and for a single run it must equal the
    // number of frames in time.
    std::vector<float> perFrame;  // the value handed over in each frame
};

class TamvoksEngineValueTo : public TamvoksEngineTest, public ::testing::WithParamInterface<TweenCase> {};

// The callback holds seen by reference, so no frame may run after this body returns, least of all
// for a back-and-forth tween that is still going.
TEST_P(TamvoksEngineValueTo, HandsTheValueAlongTheCurveFrameByFrame) {
    const TweenCase& c = GetParam();
    auto& g = scene.createObject("target");
    std::vector<float> seen;
    Tamvoks::ValueTo(
        g, c.from, c.to, c.time, [&](float v) { seen.push_back(v); }, c.ease, c.loop);
    EXPECT_TRUE(seen.empty()) << "returns before the first step";
    // The three extra frames separate the loop types: a finished single run adds nothing in them,
    // while a back-and-forth run adds one value in each.
    driver.run(static_cast<int>(c.perFrame.size()) + 3);
    // An assertion that stops the test, because the loop below indexes seen up to the length of
    // perFrame.
    ASSERT_GE(seen.size(), c.perFrame.size());
    for (size_t i = 0; i < c.perFrame.size(); ++i) EXPECT_NEAR(seen[i], c.perFrame[i], 1e-3) << "frame " << i;
    // LinearOnce runs 6 frames and leaves 3 values. LinearPingPong runs 10 frames and leaves 10.
    if (c.loop == LoopType::Once)
        EXPECT_EQ(seen.size(), c.perFrame.size()) << "a single run stops at its end";
    else
        EXPECT_EQ(seen.size(), c.perFrame.size() + 3) << "a back-and-forth run goes on";
}

// The expected values come from the curve at each frame's share of the time. EaseInQuad from 0 to
// 9 gives 9 x (1/3)^2 = 1, then 9 x (2/3)^2 = 4, then 9. The bounce falls from 0.84 to 0.77 in its
// third frame, so values need not rise steadily. The ping-pong row turns at 3 and at 0 without
// handing over either end twice.
INSTANTIATE_TEST_SUITE_P(
    TamvoksEngine, TamvoksEngineValueTo,
    ::testing::Values(
        TweenCase{"LinearOnce", Ease::Linear, LoopType::Once, 0, 30, 0.1f, {10, 20, 30}},
        TweenCase{"LinearDownward", Ease::Linear, LoopType::Once, 1, 0, 0.1f, {2 / 3.f, 1 / 3.f, 0}},
        TweenCase{"EaseInQuad", Ease::EaseInQuad, LoopType::Once, 0, 9, 0.1f, {1, 4, 9}},
        TweenCase{"EaseInOutExpo",
                  Ease::EaseInOutExpo,
                  LoopType::Once,
                  0,
                  1,
                  0.2f,
                  {0.0049216f, 0.0496063f, 0.5f, 0.9503937f, 0.9950784f, 1}},
        TweenCase{"EaseOutBounce",
                  Ease::EaseOutBounce,
                  LoopType::Once,
                  0,
                  1,
                  0.2f,
                  {0.2100694f, 0.8402778f, 0.765625f, 0.8611111f, 0.9392361f, 1}},
        TweenCase{"LinearPingPong", Ease::Linear, LoopType::PingPong, 0, 3, 0.1f, {1, 2, 3, 2, 1, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TamvoksEngineTest, ValueToEndsWithItsObject) {
    auto& g = scene.createObject("target");
    int calls = 0;
    // One leg lasts 30 frames and the loop type never finishes by itself, so within these 5 frames
    // only the destruction can stop the calls.
    Tamvoks::ValueTo(
        g, 0, 1, 1, [&](float) { ++calls; }, Ease::Linear, LoopType::PingPong);
    driver.run(2);
    // Called between frames, so the very next frame must already skip the tween.
    scene.destroy(g);
    driver.run(3);
    EXPECT_EQ(calls, 2) << "not updated once its object is to go";
}

// ---------------------------------------------------------------- destroy

TEST_F(TamvoksEngineTest, DestroyRemovesTheComponentThenItsObjectAtTheEndOfTheFrame) {
    auto& g = scene.createObject("dialog");
    auto& target = g.addComponent<Noted>();
    target.tag = "target";
    // This component is never passed to destroy. Its journal entry therefore shows that the whole
    // object went, not just the target.
    g.addComponent<Noted>().tag = "sibling";
    auto& caller = scene.createObject("caller").addComponent<Caller>();
    // Handles rather than raw pointers, because they are tested again after the destruction, when
    // a raw pointer would dangle.
    Ref<Noted> component = target;
    Ref<GameObject> object = g;
    // The first two frames pass without effect, which gives the test a checked state before the
    // destroying frame.
    caller.at = 3;
    caller.fn = [&] {
        Tamvoks::destroy(component);
        EXPECT_TRUE(component && object) << "still there right after the call";
    };
    caller.late = [&] { EXPECT_TRUE(component && object) << "still there late in the frame"; };
    driver.run(2);
    EXPECT_TRUE(component && object);
    driver.step();  // the caller's third frame
    EXPECT_FALSE(component);
    EXPECT_FALSE(object);
    // The sequence is part of the contract: the named component goes first, then the object with
    // what is left on it.
    EXPECT_EQ(journal, (std::vector<std::string>{"target destroyed", "sibling destroyed"}));
    EXPECT_THROW(Tamvoks::destroy(component), NullReferenceException) << "the handle is now empty";
}

// ---------------------------------------------------------------- components over arrays and rows

TEST_F(TamvoksEngineTest, AddAndGetComponentsKeepTheShapeOfTheirArgument) {
    // The empty middle row guards against an implementation that drops empty rows and so shifts
    // the ones after it.
    std::vector<std::vector<GameObject*>> rows{objects(3, "a"), {}, objects(1, "b")};
    auto added = Tamvoks::AddComponentsAsList<Noted>(rows);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0].size(), 3u);
    EXPECT_EQ(added[1].size(), 0u);
    EXPECT_EQ(added[2].size(), 1u);
    // Checks the pairing itself: matching sizes alone would not show that component i sits on
    // object i.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < rows[r].size(); ++i) EXPECT_EQ(&added[r][i]->gameObject(), rows[r][i]);

    // The vectors hold pointers, so equality means the very same components were found, and the
    // next line maps them back to the original objects.
    EXPECT_EQ(Tamvoks::GetComponents<Noted>(rows), added);
    EXPECT_EQ(Tamvoks::GetGameObjects(added), rows);

    auto flat = objects(2, "c");
    // Only the second object gets a component, so the lookup must keep a null in first place
    // instead of closing the gap.
    auto one = Tamvoks::AddComponents<Noted>(std::vector<GameObject*>{flat[1]});
    EXPECT_EQ(Tamvoks::GetComponents<Noted>(flat), (std::vector<Noted*>{nullptr, one[0]}))
        << "absent where the object has none";
}

TEST_F(TamvoksEngineTest, GetImagesReadsEachElementsImage) {
    auto imgs = images(3);
    auto icons = Tamvoks::AddComponents<Icon>(objects(3, "icon"));
    // Assigned in reverse, so icon 0 shows image 2 and icon 2 shows image 0. A result in creation
    // order would fail the comparison below.
    for (size_t i = 0; i < 3; ++i) icons[i]->shown = imgs[2 - i];
    std::vector<std::vector<Icon*>> rows{{icons[0], icons[1]}, {}, {icons[2]}};
    EXPECT_EQ(Tamvoks::GetImages(rows),
              (std::vector<std::vector<Image*>>{{imgs[2], imgs[1]}, {}, {imgs[0]}}));
}

TEST_F(TamvoksEngineTest, AbsentElementsAreNullReferenceErrors) {
    // The null comes second, so a valid first element must not hide it.
    std::vector<GameObject*> withNull{&scene.createObject("x"), nullptr};
    EXPECT_THROW(Tamvoks::AddComponents<Noted>(withNull), NullReferenceException);
    EXPECT_THROW(Tamvoks::GetComponents<Noted>(withNull), NullReferenceException);
    EXPECT_THROW(Tamvoks::getScales(withNull), NullReferenceException);
    EXPECT_THROW(Tamvoks::GetGameObjects(std::vector<std::vector<Noted*>>{{nullptr}}),
                 NullReferenceException);
    EXPECT_THROW(Tamvoks::getValues(std::vector<Slider*>{nullptr}), NullReferenceException);
    EXPECT_THROW(Tamvoks::toSprite(nullptr), NullReferenceException);
    auto imgs = images(1);
    // An image is available for the position, so the error can come only from the null button and
    // not from a short image list.
    EXPECT_THROW(Tamvoks::bindImage(std::vector<TouchableButton*>{nullptr}, imgs), NullReferenceException);
}

// ---------------------------------------------------------------- touch buttons

struct BindCase {
    const char* name;
    int buttons, images;
    // True exactly when there are fewer images than buttons.
    bool throws;
};

class TamvoksEngineBind : public TamvoksEngineTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(TamvoksEngineBind, BindsPositionByPositionUpToTheFirstMissingImage) {
    const BindCase& c = GetParam();
    auto bs = buttons(c.buttons);
    auto imgs = images(c.images);
    if (c.throws)
        EXPECT_THROW(Tamvoks::bindImage(bs, imgs), IndexOutOfRangeException);
    else
        Tamvoks::bindImage(bs, imgs);
    // Checked after a throw as well: with 3 buttons and 1 image, button 0 stays bound and buttons
    // 1 and 2 stay empty. Nothing is rolled back.
    for (int p = 0; p < c.buttons; ++p)
        EXPECT_EQ(bs[p]->image.get(), p < c.images ? imgs[p] : nullptr) << "button " << p;

    // The same row by row, a second row bound from the second row of images.
    auto rowsOfButtons = std::vector<std::vector<TouchableButton*>>{buttons(1), buttons(c.buttons)};
    // The first row always has one button and one image, so it binds in every case and an error
    // can arise only in the second row.
    auto rowsOfImages = std::vector<std::vector<Image*>>{images(1), images(c.images)};
    if (c.throws)
        EXPECT_THROW(Tamvoks::bindImage(rowsOfButtons, rowsOfImages), IndexOutOfRangeException);
    else
        Tamvoks::bindImage(rowsOfButtons, rowsOfImages);
    EXPECT_EQ(rowsOfButtons[0][0]->image.get(), rowsOfImages[0][0]);
    for (int p = 0; p < c.buttons; ++p)
        EXPECT_EQ(rowsOfButtons[1][p]->image.get(), p < c.images ? rowsOfImages[1][p] : nullptr);
}

INSTANTIATE_TEST_SUITE_P(TamvoksEngine, TamvoksEngineBind,
                         ::testing::Values(BindCase{"AsManyImages", 3, 3, false},
                                           BindCase{"ExtraImagesIgnored", 2, 4, false},
                                           BindCase{"TooFewImages", 3, 1, true},
                                           BindCase{"NoButtons", 0, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TamvoksEngineTest, BindImageRowsWithTooFewImageRowsFailsAfterTheRowsBefore) {
    // Two rows of buttons meet one row of images. The first row is bound completely before the
    // missing second row is noticed.
    std::vector<std::vector<TouchableButton*>> bs{buttons(2), buttons(2)};
    std::vector<std::vector<Image*>> imgs{images(2)};
    EXPECT_THROW(Tamvoks::bindImage(bs, imgs), IndexOutOfRangeException);
    EXPECT_EQ(bs[0][1]->image.get(), imgs[0][1]);
    EXPECT_FALSE(bs[1][0]->image);
}

TEST_F(TamvoksEngineTest, BindRelatedImageGivesEachButtonOneImagePerRow) {
    auto bs = buttons(3);
    std::vector<std::vector<Image*>> rows{images(3), images(3)};
    // The outer index is the image set and the inner one the button, so relatedImages[r] of button
    // p is rows[r][p]. Button 2 gets rows[0][2] and rows[1][2].
    Tamvoks::bindRelatedImage(bs, rows);
    for (size_t p = 0; p < 3; ++p) {
        ASSERT_EQ(bs[p]->relatedImages.size(), 2u);
        EXPECT_EQ(bs[p]->relatedImages[0].get(), rows[0][p]);
        EXPECT_EQ(bs[p]->relatedImages[1].get(), rows[1][p]);
    }
    EXPECT_FALSE(bs[0]->image) << "the own image is not touched";
}

TEST_F(TamvoksEngineTest, BindRelatedImageWithAShortRowLeavesTheFailingButtonPartlyFilled) {
    auto bs = buttons(2);
    // Work goes button by button, not row by row: button 0 already holds its image from the third
    // row when button 1 fails on the short second row. Button 1's list has its full length of 3 by
    // then, with slot 0 filled. Slot 2 stays empty although rows[2][1] exists.
    std::vector<std::vector<Image*>> rows{images(2), images(1), images(2)};
    EXPECT_THROW(Tamvoks::bindRelatedImage(bs, rows), IndexOutOfRangeException);
    ASSERT_EQ(bs[0]->relatedImages.size(), 3u);
    EXPECT_EQ(bs[0]->relatedImages[2].get(), rows[2][0]);
    ASSERT_EQ(bs[1]->relatedImages.size(), 3u);
    EXPECT_EQ(bs[1]->relatedImages[0].get(), rows[0][1]);
    EXPECT_FALSE(bs[1]->relatedImages[1]);
    EXPECT_FALSE(bs[1]->relatedImages[2]);
}

TEST_F(TamvoksEngineTest, BoundImagesFollowTheButtonIntoACopy) {
    auto& g = scene.createObject("button");
    // Both images are children of the button's object, so they are copied with it, and their names
    // let the copy's counterparts be found below.
    auto& own = scene.createObject("own", &g).addComponent<Image>();
    auto& related = scene.createObject("related", &g).addComponent<Image>();
    auto& b = g.addComponent<TouchableButton>();
    Tamvoks::bindImage(std::vector<TouchableButton*>{&b}, std::vector<Image*>{&own});
    Tamvoks::bindRelatedImage(std::vector<TouchableButton*>{&b},
                              std::vector<std::vector<Image*>>{{&related}});
    auto& copy = scene.instantiate(g);
    auto* cb = copy.getComponent<TouchableButton>();
    ASSERT_NE(cb, nullptr);
    // Compares with the child of the copy. A reference that still pointed at the source's image
    // would fail here.
    EXPECT_EQ(cb->image.get(), copy.findChild("own")->getComponent<Image>());
    ASSERT_EQ(cb->relatedImages.size(), 1u);
    EXPECT_EQ(cb->relatedImages[0].get(), copy.findChild("related")->getComponent<Image>());
}

// ---------------------------------------------------------------- widgets and values

TEST_F(TamvoksEngineTest, WidgetValuesInOrder) {
    auto sliders = Tamvoks::AddComponents<Slider>(objects(3, "slider"));
    sliders[0]->setValue(0.25f);
    sliders[1]->setValue(1);
    // The third slider is never set, so the final 0 is its starting value; unscaled objects and
    // untouched labels below likewise show 1 and 24.
    EXPECT_EQ(Tamvoks::getValues(sliders), (std::vector<float>{0.25f, 1, 0}));

    auto objs = objects(2, "scaled");
    objs[1]->transform().localScale = {2, 3, 4};
    EXPECT_EQ(Tamvoks::getScales(objs), (std::vector<Vec3>{{1, 1, 1}, {2, 3, 4}}));

    auto labels = Tamvoks::AddComponents<Label>(objects(2, "label"));
    labels[0]->fontSize = 18;
    EXPECT_EQ(Tamvoks::getFontSizes(labels), (std::vector<float>{18, 24}));
    // The handles are listed in reverse, so the result must follow the argument and not the order
    // of creation.
    std::vector<Ref<Label>> handles{labels[1], labels[0]};
    EXPECT_EQ(Tamvoks::getFontSizes(handles), (std::vector<float>{24, 18}));

    Tamvoks::bindTextAndColor(*labels[1], "こんにちは", Color(1, 0, 0));
    EXPECT_EQ(labels[1]->text(), "こんにちは");
    EXPECT_EQ(labels[1]->color, Color(1, 0, 0));
}

TEST_F(TamvoksEngineTest, ValueCopiesAndSprites) {
    EXPECT_EQ(Tamvoks::alphaNew(Color(1, 0, 0, 1), 0.5f), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(Tamvoks::xNew(Vec2(1, 2), 7), Vec2(7, 2));
    EXPECT_EQ(Tamvoks::yNew(Vec3(1, 2, 3), 7), Vec3(1, 7, 3));

    // Unequal sides make a swap of width and height visible in the sprite's rect.
    auto texture = std::make_shared<Texture>(256, 128);
    auto sprite = Tamvoks::toSprite(texture);
    // Compares shared pointers, so the sprite must refer to the given texture and not to a copy.
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->rect, Rect(0, 0, 256, 128));
    EXPECT_EQ(sprite->pivot, Vec2(0, 0));
    EXPECT_NE(Tamvoks::toSprite(texture), sprite) << "a new sprite each call";
}

TEST_F(TamvoksEngineTest, VisibleCornersAreTheLogicalScreensWhateverTheMargin) {
    // Both settings must give the same corners, which span 960 by 540 units centred on the origin.
    for (bool noMergin : {false, true}) {
        EXPECT_EQ(Tamvoks::GetWorldMin(noMergin), Vec2(-480, -270));
        EXPECT_EQ(Tamvoks::GetWorldMax(noMergin), Vec2(480, 270));
    }
}

}  // namespace
