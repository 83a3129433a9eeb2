// The page fade: covers, runs its action once fully covered, uncovers, and
// keeps the pointer from what is beneath for all of it.

#include <gtest/gtest.h>

#include <vector>

#include "UiHarness.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/ScreenFade.hpp"

using namespace platform;
using platform::uitest::UiHarness;

namespace {

constexpr double kFadeSeconds = 0.25;
// 0.25 s at 1/30 s a frame: the first frame at least 0.25 s after the start is the 8th.
constexpr int kFramesPerRamp = 8;

// A page with a "Next" button that starts a fade, and the fade overlay on top.
struct FadePage : UiHarness {
    ButtonParts next = UiBuilder::button(scene, nullptr, "Next", "Next", {0, 0}, {200, 80}, Color::black);
    ScreenFade& fade = [this]() -> ScreenFade& {
        GameObject& root = scene.createObject("Fade");
        root.addComponent<Canvas>().sortingOrder = 100;
        return root.addComponent<ScreenFade>();
    }();
    int clicks = 0, downs = 0, actions = 0;
    float coverageAtAction = -1;

    FadePage() {
        next.button.onClick.addListener([this] {
            ++clicks;
            fade.startFade(kFadeSeconds, [this] {
                ++actions;
                coverageAtAction = fade.coverage();
            });
        });
        next.button.onPointerDownEvent.addListener([this](const PointerEventData&) { ++downs; });
        scene.finishBuild();
    }
};

TEST(ScreenFade, CoversRunsTheActionOnceThenUncovers) {
    FadePage p;
    p.tap({0, 0});  // the release starts the fade
    ASSERT_EQ(p.clicks, 1);
    EXPECT_TRUE(p.fade.fading());

    std::vector<float> cover;
    for (int i = 0; i < 2 * kFramesPerRamp; ++i) {
        p.frame();
        cover.push_back(p.fade.coverage());
        if (i + 1 < kFramesPerRamp) {
            EXPECT_EQ(p.actions, 0) << "frame " << i + 1;
        }
    }
    EXPECT_EQ(p.actions, 1);
    EXPECT_FLOAT_EQ(p.coverageAtAction, 1);
    for (int i = 0; i + 1 < kFramesPerRamp; ++i) {
        EXPECT_GT(cover[i], i == 0 ? 0 : cover[i - 1]) << "covering, frame " << i + 1;
        EXPECT_LT(cover[i], 1);
    }
    EXPECT_NEAR(cover[0], (1.0 / 30) / kFadeSeconds, 1e-4);
    EXPECT_FLOAT_EQ(cover[kFramesPerRamp - 1], 1);
    for (int i = kFramesPerRamp; i + 1 < 2 * kFramesPerRamp; ++i) {
        EXPECT_LT(cover[i], cover[i - 1]) << "uncovering, frame " << i + 1;
        EXPECT_GT(cover[i], 0);
    }
    EXPECT_FLOAT_EQ(cover.back(), 0);
    EXPECT_FALSE(p.fade.fading());

    p.frames(30);
    EXPECT_EQ(p.actions, 1);
    EXPECT_FLOAT_EQ(p.fade.coverage(), 0);
}

TEST(ScreenFade, NothingBeneathCanBePressedUntilTheFadeIsOver) {
    FadePage p;
    p.tap({0, 0});
    ASSERT_EQ(p.clicks, 1);
    // Taps all through the fade, the first in the very next frame: each tap
    // takes two frames, so eight of them span both ramps.
    for (int i = 0; i < kFramesPerRamp; ++i) {
        p.down({0, 0});
        EXPECT_FALSE(p.next.button.pressed()) << "tap " << i + 1;
        p.up({0, 0});
    }
    EXPECT_EQ(p.downs, 1);
    EXPECT_EQ(p.clicks, 1);
    EXPECT_EQ(p.actions, 1);
    EXPECT_FALSE(p.fade.fading());

    p.tap({0, 0});
    EXPECT_EQ(p.clicks, 2) << "afterwards the button works again";
}

TEST(ScreenFade, APressHeldWhenTheFadeStartsDoesNotClick) {
    FadePage p;
    int otherClicks = 0;
    ButtonParts other =
        UiBuilder::button(p.scene, nullptr, "Other", "Other", {0, -150}, {200, 80}, Color::black);
    other.button.onClick.addListener([&] { ++otherClicks; });
    p.down({0, -150});
    p.fade.startFade(kFadeSeconds, nullptr);
    p.frames(3);
    p.up({0, -150});
    EXPECT_EQ(otherClicks, 0);
    p.frames(2 * kFramesPerRamp);
    EXPECT_FALSE(p.fade.fading());
    p.tap({0, -150});
    EXPECT_EQ(otherClicks, 1);
}

}  // namespace
