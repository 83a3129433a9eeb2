// The vector operations: the component rules, the angle and rotation
// geometry, and the reach test of game objects.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "actionkit/CoordProvider.hpp"
#include "actionkit/Dim3Ext.hpp"

using actionkit::Angle;
using actionkit::CoordProviderExt;
using actionkit::Dim3;
using actionkit::Dim3Ext;

namespace {

// Checks the vector operations against worked values, then the distances and the reach test
// between positioned objects. The component rules sit in one table and are compared exactly, while
// results that pass through sine and cosine go to expectNear(). Several tests fix what comes back
// for a zero vector, parallel vectors or an empty list, since the results differ: some calls
// return their input, others NaN. Positions for the last tests come from At, a provider with a
// fixed coordinate.
constexpr double pi = std::numbers::pi;

// Compares by component with a small tolerance, because the double nearest to pi / 2 has a cosine
// slightly off 0 and exact equality would fail.
void expectNear(const Dim3& got, const Dim3& want, double eps = 1e-12) {
    EXPECT_NEAR(got.x(), want.x(), eps);
    EXPECT_NEAR(got.y(), want.y(), eps);
    EXPECT_NEAR(got.z(), want.z(), eps);
}

TEST(Dim3, ConstantsAndFactories) {
    // These are checked at compile time, which also requires the constructors and the comparison
    // to be constexpr. The form with two arguments sets x and z and leaves y at 0.
    static_assert(Dim3::ZERO == Dim3(0, 0, 0));
    static_assert(Dim3::DUMMY == Dim3(-9999, -9999, -9999));
    static_assert(Dim3(1, 2) == Dim3(1, 0, 2));
    static_assert(Dim3::Coo(1, 2, 3) == Dim3::Vec(1, 2, 3));
    constexpr Dim3 copy(Dim3::DUMMY);
    static_assert(copy == Dim3::DUMMY);
}

struct ComponentCase {
    const char* rule;
    Dim3 got;
    Dim3 want;
};

TEST(Dim3Ext, ComponentRules) {
    const Dim3 v{2, 4, 6};
    // Some rows worked out: (3, 0, 4) has length 5, so length 10 doubles it. closeToZeroNew takes
    // 5 by 2 to 3, and 0.5 by a step of 1 stops at 0 instead of crossing it. With crossed bounds
    // 10 and 3, z becomes the lower bound 10. The mirror at 5 sends x = 3 to 2 * 5 - 3 = 7. Parts
    // 1 and 3 put midOf a quarter of the way along.
    const ComponentCase cases[] = {
        {"div by 0 keeps the vector", Dim3Ext::div(v, 0), v},
        {"div", Dim3Ext::div(v, 2), {1, 2, 3}},
        {"setLength of zero stays zero", Dim3Ext::setLength(Dim3::ZERO, 5), Dim3::ZERO},
        {"setLength", Dim3Ext::setLength({3, 0, 4}, 10), {6, 0, 8}},
        {"closeToZeroNew", Dim3Ext::closeToZeroNew({5, -5, 0.5}, {2, 2, 1}), {3, -3, 0}},
        {"closeToZeroNew: a step of 0 or less keeps",
         Dim3Ext::closeToZeroNew({5, -5, 1}, {0, -2, -1}),
         {5, -5, 1}},
        {"areaCoerceInNew: lower bound wins",
         Dim3Ext::areaCoerceInNew({5, 5, 5}, {0, 0, 10}, {3, 3, 3}),
         {3, 3, 10}},
        {"azieleMinimize truncates", Dim3Ext::azieleMinimize({-7, 16, 7.9 * 8}), {0, 2, 7}},
        {"azieleMaximize", Dim3Ext::azieleMaximize({1.5, -1.5, 0}), {12, -12, 0}},
        {"xrev about a mirror", Dim3Ext::xrev({3, 1, 2}, 5), {7, 1, 2}},
        {"gget2D", Dim3Ext::gget2D({1, 10, 3}), {1, 0, 7}},
        {"midOf", Dim3Ext::midOf({0, 0, 0}, {4, 8, 12}, 1, 3), {1, 2, 3}},
        {"tto", Dim3Ext::tto({1, 1, 1}, {3, 2, 1}), {2, 1, 0}},
    };
    // In azieleMinimize the components are divided by 8 and cut toward zero: -7 gives 0, and 63.2
    // gives 7. azieleMaximize multiplies by 8 and keeps the sign.
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.rule;
    }
}

TEST(Dim3Ext, DrawSizeTruncatesTheDistanceBelowFifty) {
    // The size is 50 minus y with the fraction cut off, and 0 once y passes 50: y = 10 gives 40,
    // and -0.7 gives 50.7 and so 50. NaN needs a result of its own, since converting it to an int
    // is undefined in C++.
    for (auto [y, want] : std::vector<std::pair<double, int>>{{60, 0}, {10, 40}, {-0.7, 50}, {NAN, 0}})
        EXPECT_EQ(Dim3Ext::calcDrawSize({0, y, 0}), want) << y;
}

TEST(Dim3Ext, AverageOfNothingIsNotANumber) {
    Dim3 none = Dim3Ext::average({});
    // NaN is unequal to itself, so the components are tested with isnan instead of being compared.
    // A caller that may have an empty list has to check for it beforehand.
    EXPECT_TRUE(std::isnan(none.x()) && std::isnan(none.y()) && std::isnan(none.z()));
    std::vector<Dim3> two{{0, 2, 4}, {2, 4, 8}};
    EXPECT_EQ(Dim3Ext::average(two), Dim3(1, 3, 6));
}

TEST(Dim3Ext, SignedAngleAndItsPlanes) {
    const Dim3 up{0, -1, 0};
    // Up is negative y here, and the angle is signed: a quarter turn to positive x counts as
    // positive, one to negative x as negative.
    EXPECT_DOUBLE_EQ(Dim3Ext::angleWith(up, {1, 0, 0}), pi / 2);
    EXPECT_DOUBLE_EQ(Dim3Ext::angleWith(up, {-1, 0, 0}), -pi / 2);
    // Both off the x axis in the x-z plane: that plane's cross component signs it.
    EXPECT_DOUBLE_EQ(Dim3Ext::angleWith({1, 0, 0}, {0, 0, 1}), -pi / 2);
    EXPECT_DOUBLE_EQ(Dim3Ext::angleWith({1, 0, 0}, {0, 0, -1}), pi / 2);
    // Parallel vectors whose cosine rounds past 1 or -1 give 0 and pi, not NaN.
    const Dim3 slanted{0.1, 4 * 0.3, 0.7};
    // Makes sure the premise holds: the cosine of this pair really rounds above 1, where acos
    // alone would return NaN. Without that, the following checks would pass even if the cosine
    // were not limited.
    ASSERT_GT(Dim3Ext::angleCos(slanted, Dim3Ext::multiple(slanted, 3)), 1.0);
    EXPECT_EQ(Dim3Ext::interiorAngleWith(slanted, Dim3Ext::multiple(slanted, 3)), 0.0);
    EXPECT_EQ(Dim3Ext::interiorAngleWith(slanted, Dim3Ext::multiple(slanted, -3)), pi);
    EXPECT_EQ(Dim3Ext::angleWith(slanted, Dim3Ext::multiple(slanted, 3)), 0.0);
    // A zero vector has no direction, so the angle is NaN and not 0; callers have to expect that.
    EXPECT_TRUE(std::isnan(Dim3Ext::angleWith(up, Dim3::ZERO)));
    EXPECT_TRUE(std::isnan(Dim3Ext::angleCos(Dim3::ZERO, up)));
}

TEST(Dim3Ext, Rotations) {
    // The turn takes place in the x-z plane and y comes out as 0, whatever it was: the 5 is gone.
    expectNear(Dim3Ext::rot2D({1, 5, 0}, pi / 2, Dim3::ZERO), {0, 0, -1});
    // The offset from the centre (1, 0, 1) is (1, 0) in x and z; half a turn makes it (-1, 0),
    // which lands on (0, 0, 1).
    expectNear(Dim3Ext::rot2D({2, 5, 1}, pi, {1, 0, 1}), {0, 0, 1});
    auto quarter = Angle::getInstance(pi / 2);
    expectNear(Dim3Ext::calcRot({1, 0, 0}, {0, 0, 1}, *quarter), {0, 1, 0});
    // The part along the axis stays; the rest turns.
    expectNear(Dim3Ext::calcRot({1, 0, 5}, {0, 0, 2}, *quarter), {0, 1, 5});
    // A vector on the axis has no part that turns, a zero vector has nothing to turn, and a zero
    // axis gives no direction to turn about. In all three cases the input comes back exactly, so
    // these use exact equality.
    EXPECT_EQ(Dim3Ext::calcRot({0, 0, 2}, {0, 0, 1}, *quarter), Dim3(0, 0, 2));
    EXPECT_EQ(Dim3Ext::calcRot(Dim3::ZERO, {0, 0, 1}, *quarter), Dim3::ZERO);
    EXPECT_EQ(Dim3Ext::calcRot({1, 2, 3}, Dim3::ZERO, *quarter), Dim3(1, 2, 3));
}

TEST(Dim3Ext, NormalTowardTheReference) {
    // The result is at right angles to the first vector, on the side the reference points to:
    // taking the x part out of (1, 1, 0) leaves (0, 1, 0).
    EXPECT_EQ(Dim3Ext::calcNormal({1, 0, 0}, {1, 1, 0}), Dim3(0, 1, 0));
    // Parallel to the reference and to (0, 1, 0): the fallback through (0, 0, 1).
    EXPECT_EQ(Dim3Ext::calcNormal({0, 2, 0}, {0, 1, 0}), Dim3(0, 0, -1));
    EXPECT_EQ(Dim3Ext::calcNormal(Dim3::ZERO, {0, 1, 0}), Dim3::ZERO);
}

TEST(Dim3, SymmetricPointsLieOnEitherSideOfMid) {
    const Dim3 mid{10, 10, 10};
    auto pts = Dim3::calcSynmetricCoords({1, 0, 0}, {0, 1, 0}, mid, 3);
    // The two directions span the x-y plane, so the points lie 3 along its normal, z, on either
    // side of mid: 10 + 3 and 10 - 3.
    EXPECT_EQ(pts[0], Dim3(10, 10, 13));
    EXPECT_EQ(pts[1], Dim3(10, 10, 7));
    // Parallel directions have no common normal, so both points fall back to mid instead of
    // becoming NaN.
    auto parallel = Dim3::calcSynmetricCoords({1, 0, 0}, {2, 0, 0}, mid, 3);
    EXPECT_EQ(parallel[0], mid);
    EXPECT_EQ(parallel[1], mid);
}

class At : public actionkit::CoordProvider {
public:
    explicit At(Dim3 d) : d_(d) {}
    Dim3 ggetLandFixedCoord() const override { return d_; }

private:
    Dim3 d_;
};

TEST(CoordProviderExt, DistancesAndAir) {
    At me({1, 2, 0}), them({4, 6, 0.5});
    // Height is z: an object at y = 2 is still on the ground, while z = 0.5 is enough to be in the
    // air.
    EXPECT_FALSE(CoordProviderExt::isAir(me));
    EXPECT_TRUE(CoordProviderExt::isAir(them));
    EXPECT_EQ(CoordProviderExt::vecTo(me, them), Dim3(3, 4, 0.5));
    EXPECT_DOUBLE_EQ(CoordProviderExt::distanceTo(Dim3(0, 0, 0), Dim3(3, 4, 0)), 5);
    // 3 * 3 + 4 * 4 + 0.5 * 0.5 = 25.25, so the height difference counts in the distance.
    EXPECT_DOUBLE_EQ(CoordProviderExt::distanceTo(me, them), std::sqrt(25.25));
    EXPECT_EQ(CoordProviderExt::xDistanceTo({4, 0, 0}, {1, 0, 0}), 3);
    // The distances along one axis are absolute: from -2 to 3 is 5 in either direction.
    EXPECT_EQ(CoordProviderExt::yDistanceTo({0, -2, 0}, {0, 3, 0}), 5);
    EXPECT_EQ(CoordProviderExt::zDistanceTo({0, 0, 7}, {0, 0, 1}), 6);
}

TEST(CoordProviderExt, HittableOnlyStrictlyWithinEveryBound) {
    const Dim3 me = Dim3::ZERO;
    struct Case {
        Dim3 target;
        bool hittable;
    } cases[] = {
        {{99, 359.9, 1499.9}, true}, {{0, 360, 0}, false},       {{100, 0, 0}, false},
        {{0, 0, 1500}, false},       {{-99, -359, -1499}, true},
    };
    // The bound on x is the argument, 100; those on y and z are 360 and 1500. Each failing case
    // puts a single component exactly on its bound and leaves the others at 0, so that one
    // comparison alone decides it. The last case repeats the reach on the negative side.
    for (const auto& c : cases)
        EXPECT_EQ(CoordProviderExt::hittableTo(me, c.target, 100), c.hittable)
            << c.target.x() << "," << c.target.y() << "," << c.target.z();
}

}  // namespace
