// The keyframe curve: cubic Hermite segments, held at its end keys.

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/AnimationCurve.hpp"

namespace {

using platform::AnimationCurve;

TEST(AnimationCurveTest, HermiteSegmentsBetweenKeysAndTheEndKeysOutside) {
    // A key is given as time, value, incoming slope and outgoing slope. A segment uses the
    // outgoing slope of its left key and the incoming slope of its right key, each multiplied by
    // the segment's length.
    const AnimationCurve arch({{0.5f, 0.25f, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}});  // sorted on the way in
    const AnimationCurve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
    const AnimationCurve steep({{0, 0, 0, 2}, {2, 1, -1, 0}});
    struct Case {
        const AnimationCurve* curve;
        float t, value;
    };
    const std::vector<Case> cases = {
        {&arch, 0, 0},
        {&arch, 0.5f, 0.25f},
        {&arch, 1, 0},
        {&arch, 0.25f, 0.125f},
        {&arch, 0.75f, 0.125f},
        {&arch, 0.125f, 0.0390625f},
        {&arch, -3, 0},
        {&arch, 7, 0},
        {&line, 0.3f, 0.3f},
        {&line, 2, 1},
        {&line, -1, 0},
        // s = 0.5, dt = 2: h00 0.5, h10 0.125, h01 0.5, h11 -0.125.
        {&steep, 1, 0.125f * 2 * 2 + 0.5f + -0.125f * 2 * -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(c.curve->evaluate(c.t), c.value, 1e-6);
    }
    EXPECT_EQ(arch.evaluate(std::numeric_limits<float>::quiet_NaN()), 0) << "a NaN time holds the first key";
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0);
    // Between 0 and 0.5 the arch is steepest in the middle: 1.5 times the rise of 0.25, divided by
    // the length of 0.5, gives 0.75.
    const float slope = (arch.evaluate(0.2501f) - arch.evaluate(0.25f)) / 0.0001f;
    EXPECT_NEAR(slope, 0.75f, 1e-3);
}

TEST(AnimationCurveTest, AddedKeysKeepTheirOrder) {
    AnimationCurve c;
    // The keys are added out of time order, so addKey has to sort them in; evaluate then gives
    // exactly 5 at the middle key.
    c.addKey({1, 2});
    c.addKey({0, 1});
    c.addKey({0.5f, 5});
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[0].time, 0);
    EXPECT_EQ(c.keys()[1].time, 0.5f);
    EXPECT_EQ(c.evaluate(0.5f), 5);
}

}  // namespace
