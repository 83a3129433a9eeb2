/*
 * Checks how styled characters are divided into lines for a given width, using a made-up advance
 * so that expected widths can be worked out by hand. The table cases parse their text with tags
 * switched off, break it, and rebuild each span as a string to compare with the expected lines.
 * Two further tests look at the spans themselves, since their indices and widths do not show in
 * the rebuilt strings.
 */
#include "platform/ui/LineBreaker.hpp"

#include <gtest/gtest.h>

#include "platform/ui/Utf8.hpp"

namespace platform {
namespace {

// Every character is 10 wide, except 'W', which is 50.
float fixedAdvance(const StyledChar& c) {
    // At 50, one 'W' is wider than the 30 limit of WideCharacterGetsOwnLine, so that case has a
    // character that fits on no line.
    return c.ch == U'W' ? 50.f : 10.f;
}

// Characters between two spans, such as spaces dropped at a wrap or the newline itself, are simply
// missing from the result, which is how the cases see that they were left out.
std::vector<std::string> lineTexts(const std::vector<StyledChar>& chars, const std::vector<LineSpan>& spans) {
    std::vector<std::string> lines;
    for (const auto& span : spans) {
        std::string line;
        for (size_t i = span.begin; i < span.end; ++i) appendUtf8(line, chars[i].ch);
        lines.push_back(line);
    }
    return lines;
}

struct WrapCase {
    const char* name;
    std::string_view text;
    float maxWidth;
    bool wrap;
    std::vector<std::string> lines;
};
// gtest finds this through the argument's namespace and prints the case name in place of the
// struct's bytes.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class LineBreakerLines : public testing::TestWithParam<WrapCase> {};

TEST_P(LineBreakerLines, BreaksAsExpected) {
    const auto chars = parseRichText(GetParam().text, Color::white, false);
    const auto spans = breakLines(chars, GetParam().maxWidth, fixedAdvance, GetParam().wrap);
    EXPECT_EQ(lineTexts(chars, spans), GetParam().lines);
}

// In "a verylongword b" at 50, the long word first moves to a line of its own and only then splits
// every five letters, and the rest "rd" still shares its line with "b". In "あいう。えお" at 30, three
// characters fit, but "。" would then start a line, so "う" goes down with it. Where no break
// satisfies the rules, or the width is zero or negative, a line still takes at least one
// character.
INSTANTIATE_TEST_SUITE_P(
    LineBreaker, LineBreakerLines,
    testing::Values(
        WrapCase{"EmptyTextIsOneEmptyLine", "", 100, true, {""}},
        WrapCase{"TrailingNewlineOpensEmptyLine", "abc\n", 100, true, {"abc", ""}},
        WrapCase{"ExplicitBreaksAndEmptyLine", "a\n\nb", 100, true, {"a", "", "b"}},
        WrapCase{"ExplicitBreakThenWrap", "ab\ncdef", 30, true, {"ab", "cde", "f"}},
        WrapCase{
            "NoWrapBreaksOnlyAtNewline", "hello world\nあいうえお", 30, false, {"hello world", "あいうえお"}},
        WrapCase{"EnglishWordWrap", "the quick brown fox", 100, true, {"the quick", "brown fox"}},
        WrapCase{"LongWordSplitOnlyWhenAlone", "a verylongword b", 50, true, {"a", "veryl", "ongwo", "rd b"}},
        WrapCase{"SpacesAtWrapDropped", "ab    cd", 30, true, {"ab", "cd"}},
        WrapCase{"IdeographicSpaceAtWrapDropped", "あい　　うえ", 30, true, {"あい", "うえ"}},
        WrapCase{"KanaBreakAnywhere", "あいうえおかき", 30, true, {"あいう", "えおか", "き"}},
        WrapCase{"NoLineStartsWithFullStop", "あいう。えお", 30, true, {"あい", "う。え", "お"}},
        WrapCase{"NoLineStartsWithComma", "あいう、えお", 30, true, {"あい", "う、え", "お"}},
        WrapCase{"NoLineStartsWithProlongedMark", "あいうーえ", 30, true, {"あい", "うーえ"}},
        WrapCase{"NoLineStartsWithSmallKana", "きゃきゅきょ", 30, true, {"きゃ", "きゅ", "きょ"}},
        WrapCase{"NoLineStartsWithClosingBracket", "あいう」え", 30, true, {"あい", "う」え"}},
        WrapCase{"NoLineStartsWithAsciiPunctuation", "あいう!え", 30, true, {"あい", "う!え"}},
        WrapCase{"NoLineEndsWithOpeningBracket", "あい「う」", 30, true, {"あい", "「う」"}},
        WrapCase{"NoLineEndsWithAsciiBracket", "あい(う)", 30, true, {"あい", "(う)"}},
        WrapCase{"ImpossibleKinsokuStillBreaks", "ーーーーー", 30, true, {"ーーー", "ーー"}},
        WrapCase{"LatinInsideJapanese", "今日はgood dayです", 80, true, {"今日はgood", "dayです"}},
        WrapCase{"WideCharacterGetsOwnLine", "aWb", 30, true, {"a", "W", "b"}},
        WrapCase{"ZeroWidthOneCharPerLine", "ab c", 0, true, {"a", "b", "c"}},
        WrapCase{"NegativeWidthOneCharPerLine", "あい", -5, true, {"あ", "い"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST(LineBreaker, SpansIndexTheCharsAndSumTheirWidths) {
    // Indices: a0 b1, spaces 2 and 3, c4 d5, newlines 6 and 7, e8 f9, spaces 10 and 11. The empty
    // line is the span {7, 7}, and the last span is 40 wide although the limit is 30.
    const auto chars = parseRichText("ab  cd\n\nef  ", Color::white, false);
    // Spaces dropped at the wrap are outside the spans; trailing ones before the
    // end stay (and never force a wrap on their own).
    EXPECT_EQ(breakLines(chars, 30, fixedAdvance, true),
              (std::vector<LineSpan>{{0, 2, 20}, {4, 6, 20}, {7, 7, 0}, {8, 12, 40}}));
    EXPECT_EQ(breakLines(chars, 30, fixedAdvance, false),
              (std::vector<LineSpan>{{0, 6, 60}, {7, 7, 0}, {8, 12, 40}}));
}

TEST(LineBreaker, ExactFitDoesNotWrapAndEmptyAdvanceCountsZero) {
    const auto chars = parseRichText("abc", Color::white, false);
    // Three characters of 10 equal the limit of 30; only going beyond it wraps.
    EXPECT_EQ(breakLines(chars, 30, fixedAdvance, true), (std::vector<LineSpan>{{0, 3, 30}}));
    // Without an advance function each character measures 0, so all three fit even in a width of
    // 0.
    EXPECT_EQ(breakLines(chars, 0, {}, true), (std::vector<LineSpan>{{0, 3, 0}}));
    // No characters still give one empty span, just as empty text gives one empty line.
    EXPECT_EQ(breakLines({}, 30, fixedAdvance, false), (std::vector<LineSpan>{{0, 0, 0}}));
}

}  // namespace
}  // namespace platform
