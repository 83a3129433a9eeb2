/*
 * Checks the number ranges of Random and the form of the identifiers from newUuidV4. Integer
 * ranges leave out their maximum and give the minimum when empty or reversed, while float ranges
 * may include both bounds and take them in either order. The generators have fixed seeds, so those
 * tests draw the same numbers in each run; the identifiers are checked by their form and for
 * repeats.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/services/Random.hpp"
#include "platform/services/Uuid.hpp"

using platform::newUuidV4;
using platform::Random;

namespace {

TEST(Random, IntRangesStayInBoundsAndReachBothEnds) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 1}, {0, 3}, {-5, 5}, {10, 12}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}};
    Random random(1234);
    for (const Case& c : cases) {
        std::set<int> seen;
        // The widest case, -5 to 5, has ten values. With even odds, 400 draws miss a given one
        // with a chance of about 0.9^400, far below one in a billion.
        for (int i = 0; i < 400; ++i) {
            int v = random.range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(seen.count(c.min), 1u) << c.min << ".." << c.max;
        // The maximum itself is left out, so the upper end is max - 1: for 10..12 the values are
        // 10 and 11.
        EXPECT_EQ(seen.count(c.max - 1), 1u) << c.min << ".." << c.max;
    }
    // The widest span there is, which overflows a naive max - min.
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        int v = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, AnEmptyOrReversedIntRangeGivesItsMinimum) {
    Random random(5);
    for (auto [min, max] : {std::pair{3, 3}, {3, 2}, {0, INT_MIN}, {INT_MAX, INT_MAX}, {-1, -7}})
        EXPECT_EQ(random.range(min, max), min) << min << ".." << max;
}

TEST(Random, FloatsStayWithinTheirBoundsEitherWayRound) {
    Random random(99);
    struct Case {
        float a, b;
    };
    // The last case is 6.8e38 wide, more than a float can hold, so b - a computed in float would
    // be infinite.
    const Case cases[] = {{0.f, 1.f}, {-2.5f, 2.5f}, {5.f, -5.f}, {3.f, 3.f}, {-3.4e38f, 3.4e38f}};
    for (const Case& c : cases) {
        float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        for (int i = 0; i < 500; ++i) {
            float v = random.range(c.a, c.b);
            // Written as what must hold, the condition also fails for NaN, which compares false
            // with any bound.
            ASSERT_TRUE(v >= lo && v <= hi) << v << " outside " << c.a << ".." << c.b;
        }
    }
    // Each starts at the opposite end, so the draws have to pull them apart.
    float low = 1, high = 0;
    for (int i = 0; i < 2000; ++i) {
        float v = random.value();
        ASSERT_TRUE(v >= 0.f && v <= 1.f) << v;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}

TEST(Random, TheSameSeedGivesTheSameNumbers) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        int x = a.range(0, 1000000);
        EXPECT_EQ(x, b.range(0, 1000000));
        differs |= x != c.range(0, 1000000);
    }
    EXPECT_TRUE(differs);
    a.seed(7);
    b.seed(7);
    EXPECT_EQ(a.value(), b.value());
}

TEST(Uuid, IsLowerCaseVersion4WithTheRfcVariantAndNeverRepeats) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        std::string id = newUuidV4();
        ASSERT_EQ(id.size(), 36u) << id;
        for (size_t k = 0; k < id.size(); ++k) {
            // The groups have 8, 4, 4, 4 and 12 digits, which puts the hyphens at these indexes.
            if (k == 8 || k == 13 || k == 18 || k == 23)
                ASSERT_EQ(id[k], '-') << id;
            else
                ASSERT_TRUE((id[k] >= '0' && id[k] <= '9') || (id[k] >= 'a' && id[k] <= 'f')) << id;
        }
        // Index 14 opens the third group and holds the version. Index 19 opens the fourth, where
        // the variant's top bits 10 leave only the digits 8, 9, a and b.
        ASSERT_EQ(id[14], '4') << id;
        ASSERT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000u);
}

}  // namespace
