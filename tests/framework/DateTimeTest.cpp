// The date-time value: which fields it accepts, its order by instant and the
// output patterns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DateTime.hpp"
#include "framework/Exceptions.hpp"

using framework::ArgumentException;
using framework::DateTime;

namespace {

TEST(DateTime, OnlyExistingDatesAndTimesCanBeMade) {
    // The accepted edges: a leap day, and the first and last years allowed, 1 and 9999.
    EXPECT_NO_THROW(DateTime(2024, 2, 29, 23, 59, 59));
    EXPECT_NO_THROW(DateTime(1, 1, 1));
    EXPECT_NO_THROW(DateTime(9999, 12, 31, 23, 59, 59));
    struct Fields {
        int y, mo, d, h, mi, s;
    };
    // Each row breaks a single rule. 2023 is no leap year, and neither is 2100, being divisible by
    // 100 but not by 400. Hour 24 and second 60 are refused too, so midnight must be written as 0
    // on the next day and leap seconds cannot be held.
    const std::vector<Fields> bad = {
        {2023, 2, 29, 0, 0, 0}, {2100, 2, 29, 0, 0, 0}, {2024, 6, 31, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
        {2024, 13, 1, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, -1, 0, 0},
        {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0},
    };
    for (const auto& f : bad)
        EXPECT_THROW(DateTime(f.y, f.mo, f.d, f.h, f.mi, f.s), ArgumentException)
            << f.y << "-" << f.mo << "-" << f.d << " " << f.h << ":" << f.mi << ":" << f.s;
}

TEST(DateTime, LaterInstantsCompareGreaterWhateverTheLowerFields) {
    // Most neighbours are chosen so that lower fields point the other way: 2023-12-31 23:59:59 has
    // a larger month, day and time than 2024-01-01 but must sort first. A default-made value comes
    // before them.
    const std::vector<DateTime> ascending = {
        DateTime(),
        DateTime(2023, 12, 31, 23, 59, 59),
        DateTime(2024, 1, 1),
        DateTime(2024, 1, 1, 0, 0, 1),
        DateTime(2024, 1, 1, 0, 1, 0),
        DateTime(2024, 1, 1, 1, 0, 0),
        DateTime(2024, 1, 2),
        DateTime(2024, 2, 1),
    };
    // Written as i + 1 < size() because size() - 1 would wrap round for an empty list.
    for (size_t i = 0; i + 1 < ascending.size(); ++i) {
        EXPECT_LT(ascending[i], ascending[i + 1]) << ascending[i].toString();
        EXPECT_NE(ascending[i], ascending[i + 1]);
    }
    EXPECT_EQ(DateTime(2024, 5, 6, 7, 8, 9), DateTime(2024, 5, 6, 7, 8, 9));
}

TEST(DateTime, PatternLettersAreReplacedAndEverythingElseKept) {
    // One-digit fields and a three-digit year make the zero padding visible, and all values
    // differ, so swapped fields would show.
    const DateTime d(987, 6, 5, 4, 3, 2);
    struct Case {
        std::string pattern, expected;
    };
    // Only full-length runs are replaced: single letters stay, and "yyyyy" uses up four letters
    // and keeps the fifth. Case separates MM, the month (06), from mm, the minute (03).
    const std::vector<Case> cases = {
        {"yyyy/MM/dd HH:mm", "0987/06/05 04:03"},
        {"yyyyMMddHHmmss", "09870605040302"},
        {"HH時mm分ss秒", "04時03分02秒"},
        {"y M d", "y M d"},
        {"yyyyy", "0987y"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(d.format(c.pattern), c.expected) << c.pattern;
}

TEST(DateTime, NowIsAValidDateOfThisCentury) {
    const DateTime now = DateTime::now();
    EXPECT_TRUE(
        DateTime::isValid(now.year(), now.month(), now.day(), now.hour(), now.minute(), now.second()));
    // Depends on the device's clock being set to a date from 2020 up to the end of 2099.
    EXPECT_GE(now, DateTime(2020, 1, 1));
    EXPECT_LT(now, DateTime(2100, 1, 1));
}

TEST(DateTime, NowFollowsASetSourceUntilItIsCleared) {
    // The source is shared by the whole program, so it must be cleared again, or later tests would
    // read 1999. The check in between is a non-fatal one, so a failure there still reaches the
    // clearing.
    DateTime::setNowSource([] { return DateTime(1999, 12, 31, 23, 59, 59); });
    EXPECT_EQ(DateTime::now(), DateTime(1999, 12, 31, 23, 59, 59));
    DateTime::setNowSource(nullptr);
    EXPECT_GE(DateTime::now(), DateTime(2020, 1, 1)) << "the device's clock again";
}

}  // namespace

TEST(DateTime, AddingSecondsCrossesDaysMonthsYearsAndLeapDays) {
    struct Case {
        DateTime from;
        long long seconds;
        DateTime to;
    };
    // Four hours are 14400 seconds: taken from 03:59:59 they cross midnight, while from 04:00:00
    // they land exactly on 00:00:00 of the same day. Stepping back from 1 March reaches the 29th
    // in 2024 but the 28th in 2023 and 2100. The last row adds 365 days with no leap day between,
    // so the date repeats a year later.
    const Case cases[] = {
        {DateTime(2024, 1, 2, 3, 59, 59), -4 * 3600, DateTime(2024, 1, 1, 23, 59, 59)},
        {DateTime(2024, 1, 2, 4, 0, 0), -4 * 3600, DateTime(2024, 1, 2, 0, 0, 0)},
        {DateTime(2024, 3, 1, 1, 0, 0), -2 * 3600, DateTime(2024, 2, 29, 23, 0, 0)},
        {DateTime(2023, 3, 1, 1, 0, 0), -2 * 3600, DateTime(2023, 2, 28, 23, 0, 0)},
        {DateTime(2100, 3, 1, 0, 0, 0), -1, DateTime(2100, 2, 28, 23, 59, 59)},
        {DateTime(2000, 2, 28, 23, 0, 0), 3600, DateTime(2000, 2, 29, 0, 0, 0)},
        {DateTime(1999, 12, 31, 23, 59, 59), 1, DateTime(2000, 1, 1, 0, 0, 0)},
        {DateTime(1, 1, 1, 0, 0, 0), 0, DateTime(1, 1, 1, 0, 0, 0)},
        {DateTime(2026, 12, 26, 12, 0, 0), 365LL * 86400, DateTime(2027, 12, 26, 12, 0, 0)},
    };
    for (const Case& c : cases) {
        // Adds the starting value and the seconds to a failure message, since all cases share one
        // check.
        SCOPED_TRACE(c.from.toString() + " + " + std::to_string(c.seconds));
        EXPECT_EQ(c.from.addSeconds(c.seconds), c.to);
    }
    EXPECT_EQ(DateTime(2024, 1, 2, 3, 0, 0).addHours(-4), DateTime(2024, 1, 1, 23, 0, 0));
    // Three o'clock on the first day less four hours would fall before year 1. The sum must meet
    // the same limits as a value made from fields, so it throws and does not wrap or clamp; one
    // second past the end of 9999 does the same.
    EXPECT_THROW((void)DateTime(1, 1, 1, 3, 0, 0).addHours(-4), ArgumentException);
    EXPECT_THROW((void)DateTime(9999, 12, 31, 23, 59, 59).addSeconds(1), ArgumentException);
}
