// Hiragana <-> katakana on the exact block ranges, and the repetition mark.

#include <gtest/gtest.h>

#include <string>

#include "framework/Exceptions.hpp"
#include "framework/StringUtility.hpp"
#include "platform/ui/Utf8.hpp"

using framework::ArgumentNullException;
using framework::OptText;
using framework::StringUtility;

namespace {

// Checks the kana conversions and the expansion of the repetition mark 々 on UTF-8 texts. The
// helper turns one code point into its text, so the first test can walk whole code ranges, while
// the others use tables of words. Converting moves a character by 0x60 between the two blocks and
// leaves everything outside the exact ranges as it was.
std::string utf8(char32_t c) {
    std::string s;
    platform::appendUtf8(s, c);
    return s;
}

TEST(StringUtility, KanaConversionCoversExactlyTheTwoRanges) {
    // The walk starts below the hiragana range and ends beyond the katakana one, so both edges are
    // crossed. Inside, U+3042 あ becomes U+30A2 ア; katakana must come back unchanged.
    for (char32_t c = 0x3030; c <= 0x3110; ++c) {
        const bool hiragana = c >= 0x3041 && c <= 0x3096;
        EXPECT_EQ(StringUtility::toKatakana(utf8(c)), utf8(hiragana ? c + 0x60 : c)) << std::hex << +c;
    }
    for (char32_t c = 0x3090; c <= 0x3110; ++c) {
        const bool katakana = c >= 0x30A1 && c <= 0x30F6;
        EXPECT_EQ(StringUtility::toHiragana(utf8(c)), utf8(katakana ? c - 0x60 : c)) << std::hex << +c;
    }
}

TEST(StringUtility, KanaConversionOfWords) {
    struct Case {
        std::string text, hiragana, katakana;
    };
    // The row ヷヸヹヺ begins at U+30F7, one past the last katakana that is converted, so it stays in
    // both directions.
    const Case cases[] = {
        {"カタカナ", "かたかな", "カタカナ"},
        {"ひらがな", "ひらがな", "ヒラガナ"},
        {"ゔァヶ", "ゔぁゖ", "ヴァヶ"},
        {"ラーメン", "らーめん", "ラーメン"},  // the long-vowel mark stays
        {"ヷヸヹヺ", "ヷヸヹヺ", "ヷヸヹヺ"},
        {"ｶﾀｶﾅ", "ｶﾀｶﾅ", "ｶﾀｶﾅ"},  // half-width forms stay
        {"漢字ABC𠮷", "漢字ABC𠮷", "漢字ABC𠮷"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtility::toHiragana(c.text), c.hiragana) << c.text;
        EXPECT_EQ(StringUtility::toKatakana(c.text), c.katakana) << c.text;
    }
}

// A mark copies the character before it in the given text, not in the result.
TEST(StringUtility, RepetitionMark) {
    struct Case {
        std::string text, expected;
    };
    // In 人々々 the second mark copies the mark before it and not the 人 just produced, which gives
    // 人人々. A mark at the start has nothing to copy and stays. A character outside the 16-bit
    // range, as in 𠮷々, is copied whole.
    const Case cases[] = {
        {"人々", "人人"},         {"人々々", "人人々"}, {"々人", "々人"}, {"々々", "々々"},
        {"時々刻々", "時時刻刻"}, {"𠮷々", "𠮷𠮷"},     {"なし", "なし"}, {"", ""},
        {"a\xff", "a\xff"},  // no mark: the text itself, byte for byte
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtility::convertRepete(c.text), c.expected) << c.text;
    // Both steps apply: the kana become hiragana, and the mark repeats the character before it, so
    // ト々 ends as とと.
    EXPECT_EQ(StringUtility::convertKanaAndRepete("ヒト々"), "ひとと");
    EXPECT_EQ(StringUtility::convertKanaAndRepete("サ々キ"), "ささき");
}

// An absent text is told apart from an empty one, which the tables above convert to an empty text.
TEST(StringUtility, AnAbsentTextFails) {
    const OptText absent;
    EXPECT_THROW((void)StringUtility::toKatakana(absent), ArgumentNullException);
    EXPECT_THROW((void)StringUtility::toHiragana(absent), ArgumentNullException);
    EXPECT_THROW((void)StringUtility::convertRepete(absent), ArgumentNullException);
    EXPECT_THROW((void)StringUtility::convertKanaAndRepete(absent), ArgumentNullException);
}

}  // namespace
