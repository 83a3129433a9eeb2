// The global constants and switches: platform kind, the lazily chosen locale,
// the aziele conversions and the toolkit's frames per character.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/Const.hpp"
#include "framework/LaunchType.hpp"
#include "framework/Locale.hpp"
#include "framework/OsType.hpp"

using framework::Const;
using framework::Locale;
using framework::OvixConst;

namespace {

// Restores the edition switch and leaves the locale unset again, as at start.
class LocaleGuard {
public:
    // Only the switch is saved. The locale is not read here, because reading it while unset would
    // already choose one.
    LocaleGuard() : forceJPN_(framework::Locales::forceJPN) {}
    ~LocaleGuard() {
        framework::Locales::forceJPN = forceJPN_;
        Const::setLocale(nullptr);
    }

private:
    bool forceJPN_;
};

// Holds whatever the test order only because tests that change the switch hold a LocaleGuard.
TEST(Const, TheEditionStartsWithJapaneseForced) {
    EXPECT_TRUE(framework::Locales::forceJPN);
}

TEST(Const, ThePlatformIsAndroidOnEveryRead) {
    // Values are compared by address: each one is a single shared object.
    EXPECT_EQ(Const::osType(), &framework::OsType::ANDROID);
    EXPECT_EQ(Const::osType(), &framework::OsType::ANDROID);
}

TEST(Const, TheLocaleReadBeforeAnyWriteFollowsTheEditionAndThenStays) {
    LocaleGuard guard;
    struct Case {
        bool forceJPN;
        const Locale* expected;
    };
    for (const Case& c : {Case{true, &Locale::JA}, Case{false, &Locale::EN}}) {
        // Unsetting the locale makes the next read choose again. Without it the second case would
        // still see the JA chosen in the first.
        Const::setLocale(nullptr);
        framework::Locales::forceJPN = c.forceJPN;
        // This first read makes the choice and stores it, which is why the later change of the
        // switch has no effect.
        EXPECT_EQ(Const::locale(), c.expected) << "forceJPN " << c.forceJPN;
        // Chosen once: changing the switch afterwards does not change it.
        framework::Locales::forceJPN = !c.forceJPN;
        EXPECT_EQ(Const::locale(), c.expected) << "forceJPN " << c.forceJPN;
    }
}

TEST(Const, AWrittenLocaleIsReadBackAndSetsTheFramesPerCharacter) {
    LocaleGuard guard;
    framework::Locales::forceJPN = true;
    Const::setLocale(&Locale::EN);
    EXPECT_EQ(Const::locale(), &Locale::EN);
    // The figure follows the current locale at each call, so it needs no separate update after
    // setLocale.
    EXPECT_EQ(OvixConst::DEFAULT_FRAME_PER_CHAR(), 1.5);
    Const::setLocale(&Locale::JA);
    EXPECT_EQ(Const::locale(), &Locale::JA);
    EXPECT_EQ(OvixConst::DEFAULT_FRAME_PER_CHAR(), 3.0);

    // Unset under an English edition: the lazily chosen EN gives 1.5.
    Const::setLocale(nullptr);
    // Set before the first read after the unset, since DEFAULT_FRAME_PER_CHAR itself triggers the
    // lazy choice.
    framework::Locales::forceJPN = false;
    EXPECT_EQ(OvixConst::DEFAULT_FRAME_PER_CHAR(), 1.5);
}

TEST(Const, AzieleConversionsTruncateTowardZeroAndSaturate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double from;
        int minimized, maximized;
    };
    // Minimizing divides by 8 and maximizing multiplies by 8, then the fraction is cut off: 7.99
    // gives 0.99875, so 0, and 63.92, so 63. Cutting is toward zero, so -1.5 minimizes to 0 and
    // not -1. Results outside the int range stop at its ends: 3e9 / 8 = 375000000 still fits, but
    // 3e9 * 8 does not and gives INT_MAX. NaN gives 0 both ways.
    const std::vector<Case> cases = {
        {10, 1, 80},
        {-10, -1, -80},
        {1.5, 0, 12},
        {-1.5, 0, -12},
        {0, 0, 0},
        {7.99, 0, 63},
        {8, 1, 64},
        {-8, -1, -64},
        {nan, 0, 0},
        {1e300, INT_MAX, INT_MAX},
        {-1e300, INT_MIN, INT_MIN},
        {inf, INT_MAX, INT_MAX},
        {-inf, INT_MIN, INT_MIN},
        {3e9, 375000000, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Const::azieleMinimize(c.from), c.minimized) << c.from;
        EXPECT_EQ(Const::azieleMaximize(c.from), c.maximized) << c.from;
    }
    // 0.125 is exact in binary, so comparing for equality is sound.
    EXPECT_EQ(Const::azieleMinimizeRate(), 0.125);
}

TEST(Const, FixedConstants) {
    EXPECT_EQ(Const::LAUNCH_TYPE, &framework::LaunchType::NORMAL);
    EXPECT_FALSE(Const::IS_ADMIN);
    EXPECT_TRUE(Const::IDFA_ALLOWED);
    EXPECT_EQ(Const::BR, "\n");
}

}  // namespace
