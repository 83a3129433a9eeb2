#include "framework/TamvoksNumbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "framework/Exceptions.hpp"
#include "framework/Radians.hpp"
#include "framework/TamvoksText.hpp"

namespace framework::Tamvoks {

namespace {

enum class Read { Ok, Absent, Format, Overflow };

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

struct IntRead {
    Read status;
    int64_t value = 0;
};

// Reads the integer form into 64 bits; Overflow when beyond them.
IntRead readInteger(const OptText& text) {
    if (!text) return {Read::Absent};
    std::string_view s = trimmed(*text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return {Read::Format};
    // The magnitude of INT64_MIN; accumulating stops past it but the rest of
    // the text is still checked, so a malformed text is a format error.
    constexpr uint64_t limit = uint64_t{1} << 63;
    uint64_t magnitude = 0;
    bool overflow = false;
    for (char c : s) {
        if (!isDigit(c)) return {Read::Format};
        if (overflow) continue;
        uint64_t d = static_cast<uint64_t>(c - '0');
        if (magnitude > (limit - d) / 10) {
            overflow = true;
            continue;
        }
        magnitude = magnitude * 10 + d;
    }
    if (overflow || (!negative && magnitude == limit)) return {Read::Overflow};
    if (negative) {
        if (magnitude == limit) return {Read::Ok, std::numeric_limits<int64_t>::min()};
        return {Read::Ok, -static_cast<int64_t>(magnitude)};
    }
    return {Read::Ok, static_cast<int64_t>(magnitude)};
}

// Narrows an integer read to [min, max], out of range becoming Overflow.
IntRead within(IntRead r, int64_t min, int64_t max) {
    if (r.status == Read::Ok && (r.value < min || r.value > max)) return {Read::Overflow};
    return r;
}

IntRead readInt32(const OptText& text) {
    return within(readInteger(text), std::numeric_limits<int32_t>::min(),
                  std::numeric_limits<int32_t>::max());
}

IntRead readByte(const OptText& text) {
    return within(readInteger(text), 0, 255);
}

[[noreturn]] void fail(Read status, const char* param) {
    if (status == Read::Absent) throw ArgumentNullException(param);
    if (status == Read::Overflow) throw OverflowException();
    throw FormatException();
}

// Checks the floating-point form and gives it in the form from_chars takes,
// with the decimal exponent of its first significant digit, which tells an
// overflow from an underflow when from_chars reports either.
struct FloatText {
    Read status;
    std::string plain;
    int64_t leadingExponent = 0;
};

FloatText readFloatText(const OptText& text) {
    if (!text) return {Read::Absent};
    std::string_view s = trimmed(*text);
    std::string plain;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') plain += '-';
        ++i;
    }
    // Whole part: digits, optionally grouped in threes by ','.
    std::string whole;
    size_t group = 0;
    bool grouped = false;
    for (; i < s.size() && (isDigit(s[i]) || s[i] == ','); ++i) {
        if (s[i] == ',') {
            if (group == 0 || (grouped ? group != 3 : group > 3)) return {Read::Format};
            grouped = true;
            group = 0;
        } else {
            whole += s[i];
            ++group;
        }
    }
    if (whole.empty() || (grouped && group != 3)) return {Read::Format};
    std::string fraction;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) fraction += s[i];
        if (fraction.empty()) return {Read::Format};
    }
    int64_t exponent = 0;
    std::string exponentText;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negative = s[i] == '-';
            exponentText += s[i++];
        }
        size_t start = i;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            exponentText += s[i];
            // Saturates: any exponent this large is already out of range.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (i == start) return {Read::Format};
        if (negative) exponent = -exponent;
    }
    if (i != s.size()) return {Read::Format};

    plain += whole;
    if (!fraction.empty()) plain += "." + fraction;
    if (!exponentText.empty()) plain += "e" + exponentText;

    int64_t leading = 0;
    size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string::npos) {
        leading = static_cast<int64_t>(whole.size() - firstWhole) - 1;
    } else {
        size_t firstFraction = fraction.find_first_not_of('0');
        leading = firstFraction == std::string::npos ? 0 : -static_cast<int64_t>(firstFraction) - 1;
    }
    return {Read::Ok, std::move(plain), leading + exponent};
}

template <class F>
struct FloatRead {
    Read status;
    F value = 0;
};

template <class F>
FloatRead<F> readFloat(const OptText& text) {
    FloatText t = readFloatText(text);
    if (t.status != Read::Ok) return {t.status};
    F value = 0;
    auto [end, ec] = std::from_chars(t.plain.data(), t.plain.data() + t.plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (t.leadingExponent >= 0) return {Read::Overflow};
        // Too small for the type: the nearest value is zero of the text's sign.
        return {Read::Ok, t.plain.front() == '-' ? -F(0) : F(0)};
    }
    if (ec != std::errc() || end != t.plain.data() + t.plain.size()) return {Read::Format};
    if (std::isinf(value)) return {Read::Overflow};
    return {Read::Ok, value};
}

bool equalsIgnoringAsciiCase(std::string_view s, std::string_view lower) {
    if (s.size() != lower.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

// Splits a text of exactly that many ASCII digits into fields of those widths;
// nullopt for any other text.
std::optional<std::vector<int>> readDigitFields(const OptText& text, std::initializer_list<int> widths) {
    if (!text) throw ArgumentNullException("s");
    size_t total = 0;
    for (int w : widths) total += static_cast<size_t>(w);
    const std::string& s = *text;
    if (s.size() != total) return std::nullopt;
    for (char c : s)
        if (!isDigit(c)) return std::nullopt;
    std::vector<int> fields;
    size_t at = 0;
    for (int w : widths) {
        int v = 0;
        for (int k = 0; k < w; ++k) v = v * 10 + (s[at++] - '0');
        fields.push_back(v);
    }
    return fields;
}

const Lstring& noDateData() {
    static const Lstring text = Lstrings::en("日付データなし", "No date data");
    return text;
}

}  // namespace

bool isInteger(const OptText& text) {
    return readInt32(text).status == Read::Ok;
}
bool isLong(const OptText& text) {
    return readInteger(text).status == Read::Ok;
}
bool isByte(const OptText& text) {
    return readByte(text).status == Read::Ok;
}
bool isDouble(const OptText& text) {
    return readFloat<double>(text).status == Read::Ok;
}

int toInt(const OptText& text) {
    return toIntElse(text, 0);
}

int toIntElse(const OptText& text, int fallback) {
    IntRead r = readInt32(text);
    return r.status == Read::Ok ? static_cast<int>(r.value) : fallback;
}

uint8_t toByte(const OptText& text) {
    IntRead r = readByte(text);
    return r.status == Read::Ok ? static_cast<uint8_t>(r.value) : uint8_t{0};
}

int64_t toLong(const OptText& text) {
    IntRead r = readInteger(text);
    if (r.status != Read::Ok) fail(r.status, "s");
    return r.value;
}

double toDouble(const OptText& text) {
    FloatRead<double> r = readFloat<double>(text);
    return r.status == Read::Ok ? r.value : 0.0;
}

double toDoubleOrZero(const OptText& text) {
    return toDouble(text);
}

float toFloat(const OptText& text) {
    FloatRead<float> r = readFloat<float>(text);
    if (r.status != Read::Ok) fail(r.status, "s");
    return r.value;
}

bool toBoolean(const OptText& text) {
    if (!text) throw ArgumentNullException("value");
    std::string_view s = trimmed(*text);
    if (equalsIgnoringAsciiCase(s, "true")) return true;
    if (equalsIgnoringAsciiCase(s, "false")) return false;
    throw FormatException();
}

namespace detail {
int parseIntStrict(const OptText& text) {
    IntRead r = readInt32(text);
    if (r.status != Read::Ok) fail(r.status, "s");
    return static_cast<int>(r.value);
}
}  // namespace detail

int toInt(double value) {
    constexpr int sentinel = std::numeric_limits<int>::min();
    double t = std::trunc(value);
    // Written so that not-a-number fails the test too.
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) return sentinel;
    return static_cast<int>(t);
}

int coerceIn(int value, int a, int b) {
    return std::max(std::min(value, b), a);
}

double coerceIn(double value, double a, double b) {
    if (std::isnan(value) || std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
    return std::max(std::min(value, b), a);
}

bool isIn(int value, int from, int to) {
    return from <= value && value <= to;
}
bool isIn(double value, double from, double to) {
    return from <= value && value <= to;
}
bool isIn(float value, float from, float to) {
    return from <= value && value <= to;
}
bool isNotIn(int value, int from, int to) {
    return value < from || value > to;
}
bool isNotIn(double value, double from, double to) {
    return value < from || value > to;
}
bool isNotIn(float value, float from, float to) {
    return value < from || value > to;
}

double sqrt(double value) {
    return std::sqrt(value);
}

double angleMerge(double a, double b) {
    return Radians::fixRad(a + b);
}

float frameToSec(int frames) {
    return static_cast<float>(frames) / 30.0f;
}
int frameToSecInt(int frames) {
    return frames / 30;
}

Lstring secToMinLString(float seconds) {
    constexpr float cap = 5999.99f;
    float s = std::isnan(seconds) ? cap : std::min(seconds, cap);
    if (s < 0) s = 0;
    int whole = static_cast<int>(s);  // 0..5999 after the clamps
    // In float on purpose: 83.45f lies just below 83.45, so it shows 44.
    float hundredthsValue = (s - static_cast<float>(whole)) * 100.0f;
    int hundredths = static_cast<int>(hundredthsValue);
    return Lstrings::en("{0}分{1:00}秒{2:00}", "{0}min {1:00}sec {2:00}")
        .format(whole / 60, whole % 60, hundredths);
}

Lstring secToMinLString(int seconds) {
    return secToMinLString(static_cast<float>(seconds));
}

std::string secToMinString(int seconds) {
    int s = std::max(std::min(seconds, 5999), 0);
    return format("{0:00}:{1:00}", s / 60, s % 60);
}

std::string toOrdinalString(int n) {
    if (n >= 11 && n <= 20) return "th";
    switch (n % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

DateTime toDateTime(const OptText& text) {
    auto f = readDigitFields(text, {4, 2, 2, 2, 2, 2});
    if (!f || !DateTime::isValid((*f)[0], (*f)[1], (*f)[2], (*f)[3], (*f)[4], (*f)[5]))
        throw FormatException();
    return DateTime((*f)[0], (*f)[1], (*f)[2], (*f)[3], (*f)[4], (*f)[5]);
}

DateTime toDateTimeFromYyyyMMdd(const OptText& text) {
    auto f = readDigitFields(text, {4, 2, 2});
    if (!f || !DateTime::isValid((*f)[0], (*f)[1], (*f)[2])) throw FormatException();
    return DateTime((*f)[0], (*f)[1], (*f)[2]);
}

std::string toyyyyMMddHHmmss(const DateTime& dateTime) {
    return dateTime.format("yyyyMMddHHmmss");
}
std::string toyyyyMMdd(const DateTime& dateTime) {
    return dateTime.format("yyyyMMdd");
}

std::string toDateFormatOf(const OptText& yyyyMMddHHmmss, std::string_view pattern) {
    if (!yyyyMMddHHmmss || yyyyMMddHHmmss->empty()) return noDateData().loc().value_or("");
    return toDateTime(yyyyMMddHHmmss).format(pattern);
}

std::string yyyyMMddToDateFormatOf(const OptText& yyyyMMdd, std::string_view pattern) {
    if (!yyyyMMdd || yyyyMMdd->empty()) return noDateData().loc().value_or("");
    return toDateTimeFromYyyyMMdd(yyyyMMdd).format(pattern);
}

bool isBetween(const DateTime& dateTime, const DateTime& from, const DateTime& to) {
    return from <= dateTime && dateTime <= to;
}

}  // namespace framework::Tamvoks
