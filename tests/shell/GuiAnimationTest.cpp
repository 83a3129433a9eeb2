// GUI animations on the tween engine, frame by frame at the fixed 1/30 s
// delta: each kind's range, curve and loop, one tween per element however
// often a page restarts it, and owners that are switched off.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Exceptions.hpp"
#include "platform/ui/Tween.hpp"
#include "platform/ui/UiHarness.hpp"
#include "shell/VelmoraGuiAnimation.hpp"

using namespace platform;
using namespace shell;
using platform::uitest::UiHarness;

namespace {

// Every timing in the kind tests is counted in legs of this length: 0.5 s at 1/30 s a frame is 15
// frames, so frame 15 ends the first pass and frame 30 completes one trip forth and back.
constexpr float kLeg = 0.5f;  // 15 frames
constexpr double kDelta = 1.0 / 30;
const Vec3 kBaseScale{0.5f, 0.5f, 0.5f};

// Forth and back: 0 → 1 → 0 each two legs.
double pingPong(double x) {
    // Meant for x of zero or more. For x = 1.5 the phase is past 1, so the result is 2 - 1.5 =
    // 0.5, on the way back.
    double phase = std::fmod(x, 2);
    return phase <= 1 ? phase : 2 - phase;
}
float eased(Ease e, double x) {
    // Expected curves come from ease() itself, so the tests check range, timing and loop rather
    // than the curve's own numbers.
    return ease(e, static_cast<float>(x));
}

// An owner page with an image pair, a label pair, a slider and an object.
struct AnimeScene : UiHarness {
    // Must stay ahead of the members below: they are initialised in declaration order and take
    // this page as their parent.
    GameObject& page = UiBuilder::node(scene, nullptr, "Page", {0, 0}, {960, 540});
    Component& owner = page.addComponent<Component>();
    Image& from = UiBuilder::panel(scene, &page, "Banner", {0, 100}, {300, 80}, {0.3f, 0.5f, 0.7f, 1});
    Image& to = UiBuilder::panel(scene, &page, "Banner2", {0, 100}, {300, 80}, {0.7f, 0.5f, 0.3f, 1});
    Label& text = UiBuilder::label(scene, &page, "Text", "Go", {0, -50}, {200, 40}, 30);
    Label& text2 = UiBuilder::label(scene, &page, "Text2", "Go", {0, -50}, {200, 40}, 30);
    Slider& slider = UiBuilder::slider(scene, &page, "Slider", {0, -150}, {300, 30});
    GameObject& cursor = UiBuilder::node(scene, &page, "Cursor", {0, 0}, {80, 80});

    AnimeScene() {
        // With a value of 30 out of 100, a fill that sweeps the whole range in one leg meets its
        // target after 0.3 of the leg, between frames 4 and 5.
        slider.maxValue = 100;
        slider.setValue(30);
        cursor.transform().localScale = kBaseScale;
        scene.finishBuild();
    }
    // Counts on the page alone, as tweens sit on the owner's object and not on the elements they
    // drive.
    size_t tweens() const { return page.getComponents<Tween>().size(); }
};

struct KindCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::function<std::unique_ptr<VelmoraGuiAnimation>(AnimeScene&)> make;
    std::function<float(AnimeScene&)> read;
    // The driven value after t seconds.
    std::function<float(double t)> expected;
    // Jumps back to the start at the end of each pass, where the frame that
    // ends a pass may show either end.
    bool restarts = false;
};

class GuiAnimationKind : public testing::TestWithParam<KindCase> {};

TEST_P(GuiAnimationKind, DrivesItsPropertyOverItsRangeAlongItsCurve) {
    const KindCase& c = GetParam();
    AnimeScene s;
    // The animation object is a temporary that dies at the end of this statement, so everything
    // checked below has to run without it.
    c.make(s)->animeStartCoroutine(kLeg);
    // Frame 0 is read before any frame has run, so starting must already put the first value in
    // place: a slider at 30 has to show 0. Fifty frames are three and a third legs, enough to see
    // a one-time animation hold its end and a looping one turn round twice.
    for (int k = 0; k <= 50; ++k) {
        // At frames 15, 30 and 45 the value jumps, for example from 105% to 95%, and rounding
        // decides which end shows. The frame is still run, to keep k in step with the clock.
        if (c.restarts && k > 0 && k % 15 == 0) {
            s.frame();
            continue;
        }
        EXPECT_NEAR(c.read(s), c.expected(k * kDelta), 2e-3) << "after " << k << " frames";
        s.frame();
    }
}

INSTANTIATE_TEST_SUITE_P(
    VelmoraGuiAnimation, GuiAnimationKind,
    testing::Values(
        KindCase{"FillSliderStopsAtItsTarget",
                 [](AnimeScene& s) { return std::make_unique<FillSlider>(s.owner, std::vector{&s.slider}); },
                 [](AnimeScene& s) { return s.slider.value(); },
                 [](double t) { return std::min(30.0, 100 * std::min(1.0, t / kLeg)); }},
        KindCase{"ImageFadeInOnceEaseInQuad",
                 [](AnimeScene& s) { return std::make_unique<ImageFadeIn>(s.owner, &s.from, 0.2f, 0.9f); },
                 [](AnimeScene& s) { return s.from.color.a; },
                 [](double t) { return 0.2f + 0.7f * eased(Ease::EaseInQuad, std::min(1.0, t / kLeg)); }},
        KindCase{"ImageFadeToggleFromSide",
                 [](AnimeScene& s) { return std::make_unique<ImageFadeToggle>(s.owner, &s.from, &s.to); },
                 [](AnimeScene& s) { return s.from.color.a; },
                 [](double t) { return 1 - eased(Ease::EaseInOutExpo, pingPong(t / kLeg)); }},
        KindCase{"ImageFadeToggleToSide",
                 [](AnimeScene& s) { return std::make_unique<ImageFadeToggle>(s.owner, &s.from, &s.to); },
                 [](AnimeScene& s) { return s.to.color.a; },
                 [](double t) { return eased(Ease::EaseInOutExpo, pingPong(t / kLeg)); }},
        KindCase{"ImageFadeToggleAlone",
                 [](AnimeScene& s) { return std::make_unique<ImageFadeToggle>(s.owner, &s.from); },
                 [](AnimeScene& s) { return s.from.color.a; },
                 [](double t) { return 1 - eased(Ease::EaseInOutExpo, pingPong(t / kLeg)); }},
        KindCase{
            "TextMeshFadeToggleToSide",
            [](AnimeScene& s) { return std::make_unique<TextMeshFadeToggle>(s.owner, &s.text, &s.text2); },
            [](AnimeScene& s) { return s.text2.color.a; },
            [](double t) { return eased(Ease::EaseInOutExpo, pingPong(t / kLeg)); }},
        KindCase{"PopupGoDefaultPulsesBackAndForth",
                 [](AnimeScene& s) { return std::make_unique<PopupGo>(s.owner, std::vector{&s.cursor}); },
                 [](AnimeScene& s) { return s.cursor.transform().localScale.y; },
                 [](double t) { return 0.5f * (95 + 10 * static_cast<float>(pingPong(t / kLeg))) / 100; }},
        KindCase{"PopupGoRestartingEaseOutQuad",
                 [](AnimeScene& s) {
                     auto a = std::make_unique<PopupGo>(s.owner, std::vector{&s.cursor});
                     a->setEaseType(Ease::EaseOutQuad).setLoopType(LoopType::Loop);
                     return a;
                 },
                 [](AnimeScene& s) { return s.cursor.transform().localScale.x; },
                 [](double t) {
                     // Unlike pingPong this drops back to 0 after each leg. At frame 20, t / kLeg
                     // is 1.333, the pass is 0.333, and the eased scale is about 100.6% of 0.5.
                     double pass = std::fmod(t / kLeg, 1);
                     return 0.5f * (95 + 10 * eased(Ease::EaseOutQuad, pass)) / 100;
                 },
                 true},
        KindCase{"PopupTextPulsesTheFontSize",
                 [](AnimeScene& s) { return std::make_unique<PopupText>(s.owner, std::vector{&s.text}); },
                 [](AnimeScene& s) { return s.text.fontSize; },
                 [](double t) { return 30 * (95 + 10 * static_cast<float>(pingPong(t / kLeg))) / 100; }},
        KindCase{"SpotPopupSettlesFromThreeTimes",
                 [](AnimeScene& s) { return std::make_unique<SpotPopup>(s.owner, std::vector{&s.cursor}); },
                 [](AnimeScene& s) { return s.cursor.transform().localScale.z; },
                 [](double t) {
                     // Runs from 1.5 down to 0.5. The min holds progress at 1, so the scale stays
                     // at its base after the single pass.
                     return 0.5f * (300 - 200 * eased(Ease::EaseOutBounce, std::min(1.0, t / kLeg))) / 100;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VelmoraGuiAnimation, RestartingOnEveryRedrawKeepsOneTweenPerElement) {
    AnimeScene s;
    // As the stage select redraws: scale reset, a new pulse started, the
    // animation object dropped at once.
    for (int redraw = 0; redraw < 10; ++redraw) {
        // The pulse is relative to the scale the cursor has, which the running pulse has already
        // changed. Without the reset the base would drift from one redraw to the next.
        s.cursor.transform().localScale = kBaseScale;
        PopupGo(s.owner, {&s.cursor})
            .setEaseType(Ease::EaseOutQuad)
            .setLoopType(LoopType::Loop)
            .animeStartCoroutine(1);
        // One leg of 5 s outlasts the whole test, so this toggle never ends by itself and stays in
        // the counts below.
        ImageFadeToggle(s.owner, &s.from, &s.to).animeStartCoroutine(5);
        s.frames(3);
    }
    // One for the cursor and one for the image pair. Ten redraws that piled up would leave twenty.
    EXPECT_EQ(s.tweens(), 2u);
    // The last redraw already ran 3 frames, and these make 10 of the 30 in its pass. The value
    // matches only if each restart begins again from zero.
    s.frames(7);  // 10 frames, a third of the last pulse's pass
    EXPECT_NEAR(s.cursor.transform().localScale.x, 0.5f * (95 + 10 * eased(Ease::EaseOutQuad, 1 / 3.0)) / 100,
                2e-3);

    // Other properties of the same elements are animations of their own.
    PopupText(s.owner, {&s.text}).animeStartCoroutine(1);
    // Same label as the line above, but alpha instead of font size, so neither replaces the other
    // and the count rises from 2 to 4.
    TextMeshFadeToggle(s.owner, &s.text).animeStartCoroutine(1);
    s.frame();
    EXPECT_EQ(s.tweens(), 4u);
    // A fade that takes one of the toggled images replaces the toggle.
    ImageFadeIn(s.owner, &s.to, 0, 1).animeStartCoroutine(1);
    s.frame();
    EXPECT_EQ(s.tweens(), 4u);
}

TEST(VelmoraGuiAnimation, AnOwnerSwitchedOffStartsNothingEvenOnceSwitchedOn) {
    AnimeScene s;
    s.page.setActive(false);
    PopupGo pulse(s.owner, {&s.cursor});
    pulse.animeStartCoroutine(kLeg);
    // Whether the owner is active matters at the moment of the start. The request is dropped, not
    // kept for later.
    s.page.setActive(true);
    s.frames(10);
    EXPECT_EQ(s.tweens(), 0u);
    // Exact equality also shows that the first value, 95% of the base, was never applied.
    EXPECT_EQ(s.cursor.transform().localScale, kBaseScale);
}

TEST(VelmoraGuiAnimation, AnElementDestroyedMidwayIsPassedOver) {
    AnimeScene s;
    SpotPopup(s.owner, {&s.cursor}).animeStartCoroutine(kLeg);
    ImageFadeToggle(s.owner, &s.from, &s.to).animeStartCoroutine(kLeg);
    s.frames(3);
    // The cursor is the popup's only target, while the other image is just half of the toggle,
    // whose remaining half must go on fading.
    s.scene.destroy(s.cursor);
    s.scene.destroy(s.to.gameObject());
    // Runs past frame 15, so the popup also reaches its end without its target. In all 33 frames
    // pass, which is 2.2 legs: the toggle is 0.2 into its third.
    s.frames(30);
    EXPECT_NEAR(s.from.color.a, 1 - eased(Ease::EaseInOutExpo, pingPong(33 * kDelta / kLeg)), 2e-3);
}

TEST(FillSlider, RefreshSetsTheNewTargetsThenFillsAgainFromZero) {
    AnimeScene s;
    Slider& second = UiBuilder::slider(s.scene, &s.page, "Second", {0, -200}, {300, 30});
    second.maxValue = 10;
    second.setValue(4);
    // The targets are taken from the sliders' values at construction, before any fill sets them to
    // zero.
    FillSlider fill(s.owner, {&s.slider, &second});
    EXPECT_EQ(fill.sliderValues, (std::vector<float>{30, 4}));

    // One value for two sliders is refused before anything changes, so the first slider still
    // shows 30.
    EXPECT_THROW(fill.refleshStartCoroutine({60}, kLeg), framework::IndexOutOfRangeException);
    EXPECT_EQ(s.slider.value(), 30);

    fill.refleshStartCoroutine({60, 2}, kLeg);
    EXPECT_EQ(fill.sliderValues, (std::vector<float>{60, 2}));
    EXPECT_EQ(s.slider.value(), 0);
    // Each slider moves at the pace of its own maximum: 100 / 5 = 20 and 10 / 5 = 2. The second is
    // then already at its new target and must stay there while the first goes on to 60, which it
    // meets at frame 9.
    s.frames(3);  // a fifth of the way: both at a fifth of their maximum
    EXPECT_NEAR(s.slider.value(), 20, 1e-3);
    EXPECT_NEAR(second.value(), 2, 1e-3);
    s.frames(30);
    EXPECT_NEAR(s.slider.value(), 60, 1e-3);
    EXPECT_NEAR(second.value(), 2, 1e-3);
    EXPECT_EQ(s.tweens(), 0u) << "a fill runs once";
}

}  // namespace
