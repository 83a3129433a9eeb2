/*
 * Validates, shifts and prints calendar dates held as plain fields. addSeconds turns the date into
 * a day count, adds in seconds and converts back, and the constructor checks the resulting fields
 * through isValid. now reads a replaceable source first and the device clock otherwise.
 */
#include "framework/DateTime.hpp"

#include <chrono>
#include <ctime>

#include "framework/Exceptions.hpp"

namespace framework {

namespace {

// A value with more digits than width is written whole, not cut.
void appendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (digits.size() < static_cast<size_t>(width)) out.append(width - digits.size(), '0');
    out += digits;
}

// Days since 0001-01-01 of a proleptic Gregorian date, and back.
long long daysFromCivil(int y, int m, int d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day comes last in its year.
    y -= m <= 2;
    const long long era = y / 400;
    const long long yoe = y - era * 400;
    // The month term gives the days before a month counted from March: 0 for March, 31 for April,
    // 61 for May.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 0001-01-01 the year becomes 0 and doy 306, so the result is 0.
    return era * 146097 + doe - 306;  // 0000-03-01 is day 0 of the era count; 0001-01-01 is day 0 here
}

void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 306;
    // Rounds down for a negative z too, where plain division would round toward zero.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096, this is
    // 145999 / 365 = 399; without the final term it would reach 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February move back into the following calendar year, undoing the shift in
    // daysFromCivil.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

DateTime DateTime::addSeconds(long long seconds) const {
    constexpr long long kDay = 86400;
    constexpr long long kMaxDays = 3652059;  // 0001-01-01 .. 9999-12-31
    long long days = daysFromCivil(year_, month_, day_);
    long long inDay = hour_ * 3600LL + minute_ * 60LL + second_;
    // Bounding the argument first keeps the sum below from overflowing.
    if (seconds > kMaxDays * kDay || seconds < -kMaxDays * kDay)
        throw ArgumentException("The added value results in an unrepresentable DateTime.");
    long long total = days * kDay + inDay + seconds;
    if (total < 0 || total >= (kMaxDays + 1) * kDay)
        throw ArgumentException("The added value results in an unrepresentable DateTime.");
    // total is not negative here, so division and remainder split it cleanly: 23:59:30 plus 45
    // seconds leaves a rest of 15 on the next day, 00:00:15.
    long long day = total / kDay, rest = total % kDay;
    int y, m, d;
    civilFromDays(day, y, m, d);
    return DateTime(y, m, d, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                    static_cast<int>(rest % 60));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {
    if (!isValid(year, month, day, hour, minute, second))
        throw ArgumentException(
            "Year, month, day, hour, minute and second describe an unrepresentable DateTime.");
}

namespace {
std::function<DateTime()>& nowSource() {
    // Created on first use, so it is ready even for a call made during static initialisation.
    static std::function<DateTime()> source;
    return source;
}
}  // namespace

void DateTime::setNowSource(std::function<DateTime()> source) {
    nowSource() = std::move(source);
}

DateTime DateTime::now() {
    if (const auto& source = nowSource()) return source();
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    // A leap second (tm_sec 60) is folded into the minute's last second.
    int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    second);
}

bool DateTime::isLeapYear(int year) {
    // 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index in range; the 0 makes isValid refuse any day of such a month.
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
            // Near the end substr returns a shorter piece, which matches no token. Matching
            // restarts after each token, so MMM in March gives 03M.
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
