#include "framework/DateTime.hpp"

#include <chrono>
#include <ctime>

#include "framework/Exceptions.hpp"

namespace framework {

namespace {

void appendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (digits.size() < static_cast<size_t>(width)) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {
    if (!isValid(year, month, day, hour, minute, second))
        throw ArgumentException(
            "Year, month, day, hour, minute and second describe an unrepresentable DateTime.");
}

DateTime DateTime::now() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    // A leap second (tm_sec 60) is folded into the minute's last second.
    int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    second);
}

bool DateTime::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::isValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

std::string DateTime::format(std::string_view pattern) const {
    struct Field {
        std::string_view token;
        int value;
        int width;
    };
    const Field fields[] = {{"yyyy", year_, 4}, {"MM", month_, 2},  {"dd", day_, 2},
                            {"HH", hour_, 2},   {"mm", minute_, 2}, {"ss", second_, 2}};
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        bool matched = false;
        for (const Field& f : fields) {
            if (pattern.substr(i, f.token.size()) == f.token) {
                appendPadded(out, f.value, f.width);
                i += f.token.size();
                matched = true;
                break;
            }
        }
        if (!matched) out += pattern[i++];
    }
    return out;
}

}  // namespace framework
