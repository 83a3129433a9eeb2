/*
 * Converts text by decoding UTF-8 to code points, replacing characters one by one and encoding
 * them into a per-thread buffer. The finished buffer is copied out on return, so one conversion
 * can feed the next.
 */
#include "framework/StringUtility.hpp"

#include "platform/ui/Utf8.hpp"

namespace framework {

namespace {

// One builder per thread, reused by every operation so that a call makes no
// text but its result.
std::string& builder() {
    // The next call on this thread empties the same string, so a map given to mapped must not call
    // builder.
    thread_local std::string b;
    b.clear();
    return b;
}

template <class Map>
std::string mapped(std::string_view text, Map map) {
    std::string& b = builder();
    for (char32_t c : platform::utf8ToU32(text)) platform::appendUtf8(b, map(c));
    return b;
}

}  // namespace

std::string StringUtility::toKatakana(TextRef text) {
    return mapped(text.require(),
                  [](char32_t c) { return c >= beginHiragana && c <= endHiragana ? c + offset : c; });
}

// For "カ", U+30AB less 0x60 is U+304B, "か".
std::string StringUtility::toHiragana(TextRef text) {
    return mapped(text.require(),
                  [](char32_t c) { return c >= beginKatakana && c <= endKatakana ? c - offset : c; });
}

std::string StringUtility::convertRepete(TextRef text) {
    const std::string_view given = text.require();
    if (given.find("\u3005") == std::string_view::npos) return std::string(given);
    const std::u32string chars = platform::utf8ToU32(given);
    std::string& b = builder();
    for (size_t i = 0; i < chars.size(); ++i)
        platform::appendUtf8(b, chars[i] == repetitionMark && i > 0 ? chars[i - 1] : chars[i]);
    return b;
}

std::string StringUtility::convertKanaAndRepete(TextRef text) {
    // The temporary hiragana text lives until convertRepete returns, so the view read there stays
    // valid.
    return convertRepete(toHiragana(text));
}

}  // namespace framework
