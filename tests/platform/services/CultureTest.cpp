// Culture-aware lower case, prefix test and text order.

#include <gtest/gtest.h>

#include <string>

#include "platform/services/Culture.hpp"

using platform::Culture;

namespace {

TEST(Culture, ToLowerMapsEveryScriptWithCase) {
    struct Case {
        const char* text;
        const char* lower;
    };
    const Case cases[] = {
        {"ABC xyz", "abc xyz"},
        {"ÀÉÎÕÜ", "àéîõü"},
        {"ＡＢＣ", "ａｂｃ"},  // full-width letters
        {"カナ漢字ひらがな", "カナ漢字ひらがな"},
        {"ΑΒΓ", "αβγ"},
        {"", ""},
        {"A\xff"
         "B",
         "a\xEF\xBF\xBD"
         "b"},  // an ill-formed byte reads as U+FFFD
    };
    for (const Case& c : cases) EXPECT_EQ(Culture::toLower(c.text), c.lower) << c.text;
}

TEST(Culture, StartsWithComparesByTheCulturesRules) {
    struct Case {
        const char* text;
        const char* prefix;
        bool starts;
    };
    const Case cases[] = {
        {"abc", "ab", true},
        {"abc", "", true},
        {"", "", true},
        {"", "a", false},
        {"abc", "abcd", false},
        {"abc", "bc", false},
        {"abc", "AB", false},
        {"ひらがな", "ひら", true},
        {"\u00E9t\u00E9", "e\u0301", true},  // composed and decomposed "é" sort the same
        {"e\u0301t\u00E9", "\u00E9t", true},
        {"\u200Babc", "abc", true},  // a character that sorts as nothing is passed over
    };
    for (const Case& c : cases)
        EXPECT_EQ(Culture::startsWith(c.text, c.prefix), c.starts)
            << "'" << c.text << "' / '" << c.prefix << "'";
}

TEST(Culture, CompareGivesTheSortedOrderOfTheCulture) {
    EXPECT_LT(Culture::compare("a", "B"), 0);  // in byte order "B" comes first
    EXPECT_GT(Culture::compare("b", "A"), 0);
    EXPECT_LT(Culture::compare("abc", "abd"), 0);
    EXPECT_EQ(Culture::compare("\u00E9", "e\u0301"), 0);
    EXPECT_EQ(Culture::compare("かな", "かな"), 0);
    EXPECT_LT(Culture::compare("", "a"), 0);
}

}  // namespace
