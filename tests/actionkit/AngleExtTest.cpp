// The toolkit's angle helper brings angles into -pi..pi as the framework's
// radian arithmetic does (tested there).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "actionkit/AngleExt.hpp"
#include "framework/Radians.hpp"

namespace {

TEST(AngleExt, FixRadIsTheFrameworksRadianFix) {
    constexpr double pi = std::numbers::pi;
    for (double angle : {0.0, pi, -pi, 4.0, -7.0, 1e9})
        EXPECT_EQ(actionkit::AngleExt::fixRad(angle), framework::Radians::fixRad(angle)) << angle;
    EXPECT_NEAR(actionkit::AngleExt::fixRad(4.0), 4.0 - 2 * pi, 1e-12);
    EXPECT_TRUE(std::isnan(actionkit::AngleExt::fixRad(std::numeric_limits<double>::infinity())));
}

}  // namespace
