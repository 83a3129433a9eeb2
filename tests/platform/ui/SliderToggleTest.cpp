// Slider and toggle under the pointer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiHarness.hpp"

using namespace platform;
using platform::uitest::UiHarness;

namespace {

// A 200-wide slider centred at (0, 0): x -100 is its left end, 100 its right.
struct SliderPage : UiHarness {
    // The reference is bound from scene, which works because the UiHarness base is built before
    // the members here.
    Slider& slider = UiBuilder::slider(scene, nullptr, "Slider", {0, 0}, {200, 30});
    std::vector<float> changes;
    // The start value is set silently and before the listener is attached, so changes begins empty
    // and holds just what a test causes. The listener captures this, so a page has to stay where
    // it was built.
    SliderPage(float lo, float hi, bool whole, float start) {
        slider.minValue = lo;
        slider.maxValue = hi;
        slider.wholeNumbers = whole;
        slider.setValueWithoutNotify(start);
        slider.onValueChanged.addListener([this](float v) { changes.push_back(v); });
        scene.finishBuild();
    }
};

struct PressCase {
    const char* name;
    float lo, hi;
    bool whole;
    // Maps to a value as lo + (pressX + 100) / 200 * (hi - lo), then to the nearest whole number
    // if whole is set.
    float pressX;
    float value;
};

class SliderPress : public testing::TestWithParam<PressCase> {};

TEST_P(SliderPress, SetsTheValueFromThePointersX) {
    const PressCase& c = GetParam();
    // Starting at lo makes a press on the left end a press on the current value, which must not be
    // reported.
    SliderPage p(c.lo, c.hi, c.whole, c.lo);
    // The y of 5 is off the centre line but inside the 30-high slider, so it must not affect the
    // value.
    p.down({c.pressX, 5});
    EXPECT_NEAR(p.slider.value(), c.value, 1e-5);
    p.up({c.pressX, 5});
    EXPECT_NEAR(p.slider.value(), c.value, 1e-5);
    if (c.value == c.lo)
        EXPECT_TRUE(p.changes.empty()) << "no change, no call";
    else
        EXPECT_EQ(p.changes.size(), 1u);
}

// OtherRange: x 50 is 150/200 of the way, so -20 + 0.75 * 40 = 10. The whole-number cases sit
// either side of a rounding point: -48 gives 2.6 and so 3, -52 gives 2.4 and so 2.
INSTANTIATE_TEST_SUITE_P(Slider, SliderPress,
                         testing::Values(PressCase{"Middle", 0, 1, false, 0, 0.5f},
                                         PressCase{"Quarter", 0, 1, false, -50, 0.25f},
                                         PressCase{"RightEnd", 0, 1, false, 100, 1},
                                         PressCase{"LeftEndIsNoChange", 0, 1, false, -100, 0},
                                         PressCase{"OtherRange", -20, 20, false, 50, 10},
                                         PressCase{"WholeRoundsUp", 0, 10, true, -48, 3},
                                         PressCase{"WholeRoundsDown", 0, 10, true, -52, 2},
                                         PressCase{"WholeAtTheEnd", 0, 10, true, 99, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Slider, DraggingTracksThePointerClampedAtBothEnds) {
    SliderPage p(0, 1, false, 0);
    p.down({0, 0});
    p.move({50, 0});
    EXPECT_NEAR(p.slider.value(), 0.75f, 1e-5);
    p.move({300, 40});  // past the right end and off the slider
    EXPECT_FLOAT_EQ(p.slider.value(), 1);
    p.move({400, 0});  // further out: no change
    p.move({-300, 0});
    EXPECT_FLOAT_EQ(p.slider.value(), 0);
    p.up({-300, 0});
    // The press at 0 reports 0.5 and three of the moves report 0.75, 1 and 0. The move to 400 and
    // the release at -300 leave the value as it was and add nothing.
    ASSERT_EQ(p.changes.size(), 4u);
    EXPECT_FLOAT_EQ(p.changes[0], 0.5f);
    EXPECT_NEAR(p.changes[1], 0.75f, 1e-5);
    EXPECT_FLOAT_EQ(p.changes[2], 1);
    EXPECT_FLOAT_EQ(p.changes[3], 0);
}

TEST(Slider, WholeNumbersReportEachStepOnce) {
    SliderPage p(0, 4, true, 0);
    // The press lands on 0, the start value, so the first report is 1. Several moves in a row
    // round to the same number and must not repeat it.
    p.drag({-100, 0}, {100, 0}, 5);  // 40 moves over four steps
    EXPECT_EQ(p.changes, (std::vector<float>{1, 2, 3, 4}));
}

TEST(Slider, ANonInteractableSliderKeepsItsValue) {
    SliderPage p(0, 1, false, 0.2f);
    p.slider.interactable = false;
    p.drag({-100, 0}, {100, 0});
    EXPECT_FLOAT_EQ(p.slider.value(), 0.2f);
    EXPECT_TRUE(p.changes.empty());
}

TEST(Slider, SetValueClampsRoundsAndReportsChangesOnly) {
    SliderPage p(0, 10, true, 0);
    p.slider.setValue(3.4f);
    p.slider.setValue(2.6f);  // also 3
    p.slider.setValue(42);
    p.slider.setValue(-1);
    // 3.4 and 2.6 both round to 3 and give one report; 42 is clamped to 10 and -1 to 0.
    EXPECT_EQ(p.changes, (std::vector<float>{3, 10, 0}));
}

// ---------------------------------------------------------------- toggle

TEST(Toggle, AClickFlipsIt) {
    UiHarness ui;
    Toggle& t = UiBuilder::toggle(ui.scene, nullptr, "Toggle", {0, 0}, {40, 40});
    std::vector<bool> changes;
    t.onValueChanged.addListener([&](bool on) { changes.push_back(on); });
    ui.scene.finishBuild();

    ui.tap({0, 0});
    EXPECT_TRUE(t.isOn());
    // The press is on the toggle but the release is 200 units away, well past its half width of
    // 20, so it is no click.
    ui.gesture({{0, 0}, {200, 0}});  // released elsewhere
    EXPECT_TRUE(t.isOn());
    ui.tap({10, -10});
    EXPECT_FALSE(t.isOn());
    t.interactable = false;
    ui.tap({0, 0});
    EXPECT_FALSE(t.isOn());
    t.setIsOnWithoutNotify(true);
    // Just the two effective taps are listed: the tap while not interactable and the silent set
    // add nothing.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
