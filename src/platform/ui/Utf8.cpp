/*
 * Converts text between UTF-8 and UTF-32, putting kReplacementChar where the input is not valid
 * instead of failing. Decoding checks each sequence byte by byte and picks up again at the byte
 * that broke it. Encoding a string appends its code points one at a time through appendUtf8.
 */
#include "platform/ui/Utf8.hpp"

namespace platform {

std::u32string utf8ToU32(std::string_view utf8) {
    std::u32string out;
    // Each output character uses up at least one byte, so the byte count is an upper bound.
    out.reserve(utf8.size());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char32_t>(lead);
            ++i;
            continue;
        }
        // The allowed range of the second byte is what rules out overlong forms,
        // surrogates (ED A0..BF) and values past U+10FFFF (F4 90..).
        int length = 0;
        char32_t cp = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        // C0 and C1 are left out because they could only begin overlong forms. Like stray
        // continuation bytes and F5..FF, they end in the last branch, with one replacement per
        // byte.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
            if (lead == 0xE0) lo = 0xA0;
            if (lead == 0xED) hi = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
            if (lead == 0xF0) lo = 0x90;
            if (lead == 0xF4) hi = 0x8F;
        } else {
            out += kReplacementChar;
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool complete = true;
        for (int k = 1; k < length; ++k, ++j) {
            // Text that ends inside a sequence gives a single replacement for the bytes that were
            // there.
            if (j >= n) {
                complete = false;
                break;
            }
            const auto byte = static_cast<unsigned char>(utf8[j]);
            if (byte < lo || byte > hi) {
                complete = false;
                break;
            }
            // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (byte & 0x3F);
            // The narrowed range holds for the second byte only; later ones may be anything in
            // 80..BF.
            lo = 0x80;
            hi = 0xBF;
        }
        // On failure j is at the offending byte, which may itself start a character.
        out += complete ? cp : kReplacementChar;
        // E2 82 41 thus gives one replacement and then the letter A. j starts at i + 1, so the
        // loop always moves forward.
        i = j;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t ch) {
    // Surrogates and values past the Unicode range have no valid UTF-8 form.
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = kReplacementChar;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        // The lead byte takes the top bits and the next byte the low six: 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

std::string u32ToUtf8(std::u32string_view text) {
    std::string out;
    // A lower bound, exact for ASCII; other characters take two to four bytes and may make the
    // string grow.
    out.reserve(text.size());
    for (char32_t ch : text) appendUtf8(out, ch);
    return out;
}

}  // namespace platform
