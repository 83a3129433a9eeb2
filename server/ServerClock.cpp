/*
 * Gives the time as a string of 14 digits, from the machine's local clock or from a moment given
 * to set(). The weekday is computed from that same string, so a fixed moment decides both. The
 * mutex guards the fixed moment between set() and the readers.
 */
#include "ServerClock.hpp"

#include <time.h>

#include <cstdio>
#include <stdexcept>

namespace server {

namespace {

int number(const std::string& s, size_t pos, size_t len) {
    return std::stoi(s.substr(pos, len));
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysIn(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

}  // namespace

bool ServerClock::isValid(const std::string& s) {
    if (s.size() != 14) return false;
    // Digits are checked before number() runs, as std::stoi would throw on letters and accept a
    // sign. This also rules out negative parts, so the hour needs no lower bound.
    for (char c : s)
        if (c < '0' || c > '9') return false;
    int year = number(s, 0, 4), month = number(s, 4, 2), day = number(s, 6, 2);
    int hour = number(s, 8, 2), minute = number(s, 10, 2), second = number(s, 12, 2);
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= daysIn(year, month) && hour <= 23 &&
           minute <= 59 && second <= 59;
}

int ServerClock::weekdayOf(int year, int month, int day) {
    // Days since 1970-01-01 (a Thursday) in the proleptic Gregorian calendar.
    int y = month <= 2 ? year - 1 : year;
    // The year is counted from March, which puts the leap day last. 1970-01-01 gives y 1969, era
    // 4, yoe 369, doy 306 and doe 135080, so days is 0 and the weekday 4.
    int era = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - era * 400;
    int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    long days = static_cast<long>(era) * 146097 + doe - 719468;
    long w = (days + 4) % 7;
    // Early dates can leave a negative remainder: 1969-12-27 gives -1, which becomes 6.
    return static_cast<int>(w < 0 ? w + 7 : w);
}

void ServerClock::set(const std::string& s) {
    if (!s.empty() && !isValid(s)) throw std::invalid_argument("the clock takes yyyyMMddHHmmss");
    std::lock_guard lock(mutex_);
    if (s.empty())
        fixed_.reset();
    else
        fixed_ = s;
}

std::string ServerClock::dateTime() const {
    {
        std::lock_guard lock(mutex_);
        if (fixed_) return *fixed_;
    }
    time_t now = time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

int ServerClock::weekday() const {
    std::string s = dateTime();
    return weekdayOf(number(s, 0, 4), number(s, 4, 2), number(s, 6, 2));
}

}  // namespace server
