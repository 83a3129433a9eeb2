// Touch looks and the touch-button kinds: the colour and scale each look
// gives, the order in which each kind changes its flag and redraws, entering
// only while pressed, long taps and repeating presses, frame by frame at the
// fixed 1/30 s delta.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/TamvoksEngine.hpp"
#include "platform/ui/UiHarness.hpp"
#include "shell/ClickableButton.hpp"
#include "shell/ImageEffectType.hpp"
#include "shell/LongTappableButton.hpp"
#include "shell/SelectableButton.hpp"
#include "shell/SelectableButtonGroups.hpp"
#include "shell/TouchableButton.hpp"
#include "shell/UGuiLongPress.hpp"

using namespace platform;
using namespace shell;
using platform::uitest::UiHarness;

namespace {

// The eight channels of this colour and kRelatedBase all differ, so a redraw that swaps channels
// or captures the wrong image fails at least one comparison.
const Color kOwnBase{0.2f, 0.4f, 0.6f, 0.8f};
const Vec3 kOwnScale{2, 3, 1};
const Color kRelatedBase{0.9f, 0.1f, 0.3f, 0.5f};
const Vec3 kRelatedScale{0.5f, 0.5f, 1};
// The touched look before the image's alpha is multiplied in. The last 1 is a factor, so an image
// standing at alpha 0.4 ends at 0.4, not at 1.
const Color kYellow{1, 1, 0.5f, 1};

void expectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-6) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-6) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-6) << what;
}

// A 200x80 button face with one related image above it.
struct TouchScene : UiHarness {
    Image& own = UiBuilder::panel(scene, nullptr, "Face", {0, 0}, {200, 80}, kOwnBase);
    Image& related = UiBuilder::panel(scene, nullptr, "Badge", {0, 150}, {40, 40}, kRelatedBase);

    // The scales are set before a test adds its button and lets it capture the base state; set
    // later, they would count as changes by other code.
    TouchScene() {
        own.transform().localScale = kOwnScale;
        related.transform().localScale = kRelatedScale;
        related.raycastTarget = false;
    }
    template <class B>
    B& button(bool withRelated = true) {
        B& b = own.gameObject().addComponent<B>();
        b.image = &own;
        if (withRelated) b.relatedImages = {&related};
        return b;
    }
};

// ---------------------------------------------------------------- looks

struct LookCase {
    const char* name;
    const ImageEffectType* type;
    bool touched;
    Color own;      // alpha: factor of the alpha the image has when redrawn
    Color related;  // the same; a negative red: the captured colour
};

class TouchLook : public testing::TestWithParam<LookCase> {};

// Calls init and change directly instead of sending pointer events, so the handlers' own order of
// flag and redraw plays no part. init must come before the overwrites below, as it captures the
// base colours and scales that the expectations return to.
TEST_P(TouchLook, RedrawsEachEffectImageWithItsLookAtItsBaseScale) {
    const LookCase& c = GetParam();
    TouchScene s;
    auto& b = s.button<TouchableButton>();
    s.scene.finishBuild();
    b.init();
    b.setEffectType(c.type);
    // Changes by other code after the capture: the redraw overwrites scale and
    // colour, and multiplies in the alpha the image has at that moment.
    s.own.transform().localScale = {9, 9, 9};
    s.own.color = {0, 0, 0, 0.4f};
    // Just the alpha changes here. In the untouched SMALLER and BIGGER cases it must return to the
    // captured 0.5; in the others it stays at 0.25, the look's factor being 1.
    s.related.color.a = 0.25f;

    b.touched = c.touched;
    b.change();
    // A negative red selects the captured colour with its own alpha; any other look takes the
    // current alpha. FromDarkUntouched thus expects {0.5, 0.5, 0.5, 0.4} on the own image,
    // although 0.8 was captured.
    auto expected = [](Color look, Color base, float current) {
        return look.r < 0 ? base : Color{look.r, look.g, look.b, look.a * current};
    };
    expectColor(s.own.color, expected(c.own, kOwnBase, 0.4f), "own image");
    expectColor(s.related.color, expected(c.related, kRelatedBase, 0.25f), "related image");
    EXPECT_EQ(s.own.transform().localScale, kOwnScale) << "touchedScale is 1.0 for every look";
    EXPECT_EQ(s.related.transform().localScale, kRelatedScale);
}

// FROM_DARK touched is the one case whose two images get different colours: yellow on the own one,
// white on the related one. The name function makes each name part of a test name, so names must
// be unique and built from letters and digits.
INSTANTIATE_TEST_SUITE_P(
    TouchableButton, TouchLook,
    testing::Values(LookCase{"SmallerTouched", &ImageEffectType::SMALLER, true, kYellow, kYellow},
                    LookCase{"BiggerTouched", &ImageEffectType::BIGGER, true, kYellow, kYellow},
                    LookCase{"FromDarkTouched", &ImageEffectType::FROM_DARK, true, kYellow,
                             Color{1, 1, 1, 1}},
                    LookCase{"SmallerUntouchedRestoresTheCapturedColour", &ImageEffectType::SMALLER, false,
                             ImageEffectType::kNoColor, ImageEffectType::kNoColor},
                    LookCase{"BiggerUntouchedRestoresTheCapturedColour", &ImageEffectType::BIGGER, false,
                             ImageEffectType::kNoColor, ImageEffectType::kNoColor},
                    LookCase{"FromDarkUntouched", &ImageEffectType::FROM_DARK, false,
                             Color{0.5f, 0.5f, 0.5f, 1}, Color{0.5f, 0.5f, 0.5f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The utility kit binds images to touch buttons; bound images follow the
// button into a copy.
TEST(TouchableButton, TheKitsBindGivesItsImagesWhichFollowItIntoACopy) {
    static_assert(framework::Tamvoks::PointerToTouchButton<TouchableButton*>);
    UiHarness s;
    auto& g = s.scene.createObject("button");
    auto& own = s.scene.createObject("own", &g).addComponent<Image>();
    auto& related = s.scene.createObject("related", &g).addComponent<Image>();
    auto& b = g.addComponent<TouchableButton>();
    framework::Tamvoks::bindImage(std::vector<TouchableButton*>{&b}, std::vector<Image*>{&own});
    framework::Tamvoks::bindRelatedImage(std::vector<TouchableButton*>{&b},
                                         std::vector<std::vector<Image*>>{{&related}});
    EXPECT_EQ(b.image.get(), &own);
    auto& copy = s.scene.instantiate(g);
    auto* cb = copy.getComponent<TouchableButton>();
    ASSERT_NE(cb, nullptr);
    // The copy must refer to its own children; pointers copied as they stand would leave it
    // redrawing the images of the source button.
    EXPECT_EQ(cb->image.get(), copy.findChild("own")->getComponent<Image>());
    ASSERT_EQ(cb->relatedImages.size(), 1u);
    EXPECT_EQ(cb->relatedImages[0].get(), copy.findChild("related")->getComponent<Image>());
}

// With baseImageChange off and no related images the effect list stays empty, yet the button still
// counts as prepared. Down, Up, Down ends with the flag true, and the Up in between would have
// drawn the yellow look had there been an image to redraw.
TEST(TouchableButton, WithoutEffectImagesATouchChangesTheFlagOnly) {
    TouchScene s;
    auto& b = s.button<TouchableButton>(false);
    b.baseImageChange = false;
    s.scene.finishBuild();
    s.frame();
    EXPECT_TRUE(b.prepared);
    EXPECT_TRUE(b.allEffectImages.empty());
    b.onPointerDown({});
    b.onPointerUp({});
    b.onPointerDown({});
    EXPECT_TRUE(b.touched);
    expectColor(s.own.color, kOwnBase, "own image untouched by the look");
}

// Adds the component directly because button() would set the image. While unprepared, change()
// draws nothing even with the flag true. Preparation is tried again in a later frame, so setting
// the image is enough and no explicit init is needed.
TEST(TouchableButton, WithoutAnImageStaysInertUntilOneIsSet) {
    TouchScene s;
    auto& b = s.own.gameObject().addComponent<TouchableButton>();
    s.scene.finishBuild();
    s.frame();
    b.touched = true;
    b.change();
    EXPECT_FALSE(b.prepared);
    expectColor(s.own.color, kOwnBase, "nothing redrawn");

    b.image = &s.own;
    s.frame();
    EXPECT_TRUE(b.prepared);
    b.change();
    expectColor(s.own.color, Color{1, 1, 0.5f, kOwnBase.a}, "redrawn once captured");
    s.frames(2);
    // The frame that prepared the button counts as 1, since touched was already true, and the two
    // after it bring 3. The first frame of the test ran before the flag was set.
    EXPECT_EQ(b.pressedFrame, 3) << "frames in a row while touched";
    b.touched = false;
    s.frame();
    EXPECT_EQ(b.pressedFrame, 0);
}

// ---------------------------------------------------------------- handler order

enum class Kind { Touchable, Clickable, Selectable, SelectableClick };
enum class Ev { Down, Up, Click, Enter, Exit, EndDrag };
// After each event: the flag, and whether the images show the touched look.
struct After {
    Ev event;
    bool touched;
    bool touchedLook;
};
struct OrderCase {
    const char* name;
    Kind kind;
    std::vector<After> steps;
};

class HandlerOrder : public testing::TestWithParam<OrderCase> {};

// Calls the handlers through the base class, so one loop drives each kind by virtual dispatch.
// State carries over from step to step: a row holds only after the rows before it.
TEST_P(HandlerOrder, EachKindChangesItsFlagAndRedrawsInItsOwnOrder) {
    const OrderCase& c = GetParam();
    TouchScene s;
    TouchableButton* b = nullptr;
    switch (c.kind) {
        case Kind::Touchable:
            b = &s.button<TouchableButton>();
            break;
        case Kind::Clickable:
            b = &s.button<ClickableButton>();
            break;
        case Kind::Selectable:
            b = &s.button<SelectableButton>();
            break;
        case Kind::SelectableClick:
            b = &s.button<SelectableClickButton>();
            break;
    }
    s.scene.finishBuild();
    // The Enter steps need a held pointer. This spot is clear of the face, whose 200x80 at scale 2
    // by 3 reach 200 sideways and 120 upwards from the centre.
    s.down({400, 250});  // the pointer is held (on nothing), as when a finger enters
    // The cast gives null for a plain TouchableButton, which gets no group. A selectable button
    // gets a group of one, so no neighbour can take the selection during the steps.
    if (auto* sb = dynamic_cast<SelectableButton*>(b))
        SelectableButtonGroups::grouping(std::make_shared<SelectableButtonList>(std::vector{sb}));

    PointerEventData e;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        switch (c.steps[i].event) {
            case Ev::Down:
                b->onPointerDown(e);
                break;
            case Ev::Up:
                b->onPointerUp(e);
                break;
            case Ev::Click:
                b->onPointerClick(e);
                break;
            case Ev::Enter:
                b->onPointerEnter(e);
                break;
            case Ev::Exit:
                b->onPointerExit(e);
                break;
            case Ev::EndDrag:
                b->onEndDrag(e);
                break;
        }
        EXPECT_EQ(b->touched, c.steps[i].touched) << "flag after step " << i;
        expectColor(s.own.color, c.steps[i].touchedLook ? Color{1, 1, 0.5f, kOwnBase.a} : kOwnBase,
                    "look after step " + std::to_string(i));
    }
}

// In TouchableTap, Down redraws with the flag still false and then sets it, hence true, false; Up
// redraws yellow before clearing it, hence false, true. ClickableButton's Up and Exit leave flag
// and look in agreement. SelectableButton keeps its touch through Up, Click and Exit, and EndDrag
// clears the flag while the yellow look stays. For SelectableClickButton even EndDrag keeps the
// flag.
INSTANTIATE_TEST_SUITE_P(
    TouchButtons, HandlerOrder,
    testing::Values(
        // Redraws before changing the flag: the look lags one event behind.
        OrderCase{"TouchableTap",
                  Kind::Touchable,
                  {{Ev::Down, true, false},
                   {Ev::Up, false, true},
                   {Ev::Click, true, false},
                   {Ev::Exit, false, true}}},
        OrderCase{"TouchableEnterAndEndDrag",
                  Kind::Touchable,
                  {{Ev::Enter, true, false}, {Ev::Enter, true, false}, {Ev::EndDrag, false, true}}},
        OrderCase{"ClickableTap",
                  Kind::Clickable,
                  {{Ev::Down, true, false},
                   {Ev::Up, false, false},
                   {Ev::Click, true, true},
                   {Ev::Click, true, true},
                   {Ev::Enter, true, true},
                   {Ev::EndDrag, true, true},
                   {Ev::Exit, false, false}}},
        OrderCase{"SelectableTapThenDrag",
                  Kind::Selectable,
                  {{Ev::Down, true, true},
                   {Ev::Up, true, true},
                   {Ev::Click, true, true},
                   {Ev::Exit, true, true},
                   {Ev::EndDrag, false, true}}},
        OrderCase{"SelectableClick",
                  Kind::SelectableClick,
                  {{Ev::Click, true, true},
                   {Ev::Up, true, true},
                   {Ev::Exit, true, true},
                   {Ev::EndDrag, true, true},
                   {Ev::Enter, true, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SelectableButton, AMouseHoveringSelectsNothingWhileADragAcrossSelects) {
    UiHarness ui;
    std::vector<SelectableButton*> cells;
    // Cells 120 wide at a spacing of 150 span -210 to -90, -60 to 60 and 90 to 210, so a pointer
    // at one centre touches no other cell. Group indexes follow the order of this loop.
    for (float x : {-150.f, 0.f, 150.f}) {
        Image& face = UiBuilder::panel(ui.scene, nullptr, "Cell", {x, 0}, {120, 120}, kOwnBase);
        auto& b = face.gameObject().addComponent<SelectableButton>();
        b.image = &face;
        cells.push_back(&b);
    }
    ui.scene.finishBuild();
    auto group = std::make_shared<SelectableButtonList>(cells);
    SelectableButtonGroups::grouping(group);
    ui.frame();

    ui.move({-150, 0});
    ui.move({0, 0});
    EXPECT_EQ(group->focusedIndex(), -1) << "a pointer that is not down cannot touch";
    ui.down({-150, 0});
    EXPECT_EQ(group->focusedIndex(), 0);
    ui.move({0, 0});
    ui.move({150, 0});
    EXPECT_EQ(group->focusedIndex(), 2) << "a held pointer selects what it enters";
    ui.up({150, 0});
    EXPECT_EQ(group->focusedIndex(), 2)
        << "the drag began on the first cell, so its end clears that one only";
}

// ---------------------------------------------------------------- long taps

struct LongTapCase {
    const char* name;
    std::vector<double> heldFrames;  // the deltas of the frames after the press frame
    int longTaps;
};

class LongTap : public testing::TestWithParam<LongTapCase> {};

// Held time is the sum of the steps after the press, and the tap fires in the first frame that
// lands between 0.5 and 3 s. Steps of 0.2 and 2.0 land at 2.2 s and fire; a single step of 3.2 s
// jumps over the window and does not.
TEST_P(LongTap, FiresOnceInTheFrameThatPassesHalfASecondBeforeThree) {
    const LongTapCase& c = GetParam();
    UiHarness ui;
    auto& b = UiBuilder::panel(ui.scene, nullptr, "Hold", {0, 0}, {200, 80}, kOwnBase)
                  .gameObject()
                  .addComponent<LongTappableButton>();
    int taps = 0;
    b.onLongTap.addListener([&taps] { ++taps; });
    ui.scene.finishBuild();

    b.onPointerDown({});
    for (double d : c.heldFrames) ui.scene.step(d);
    EXPECT_EQ(taps, c.longTaps);
    b.onPointerUp({});
    // 200 frames are about 6.7 s, longer than the whole window, so a timer left running by the
    // release would show up as a further tap.
    ui.frames(200);
    EXPECT_EQ(taps, c.longTaps) << "nothing more after the release";
}

// 18 frames make 0.6 s and 13 make about 0.43 s, both clear of the half-second limit, so rounding
// in the sum cannot tip a case.
INSTANTIATE_TEST_SUITE_P(
    LongTappableButton, LongTap,
    testing::Values(LongTapCase{"HeldAFewFramesPastHalfASecond", std::vector<double>(18, 1.0 / 30), 1},
                    LongTapCase{"HeldTenSeconds", std::vector<double>(300, 1.0 / 30), 1},
                    LongTapCase{"ReleasedBeforeHalfASecond", std::vector<double>(13, 1.0 / 30), 0},
                    LongTapCase{"OneFrameJumpingPastThreeSeconds", {3.2}, 0},
                    LongTapCase{"OneFrameLandingInsideTheWindow", {0.2, 2.0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LongTappableButton, ReleasingOverTheButtonAfterALongTapStillClicks) {
    UiHarness ui;
    auto& b = UiBuilder::panel(ui.scene, nullptr, "Hold", {0, 0}, {200, 80}, kOwnBase)
                  .gameObject()
                  .addComponent<LongTappableButton>();
    int taps = 0, clicks = 0;
    b.onLongTap.addListener([&taps] { ++taps; });
    b.onClick.addListener([&clicks] { ++clicks; });
    ui.scene.finishBuild();

    ui.down({0, 0});
    // 20 frames are about 0.67 s, enough for the long tap. The click waits for the release, and
    // the long tap does not use it up.
    ui.frames(20);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(clicks, 0);
    ui.up({0, 0});
    EXPECT_EQ(clicks, 1);
    ui.tap({0, 0});
    EXPECT_EQ(taps, 1) << "a short tap is only a click";
    EXPECT_EQ(clicks, 2);
}

// ---------------------------------------------------------------- repeating press

struct PressScene : UiHarness {
    UGuiLongPress& press = UiBuilder::panel(scene, nullptr, "Repeat", {0, 0}, {200, 80}, kOwnBase)
                               .gameObject()
                               .addComponent<UGuiLongPress>();
    int fired = 0;
    // The listener holds this, so a PressScene must stay where it was built; a copy or move would
    // leave the callback counting into the old object.
    PressScene(bool firstPress) {
        press.callEventFirstPress = firstPress;
        press.onLongPress.addListener([this] { ++fired; });
        scene.finishBuild();
    }
};

TEST(UGuiLongPress, FiresAtThePressThenEveryFrameFromTwoTenthsOfASecond) {
    for (bool firstPress : {true, false}) {
        PressScene s(firstPress);
        const int atPress = firstPress ? 1 : 0;
        s.down({0, 0});
        EXPECT_EQ(s.fired, atPress) << "first press " << firstPress;
        s.frames(5);  // 1/6 s after the press
        EXPECT_EQ(s.fired, atPress) << "first press " << firstPress;
        s.frames(2);  // 7/30 s
        // The sixth frame lands on 0.2 s to within rounding and may or may not fire; the seventh
        // is past it. One or two repeats are therefore accepted, and exact counting starts from
        // the value read next.
        EXPECT_GE(s.fired, atPress + 1);
        int now = s.fired;
        s.frames(10);
        EXPECT_EQ(s.fired, now + 10) << "once per frame while held";
        s.up({0, 0});
        now = s.fired;
        s.frames(10);
        EXPECT_EQ(s.fired, now);
    }
}

// Switching the object off drops the press, so it does not depend on a release it never receives.
// With the first-press event off, fired can grow only through the repeat, and 20 frames, about
// 0.67 s, are well past its start at 0.2 s.
TEST(UGuiLongPress, APressHeldWhenItsObjectWentOffDoesNotRepeatOnceShownAgain) {
    PressScene s(false);
    s.down({0, 0});
    s.press.gameObject().setActive(false);
    s.up({0, 0});  // the release goes nowhere
    s.press.gameObject().setActive(true);
    s.frames(20);
    EXPECT_FALSE(s.press.pressed());
    EXPECT_EQ(s.fired, 0);
}

}  // namespace
