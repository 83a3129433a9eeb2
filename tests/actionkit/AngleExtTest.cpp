// Angles: the radian fix shared with the framework, whole degrees, the
// direction range, the Angle value's arithmetic and the short-way
// interpolation of angle pairs.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "actionkit/Alpha.hpp"
#include "actionkit/AngleExt.hpp"
#include "actionkit/Grads.hpp"
#include "framework/Exceptions.hpp"
#include "framework/Radians.hpp"

using actionkit::Angle;
using actionkit::AngleExt;
using actionkit::AngleType;
using actionkit::Grads;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The arithmetic returns the general Calculatable type; a result that is not an Angle would make
// the cast null, so use this on angle results only.
double radianOf(const actionkit::CalculatablePtr& c) {
    return std::dynamic_pointer_cast<const Angle>(c)->radian();
}

TEST(AngleExt, FixRadIsTheFrameworksRadianFix) {
    for (double angle : {0.0, pi, -pi, 4.0, -7.0, 1e9})
        EXPECT_EQ(AngleExt::fixRad(angle), framework::Radians::fixRad(angle)) << angle;
    // 4.0 lies above pi and loses one lap of 2 pi; -7.0 lies below -pi and gains one.
    EXPECT_NEAR(AngleExt::fixRad(4.0), 4.0 - 2 * pi, 1e-12);
    EXPECT_NEAR(AngleExt::fixRad(-7.0), -7.0 + 2 * pi, 1e-12);
    // Both ends of the range stay as they are, so pi and -pi remain two different values for the
    // same direction.
    EXPECT_EQ(AngleExt::fixRad(pi), pi);
    EXPECT_EQ(AngleExt::fixRad(-pi), -pi);
    EXPECT_TRUE(std::isnan(AngleExt::fixRad(std::numeric_limits<double>::infinity())));
}

TEST(AngleExt, WholeDegreesTruncateTowardZero) {
    // -0.5 radians is about -28.65 degrees; rounding down would give -29, truncating gives -28.
    EXPECT_EQ(AngleExt::deg(-0.5), -28);
    EXPECT_EQ(AngleExt::absDeg(*Angle::getInstance(-0.5)), 28);
    // An int argument to getInstance is taken as degrees, a double as radians, so 90 and 90.0 are
    // different angles.
    EXPECT_EQ(AngleExt::deg(*Angle::getInstance(90)), 90);
    // Converting NaN or an out-of-range double to int is undefined in C++, so deg has to settle
    // these itself: NaN gives 0, the rest the nearest 32-bit limit.
    EXPECT_EQ(AngleExt::deg(nan), 0);
    EXPECT_EQ(AngleExt::deg(1e300), 2147483647);
    EXPECT_EQ(AngleExt::deg(-inf), -2147483647 - 1);
}

TEST(AngleExt, FixForAziGivesADirectionInRange) {
    struct Case {
        // The range includes -180 but not 180, so 180 turns into -180. Several laps come off as
        // well: -3790 + 10 x 360 = -190, and one more lap gives 170.
        int deg;
        int want;
    } cases[] = {{180, -180}, {190, -170}, {-190, 170}, {0, 0}, {-3790, 170}, {-100000, 80}, {720, 0}};
    for (auto c : cases) {
        auto fixed = AngleExt::fixForAzi(*Angle::getInstance(c.deg));
        EXPECT_DOUBLE_EQ(fixed->radian(), c.want * pi / 180) << c.deg;
    }
    // An angle whose degrees saturate the 32-bit range still lands in range.
    int far = AngleExt::deg(*AngleExt::fixForAzi(*Angle::getInstance(1e300)));
    EXPECT_TRUE(far >= -180 && far < 180) << far;
}

TEST(Angle, Arithmetic) {
    auto a = Angle::getInstance(1.5);
    auto b = Angle::getInstance(0.5);
    EXPECT_EQ(radianOf(a->plus(b)), 2.0);
    EXPECT_EQ(radianOf(a->minus(0.5)), 1.0);
    EXPECT_EQ(radianOf(a->multiple(b)), 0.75);
    EXPECT_EQ(radianOf(a->divide(b)), 3.0);
    EXPECT_EQ(radianOf(a->merge(b)), 2.0);
    // The unit of an angle is one degree, although its value is held in radians.
    EXPECT_EQ(radianOf(a->provideOne()), pi / 180);
    EXPECT_EQ(radianOf(a->baseInstance()), 0.0);
    EXPECT_EQ(a->saturate().get(), a.get());
    EXPECT_EQ(Angle::immutableZero(), Angle::ZERO);
    // These compare pointers, not values: zero() hands out an object other than the shared ZERO,
    // though both are zero angles.
    EXPECT_NE(Angle::zero(), Angle::ZERO);
    EXPECT_NE(AngleExt::immutableZero(*a), Angle::ZERO);
    // A full circle in 4 frames is 2 pi / 4 for each frame.
    EXPECT_EQ(AngleExt::oneFrameRadianForCircleTimeOf(*a, 4), pi / 2);
    EXPECT_THROW((void)a->plus(actionkit::Alpha::one()), framework::ArgumentException);
    EXPECT_THROW((void)a->merge(nullptr), framework::ArgumentException);
}

struct MidCase {
    double a, b, n, m, want;
};

TEST(Grads, AngleMidTakesTheShortWay) {
    // The result is (a x m + b x n) / (n + m) once the larger angle has dropped whole laps: 10 and
    // 30 with 1 and 3 give (30 + 30) / 4 = 15. For 350 and 10, 350 becomes -10 and the middle is
    // 0, not 180.
    const MidCase degrees[] = {
        {350, 10, 1, 1, 0},
        {10, 30, 1, 3, 15},
        {10, 350, 1, 1, 0},
        // Exactly half a lap: the pair stops there.
        {0, 180, 1, 1, 90},
        {0, 540, 1, 1, 90},
        {540, 0, 1, 1, 90},
        // Many laps come off in one step.
        {0, 3.6e14 + 10, 1, 1, 5},
        // Only the larger one is lowered.
        {-3.6e14 - 10, 0, 1, 1, -3.6e14 - 5},
    };
    for (const auto& c : degrees)
        EXPECT_DOUBLE_EQ(Grads::angleMid(AngleType::DEGREE, c.a, c.b, c.n, c.m), c.want) << c.a << " " << c.b;

    const double d = pi / 180;
    const MidCase radians[] = {
        {350 * d, 10 * d, 1, 1, 0}, {10 * d, 30 * d, 1, 3, 15 * d}, {0, pi, 1, 1, pi / 2}};
    for (const auto& c : radians)
        EXPECT_NEAR(Grads::angleMid(AngleType::RADIAN, c.a, c.b, c.n, c.m), c.want, 1e-12)
            << c.a << " " << c.b;

    // An infinite or NaN end has no middle; the call must still return, with NaN, for each angle
    // type.
    for (const AngleType* type : AngleType::values())
        for (auto [a, b] : std::vector<std::pair<double, double>>{{0, inf}, {-inf, 0}, {nan, 10}, {10, nan}})
            EXPECT_TRUE(std::isnan(Grads::angleMid(*type, a, b, 1, 1)))
                << type->name() << " " << a << " " << b;
}

TEST(GradatableExt, TheShareMustLieBetweenZeroAndOne) {
    auto from = actionkit::Alpha::alpha(0.0);
    auto to = actionkit::Alpha::alpha(1.0);
    for (double n : {0.0, 0.25, 1.0}) {
        auto mid = actionkit::GradatableExt::midOf(*from, to, n);
        EXPECT_EQ(std::dynamic_pointer_cast<const actionkit::Alpha>(mid)->value(), n);
    }
    // NaN fails every ordered comparison, so a check written as n < 0 or n > 1 would let it
    // through; it has to be refused like the others.
    for (double n : {1.5, -0.1, nan}) {
        try {
            (void)actionkit::GradatableExt::midOf(*from, to, n);
            // Reached only when midOf returns, which for these shares is the failure.
            ADD_FAILURE() << n;
        } catch (const framework::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "n の値は 0 - 1 でないといけません。");
        }
    }
}

}  // namespace
