// Easing curves against Penner's equations, and tweens run frame by frame at
// the fixed 1/30 s delta: ending, looping, stacking, pausing and destroying.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiHarness.hpp"
#include "platform/ui/Tween.hpp"

using namespace platform;
using platform::uitest::UiHarness;

namespace {

// ---------------------------------------------------------------- curves

// Penner's equations in their (t, b, c, d) form, with b = 0, c = 1, d = 1.
double pennerOutBounce(double t, double b, double c, double d) {
    // The curve is four parabolas with one steepness, 7.5625, which is 2.75 squared. That makes
    // the first arc reach exactly 1 at t = 1/2.75, where the second takes over.
    t /= d;
    if (t < (1 / 2.75)) return c * (7.5625 * t * t) + b;
    double u;
    if (t < (2 / 2.75)) {
        // u is the distance from the lowest point of this arc. At t = 0.5 it is about -0.04545,
        // and 7.5625 * u * u + 0.75 comes to 0.765625, the hand-worked value in the case table.
        u = t - 1.5 / 2.75;
        return c * (7.5625 * u * u + .75) + b;
    }
    if (t < (2.5 / 2.75)) {
        // This arc dips to 0.9375 and is 1 at both its ends, where u is 0.25/2.75 either way:
        // 0.0625 + 0.9375.
        u = t - 2.25 / 2.75;
        return c * (7.5625 * u * u + .9375) + b;
    }
    // At t = 1, u is 0.125/2.75, so the result is 0.015625 + 0.984375 = 1 and the curve ends on
    // its target.
    u = t - 2.625 / 2.75;
    return c * (7.5625 * u * u + .984375) + b;
}
// Reference values for ease(), computed in double so that rounding here stays far below the
// tolerances of the tests. t has to lie in 0..1, as the ends are not clamped here.
double penner(Ease e, double t) {
    const double b = 0, c = 1, d = 1;
    switch (e) {
        case Ease::Linear:
            return c * t / d + b;
        case Ease::EaseInQuad:
            t /= d;
            return c * t * t + b;
        case Ease::EaseOutQuad:
            t /= d;
            return -c * t * (t - 2) + b;
        case Ease::EaseInOutQuad:
            // t now runs from 0 to 2, with the first half below 1. At the midpoint t is exactly 1
            // and the second formula applies: after --t it gives -0.5 * (0 - 1) = 0.5, so the
            // halves meet.
            t /= d / 2;
            if (t < 1) return c / 2 * t * t + b;
            --t;
            return -c / 2 * (t * (t - 2) - 1) + b;
        case Ease::EaseInExpo:
            // Without the test for 0 the power would give 2^-10, about 0.00098, which is far
            // outside the 1e-5 tolerance.
            return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
        case Ease::EaseOutExpo:
            // The same gap at the other end: the formula alone would stop at 1 - 2^-10.
            return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b;
        case Ease::EaseInOutExpo:
            // Both ends need their own exact result, since either half's formula misses its end by
            // 2^-11.
            if (t == 0) return b;
            if (t == d) return b + c;
            t /= d / 2;
            if (t < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
            --t;
            return c / 2 * (-std::pow(2, -10 * t) + 2) + b;
        case Ease::EaseInBounce:
            // The out curve turned round in both time and value: at 0.5 it is 1 - 0.765625 =
            // 0.234375.
            return c - pennerOutBounce(d - t, 0, c, d) + b;
        case Ease::EaseOutBounce:
            return pennerOutBounce(t, b, c, d);
    }
    // Reached for an Ease with no case above. NAN fails every EXPECT_NEAR, so a new curve cannot
    // pass unless its equation is added here.
    return NAN;
}

struct CurveCase {
    const char* name;
    Ease ease;
    // A check that does not depend on penner(), so a mistake made in both that function and ease()
    // still shows up.
    float atHalf;  // worked out by hand
};

class EaseCurve : public testing::TestWithParam<CurveCase> {};

TEST_P(EaseCurve, MatchesPenner) {
    const CurveCase& c = GetParam();
    EXPECT_FLOAT_EQ(ease(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(ease(c.ease, 1), 1);
    EXPECT_NEAR(ease(c.ease, 0.5f), c.atHalf, 1e-6);
    // The points fall in all four arcs of the bounce: 0.1 to 0.3 in the first, 0.5 and 0.6 in the
    // second, 0.75 and 0.8 in the third, 0.95 and 1 in the last.
    for (double t : {0.0, 0.1, 0.25, 0.3, 0.5, 0.6, 0.75, 0.8, 0.95, 1.0})
        EXPECT_NEAR(ease(c.ease, static_cast<float>(t)), penner(c.ease, t), 1e-5) << "t = " << t;
    // Outside 0..1 the curve holds its ends.
    EXPECT_FLOAT_EQ(ease(c.ease, -0.5f), 0);
    EXPECT_FLOAT_EQ(ease(c.ease, 1.5f), 1);
}

// The exponential values come from 2^(10 * (0.5 - 1)) = 2^-5 = 1/32, and 1 - 1/32 = 31/32 for the
// out curve.
INSTANTIATE_TEST_SUITE_P(Tween, EaseCurve,
                         testing::Values(CurveCase{"Linear", Ease::Linear, 0.5f},
                                         CurveCase{"EaseInQuad", Ease::EaseInQuad, 0.25f},
                                         CurveCase{"EaseOutQuad", Ease::EaseOutQuad, 0.75f},
                                         CurveCase{"EaseInOutQuad", Ease::EaseInOutQuad, 0.5f},
                                         CurveCase{"EaseInExpo", Ease::EaseInExpo, 1 / 32.f},
                                         CurveCase{"EaseOutExpo", Ease::EaseOutExpo, 31 / 32.f},
                                         CurveCase{"EaseInOutExpo", Ease::EaseInOutExpo, 0.5f},
                                         CurveCase{"EaseInBounce", Ease::EaseInBounce, 0.234375f},
                                         CurveCase{"EaseOutBounce", Ease::EaseOutBounce, 0.765625f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- running tweens

// 0.5 s is 15 frames of 1/30 s.
constexpr double kHalfSecond = 0.5;
// Has to change together with kHalfSecond or the harness's frame length, as the tests count frames
// instead of reading the clock.
constexpr int kFramesPerHalfSecond = 15;

struct TweenPage : UiHarness {
    // The node starts at (10, 20), which is why the position checks are written as 10 or 20 plus
    // the distance moved.
    GameObject& target = UiBuilder::node(scene, nullptr, "Target", {10, 20}, {50, 50});
    std::vector<float> values;
    int completions = 0;
    TweenPage() { scene.finishBuild(); }
    // Starts a half-second tween on target that logs its value at each update and counts its
    // completions. Both callbacks capture this, so the page must not move while the tween runs.
    Tween& value(float from, float to, Ease e, LoopType loop) {
        return tweens::valueTo(
            target, from, to, kHalfSecond, [this](float v) { values.push_back(v); }, e, loop,
            [this] { ++completions; });
    }
    Vec3 position() const { return target.transform().localPosition(); }
    // A tween is a component of the object it animates, so counting components shows whether it is
    // still there.
    size_t tweenCount() const { return target.getComponents<Tween>().size(); }
};

TEST(Tween, OnceEndsOnTheEndValueInItsTimeAndGoes) {
    TweenPage p;
    p.value(2, 12, Ease::Linear, LoopType::Once);
    // One frame short of the end: the tween must still be present and not yet complete.
    p.frames(kFramesPerHalfSecond - 1);
    EXPECT_EQ(p.completions, 0);
    EXPECT_EQ(p.tweenCount(), 1u);
    p.frame();
    EXPECT_EQ(p.completions, 1);
    EXPECT_EQ(p.tweenCount(), 0u) << "the finished tween is gone after its last frame";
    ASSERT_EQ(p.values.size(), static_cast<size_t>(kFramesPerHalfSecond));
    // The first logged value belongs to the end of frame 1, 2 + 10/15, and not to the start value
    // 2. Frame 15 gives 12.
    for (int i = 0; i < kFramesPerHalfSecond; ++i)
        EXPECT_NEAR(p.values[i], 2 + 10.f * (i + 1) / kFramesPerHalfSecond, 1e-4) << "frame " << i + 1;
    EXPECT_FLOAT_EQ(p.values.back(), 12);

    // Further frames must neither log another value nor complete a second time.
    p.frames(10);
    EXPECT_EQ(p.values.size(), static_cast<size_t>(kFramesPerHalfSecond));
    EXPECT_EQ(p.completions, 1);
}

TEST(Tween, EasedOnceFollowsItsCurveFrameByFrame) {
    for (Ease e : {Ease::EaseInQuad, Ease::EaseOutBounce, Ease::EaseInOutExpo}) {
        TweenPage p;
        p.value(0, 100, e, LoopType::Once);
        p.frames(kFramesPerHalfSecond);
        ASSERT_EQ(p.values.size(), static_cast<size_t>(kFramesPerHalfSecond));
        // The tolerance is the 1e-5 of the curve test scaled by the range of 100.
        for (int i = 0; i < kFramesPerHalfSecond; ++i)
            EXPECT_NEAR(p.values[i], 100 * penner(e, (i + 1.0) / kFramesPerHalfSecond), 1e-3);
        EXPECT_EQ(p.completions, 1);
    }
}

TEST(Tween, LoopRestartsFromTheStartValue) {
    TweenPage p;
    p.value(0, 1, Ease::Linear, LoopType::Loop);
    // 48 frames: three full cycles and three frames of a fourth, so the last frame looked at below
    // is the last one run.
    p.frames(3 * kFramesPerHalfSecond + 3);
    // Three frames into each cycle the value is back at 3/15.
    for (int frame :
         {3, 3 + kFramesPerHalfSecond, 3 + 2 * kFramesPerHalfSecond, 3 + 3 * kFramesPerHalfSecond})
        EXPECT_NEAR(p.values[frame - 1], 0.2f, 1e-4) << "frame " << frame;
    // Frame 25 is ten frames into the second cycle. A tween running back at that point would show
    // 5/15 instead.
    EXPECT_NEAR(p.values[kFramesPerHalfSecond + 10 - 1], 10.f / 15, 1e-4);
    EXPECT_EQ(p.completions, 0);
    EXPECT_EQ(p.tweenCount(), 1u);
}

TEST(Tween, PingPongGoesForthAndBack) {
    TweenPage p;
    p.value(0, 30, Ease::Linear, LoopType::PingPong);
    p.frames(4 * kFramesPerHalfSecond);
    struct At {
        int frame;
        float value;
    };
    // The value moves 2 per frame and turns every 15 frames. Frame 20 is 5 frames into the way
    // back, so 30 - 10 = 20; frame 35 is 5 frames into the second way forth, so 10 again.
    for (At a : {At{5, 10}, At{10, 20}, At{20, 20}, At{25, 10}, At{35, 10}, At{50, 20}, At{55, 10}})
        EXPECT_NEAR(p.values[a.frame - 1], a.value, 1e-3) << "frame " << a.frame;
    EXPECT_EQ(p.completions, 0);
}

TEST(Tween, MoveByOnceEndsMovedByTheDelta) {
    TweenPage p;
    tweens::moveBy(p.target, {30, -60, 0}, kHalfSecond);
    p.frames(5);
    // Five of 15 frames is a third of the way: 30/3 in x and -60/3 in y, added to the start
    // position.
    EXPECT_NEAR(p.position().x, 10 + 10, 1e-3);
    EXPECT_NEAR(p.position().y, 20 - 20, 1e-3);
    // Ten frames finish the move and five more show that it stays put afterwards.
    p.frames(kFramesPerHalfSecond - 5 + 5);
    EXPECT_NEAR(p.position().x, 40, 1e-3);
    EXPECT_NEAR(p.position().y, -40, 1e-3);
    EXPECT_EQ(p.tweenCount(), 0u);
}

struct SecondMove {
    const char* name;
    Vec3 delta;
    double seconds;
    Ease ease;
    LoopType loop;
    // Whether the second call should hand back the tween that is already running.
    bool same;
};

class MoveByTwice : public testing::TestWithParam<SecondMove> {};

TEST_P(MoveByTwice, AnIdenticalMoveIsReturnedAndAnyOtherStacks) {
    const SecondMove& c = GetParam();
    TweenPage p;
    Tween& first = tweens::moveBy(p.target, {30, 0, 0}, kHalfSecond, Ease::Linear, LoopType::Loop);
    // The first move is under way before the second is asked for, so the match must not depend on
    // both being at their start.
    p.frames(2);
    Tween& second = tweens::moveBy(p.target, c.delta, c.seconds, c.ease, c.loop);
    // Compares addresses: the same object means no second tween was made.
    EXPECT_EQ(&first == &second, c.same);
    EXPECT_EQ(p.tweenCount(), c.same ? 1u : 2u);
}

// Apart from Identical, each case changes a single argument, so a failing name tells which one the
// comparison ignores.
INSTANTIATE_TEST_SUITE_P(
    Tween, MoveByTwice,
    testing::Values(
        SecondMove{"Identical", {30, 0, 0}, kHalfSecond, Ease::Linear, LoopType::Loop, true},
        SecondMove{"OtherDelta", {0, 30, 0}, kHalfSecond, Ease::Linear, LoopType::Loop, false},
        SecondMove{"OtherTime", {30, 0, 0}, 1.0, Ease::Linear, LoopType::Loop, false},
        SecondMove{"OtherCurve", {30, 0, 0}, kHalfSecond, Ease::EaseInQuad, LoopType::Loop, false},
        SecondMove{"OtherLoop", {30, 0, 0}, kHalfSecond, Ease::Linear, LoopType::PingPong, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tween, AnIdenticalLoopingMoveDoesNotStack) {
    TweenPage p;
    for (int i = 0; i < 3; ++i) {
        tweens::moveBy(p.target, {30, 0, 0}, kHalfSecond, Ease::Linear, LoopType::Loop);
        p.frame();
    }
    p.frames(2);  // five frames into the first cycle
    // One move covers 2 units a frame, so 10 after five frames. Had the calls stacked, the moves
    // would have run 5, 4 and 3 frames and added 24.
    EXPECT_NEAR(p.position().x, 10 + 10, 1e-3);
    // A whole cycle later x is the same again, so the loop goes back to its start position instead
    // of adding up from cycle to cycle.
    p.frames(kFramesPerHalfSecond);  // the same point of the next cycle
    EXPECT_NEAR(p.position().x, 10 + 10, 1e-3);
    EXPECT_NEAR(p.position().y, 20, 1e-3);
}

TEST(Tween, DifferentMovesStack) {
    TweenPage p;
    tweens::moveBy(p.target, {30, 0, 0}, kHalfSecond);
    tweens::moveBy(p.target, {0, 60, 0}, kHalfSecond);
    tweens::moveBy(p.target, {15, 0, 0}, 2 * kHalfSecond);
    p.frames(5);
    // The two x moves add up: 30 * 5/15 = 10 and 15 * 5/30 = 2.5. This holds only if a move adds
    // its own share instead of writing an absolute position.
    EXPECT_NEAR(p.position().x, 10 + 10 + 2.5f, 1e-3);
    EXPECT_NEAR(p.position().y, 20 + 20, 1e-3);
    // 35 frames in total, enough for the 30 of the longest move.
    p.frames(2 * kFramesPerHalfSecond);
    EXPECT_NEAR(p.position().x, 10 + 30 + 15, 1e-3);
    EXPECT_NEAR(p.position().y, 20 + 60, 1e-3);
    EXPECT_EQ(p.tweenCount(), 0u);
}

TEST(Tween, SwitchingTheObjectOffPausesIt) {
    TweenPage p;
    p.value(0, 15, Ease::Linear, LoopType::Once);
    tweens::moveBy(p.target, {0, 15, 0}, kHalfSecond);
    p.frames(5);
    p.target.setActive(false);
    // Longer than the whole tween, so time counted while the object is off would have finished it.
    p.frames(20);
    EXPECT_EQ(p.values.size(), 5u);
    EXPECT_NEAR(p.position().y, 20 + 5, 1e-3);
    p.target.setActive(true);
    p.frames(5);
    // Five frames before the pause and five after make 10 of 15, at 1 unit a frame. The tween
    // continues where it stopped.
    EXPECT_NEAR(p.values.back(), 10, 1e-3);
    EXPECT_NEAR(p.position().y, 20 + 10, 1e-3);
    EXPECT_EQ(p.completions, 0);
    p.frames(5);
    EXPECT_EQ(p.completions, 1);
    EXPECT_NEAR(p.position().y, 20 + 15, 1e-3);
}

TEST(Tween, DestroyingTheObjectEndsItWithoutCompleting) {
    TweenPage p;
    p.value(0, 1, Ease::Linear, LoopType::Once);
    p.frames(3);
    p.scene.destroy(p.target);
    // Enough frames for the tween to have finished had it survived.
    p.frames(kFramesPerHalfSecond);
    EXPECT_EQ(p.values.size(), 3u);
    EXPECT_EQ(p.completions, 0);
}

TEST(Tween, StopAllEndsEveryTweenOnTheObject) {
    TweenPage p;
    p.value(0, 1, Ease::Linear, LoopType::Loop);
    tweens::moveBy(p.target, {0, 15, 0}, kHalfSecond, Ease::Linear, LoopType::PingPong);
    p.frames(3);
    tweens::stopAll(p.target);
    // One frame passes before the snapshot is taken, so the checks below cover the frames after it
    // and make no claim about this one.
    p.frame();
    Vec3 at = p.position();
    size_t seen = p.values.size();
    p.frames(10);
    EXPECT_EQ(p.tweenCount(), 0u);
    EXPECT_EQ(p.values.size(), seen);
    // An exact comparison is right here, as nothing should write the position any more.
    EXPECT_EQ(p.position(), at);
}

}  // namespace
