/*
 * Checks how markup text becomes a list of styled characters, and what text remains once the tags
 * are taken out. Tables cover tag nesting, colour notations and the tags that must stay as literal
 * text; each runs through one parameterized test that parses the markup and compares the result.
 * Single tests cover the blending of alpha, the mode that leaves tags alone, and the source
 * position kept with each character.
 */
#include "platform/ui/RichText.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {

// Readable failure messages; internal so it cannot clash with another test's printer.
static void PrintTo(const StyledChar& c, std::ostream* os) {
    *os << "{U+" << std::hex << static_cast<uint32_t>(c.ch) << std::dec << " rgba(" << c.color.r << ','
        << c.color.g << ',' << c.color.b << ',' << c.color.a << ") x" << c.sizeScale << (c.bold ? " b" : "")
        << (c.underline ? " u" : "") << '}';
}

namespace {

// Differs from the tag colours in the style cases, so a character that wrongly loses or keeps a
// tag's colour shows up.
constexpr Color kBase = Color::rgb8(0x20, 0x40, 0x60);

// No source position is given here, so comparing these with parsed characters relies on StyledChar
// equality leaving the position out. Positions are checked on their own in the last test.
StyledChar plain(char32_t ch, float scale = 1, bool bold = false, bool underline = false) {
    return {ch, kBase, scale, bold, underline};
}
StyledChar colored(char32_t ch, Color color) {
    return {ch, color, 1, false, false};
}

struct StyleCase {
    const char* name;
    std::string_view markup;
    std::vector<StyledChar> chars;
};
void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextStyles : public testing::TestWithParam<StyleCase> {};

TEST_P(RichTextStyles, ParsesIntoStyledChars) {
    EXPECT_EQ(parseRichText(GetParam().markup, kBase), GetParam().chars);
}

const Color kRed = Color::rgb8(0xFF, 0, 0);
const Color kBlue = Color::rgb8(0, 0, 0xFF);

// Sizes multiply while nested: 50% inside 50% gives 0.25, and the inner close brings back 0.5.
// Each kind of tag closes only its own kind, so a stray </size> or </u> leaves the colour in
// force. A line break is a character like the others and takes the style around it. "\r\n" becomes
// one newline, while a lone "\r" disappears.
INSTANTIATE_TEST_SUITE_P(
    RichText, RichTextStyles,
    testing::Values(
        StyleCase{"GreetingThenRedLine",
                  "こんにちは<br><color=#F33>赤</color>",
                  {plain(U'こ'), plain(U'ん'), plain(U'に'), plain(U'ち'), plain(U'は'), plain(U'\n'),
                   colored(U'赤', Color::rgb8(0xFF, 0x33, 0x33))}},
        StyleCase{"ShortHexGrey", "<color=#888>灰</color>", {colored(U'灰', Color::rgb8(0x88, 0x88, 0x88))}},
        StyleCase{"BareHexRedMark",
                  "= <#F33>?</color>",
                  {plain(U'='), plain(U' '), colored(U'?', Color::rgb8(0xFF, 0x33, 0x33))}},
        StyleCase{"SmallerText", "<size=80%>小</size>", {plain(U'小', 0.8f)}},
        StyleCase{"Underline",
                  "<u>Game Flow</u>",
                  {plain(U'G', 1, false, true), plain(U'a', 1, false, true), plain(U'm', 1, false, true),
                   plain(U'e', 1, false, true), plain(U' ', 1, false, true), plain(U'F', 1, false, true),
                   plain(U'l', 1, false, true), plain(U'o', 1, false, true), plain(U'w', 1, false, true)}},
        StyleCase{"NamedYellow", "<color=yellow>★</color>", {colored(U'★', Color::rgb8(0xFF, 0xFF, 0))}},
        StyleCase{"BoldMiddle", "a<b>b</b>c", {plain(U'a'), plain(U'b', 1, true), plain(U'c')}},
        StyleCase{"NestedColorsRestoreOuter",
                  "<color=red>r<color=#00f>b</color>r</color>x",
                  {colored(U'r', kRed), colored(U'b', kBlue), colored(U'r', kRed), plain(U'x')}},
        StyleCase{"NestedSizesMultiply",
                  "<size=50%>a<size=50%>b</size>c</size>d",
                  {plain(U'a', 0.5f), plain(U'b', 0.25f), plain(U'c', 0.5f), plain(U'd')}},
        StyleCase{"NestedBoldNeedsBothClosed",
                  "<b>a<b>b</b>c</b>d",
                  {plain(U'a', 1, true), plain(U'b', 1, true), plain(U'c', 1, true), plain(U'd')}},
        StyleCase{"ClosingOtherKindsLeavesColor", "<color=red><b></size></u></b>r", {colored(U'r', kRed)}},
        StyleCase{"BreakTakesCurrentStyle", "<b><br></b>", {plain(U'\n', 1, true)}},
        StyleCase{"LineEndings",
                  "a\r\nb\rc\nd",
                  {plain(U'a'), plain(U'\n'), plain(U'b'), plain(U'c'), plain(U'\n'), plain(U'd')}}),
    [](const testing::TestParamInfo<StyleCase>& info) { return info.param.name; });

struct ColorCase {
    const char* name;
    std::string_view markup;  // the colour tag, followed by one character
    Color color;
};
void PrintTo(const ColorCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextColors : public testing::TestWithParam<ColorCase> {};

TEST_P(RichTextColors, ColorsTheCharacter) {
    const auto chars = parseRichText(GetParam().markup, Color::white);
    // A tag that is not recognised would stay as text and give more than one character. The
    // assertion also stops the test before chars[0] is read from an empty list.
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars[0].color, GetParam().color);
}

// Short hex doubles each digit: #F33 is FF 33 33, and the fourth digit of #F008 gives alpha 88.
// Quotes around the value are dropped, and letter case does not matter in the tag or in the hex
// digits. The last two cases expect white, the base colour: a close with nothing open is ignored
// and does not upset the tags after it.
INSTANTIATE_TEST_SUITE_P(
    RichText, RichTextColors,
    testing::Values(ColorCase{"Rgb", "<color=#F33>x", Color::rgb8(0xFF, 0x33, 0x33)},
                    ColorCase{"Rgba", "<color=#F008>x", Color::rgb8(0xFF, 0, 0, 0x88)},
                    ColorCase{"Rrggbb", "<color=#12aB9f>x", Color::rgb8(0x12, 0xAB, 0x9F)},
                    ColorCase{"Rrggbbaa", "<color=#FF000080>x", Color::rgb8(0xFF, 0, 0, 0x80)},
                    ColorCase{"Red", "<color=red>x", Color::rgb8(0xFF, 0, 0)},
                    ColorCase{"Orange", "<color=orange>x", Color::rgb8(0xFF, 0xA5, 0)},
                    ColorCase{"Grey", "<color=grey>x", Color::rgb8(0x80, 0x80, 0x80)},
                    ColorCase{"LightBlue", "<color=lightblue>x", Color::rgb8(0xAD, 0xD8, 0xE6)},
                    ColorCase{"DoubleQuoted", "<color=\"navy\">x", Color::rgb8(0, 0, 0x80)},
                    ColorCase{"SingleQuotedHex", "<color='#0F0'>x", Color::rgb8(0, 0xFF, 0)},
                    ColorCase{"UpperCaseTag", "<COLOR=Teal>x", Color::rgb8(0, 0x80, 0x80)},
                    ColorCase{"Closed", "<color=red></color>x", Color::white},
                    ColorCase{"UnmatchedCloseIgnored", "</color><color=red></color></color>x", Color::white}),
    [](const testing::TestParamInfo<ColorCase>& info) { return info.param.name; });

// A colour tag replaces red, green and blue but multiplies the alpha, so text with a
// half-transparent base stays faded inside coloured runs too.
TEST(RichText, BaseAlphaFadesColoredRuns) {
    const Color base(0.2f, 0.4f, 0.6f, 0.5f);
    const auto chars = parseRichText("<color=#FF000080>a</color>b", base);
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_FLOAT_EQ(chars[0].color.r, 1);
    EXPECT_FLOAT_EQ(chars[0].color.g, 0);
    // 0.5 times 128/255 is about 0.251; the tag's alpha alone would be about 0.502.
    EXPECT_FLOAT_EQ(chars[0].color.a, 0.5f * 0x80 / 255.f);
    EXPECT_EQ(chars[1].color, base);
}

struct VisibleCase {
    const char* name;
    // An owning string, because the TagTooLong case builds its text at run time and a view would
    // outlive that temporary.
    std::string markup;
    std::string visible;
};
void PrintTo(const VisibleCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextVisible : public testing::TestWithParam<VisibleCase> {};

TEST_P(RichTextVisible, StripsOnlyKnownTags) {
    EXPECT_EQ(stripRichText(GetParam().markup), GetParam().visible);
}

// An opening tag with a bad value stays as text, yet its closing tag is still removed, as in
// "<color=#12>x</color>", which leaves "<color=#12>x". In "<<b>x</b>>" the first "<" is literal
// and the tag starts at the second. The invalid byte FF turns into U+FFFD, written as EF BF BD.
// That literal is split before "b" because "b" is a hex digit and would otherwise be read as part
// of the escape.
INSTANTIATE_TEST_SUITE_P(
    RichText, RichTextVisible,
    testing::Values(VisibleCase{"Greeting", "こんにちは<br><color=#F33>赤</color>", "こんにちは\n赤"},
                    VisibleCase{"Underline", "<u>Game Flow</u>", "Game Flow"},
                    VisibleCase{"PlaceholderColorKept", "<color=#{0}>", "<color=#{0}>"},
                    VisibleCase{"ShortHexKept", "<color=#12>x</color>", "<color=#12>x"},
                    VisibleCase{"UnknownColorNameKept", "<color=pink>x", "<color=pink>x"},
                    VisibleCase{"EmptyColorKept", "<color=>x", "<color=>x"},
                    VisibleCase{"BadSizeKept", "<size=abc%>x</size>", "<size=abc%>x"},
                    VisibleCase{"SizeWithoutPercentKept", "<size=80>x", "<size=80>x"},
                    VisibleCase{"UnknownTagKept", "<i>x</i>", "<i>x</i>"},
                    VisibleCase{"LessThan", "1 < 2", "1 < 2"}, VisibleCase{"UnclosedBreak", "<br", "<br"},
                    VisibleCase{"EmptyTag", "<>", "<>"}, VisibleCase{"LiteralBeforeTag", "<<b>x</b>>", "<x>"},
                    VisibleCase{"TagTooLong", "<" + std::string(100, 'b') + ">",
                                "<" + std::string(100, 'b') + ">"},
                    VisibleCase{"InvalidBytes", "a\xFF<b>b",
                                "a\xEF\xBF\xBD"
                                "b"}),
    [](const testing::TestParamInfo<VisibleCase>& info) { return info.param.name; });

TEST(RichText, PlainModeKeepsTagsButBreaksLines) {
    // The third argument turns tag parsing off, so "<br>" stays as four characters. Line endings
    // are still normalised: "\r\n" gives a single newline.
    const auto chars = parseRichText("<b>x</b>\r\n<br>", kBase, false);
    std::u32string text;
    for (const auto& c : chars) {
        // Comparing with plain() shows that the <b> left in the text changes no style either.
        EXPECT_EQ(c, plain(c.ch));
        text += c.ch;
    }
    EXPECT_EQ(text, U"<b>x</b>\n<br>");
}

}  // namespace
TEST(RichText, EachCharacterKnowsWhereItStandsInTheSource) {
    // Positions in code points: markup is skipped, a <br> stands where its tag begins.
    auto chars = parseRichText("<b>あb</b><br>c\r\nd", Color::white);
    std::vector<std::pair<char32_t, uint32_t>> got;
    for (auto& c : chars) got.push_back({c.ch, c.source});
    // The opening <b> takes positions 0 to 2, so "あ" is at 3 and counts once despite its three
    // UTF-8 bytes. </b> covers 5 to 8 and <br> 9 to 12. The pair "\r\n" is one character standing
    // at 14, where the "\r" is, which puts "d" at 16.
    std::vector<std::pair<char32_t, uint32_t>> want{{U'あ', 3}, {U'b', 4},   {U'\n', 9},
                                                    {U'c', 13}, {U'\n', 14}, {U'd', 16}};
    EXPECT_EQ(got, want);
}

}  // namespace platform
