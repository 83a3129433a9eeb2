// Reading numbers from text (the tolerant and the strict members), double to
// int, clamping and range tests, angles, frames and durations, ordinals, and
// the two date texts exchanged with the server.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "framework/Const.hpp"
#include "framework/DateTime.hpp"
#include "framework/Exceptions.hpp"
#include "framework/Locale.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"

using framework::ArgumentNullException;
using framework::Const;
using framework::DateTime;
using framework::FormatException;
using framework::Locale;
using framework::OptText;
using framework::OverflowException;
namespace Tamvoks = framework::Tamvoks;

namespace {

// NaN is unequal to everything, itself included, so results are tested with std::isnan and never
// with EXPECT_EQ.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
// Separate float constants keep the calls that use them on the float overloads instead of turning
// them into double.
constexpr float NaNf = std::numeric_limits<float>::quiet_NaN();
constexpr float Inff = std::numeric_limits<float>::infinity();
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// Labels a case in failure messages. The quotes make an empty text show as '' and keep blanks
// visible, while an absent one reads as (absent).
std::string show(const OptText& t) {
    return t ? "'" + *t + "'" : "(absent)";
}

enum class Fails { No, Null, Format, Overflow };

// Runs f and reports which of the strict members' errors it threw.
template <class F>
Fails failureOf(F f) {
    // Exceptions of other types are not caught, so they leave this function and fail the test
    // instead of being counted as one of the expected errors.
    try {
        f();
        return Fails::No;
    } catch (const ArgumentNullException&) {
        return Fails::Null;
    } catch (const FormatException&) {
        return Fails::Format;
    } catch (const OverflowException&) {
        return Fails::Overflow;
    }
}

// Sets a locale for one test and puts the previous one back.
class TamvoksNumbersLocale : public ::testing::Test {
protected:
    // The locale is shared by the whole process, so a change left behind would leak into later
    // tests. TearDown runs even after a failed assertion, which makes it the right place for
    // restoring.
    void SetUp() override { saved_ = Const::locale(); }
    void TearDown() override { Const::setLocale(saved_); }

private:
    const Locale* saved_ = nullptr;
};

// --- Integer text form -----------------------------------------------------

struct IntegerCase {
    // Absent and empty are different inputs: both are no integer, but the strict readers report
    // them with different errors.
    OptText text;
    std::optional<int64_t> value;  // absent: not an integer of 64 bits
};

const std::vector<IntegerCase>& integerCases() {
    // Built once and shared by reference. Values come in pairs around each limit: 255 and 256 for
    // a byte, 2147483647 and 2147483648 for an int, and the same at the 64-bit ends. The last row
    // needs the explicit length 2, since otherwise the string would stop at the NUL and read as a
    // plain "4".
    static const std::vector<IntegerCase> cases = {
        {"42", 42},
        {" 42 ", 42},
        {"\t42\r\n", 42},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"0000000000000000000000000042", 42},
        {"0", 0},
        {"-0", 0},
        {"+0", 0},
        {"255", 255},
        {"256", 256},
        {"-1", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
        {"2147483648", 2147483648LL},
        {"-2147483649", -2147483649LL},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
        {"4.0", std::nullopt},
        {"1,000", std::nullopt},
        {"1e3", std::nullopt},
        {"0x1F", std::nullopt},
        {"1F", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"- 1", std::nullopt},
        {"4 2", std::nullopt},
        {"42abc", std::nullopt},
        {"abc", std::nullopt},
        {"\xEF\xBC\x94\xEF\xBC\x92", std::nullopt},  // full-width digits
        {std::string("4\0", 2), std::nullopt},
    };
    return cases;
}

TEST(TamvoksNumbersInteger, EveryReaderFollowsTheIntegerFormAndItsTypeRange) {
    for (const auto& c : integerCases()) {
        SCOPED_TRACE(show(c.text));
        // Each reader's expectation is derived from the one 64-bit value. For "256" int32 is true
        // and byte is false, so toInt gives 256 while toByte falls back to 0.
        const bool int32 = c.value && *c.value >= IntMin && *c.value <= IntMax;
        const bool byte = c.value && *c.value >= 0 && *c.value <= 255;
        EXPECT_EQ(Tamvoks::isLong(c.text), c.value.has_value());
        EXPECT_EQ(Tamvoks::isInteger(c.text), int32);
        EXPECT_EQ(Tamvoks::isByte(c.text), byte);
        EXPECT_EQ(Tamvoks::toInt(c.text), int32 ? *c.value : 0);
        // The fallback 5 tells a real zero from a failed read: "0" must give 0 here and "abc" must
        // give 5, while toInt gives 0 for both.
        EXPECT_EQ(Tamvoks::toIntElse(c.text, 5), int32 ? *c.value : 5);
        EXPECT_EQ(Tamvoks::toByte(c.text), byte ? *c.value : 0);
        // toLong throws on the remaining texts, so it is called only where a value exists. The
        // next test covers its errors, and parseInt is guarded in the same way below.
        if (c.value) {
            EXPECT_EQ(Tamvoks::toLong(c.text), *c.value);
        }
        if (int32) {
            EXPECT_EQ(Tamvoks::parseInt({c.text}), std::vector<int>{static_cast<int>(*c.value)});
        }
    }
}

TEST(TamvoksNumbersInteger, StrictReadersTellAbsentMalformedAndOutOfRangeApart) {
    struct Case {
        OptText text;
        // Two expectations for one text, because the readers differ in range: "2147483648" is fine
        // for toLong but overflows parseInt.
        Fails toLong, parseInt;
    };
    // The form is judged before the range. Twenty nines followed by x would overflow, yet the
    // trailing letter makes the text a format error in both readers.
    const std::vector<Case> cases = {
        {std::nullopt, Fails::Null, Fails::Null},
        {"abc", Fails::Format, Fails::Format},
        {"", Fails::Format, Fails::Format},
        {"4.0", Fails::Format, Fails::Format},
        {"2147483648", Fails::No, Fails::Overflow},
        {"-2147483649", Fails::No, Fails::Overflow},
        {"9223372036854775808", Fails::Overflow, Fails::Overflow},
        // A malformed text is a format error even when its digits overflow.
        {"99999999999999999999x", Fails::Format, Fails::Format},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.text));
        EXPECT_EQ(failureOf([&] { (void)Tamvoks::toLong(c.text); }), c.toLong);
        EXPECT_EQ(failureOf([&] { (void)Tamvoks::parseInt({c.text}); }), c.parseInt);
    }
}

TEST(TamvoksNumbersInteger, ParseIntReadsInOrderAndTheFirstBadTextFailsTheCall) {
    EXPECT_EQ(Tamvoks::parseInt({"1", " 2 ", "-3", "007"}), (std::vector<int>{1, 2, -3, 7}));
    // A vector of plain strings is accepted as well as a braced list of optional texts, and an
    // empty vector gives an empty result rather than an error.
    EXPECT_EQ(Tamvoks::parseInt(std::vector<std::string>{"10", "20"}), (std::vector<int>{10, 20}));
    EXPECT_TRUE(Tamvoks::parseInt(std::vector<std::string>{}).empty());
    // This call and the next hold the same two bad texts in opposite order. The error follows
    // whichever comes first, so the texts must be read from left to right and reading must stop at
    // the first failure.
    EXPECT_EQ(failureOf([] { (void)Tamvoks::parseInt({"1", "x", "2147483648"}); }), Fails::Format);
    EXPECT_EQ(failureOf([] { (void)Tamvoks::parseInt({"1", "2147483648", "x"}); }), Fails::Overflow);
    EXPECT_EQ(failureOf([] { (void)Tamvoks::parseInt({"1", std::nullopt}); }), Fails::Null);
}

// --- Floating-point text form ----------------------------------------------

TEST(TamvoksNumbersFloating, TheFloatingFormWithGroupedThousandsExponentsAndRange) {
    struct Case {
        OptText text;
        std::optional<double> value;  // absent: not a double
    };
    // Commas must split the integer part into groups of exactly three after the first group, so
    // "-0,001" reads as -1 while "12,34" is rejected. "1,000.5e2" is 1000.5 x 100 = 100050. A
    // point needs digits on both sides. Too large a value is no double, but too small a one
    // becomes 0, and a zero mantissa stays 0 whatever the exponent.
    const std::vector<Case> cases = {
        {"1.5", 1.5},
        {" -2.25\t", -2.25},
        {"+3", 3.0},
        {"42", 42.0},
        {"007.50", 7.5},
        {"1,000", 1000.0},
        {"1,234,567.5", 1234567.5},
        {"-0,001", -1.0},
        {"12,34", std::nullopt},
        {"1000,000", std::nullopt},
        {",100", std::nullopt},
        {"1,,000", std::nullopt},
        {"1,000,", std::nullopt},
        {"1.000,5", std::nullopt},
        {"1.5e3", 1500.0},
        {"1E-2", 0.01},
        {"2e+2", 200.0},
        {"1,000.5e2", 100050.0},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {"1.", std::nullopt},
        {".5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1 .5", std::nullopt},
        {"--1", std::nullopt},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1e400", std::nullopt},
        {"-1.8e308", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"0e99999999999999999999", 0.0},
        {"5e-324", std::numeric_limits<double>::denorm_min()},
        {"1e-400", 0.0},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.text));
        EXPECT_EQ(Tamvoks::isDouble(c.text), c.value.has_value());
        // Both readers give 0 for an unreadable text, so a caller that must tell it from a real
        // zero has to ask isDouble.
        EXPECT_EQ(Tamvoks::toDouble(c.text), c.value.value_or(0.0));
        EXPECT_EQ(Tamvoks::toDoubleOrZero(c.text), c.value.value_or(0.0));
    }
    // Checks the sign bit because -0.0 compares equal to 0.0, so the table above cannot show that
    // the sign survives underflow.
    EXPECT_TRUE(std::signbit(Tamvoks::toDouble("-1e-400")));
}

TEST(TamvoksNumbersFloating, ToFloatIsStrictWithinTheSinglePrecisionRange) {
    EXPECT_EQ(Tamvoks::toFloat("1.5"), 1.5f);
    EXPECT_EQ(Tamvoks::toFloat("0.1"), 0.1f);
    EXPECT_EQ(Tamvoks::toFloat("-1,000.25"), -1000.25f);
    // Just under the largest float, about 3.4028e38. The 3.5e38 in the table below lies just over
    // it and must overflow instead of becoming infinity.
    EXPECT_EQ(Tamvoks::toFloat("3.4e38"), 3.4e38f);
    EXPECT_EQ(Tamvoks::toFloat("1e-50"), 0.0f);
    struct Case {
        OptText text;
        Fails fails;
    };
    const std::vector<Case> cases = {
        {std::nullopt, Fails::Null}, {"abc", Fails::Format},      {"", Fails::Format},
        {"1.", Fails::Format},       {"3.5e38", Fails::Overflow}, {"-1e39", Fails::Overflow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureOf([&] { (void)Tamvoks::toFloat(c.text); }), c.fails) << show(c.text);
}

TEST(TamvoksNumbersBoolean, TrueOrFalseInAnyCaseElseAnError) {
    struct Case {
        OptText text;
        Fails fails;
        bool value;
    };
    // Blanks are allowed around the word but not inside it, and 1 is not taken as true. In rows
    // that expect an error the last column is only a filler.
    const std::vector<Case> cases = {
        {"True", Fails::No, true},       {"false", Fails::No, false},        {"TRUE", Fails::No, true},
        {" tRuE\t", Fails::No, true},    {"\nFALSE ", Fails::No, false},     {"yes", Fails::Format, false},
        {"1", Fails::Format, false},     {"", Fails::Format, false},         {"True x", Fails::Format, false},
        {"Tru e", Fails::Format, false}, {std::nullopt, Fails::Null, false},
    };
    for (const auto& c : cases) {
        bool got = false;
        EXPECT_EQ(failureOf([&] { got = Tamvoks::toBoolean(c.text); }), c.fails) << show(c.text);
        // After a throw got still holds its initial false, which says nothing about the reader, so
        // it is compared only on success.
        if (c.fails == Fails::No) {
            EXPECT_EQ(got, c.value) << show(c.text);
        }
    }
}

// --- Double to int ---------------------------------------------------------

TEST(TamvoksNumbersDoubleToInt, TruncatesTowardZeroAndGivesIntMinForAnythingOutsideTheRange) {
    struct Case {
        double value;
        int expected;
    };
    // Truncation comes before the range test: 2147483647.9 still fits and gives IntMax, while
    // 2147483648.0 does not and gives IntMin. IntMin is thus both a genuine result and the sign of
    // an unusable value, and a caller cannot tell the two apart.
    const std::vector<Case> cases = {
        {2.9, 2},
        {-2.9, -2},
        {0.999, 0},
        {-0.999, 0},
        {-0.0, 0},
        {2147483647.0, IntMax},
        {2147483647.9, IntMax},
        {-2147483648.0, IntMin},
        {-2147483648.9, IntMin},
        {2147483648.0, IntMin},
        {-2147483649.0, IntMin},
        {1e300, IntMin},
        {-1e300, IntMin},
        {Inf, IntMin},
        {-Inf, IntMin},
        {NaN, IntMin},
    };
    for (const auto& c : cases) EXPECT_EQ(Tamvoks::toInt(c.value), c.expected) << c.value;
    // A float argument is accepted as well and is truncated in the same way.
    EXPECT_EQ(Tamvoks::toInt(2.9f), 2);
}

// --- Ranges and arithmetic -------------------------------------------------

TEST(TamvoksNumbersRange, CoerceInClampsAndAnInvertedRangeGivesItsLowerEnd) {
    struct Case {
        int value, a, b, expected;
    };
    // With the ends the wrong way round the first bound wins for every value: -5, 5 and 50 in
    // 10..0 all give 10. The rows with IntMin and IntMax check that no intermediate arithmetic
    // overflows.
    const std::vector<Case> cases = {
        {15, 0, 10, 10},
        {-1, 0, 10, 0},
        {5, 0, 10, 5},
        {0, 0, 10, 0},
        {10, 0, 10, 10},
        {-5, 10, 0, 10},
        {5, 10, 0, 10},
        {50, 10, 0, 10},
        {IntMin, 0, 1, 0},
        {IntMax, 0, 1, 1},
        {IntMax, IntMin, IntMax, IntMax},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tamvoks::coerceIn(c.value, c.a, c.b), c.expected)
            << c.value << " in " << c.a << ".." << c.b;

    EXPECT_EQ(Tamvoks::coerceIn(1.5, 0.0, 1.0), 1.0);
    EXPECT_EQ(Tamvoks::coerceIn(-0.5, 0.0, 1.0), 0.0);
    EXPECT_EQ(Tamvoks::coerceIn(0.25, 0.0, 1.0), 0.25);
    // Infinities are ordinary values here and are clamped to the nearer end.
    EXPECT_EQ(Tamvoks::coerceIn(-Inf, 0.0, 1.0), 0.0);
    EXPECT_EQ(Tamvoks::coerceIn(Inf, 0.0, 1.0), 1.0);
    EXPECT_EQ(Tamvoks::coerceIn(0.5, 1.0, 0.0), 1.0);
    // A NaN in any of the three positions makes the result NaN, so it is passed on instead of
    // being hidden by a bound.
    EXPECT_TRUE(std::isnan(Tamvoks::coerceIn(NaN, 0.0, 1.0)));
    EXPECT_TRUE(std::isnan(Tamvoks::coerceIn(0.5, NaN, 1.0)));
    EXPECT_TRUE(std::isnan(Tamvoks::coerceIn(0.5, 0.0, NaN)));
}

TEST(TamvoksNumbersRange, IsInIncludesBothEndsAndNaNIsNeitherInNorOut) {
    struct Case {
        int value, from, to;
        bool in;
    };
    // An inverted range contains nothing, so 5 in 10..0 is out, in contrast to coerceIn, which
    // still returns a value for it.
    const std::vector<Case> cases = {
        {10, 0, 10, true},
        {0, 0, 10, true},
        {5, 0, 10, true},
        {11, 0, 10, false},
        {-1, 0, 10, false},
        {5, 10, 0, false},
        {IntMin, IntMin, IntMax, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tamvoks::isIn(c.value, c.from, c.to), c.in) << c.value;
        // For integers the two tests are exact opposites. That does not carry over to floating
        // point, as the NaN checks below show.
        EXPECT_EQ(Tamvoks::isNotIn(c.value, c.from, c.to), !c.in) << c.value;
    }
    EXPECT_TRUE(Tamvoks::isIn(1.0, 0.0, 1.0));
    EXPECT_TRUE(Tamvoks::isNotIn(1.0000001, 0.0, 1.0));
    EXPECT_TRUE(Tamvoks::isIn(0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(Tamvoks::isNotIn(-Inff, 0.0f, 1.0f));
    // Every ordered comparison with NaN is false, so both functions return false. Neither may
    // therefore be replaced by the negation of the other.
    EXPECT_FALSE(Tamvoks::isIn(NaN, 0.0, 1.0));
    EXPECT_FALSE(Tamvoks::isNotIn(NaN, 0.0, 1.0));
    EXPECT_FALSE(Tamvoks::isIn(NaNf, 0.0f, 1.0f));
    EXPECT_FALSE(Tamvoks::isNotIn(NaNf, 0.0f, 1.0f));
    EXPECT_FALSE(Tamvoks::isIn(0.5, NaN, 1.0));
}

TEST(TamvoksNumbersArithmetic, SqrtOfANegativeIsNaN) {
    EXPECT_EQ(Tamvoks::sqrt(2.25), 1.5);
    EXPECT_EQ(Tamvoks::sqrt(0.0), 0.0);
    EXPECT_TRUE(std::isnan(Tamvoks::sqrt(-1.0)));
}

TEST(TamvoksAngles, AngleMergeBringsTheSumIntoMinusPiToPi) {
    constexpr double pi = std::numbers::pi;
    // 3 + 1 = 4 lies above pi, so one full turn is taken off: 4 - 6.2832 = -2.2832. The mirrored
    // case -3 - 1 adds a turn and gives 2.2832.
    EXPECT_DOUBLE_EQ(Tamvoks::angleMerge(3, 1), 4 - 2 * pi);
    EXPECT_NEAR(Tamvoks::angleMerge(3, 1), -2.2832, 1e-4);
    // Both ends belong to the range: pi stays pi and -pi stays -pi, so the same direction can come
    // back in two forms.
    EXPECT_EQ(Tamvoks::angleMerge(pi, 0), pi);
    EXPECT_EQ(Tamvoks::angleMerge(-pi, 0), -pi);
    EXPECT_DOUBLE_EQ(Tamvoks::angleMerge(-3, -1), -4 + 2 * pi);
    EXPECT_DOUBLE_EQ(Tamvoks::angleMerge(1, 0.5), 1.5);
    // An infinite angle has no position within a turn, so the result is NaN.
    EXPECT_TRUE(std::isnan(Tamvoks::angleMerge(Inf, 0)));
}

// --- Frames and durations --------------------------------------------------

TEST(TamvoksNumbersFrames, ThirtyFramesASecond) {
    // 45 / 30 = 1.5 exactly, so plain equality is enough for these floats.
    EXPECT_EQ(Tamvoks::frameToSec(45), 1.5f);
    EXPECT_EQ(Tamvoks::frameToSec(0), 0.0f);
    EXPECT_EQ(Tamvoks::frameToSec(-45), -1.5f);
    // The whole-second form cuts toward zero: 59 / 30 gives 1 and -59 / 30 gives -1, not -2.
    EXPECT_EQ(Tamvoks::frameToSecInt(59), 1);
    EXPECT_EQ(Tamvoks::frameToSecInt(-59), -1);
    EXPECT_EQ(Tamvoks::frameToSecInt(60), 2);
    EXPECT_EQ(Tamvoks::frameToSecInt(29), 0);
}

struct DurationCase {
    float seconds;
    // The same duration in both languages; the digits must agree and only the units differ.
    std::string ja, en;
};

TEST(TamvoksNumbersDuration, SecToMinLStringTruncatesHundredthsAndCapsAt5999_99) {
    // 83.5 splits into 1 minute, 23 seconds and 0.5 x 100 = 50 hundredths. Seconds and hundredths
    // are padded to two digits but minutes are not, and there is no hour field, so 3600.25 shows
    // 60 minutes. Everything from 6000 up, infinity and NaN included, shows the cap.
    const std::vector<DurationCase> cases = {
        {83.5f, "1分23秒50", "1min 23sec 50"},
        // 83.45f lies just below 83.45.
        {83.45f, "1分23秒44", "1min 23sec 44"},
        {0.0f, "0分00秒00", "0min 00sec 00"},
        {0.5f, "0分00秒50", "0min 00sec 50"},
        // The product is taken in float, where 0.01f x 100 rounds up to exactly 1.
        {0.01f, "0分00秒01", "0min 00sec 01"},
        {0.12f, "0分00秒12", "0min 00sec 12"},
        {59.99f, "0分59秒99", "0min 59sec 99"},
        {60.0f, "1分00秒00", "1min 00sec 00"},
        {3600.25f, "60分00秒25", "60min 00sec 25"},
        {5999.99f, "99分59秒99", "99min 59sec 99"},
        {6000.0f, "99分59秒99", "99min 59sec 99"},
        {Inff, "99分59秒99", "99min 59sec 99"},
        {NaNf, "99分59秒99", "99min 59sec 99"},
        // A negative duration reads as none at all.
        {-5.0f, "0分00秒00", "0min 00sec 00"},
        {-0.5f, "0分00秒00", "0min 00sec 00"},
        {-Inff, "0分00秒00", "0min 00sec 00"},
    };
    for (const auto& c : cases) {
        // The result carries both texts at once, so this test needs no locale to be set.
        const framework::Lstring s = Tamvoks::secToMinLString(c.seconds);
        EXPECT_EQ(s.ja(), c.ja) << c.seconds;
        EXPECT_EQ(s.en(), c.en) << c.seconds;
    }
}

TEST(TamvoksNumbersDuration, TheIntegerOverloadAlwaysShowsZeroHundredths) {
    struct Case {
        int seconds;
        std::string ja, en;
    };
    // 65 gives 1 minute and a padded 05 seconds. The extreme integers check that the cap and the
    // floor at zero also hold at the ends of the type.
    const std::vector<Case> cases = {
        {65, "1分05秒00", "1min 05sec 00"},
        {0, "0分00秒00", "0min 00sec 00"},
        {5999, "99分59秒00", "99min 59sec 00"},
        // Read as 6000.0 and capped at 5999.99 like the floating overload.
        {6000, "99分59秒99", "99min 59sec 99"},
        {IntMax, "99分59秒99", "99min 59sec 99"},
        {IntMin, "0分00秒00", "0min 00sec 00"},
    };
    for (const auto& c : cases) {
        const framework::Lstring s = Tamvoks::secToMinLString(c.seconds);
        EXPECT_EQ(s.ja(), c.ja) << c.seconds;
        EXPECT_EQ(s.en(), c.en) << c.seconds;
    }
}

TEST_F(TamvoksNumbersLocale, SecToMinLStringShowsTheCurrentLocalesText) {
    // Built before any locale is chosen and then read under two. This shows that loc() looks up
    // the locale when it is called and not when the text is made.
    const framework::Lstring s = Tamvoks::secToMinLString(83.5f);
    Const::setLocale(&Locale::JA);
    EXPECT_EQ(s.loc(), "1分23秒50");
    Const::setLocale(&Locale::EN);
    EXPECT_EQ(s.loc(), "1min 23sec 50");
}

TEST(TamvoksNumbersDuration, SecToMinStringIsMinutesColonSecondsCappedAt99_59) {
    struct Case {
        int seconds;
        std::string expected;
    };
    // Both fields are padded, so 65 gives 01:05. Past the cap the whole text is replaced: 7200
    // seconds shows 99:59, not 120:00. Negative input shows 00:00.
    const std::vector<Case> cases = {
        {65, "01:05"},   {0, "00:00"},      {59, "00:59"},  {600, "10:00"},    {5999, "99:59"},
        {7200, "99:59"}, {IntMax, "99:59"}, {-65, "00:00"}, {IntMin, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tamvoks::secToMinString(c.seconds), c.expected) << c.seconds;
}

TEST(TamvoksNumbersOrdinal, ElevenToTwentyAreThOthersGoByTheLastDigit) {
    struct Case {
        int n;
        std::string suffix;
    };
    // Only the suffix is returned, without the number. 20 still gives th, while 21 goes by its
    // last digit and gives st. Zero and negative numbers give th, so -1 is not treated like 1.
    const std::vector<Case> cases = {
        {1, "st"},   {2, "nd"},   {3, "rd"},      {4, "th"},      {10, "th"}, {11, "th"},
        {12, "th"},  {13, "th"},  {20, "th"},     {21, "st"},     {22, "nd"}, {23, "rd"},
        {101, "st"}, {111, "st"}, {112, "nd"},    {113, "rd"},    {0, "th"},  {-1, "th"},
        {-2, "th"},  {-11, "th"}, {IntMin, "th"}, {IntMax, "th"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tamvoks::toOrdinalString(c.n), c.suffix) << c.n;
}

// --- Dates -----------------------------------------------------------------

void expectFields(const DateTime& d, int y, int mo, int da, int h, int mi, int s) {
    // Compares field by field, so a failure names the wrong one. The reported position is in this
    // helper and not in the calling test.
    EXPECT_EQ(d.year(), y);
    EXPECT_EQ(d.month(), mo);
    EXPECT_EQ(d.day(), da);
    EXPECT_EQ(d.hour(), h);
    EXPECT_EQ(d.minute(), mi);
    EXPECT_EQ(d.second(), s);
}

TEST(TamvoksDates, ToDateTimeReadsFourteenDigitsAndRoundTrips) {
    // Both dates are 29 February: 2024 is divisible by 4, and 2000 is a century divisible by 400.
    // The rejected 1900 in the next test is the counterpart.
    expectFields(Tamvoks::toDateTime("20240229235959"), 2024, 2, 29, 23, 59, 59);
    expectFields(Tamvoks::toDateTime("20000229000000"), 2000, 2, 29, 0, 0, 0);
    // Includes the first second of year 1 and the last of year 9999. Year 1 also needs its leading
    // zeros restored by the writer.
    for (const std::string text : {"20240229235959", "00010101000000", "99991231235959", "20231231000000"})
        EXPECT_EQ(Tamvoks::toyyyyMMddHHmmss(Tamvoks::toDateTime(text)), text);
}

TEST(TamvoksDates, ToDateTimeRejectsEveryOtherTextAndImpossibleDates) {
    // The last group covers texts that a looser reader might accept. "+2024022923595" and
    // "2024022923595a" have 14 characters, so a length check alone would pass them. Surrounding
    // blanks are refused too, unlike in the number readers.
    const std::vector<std::string> bad = {
        "20230229000000",   // not a leap year
        "19000229000000",   // a century that is not a leap year
        "20240431000000",   // April has 30 days
        "20241301000000",   // month 13
        "20240001000000",   // month 0
        "20240100000000",   // day 0
        "20240101240000",   // hour 24
        "20240101006000",   // minute 60
        "20240101000060",   // second 60
        "00000101000000",   // year 0
        "2024022923595",    // 13 digits
        "202402292359590",  // 15 digits
        "2024022923595a",  "+2024022923595", " 20240229235959", "20240229235959 ", "2024-02-29 23:59", "",
    };
    for (const auto& text : bad)
        EXPECT_EQ(failureOf([&] { (void)Tamvoks::toDateTime(text); }), Fails::Format) << text;
    // An absent text is told apart from an empty one, which counts as a format error in the table
    // above.
    EXPECT_EQ(failureOf([] { (void)Tamvoks::toDateTime(std::nullopt); }), Fails::Null);
}

TEST(TamvoksDates, TheEightDigitFormHasMidnightAndFailsAlike) {
    // The time fields are not in the text and come out as zero.
    expectFields(Tamvoks::toDateTimeFromYyyyMMdd("20240229"), 2024, 2, 29, 0, 0, 0);
    EXPECT_EQ(Tamvoks::toyyyyMMdd(Tamvoks::toDateTimeFromYyyyMMdd("19991231")), "19991231");
    // The two readers do not stand in for each other: a valid 14-digit text is an error here, just
    // as an 8-digit one is for toDateTime.
    for (const std::string text :
         {"20230229", "20241301", "20240100", "2024022", "202402291", "2024022a", "20240229000000", ""})
        EXPECT_EQ(failureOf([&] { (void)Tamvoks::toDateTimeFromYyyyMMdd(text); }), Fails::Format) << text;
    EXPECT_EQ(failureOf([] { (void)Tamvoks::toDateTimeFromYyyyMMdd(std::nullopt); }), Fails::Null);
}

TEST(TamvoksDates, WritersPadEveryFieldWithZeros) {
    // Every field has one digit and, apart from year and second, a different value, so a missing
    // zero or a swapped pair shows up in the text.
    const DateTime d(5, 1, 2, 3, 4, 5);
    EXPECT_EQ(Tamvoks::toyyyyMMddHHmmss(d), "00050102030405");
    EXPECT_EQ(Tamvoks::toyyyyMMdd(d), "00050102");
    EXPECT_EQ(Tamvoks::toyyyyMMddHHmmss(DateTime(2024, 12, 31, 23, 59, 59)), "20241231235959");
}

TEST_F(TamvoksNumbersLocale, ToDateFormatOfWithoutADateGivesTheLocalesNoDateText) {
    // Empty and absent texts are both treated as having no date and throw nothing, although
    // toDateTime rejects both.
    for (const OptText& none : {OptText(""), OptText()}) {
        // The language is switched inside the loop, so each kind of missing date is checked under
        // both. The fixture restores the earlier one.
        Const::setLocale(&Locale::EN);
        EXPECT_EQ(Tamvoks::toDateFormatOf(none, "yyyy/MM/dd HH:mm"), "No date data");
        EXPECT_EQ(Tamvoks::yyyyMMddToDateFormatOf(none, "yyyy/MM/dd"), "No date data");
        Const::setLocale(&Locale::JA);
        EXPECT_EQ(Tamvoks::toDateFormatOf(none, "yyyy/MM/dd HH:mm"), "日付データなし");
        EXPECT_EQ(Tamvoks::yyyyMMddToDateFormatOf(none, "yyyy/MM/dd"), "日付データなし");
    }
}

TEST_F(TamvoksNumbersLocale, ToDateFormatOfWritesTheDateWithThePatternInEitherLocale) {
    for (const Locale* locale : {&Locale::JA, &Locale::EN}) {
        Const::setLocale(locale);
        // Month, day, hour and minute are all different in the input, so mixing up MM and mm would
        // show.
        EXPECT_EQ(Tamvoks::toDateFormatOf("20240102030405", "yyyy/MM/dd HH:mm"), "2024/01/02 03:04");
        // Characters that are not pattern letters, such as the Japanese units, are copied through
        // unchanged, even under the English locale.
        EXPECT_EQ(Tamvoks::toDateFormatOf("20240102030405", "yyyy年MM月dd日 HH:mm:ss"),
                  "2024年01月02日 03:04:05");
        // The eight-digit form may be written with a time pattern and then shows midnight.
        EXPECT_EQ(Tamvoks::yyyyMMddToDateFormatOf("20240102", "yyyy/MM/dd HH:mm"), "2024/01/02 00:00");
    }
}

TEST(TamvoksDates, ToDateFormatOfFailsOnAnUnreadableText) {
    // Only a missing date is forgiven. A text that is present but unreadable throws: here an
    // impossible day, then eight digits given to the fourteen-digit form, then seven digits given
    // to the eight-digit one.
    EXPECT_EQ(failureOf([] { (void)Tamvoks::toDateFormatOf("20230229000000", "yyyy"); }), Fails::Format);
    EXPECT_EQ(failureOf([] { (void)Tamvoks::toDateFormatOf("20240102", "yyyy"); }), Fails::Format);
    EXPECT_EQ(failureOf([] { (void)Tamvoks::yyyyMMddToDateFormatOf("2024010", "yyyy"); }), Fails::Format);
}

TEST(TamvoksDates, IsBetweenIncludesBothEnds) {
    // The upper end is the last second of January, so midnight on 1 February is already outside.
    const DateTime from(2024, 1, 1), to(2024, 1, 31, 23, 59, 59);
    EXPECT_TRUE(Tamvoks::isBetween(from, from, to));
    EXPECT_TRUE(Tamvoks::isBetween(to, from, to));
    EXPECT_TRUE(Tamvoks::isBetween(DateTime(2024, 1, 15, 12), from, to));
    EXPECT_FALSE(Tamvoks::isBetween(DateTime(2023, 12, 31, 23, 59, 59), from, to));
    EXPECT_FALSE(Tamvoks::isBetween(DateTime(2024, 2, 1), from, to));
    // With the ends swapped nothing lies between them, as with isIn; the function does not reorder
    // its bounds.
    EXPECT_FALSE(Tamvoks::isBetween(DateTime(2024, 1, 15), to, from));
}

}  // namespace
