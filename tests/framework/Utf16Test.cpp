// UTF-16 positions of UTF-8 texts: kana, surrogate pairs, cuts through a pair
// and ill-formed input.

#include <gtest/gtest.h>

#include <string>

#include "framework/Exceptions.hpp"
#include "framework/Utf16.hpp"

using framework::IndexOutOfRangeException;
namespace Utf16 = framework::Utf16;

namespace {

// Lengths are in UTF-16 units, so 𠮷, outside the basic plane, counts as two and "a𠮷b" as four.
TEST(Utf16, LengthsCountCodeUnits) {
    struct Case {
        std::string text;
        size_t units;
    };
    const Case cases[] = {
        {"", 0},     {"abc", 3}, {"かな", 2}, {"𠮷", 2},
        {"a𠮷b", 4}, {"é", 1},   {"\xff", 1}, {"\xe3\x81", 1},  // a truncated kana is one U+FFFD
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16::length(c.text), c.units) << c.text;
    // 𠮷 is U+20BB7: less 0x10000 that is 0x10BB7, whose upper ten bits 0x42 give D842 and lower
    // ten bits 0x3B7 give DFB7.
    EXPECT_EQ(Utf16::fromUtf8("a𠮷"), (std::u16string{u'a', u'\xD842', u'\xDFB7'}));
}

TEST(Utf16, SubstringsAndUnitsByPosition) {
    EXPECT_EQ(Utf16::substring("ひらがな", 1, 2), "らが");
    EXPECT_EQ(Utf16::substring("a𠮷b", 1, 2), "𠮷");
    EXPECT_EQ(Utf16::substring("a𠮷b", 2, 2), "\uFFFDb");  // the low half alone
    // A start equal to the length is valid for an empty cut; start 3 on the two units of かな throws
    // below even with count 0.
    EXPECT_EQ(Utf16::substring("a𠮷b", 4, 0), "");
    EXPECT_EQ(Utf16::unitAt("a𠮷", 1), u'\xD842');
    EXPECT_EQ(Utf16::unitAt("a𠮷", 2), u'\xDFB7');
    EXPECT_EQ(Utf16::unitAt("かな", 1), u'な');
    EXPECT_THROW((void)Utf16::substring("かな", 1, 2), IndexOutOfRangeException);
    EXPECT_THROW((void)Utf16::substring("かな", 3, 0), IndexOutOfRangeException);
    EXPECT_THROW((void)Utf16::unitAt("𠮷", 2), IndexOutOfRangeException);
}

TEST(Utf16, LoneSurrogatesBecomeTheReplacementCharacter) {
    EXPECT_EQ(Utf16::toUtf8(u"a\xD842"), "a\uFFFD");
    // Low before high is no pair, so each half is replaced separately.
    EXPECT_EQ(Utf16::toUtf8(u"\xDFB7\xD842"), "\uFFFD\uFFFD");
    EXPECT_EQ(Utf16::toUtf8(u"\xD842\xDFB7"), "𠮷");
}

}  // namespace
