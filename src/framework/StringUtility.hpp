#pragma once
// Hiragana <-> katakana conversion and the repetition mark "々", which bring
// the crossword's words to one kana form. Works on code points: a character
// beyond U+FFFF is one character here.

#include <string>

#include "framework/TextRef.hpp"

namespace framework {

class StringUtility {
public:
    StringUtility() = delete;

    // The distance from a hiragana to the katakana of the same sound.
    static constexpr int offset = 0x60;
    static constexpr char32_t beginHiragana = U'\u3041';   // ぁ
    static constexpr char32_t endHiragana = U'\u3096';     // ゖ
    static constexpr char32_t beginKatakana = U'\u30A1';   // ァ
    static constexpr char32_t endKatakana = U'\u30F6';     // ヶ
    static constexpr char32_t repetitionMark = U'\u3005';  // 々

    // Every hiragana U+3041..U+3096 (small forms included) raised to its
    // katakana U+30A1..U+30F6; everything else unchanged.
    [[nodiscard]] static std::string toKatakana(TextRef text);
    // Every katakana U+30A1..U+30F6 lowered to its hiragana; everything else,
    // the long-vowel mark "ー", U+30F7..U+30FA and the half-width forms
    // included, unchanged.
    [[nodiscard]] static std::string toHiragana(TextRef text);
    // Each "々" replaced by the character before it in the given text (not in
    // the result): "人々" -> "人人", "人々々" -> "人人々"; a mark at the start stays.
    [[nodiscard]] static std::string convertRepete(TextRef text);
    // convertRepete(toHiragana(text)).
    [[nodiscard]] static std::string convertKanaAndRepete(TextRef text);
};

}  // namespace framework
