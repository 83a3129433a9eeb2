#pragma once
// A calendar date with a time of day to the second, in no time zone: the
// server's date texts carry none, so they are taken as they stand.

#include <compare>
#include <functional>
#include <string>
#include <string_view>

namespace framework {

class DateTime {
public:
    // Midnight of 1 January 0001, the earliest value.
    DateTime() = default;
    // Throws ArgumentException unless the fields name an existing date and time
    // (year 1..9999, hour 0..23, minute and second 0..59).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The device's current local time, to the second, or what the source set
    // by setNowSource gives.
    [[nodiscard]] static DateTime now();
    // Replaces the device's clock for now(), e.g. with a fixed one for a run
    // that must show the same dates every time; an empty source puts it back.
    static void setNowSource(std::function<DateTime()> source);
    [[nodiscard]] static bool isValid(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0);
    // Gregorian: every 4th year, except centuries not divisible by 400.
    [[nodiscard]] static bool isLeapYear(int year);
    // 28..31; 0 for a month outside 1..12.
    [[nodiscard]] static int daysInMonth(int year, int month);

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    int hour() const { return hour_; }
    int minute() const { return minute_; }
    int second() const { return second_; }

    // The date-time that many seconds later (earlier when negative); throws
    // ArgumentException when it falls outside the years 1..9999.
    [[nodiscard]] DateTime addSeconds(long long seconds) const;
    [[nodiscard]] DateTime addHours(long long hours) const { return addSeconds(hours * 3600); }

    // Writes the pattern: "yyyy" the 4-digit year, "MM" month, "dd" day, "HH"
    // hour of 24, "mm" minute, "ss" second (2 digits each); any other
    // character, a lone 'y' or 'M' included, is written as it stands.
    [[nodiscard]] std::string format(std::string_view pattern) const;
    // "yyyy/MM/dd HH:mm:ss", for logs and messages.
    [[nodiscard]] std::string toString() const { return format("yyyy/MM/dd HH:mm:ss"); }

    // Fields compare from the year down, which orders date-times by instant.
    auto operator<=>(const DateTime&) const = default;

private:
    int year_ = 1;
    int month_ = 1;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
};

}  // namespace framework
