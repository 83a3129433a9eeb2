// Bringing angles into -pi..pi, for sums just past either end and for values
// many turns away or not finite.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "framework/Radians.hpp"

using framework::Radians;

namespace {

constexpr double pi = std::numbers::pi;

TEST(Radians, FixRadStepsByWholeTurnsIntoMinusPiToPi) {
    struct Case {
        double angle, expected;
    };
    const std::vector<Case> cases = {
        {0.0, 0.0},
        {1.0, 1.0},
        {pi, pi},
        {-pi, -pi},
        {4.0, 4.0 - 2 * pi},
        {-4.0, -4.0 + 2 * pi},
        {10.0, (10.0 - 2 * pi) - 2 * pi},
        {-10.0, (-10.0 + 2 * pi) + 2 * pi},
    };
    for (const auto& c : cases) EXPECT_EQ(Radians::fixRad(c.angle), c.expected) << c.angle;
}

TEST(Radians, FarAnglesKeepTheirDirectionAndComeBackInRange) {
    for (double angle : {1000.0, -1000.0, 123456.789, 1e9, -1e12, 1e300, -1e300}) {
        const double r = Radians::fixRad(angle);
        EXPECT_GE(r, -pi) << angle;
        EXPECT_LE(r, pi) << angle;
        // Below 1e12 the double 2 pi still tracks the true turn closely enough.
        if (std::fabs(angle) < 1e10) {
            EXPECT_NEAR(std::sin(r), std::sin(angle), 1e-6) << angle;
            EXPECT_NEAR(std::cos(r), std::cos(angle), 1e-6) << angle;
        }
    }
}

TEST(Radians, AnAngleThatIsNotFiniteIsNaN) {
    EXPECT_TRUE(std::isnan(Radians::fixRad(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(Radians::fixRad(-std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(Radians::fixRad(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
