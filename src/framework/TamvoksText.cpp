/*
 * Renders values as texts and takes texts apart into pieces, file names, bracketed groups and
 * key-value maps. A template runs through formatArgs, which finds each placeholder and has the
 * matching FormatArg render itself in general, fixed-point or zero-filled form, chosen by spec and
 * stored type. The piece-based functions rest on split, whose result has at least one piece, and
 * on trimmed, which returns a view into its input. Searching and trimming work on UTF-8 bytes,
 * while positions and lengths are counted in UTF-16 units. Patterns go through compiled, so one
 * that does not compile surfaces as ArgumentException.
 */
#include "framework/TamvoksText.hpp"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <typeinfo>

#include "framework/Exceptions.hpp"
#include "framework/Utf16.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/Culture.hpp"
#include "platform/services/Regex.hpp"
#include "platform/ui/Utf8.hpp"

namespace framework {

namespace {
// General decimal form with at most `digits` significant digits.
std::string general(double v, int digits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "∞" : "-∞";
    char buf[64];
    // %G drops trailing zeros and turns to an exponent for very large or small values, so 1e20 at
    // 15 digits gives "1E+20".
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    std::string s = buf;
    // Negative zero prints as "-0"; the sign is dropped so that zero has one text.
    if (s == "-0") s = "0";
    return s;
}

// Fixed-point form: the nearest value with `decimals` decimals to the exact
// binary value of v, halves away from zero.
std::string fixed(double v, int decimals) {
    // Not-a-number and the infinities must leave here, because frexp gives no usable exponent for
    // them.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "∞" : "-∞";
    // |v| is a whole multiple of 2^(exp - 53), so its decimal expansion ends
    // within 53 - exp places: printed that far, no digit is rounded.
    const double magnitude = std::abs(v);
    int exp = 0;
    std::frexp(magnitude, &exp);
    // At least decimals + 1 places are printed, so there is always a point to find and a first
    // dropped digit to test.
    const int places = std::max(decimals + 1, 53 - exp);
    const std::string exact = fmt::format("{:.{}f}", magnitude, places);
    const size_t point = exact.find('.');
    // The digits are held without the point, so a carry can run from the fraction into the whole
    // part. For 0.125 at two decimals they are "012", the dropped digit is 5, and the result is
    // "0.13".
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
    // The first dropped digit decides: 5 or more is at least half (exactly
    // half only when nothing but zeros follows), and halves go up.
    if (exact[point + 1 + decimals] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // Every kept digit was a 9, so the number grows by one place: 99.5 at no decimals goes
        // from "99" to "00" and then "100".
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    std::string s = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) s += "." + digits.substr(digits.size() - decimals);
    // The sign returns only when a kept digit is not zero: -0.04 at one decimal gives "0.0", not
    // "-0.0".
    if (v < 0 && digits.find_first_not_of('0') != std::string::npos) s.insert(s.begin(), '-');
    return s;
}

// A whole number in fixed-point form, every digit kept.
std::string fixed(int64_t n, int decimals) {
    // Whole numbers stay out of the double overload because a double cannot hold every integer
    // above 2^53.
    std::string s = std::to_string(n);
    if (decimals > 0) s += "." + std::string(static_cast<size_t>(decimals), '0');
    return s;
}
}  // namespace

std::string FormatArg::text() const {
    if (auto* s = std::get_if<std::optional<std::string>>(&v_)) return s->value_or("");
    if (auto* i = std::get_if<int64_t>(&v_)) return std::to_string(*i);
    // Seven digits hide the noise of widening a float to double: 0.1f gives "0.1" rather than
    // 0.1000000015.
    if (auto* f = std::get_if<float>(&v_)) return general(*f, 7);
    return general(std::get<double>(v_), 15);
}

// The spec is judged before the stored type, so a text argument ignores zeros and F0 to F9 but
// still throws for an unknown spec.
std::string FormatArg::text(std::string_view spec) const {
    if (spec.empty()) return text();
    if (spec.find_first_not_of('0') == std::string_view::npos) {
        // Zero-filled integer; a number that is not whole is rounded first.
        int64_t n = 0;
        if (auto* i = std::get_if<int64_t>(&v_))
            n = *i;
        else if (auto* f = std::get_if<float>(&v_))
            n = static_cast<int64_t>(std::llround(*f));
        else if (auto* d = std::get_if<double>(&v_))
            n = static_cast<int64_t>(std::llround(*d));
        else
            return text();  // a text ignores a numeric form
        // The lowest 64-bit value has no positive counterpart, so 1 is added before negating and
        // restored once the number is unsigned.
        unsigned long long magnitude =
            n < 0 ? static_cast<unsigned long long>(-(n + 1)) + 1 : static_cast<unsigned long long>(n);
        // The zeros of the spec count digits only, not the sign: 7 with "00" gives "07", and -5
        // with "000" gives "-005".
        std::string digits = std::to_string(magnitude);
        while (digits.size() < spec.size()) digits.insert(digits.begin(), '0');
        return n < 0 ? "-" + digits : digits;
    }
    if ((spec[0] == 'F' || spec[0] == 'f') && spec.size() == 2 && spec[1] >= '0' && spec[1] <= '9') {
        int d = spec[1] - '0';
        if (auto* i = std::get_if<int64_t>(&v_)) return fixed(*i, d);
        // The float widens without change, so rounding sees its own binary value: 0.15f lies just
        // above 0.15 and gives "0.2" at one decimal, while the double 0.15 lies just below and
        // gives "0.1".
        if (auto* f = std::get_if<float>(&v_)) return fixed(*f, d);
        if (auto* dv = std::get_if<double>(&v_)) return fixed(*dv, d);
        return text();
    }
    throw FormatException();
}

namespace Tamvoks {

std::vector<std::string> split(TextRef textRef, std::string_view delimiter) {
    const std::string_view text = textRef.require();
    std::vector<std::string> out;
    // An empty delimiter would be found at the same place forever and the loop would not end, so
    // the text comes back as one piece.
    if (delimiter.empty()) {
        out.emplace_back(text);
        return out;
    }
    size_t from = 0;
    while (true) {
        size_t at = text.find(delimiter, from);
        if (at == std::string_view::npos) break;
        out.emplace_back(text.substr(from, at - from));
        from = at + delimiter.size();
    }
    // After a delimiter at the very end, from equals the text's size and this adds an empty piece:
    // "a,,b," gives "a", "", "b" and "". Since this line always runs, callers may use back() and
    // size() - 1 unchecked.
    out.emplace_back(text.substr(from));
    return out;
}

// Scans byte by byte, which is sound for UTF-8 because the bytes of a multi-byte character never
// equal a brace. Argument texts go straight to the output and are not scanned again, so braces
// inside them stay as they are.
std::string formatArgs(TextRef format, const std::vector<FormatArg>& args) {
    if (format.absent()) throw FormatException();
    const std::string_view f = format.view();
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '{') {
            if (i + 1 < f.size() && f[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            // The first closing brace ends the placeholder, so a spec cannot contain one. In
            // "{0}}}" the argument comes first and the remaining pair then gives a single "}".
            size_t close = f.find('}', i);
            if (close == std::string_view::npos) throw FormatException();
            std::string_view inner = f.substr(i + 1, close - i - 1);
            std::string_view index = inner, spec;
            if (auto colon = inner.find(':'); colon != std::string_view::npos) {
                index = inner.substr(0, colon);
                spec = inner.substr(colon + 1);
            }
            while (!index.empty() && index.back() == ' ') index.remove_suffix(1);
            // Spaces are accepted after the index but not before it: "{0 }" works, while "{ 0}"
            // and "{}" throw.
            if (index.empty() || index.find_first_not_of("0123456789") != std::string_view::npos)
                throw FormatException();
            size_t n = 0;
            for (char d : index) {
                n = n * 10 + static_cast<size_t>(d - '0');
                // Stopping at a million keeps a long run of digits from overflowing n and wrapping
                // round to a valid index.
                if (n > 1000000) throw FormatException();
            }
            if (n >= args.size()) throw FormatException();
            out += args[n].text(spec);
            // Leaves i on the closing brace; the loop's own step then moves past it.
            i = close;
        } else if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatException();
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// The byte length of the white-space character that starts at `at`, or 0.
size_t whiteSpaceAt(std::string_view s, size_t at) {
    // char may be signed, in which case a lead byte such as 0xC2 would compare as negative; the
    // cast makes the tests below hold.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(at);
    if (b0 == 0x20 || (b0 >= 0x09 && b0 <= 0x0D)) return 1;
    if (b0 == 0xC2 && at + 1 < s.size() && (byte(at + 1) == 0x85 || byte(at + 1) == 0xA0)) return 2;
    // The remaining cases read three bytes, so a shorter tail must stop here.
    if (at + 2 >= s.size()) return 0;
    const unsigned char b1 = byte(at + 1), b2 = byte(at + 2);
    if (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80) return 3;  // U+1680
    if (b0 == 0xE2 && b1 == 0x80 && ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF))
        return 3;                                          // U+2000..U+200A, U+2028, U+2029, U+202F
    if (b0 == 0xE2 && b1 == 0x81 && b2 == 0x9F) return 3;  // U+205F
    if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) return 3;  // U+3000
    return 0;
}

// The byte length of the white-space character that ends right before `end`, or 0.
size_t whiteSpaceBefore(std::string_view s, size_t end) {
    // Cutting the text at end keeps whiteSpaceAt from counting bytes beyond it.
    const std::string_view head = s.substr(0, end);
    // Tries start points one, two and three bytes back, and accepts one only if the character
    // there fills the gap exactly. For U+3000 the two trailing bytes 0x80 give 0, then the start
    // three bytes back gives 3.
    for (size_t n = 1; n <= 3 && n <= end; ++n)
        if (whiteSpaceAt(head, end - n) == n) return n;
    return 0;
}

// The result points into the caller's characters, so it must be copied or used up before their
// owner goes away.
std::string_view trimmed(std::string_view s) {
    while (!s.empty())
        if (size_t n = whiteSpaceAt(s, 0))
            s.remove_prefix(n);
        else
            break;
    while (!s.empty())
        if (size_t n = whiteSpaceBefore(s, s.size()))
            s.remove_suffix(n);
        else
            break;
    return s;
}

// Pieces [from, to) trimmed and joined: the delimiter goes only after a
// non-empty result, so empty pieces at the front add nothing.
std::string cutJoin(const std::vector<std::string>& pieces, size_t from, size_t to,
                    std::string_view delimiter) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        // The test looks at the result, not at the index, so once something has been written,
        // later empty pieces do keep their delimiters.
        if (!out.empty()) out += delimiter;
        out += trimmed(pieces[i]);
    }
    return out;
}

std::shared_ptr<const platform::Regex> compiled(std::string_view pattern) {
    try {
        // Only pattern errors are translated; other exceptions pass through unchanged.
        return platform::Regex::cached(pattern);
    } catch (const platform::RegexPatternError& e) {
        throw ArgumentException(e.what());
    }
}

const char* const kNegativeLength = "Length の値を 0 より小さくすることはできません。";

// typeid on the reference gives the error's actual type, not std::exception. The demangled name is
// allocated with malloc, hence the release through free; if demangling fails, the raw name is
// used.
std::string describe(const std::exception& error) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), &std::free);
    return std::string(status == 0 && name ? name.get() : typeid(error).name()) + ": " + error.what();
}

void describeNested(const std::exception& error, std::string& out) {
    try {
        // Does nothing when the error carries no nested one, which is what ends the recursion.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        out += "\n ---> " + describe(inner);
        // Recurses inside the handler, while inner is still alive, so causes are listed from the
        // outermost to the innermost.
        describeNested(inner, out);
    } catch (...) {
        out += "\n ---> (an error that is not a std::exception)";
    }
}

// Narrower than trimmed on purpose of number reading: U+00A0 or U+3000 around digits is not
// skipped.
bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::string splitGetLast(TextRef text, std::string_view delimiter) {
    return split(text, delimiter).back();
}

std::string ggetLast(TextRef text, std::string_view delimiter) {
    return split(text, delimiter).back();
}

// A trailing delimiter counts as a piece boundary: "a/b/" at "/" gives "a", "b" and "", so the
// result is "b".
std::string ggetPreLast(TextRef text, std::string_view delimiter) {
    const auto pieces = split(text, delimiter);
    if (pieces.size() < 2) throw IndexOutOfRangeException();
    return std::string(trimmed(pieces[pieces.size() - 2]));
}

std::string ggetLastFolderOf(TextRef path) {
    return ggetPreLast(path, "/");
}

// With no delimiter in the text there is only piece 0, the range from 1 is empty and the result is
// "".
std::string startCut(TextRef text, std::string_view delimiter) {
    const auto pieces = split(text, delimiter);
    return cutJoin(pieces, 1, pieces.size(), delimiter);
}

std::string endCut(TextRef text, std::string_view delimiter) {
    const auto pieces = split(text, delimiter);
    return cutJoin(pieces, 0, pieces.size() - 1, delimiter);
}

// Only the last dot cuts: "x/a.b.txt" gives "a.b.txt" and then "a.b".
std::string fullPathToFileNameAbsentExten(TextRef path) {
    return endCut(ggetLast(path, "/"), ".");
}

// Folders below start are kept: "data/sub/x.png" with start "data/" gives the pieces "" and
// "sub/x.png", hence "sub/x". A second occurrence of start ends the piece that is used.
std::string pathToFileNameAbsentExtenFrom(TextRef path, std::string_view start) {
    const auto pieces = split(path, start);
    if (pieces.size() < 2) throw IndexOutOfRangeException();
    return std::string(trimmed(endCut(pieces[1], ".")));
}

std::string supplyLastSlash(TextRef text) {
    std::string out(text.require());
    // The empty text also gains a slash and becomes "/".
    if (!out.ends_with('/')) out += '/';
    return out;
}

std::string cutLastSlash(TextRef text) {
    std::string_view t = text.require();
    // Removes one slash at most: "a//" becomes "a/".
    if (t.ends_with('/')) t.remove_suffix(1);
    return std::string(t);
}

std::string substring(TextRef text, int start, int end) {
    const std::string_view t = text.require();
    // Must precede the casts, since a negative number would turn into a huge unsigned one.
    if (start < 0 || end < start)
        throw IndexOutOfRangeException("Index and length must refer to a location within the string.");
    return Utf16::substring(t, static_cast<size_t>(start), static_cast<size_t>(end - start));
}

std::string substring(TextRef text, int start) {
    const std::string_view t = text.require();
    const size_t length = Utf16::length(t);
    // A start equal to the length is allowed and gives "". The length is in UTF-16 units, so a
    // two-character kana text counts 2, not its 6 bytes.
    if (start < 0 || static_cast<size_t>(start) > length)
        throw IndexOutOfRangeException("startIndex cannot be larger than length of string.");
    return Utf16::substring(t, static_cast<size_t>(start), length - static_cast<size_t>(start));
}

std::string substringAt(TextRef text, int position) {
    const std::string_view t = text.require();
    if (position < 0) throw IndexOutOfRangeException();
    const char16_t unit = Utf16::unitAt(t, static_cast<size_t>(position));
    return Utf16::toUtf8(std::u16string_view(&unit, 1));
}

std::string Left(TextRef text, int length) {
    if (length < 0) throw ArgumentException(kNegativeLength);
    if (text.absent()) return "";
    const std::u16string units = Utf16::fromUtf8(text.view());
    // A text that fits is returned from its original bytes, without the trip through UTF-16.
    if (units.size() <= static_cast<size_t>(length)) return std::string(text.view());
    return Utf16::toUtf8(std::u16string_view(units).substr(0, static_cast<size_t>(length)));
}

std::string trim(TextRef text) {
    return std::string(trimmed(text.require()));
}

std::string commentCut(TextRef text) {
    return compiled("//.*")->replaceAll(text.require(), "");
}

std::string emptyLineCut(TextRef text) {
    std::string out;
    // Works on line feeds alone: "a\n\n\nb" becomes "a\nb", but "\r\n\r\n" stays, as a carriage
    // return separates the two. The emptiness test guards back() and lets one leading line feed
    // through.
    for (char c : text.require())
        if (c != '\n' || out.empty() || out.back() != '\n') out += c;
    return out;
}

std::string toLowerCase(TextRef text) {
    return platform::Culture::toLower(text.require());
}

int countChar(TextRef text, char16_t character) {
    // Counting needs UTF-16 units because character is one; a character stored as a surrogate pair
    // can only be counted by its halves.
    const std::u16string units = Utf16::fromUtf8(text.require());
    return static_cast<int>(std::count(units.begin(), units.end(), character));
}

bool isEmpty(TextRef text) {
    return !text.absent() && text.view().empty();
}

bool isNotEmpty(TextRef text) {
    return !isEmpty(text);
}

bool startsWith(TextRef text, std::string_view prefix) {
    return platform::Culture::startsWith(text.require(), prefix);
}

bool isAlphanumeric(TextRef text) {
    return compiled("^[0-9a-zA-Z]+$")->isMatch(text.require());
}

bool isMatch(TextRef text, std::string_view pattern) {
    // Read before the pattern is compiled, so an absent text is reported ahead of a bad pattern.
    const std::string_view t = text.require();
    return compiled(pattern)->isMatch(t);
}

bool isAnyMatch(TextRef text, const std::vector<std::string>& patterns, const TextConverter& converter) {
    const std::string_view t = text.require();
    if (patterns.empty()) return false;
    // The text is converted once, the patterns one by one as they are tried. A match returns at
    // once, so a later pattern that does not compile goes unnoticed.
    const std::string subject = converter ? converter(std::string(t)) : std::string(t);
    for (const std::string& p : patterns)
        if (compiled(converter ? converter(p) : p)->isMatch(subject)) return true;
    return false;
}

std::string replaceFirst(TextRef text, std::string_view pattern, std::string_view replacement) {
    const std::string_view t = text.require();
    return compiled(pattern)->replaceFirst(t, replacement);
}

// Walks code points and tracks nesting in depth. With the mark '#', "a(b(c))d" reaches depth 2,
// falls back to 0 at the second closing bracket, and gives the text "a#0d" with "(b(c))" under
// "#0".
Closures replaceClosure(TextRef text, char32_t opening, char32_t closing, char32_t mark) {
    Closures out;
    std::string group;
    int64_t depth = 0;
    int counter = 0;
    for (char32_t c : platform::utf8ToU32(text.require())) {
        bool closed = false;
        if (c == opening) {
            ++depth;
        } else if (c == closing) {
            // A closing bracket with none open takes depth to -1, and the next opening one only
            // brings it back to 0, so ")(x)" stays in the text unchanged.
            --depth;
            closed = depth == 0;
        }
        // At the final closing bracket depth is already 0; closed is what still sends that bracket
        // to the group.
        platform::appendUtf8(closed || depth > 0 ? group : out.text, c);
        if (closed) {
            std::string key;
            platform::appendUtf8(key, mark);
            key += std::to_string(counter++);
            out.text += key;
            out.groups.set(key, group);
            group.clear();
        }
    }
    return out;
}

void printStackTrace(const std::exception& error) {
    std::string entry = describe(error);
    describeNested(error, entry);
    platform::Log::write(entry);
}

int32_t ggetAsInt(const TextMap& map, std::string_view key) {
    const std::string k(key);
    if (!map.containsKey(k)) throw ArgumentNullException("value");
    // This copy must outlive s, which is only a view into it.
    const std::string value = map.get(k);
    std::string_view s = value;
    while (!s.empty() && isAsciiSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isAsciiSpace(s.back())) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Form is checked before range, so a long digit run with a stray letter throws
    // FormatException, not OverflowException. Only one sign was removed, so "+-5" fails here too.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) throw FormatException();
    // The negative side reaches one further: "-2147483648" is read, while "2147483648" overflows.
    // Widening to 64 bits comes before the negation, which 32 bits could not hold.
    const int64_t limit =
        negative ? -int64_t{std::numeric_limits<int32_t>::min()} : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    for (char d : s) {
        magnitude = magnitude * 10 + (d - '0');
        // Tested after each digit, so magnitude stays far below the 64-bit limit however long the
        // text is.
        if (magnitude > limit)
            throw OverflowException("Value was either too large or too small for an Int32.");
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

TextMap toMap(TextRef raw, std::string_view lineSeparator, std::string_view keyValueSeparator) {
    TextMap map;
    for (const std::string& line : split(raw, lineSeparator)) {
        const auto pieces = split(trimmed(line), keyValueSeparator);
        // With "=" as separator, "a=" is kept with an empty value, while "a=b=c" and blank lines
        // are dropped. The line was trimmed first, so with a tab as separator "a" followed by a
        // tab is one piece and is dropped.
        if (pieces.size() != 2) continue;
        std::string key(trimmed(pieces[0]));
        // Keys are compared after trimming, so "a=1" and " a =2" collide.
        if (map.containsKey(key))
            throw ArgumentException("An item with the same key has already been added. Key: " + key);
        map.set(key, std::string(trimmed(pieces[1])));
    }
    return map;
}

namespace textdetail {

std::vector<std::string> trim(const std::vector<TextRef>& texts) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const TextRef& t : texts) out.emplace_back(trimmed(t.require()));
    return out;
}

std::string joining(const std::vector<TextRef>& texts, std::string_view delimiter) {
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Goes by index, unlike cutJoin, so an empty first text still gets its delimiter: "" and
        // "a" at "," give ",a".
        if (i > 0) out += delimiter;
        out += texts[i].view();
    }
    return out;
}

std::vector<OptText> notEmpties(const std::vector<TextRef>& texts) {
    std::vector<OptText> out;
    for (const TextRef& t : texts)
        if (isNotEmpty(t)) out.push_back(t.toOptText());
    return out;
}

void print(const std::vector<TextRef>& texts) {
    // Runs for an empty list too, so an empty entry precedes the "EMPTY!!" one.
    platform::Log::write(joining(texts, "\r\n"));
    if (texts.empty()) platform::Log::write("EMPTY!!");
}

TextMap makeMap(const std::vector<TextRef>& lines) {
    TextMap map;
    for (const TextRef& line : lines) {
        const auto pieces = split(line, ":");
        if (pieces.size() < 2) throw IndexOutOfRangeException();
        // Pieces after the second are ignored, so "k:v:w" stores "v" under "k".
        map.set(std::string(trimmed(pieces[0])), std::string(trimmed(pieces[1])));
    }
    return map;
}

}  // namespace textdetail

}  // namespace Tamvoks
}  // namespace framework
