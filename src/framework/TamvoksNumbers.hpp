#pragma once
// The number, date and time family of the Tamvoks kit: tolerant and strict
// reading of numbers written as text, clamping and range tests, frames and
// durations as texts, the English ordinal suffix, and the two date texts
// exchanged with the server, "yyyyMMddHHmmss" and "yyyyMMdd".
//
// Integer text form: optional ASCII white space, an optional '+' or '-', one
// or more ASCII digits (leading zeros allowed), optional white space, nothing
// else; the value must lie in the type's range ("-0" is 0 for the byte).
// Floating-point text form: the same frame around digits with an optional '.'
// followed by at least one fraction digit and an optional exponent ('e' or
// 'E', optional sign, digits). The whole part may group its digits in threes
// with ',' ("1,234,567.5"; not "12,34"). A value beyond the type's range is
// not a number of it; one too small for it reads as 0.
//
// Strict members throw ArgumentNullException for an absent text,
// OverflowException for a value out of range and FormatException for any
// other text; tolerant members never throw.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateTime.hpp"
#include "framework/Lstring.hpp"
#include "framework/Text.hpp"

namespace framework::Tamvoks {

// --- Reading numbers -------------------------------------------------------

// The text is a 32-bit integer.
[[nodiscard]] bool isInteger(const OptText& text);
// The text is a 64-bit integer.
[[nodiscard]] bool isLong(const OptText& text);
// The text is an 8-bit unsigned integer (0..255).
[[nodiscard]] bool isByte(const OptText& text);
// The text is a 64-bit floating-point number.
[[nodiscard]] bool isDouble(const OptText& text);

// The text's value when it is a 32-bit integer; otherwise 0.
[[nodiscard]] int toInt(const OptText& text);
// The text's value when it is a 32-bit integer; otherwise the fallback.
[[nodiscard]] int toIntElse(const OptText& text, int fallback);
// The text's value when it is an 8-bit unsigned integer; otherwise 0.
[[nodiscard]] uint8_t toByte(const OptText& text);
// Strict 64-bit integer.
[[nodiscard]] int64_t toLong(const OptText& text);
// The text's value when it is a 64-bit floating-point number; otherwise 0.
[[nodiscard]] double toDouble(const OptText& text);
// The same as toDouble.
[[nodiscard]] double toDoubleOrZero(const OptText& text);
// Strict 32-bit floating point, rounded directly from the text.
[[nodiscard]] float toFloat(const OptText& text);
// Strict: "True" or "False" in any mix of case, surrounding white space allowed.
[[nodiscard]] bool toBoolean(const OptText& text);

namespace detail {
// Strict 32-bit integer, as parseInt reads each text.
[[nodiscard]] int parseIntStrict(const OptText& text);
}  // namespace detail

// Each text read strictly as a 32-bit integer, in order; the first text that
// is not one throws for the whole call.
template <std::ranges::input_range R>
requires std::convertible_to<std::ranges::range_reference_t<const R&>, OptText>
[[nodiscard]] std::vector<int> parseInt(const R& texts) {
    std::vector<int> out;
    for (auto&& t : texts) out.push_back(detail::parseIntStrict(OptText(t)));
    return out;
}
[[nodiscard]] inline std::vector<int> parseInt(std::initializer_list<OptText> texts) {
    return parseInt(std::vector<OptText>(texts));
}

// Truncation toward zero. Every value whose truncation lies outside the 32-bit
// range, not-a-number and both infinities included, gives -2147483648 (the
// platform's result for positive infinity).
[[nodiscard]] int toInt(double value);

// --- Ranges and arithmetic -------------------------------------------------

// max(min(value, b), a): a when a is above b.
[[nodiscard]] int coerceIn(int value, int a, int b);
// As for integers; a not-a-number value or bound gives not-a-number.
[[nodiscard]] double coerceIn(double value, double a, double b);
// from <= value <= to; false for not-a-number.
[[nodiscard]] bool isIn(int value, int from, int to);
[[nodiscard]] bool isIn(double value, double from, double to);
[[nodiscard]] bool isIn(float value, float from, float to);
// value < from or value > to; also false for not-a-number.
[[nodiscard]] bool isNotIn(int value, int from, int to);
[[nodiscard]] bool isNotIn(double value, double from, double to);
[[nodiscard]] bool isNotIn(float value, float from, float to);
// Not-a-number for a negative value.
[[nodiscard]] double sqrt(double value);
// The sum of two angles (radians) brought into -pi..pi by Radians::fixRad
// (AngleExt::fixRad of the action toolkit).
[[nodiscard]] double angleMerge(double a, double b);

// --- Frames and durations (30 frames a second) -----------------------------

// frames / 30.
[[nodiscard]] float frameToSec(int frames);
// frames / 30, truncated toward zero.
[[nodiscard]] int frameToSecInt(int frames);
// "{m}分{ss}秒{hh}" / "{m}min {ss}sec {hh}": minutes, seconds and truncated
// hundredths. Capped at 5999.99 s (not-a-number included); a negative duration
// reads as 0.
[[nodiscard]] Lstring secToMinLString(float seconds);
// The same with hundredths "00".
[[nodiscard]] Lstring secToMinLString(int seconds);
// "mm:ss", capped at 5999 s ("99:59"); a negative duration reads as 0.
[[nodiscard]] std::string secToMinString(int seconds);
// The English ordinal suffix alone ("st", "nd", "rd", "th"); 11..20 give "th",
// other numbers go by the last digit, so 111 gives "st"; 0 and below give "th".
[[nodiscard]] std::string toOrdinalString(int n);

// --- Dates -----------------------------------------------------------------

// Exactly 14 ASCII digits "yyyyMMddHHmmss" naming an existing date and time
// (24-hour clock, year 0001..9999); FormatException otherwise,
// ArgumentNullException for an absent text.
[[nodiscard]] DateTime toDateTime(const OptText& text);
// Exactly 8 digits "yyyyMMdd"; the time is 00:00:00. Fails as toDateTime.
[[nodiscard]] DateTime toDateTimeFromYyyyMMdd(const OptText& text);
[[nodiscard]] std::string toyyyyMMddHHmmss(const DateTime& dateTime);
[[nodiscard]] std::string toyyyyMMdd(const DateTime& dateTime);
// An absent or empty text gives "日付データなし" / "No date data" in the
// current locale; any other text is read by toDateTime and written with the
// pattern (see DateTime::format).
[[nodiscard]] std::string toDateFormatOf(const OptText& yyyyMMddHHmmss, std::string_view pattern);
// The same, reading the text by toDateTimeFromYyyyMMdd.
[[nodiscard]] std::string yyyyMMddToDateFormatOf(const OptText& yyyyMMdd, std::string_view pattern);
// from <= dateTime <= to.
[[nodiscard]] bool isBetween(const DateTime& dateTime, const DateTime& from, const DateTime& to);

}  // namespace framework::Tamvoks
