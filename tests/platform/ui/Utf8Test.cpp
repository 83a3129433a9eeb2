/*
 * Checks UTF-8 decoding and encoding in both directions. Decoding runs from a table in which
 * malformed bytes must turn into replacement characters without swallowing the valid text after
 * them. Encoding is checked for its byte counts, for surviving a round trip, and for values that
 * have no UTF-8 form.
 */
#include "platform/ui/Utf8.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr char32_t R = kReplacementChar;

struct DecodeCase {
    const char* name;
    std::string_view utf8;
    std::u32string decoded;
};
// GoogleTest finds this by argument lookup and shows the case name in its messages in place of raw
// bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class Utf8Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, DecodesOrReplaces) {
    EXPECT_EQ(utf8ToU32(GetParam().utf8), GetParam().decoded);
}

// A cut-off but so far valid sequence gives one replacement: E3 81 before z is one R. Where the
// second byte already rules the sequence out, each byte gives its own: E0 80 AF is three.
// EmbeddedNul passes its length, as a plain literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Utf8, Utf8Decode,
    testing::Values(DecodeCase{"Empty", "", U""}, DecodeCase{"Ascii", "Game 1", U"Game 1"},
                    DecodeCase{"TwoByte", "caf\xC3\xA9", U"caf\u00E9"},
                    DecodeCase{"Japanese", "こんにちは、世界", U"こんにちは、世界"},
                    DecodeCase{"Emoji", "a\xF0\x9F\x98\x80z", U"a\U0001F600z"},
                    DecodeCase{"StrayContinuation", "a\x80z", {U'a', R, U'z'}},
                    DecodeCase{"InvalidLeadBytes", "\xFF\xF5\xC0", {R, R, R}},
                    DecodeCase{"TruncatedAtEnd", "あ\xE3\x81", {U'あ', R}},
                    DecodeCase{"TruncatedEmojiAtEnd", "\xF0\x9F\x98", {R}},
                    DecodeCase{"TruncatedThenAscii", "\xE3\x81z", {R, U'z'}},
                    DecodeCase{"TruncatedThenCharacter", "\xE3\x81\xE3\x81\x82", {R, U'あ'}},
                    DecodeCase{"OverlongTwoByte", "\xC0\xAF", {R, R}},
                    DecodeCase{"OverlongThreeByte", "\xE0\x80\xAF", {R, R, R}},
                    DecodeCase{"OverlongFourByte", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", {R, R, R}},
                    DecodeCase{"AboveUnicode", "\xF4\x90\x80\x80", {R, R, R, R}},
                    DecodeCase{"EmbeddedNul", std::string_view("a\0b", 3), {U'a', U'\0', U'b'}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(Utf8, EncodingRoundTripsAtEveryLengthBoundary) {
    const std::u32string text = {0x0,    0x7F,   0x80,    0x7FF,   0x800,    0xD7FF, 0xE000,
                                 0xFFFD, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF, U'赤'};
    const std::string utf8 = u32ToUtf8(text);
    // One term per character in order, grouped by the length changes after 0x7F, 0x7FF and 0xFFFF.
    EXPECT_EQ(utf8.size(), 1u + 1 + 2 + 2 + 3 + 3 + 3 + 3 + 3 + 4 + 4 + 4 + 3);
    EXPECT_EQ(utf8ToU32(utf8), text);
    EXPECT_EQ(u32ToUtf8(U"こんにちは😀"), "こんにちは😀");
}

TEST(Utf8, UnencodableValuesBecomeReplacementChar) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(u32ToUtf8(std::u32string{0xD800, U'a', 0xDFFF, 0x110000, 0xFFFFFFFF}),
              replacement + "a" + replacement + replacement + replacement);

    // Appending must keep what the string already holds, also when the value is a lone surrogate.
    std::string out = "x";
    appendUtf8(out, U'あ');
    appendUtf8(out, 0xDC00);
    EXPECT_EQ(out, "xあ" + replacement);
}

}  // namespace
}  // namespace platform
