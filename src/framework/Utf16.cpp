/*
 * Converts text between UTF-8 and UTF-16 and measures, cuts and indexes it in UTF-16 units.
 * substring and unitAt convert the whole text on each call, so a loop over positions is better run
 * on one fromUtf8 result.
 */
#include "framework/Utf16.hpp"

#include "framework/Exceptions.hpp"
#include "platform/ui/Utf8.hpp"

namespace framework::Utf16 {

std::u16string fromUtf8(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (char32_t c : platform::utf8ToU32(utf8)) {
        if (c > 0xFFFF) {
            // U+20BB7 leaves 0x10BB7: its upper bits, 0x42, give 0xD842 and its low ten bits,
            // 0x3B7, give 0xDFB7.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view units) {
    std::string out;
    // Three bytes is the most a single unit needs; a surrogate pair takes four bytes for two
    // units.
    out.reserve(units.size() * 3);
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        platform::appendUtf8(out, c);  // a lone surrogate is written as U+FFFD
    }
    return out;
}

size_t length(std::string_view utf8) {
    size_t n = 0;
    for (char32_t c : platform::utf8ToU32(utf8)) n += c > 0xFFFF ? 2 : 1;
    return n;
}

std::string substring(std::string_view utf8, size_t start, size_t count) {
    std::u16string units = fromUtf8(utf8);
    // Testing start first keeps the subtraction from wrapping, and start + count, which could
    // overflow, is never formed. A start equal to the size passes with count 0 and gives an empty
    // text.
    if (start > units.size() || count > units.size() - start)
        throw IndexOutOfRangeException("Index and length must refer to a location within the string.");
    return toUtf8(std::u16string_view(units).substr(start, count));
}

char16_t unitAt(std::string_view utf8, size_t position) {
    std::u16string units = fromUtf8(utf8);
    if (position >= units.size()) throw IndexOutOfRangeException();
    return units[position];
}

}  // namespace framework::Utf16
