// Regular expressions over UTF-8: characters, line ends, replacements with
// group references, empty matches and invalid patterns.

#include <gtest/gtest.h>

#include <string>

#include "platform/services/Regex.hpp"

using platform::Regex;
using platform::RegexPatternError;

namespace {

TEST(Regex, DotIsOneCharacterAndOnlyTheLineFeedEndsALine) {
    struct Case {
        const char* pattern;
        const char* subject;
        bool matches;
    };
    // A carriage return is an ordinary character, so "." matches it and "$" does not skip it
    // before a final line feed. The literals with \xff are split because a following b would be
    // read as one more hex digit of the escape.
    const Case cases[] = {
        {"^.$", "か", true},  // three bytes, one character
        {"^...$", "か", false},
        {"^.$", "𠮷", true},  // four bytes, one character
        {"^..$", "かな", true},
        {"a.b", "a\rb", true},
        {"a.b", "a\nb", false},
        {"^abc$", "abc", true},
        {"^abc$", "abc\n", true},  // "$" before a final line feed
        {"^abc$", "abc\n\n", false},
        {"^abc$", "abc\nx", false},
        {"^abc$", "abc\r\n", false},
        {"\\d", "１", true},  // Unicode digits
        {"[0-9]", "１", false},
        {"\\w+$", "ひらがな", true},
        {"b",
         "a\xff"
         "b",
         true},  // an ill-formed byte neither matches nor stops the search
        {"^.b",
         "\xff"
         "b",
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Regex(c.pattern).isMatch(c.subject), c.matches) << c.pattern << " in '" << c.subject << "'";
}

TEST(Regex, SearchGivesByteRangesOfTheMatchAndItsGroups) {
    // Each of these characters takes three bytes, so the subject's characters begin at 0, 3, 6, 9
    // and 12. The match from offset 3 covers 3 to 9, and its groups are the whole match followed
    // by the three in parentheses. The optional x takes no part, so its entry is there but empty.
    Regex re("(か)(x)?(な)");
    auto m = re.search("あかなかな", 3);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->begin(), 3u);
    EXPECT_EQ(m->end(), 9u);
    ASSERT_EQ(m->groups.size(), 4u);
    EXPECT_FALSE(m->groups[2]);
    EXPECT_EQ(m->groups[3]->begin, 6u);
    // From inside a character the search starts with the next one.
    m = re.search("あかなかな", 4);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->begin(), 9u);
    // Offset 7 lies past the six bytes of the subject, which gives no match and no error.
    EXPECT_FALSE(re.search("かな", 7));
}

TEST(Regex, ReplacementsStandForTheMatchAndItsGroups) {
    struct Case {
        const char* pattern;
        const char* subject;
        const char* replacement;
        const char* first;
        const char* all;
    };
    // A named group is numbered with the others, so ${2} is the second pair of parentheses. For b
    // in abc, $` is a, $' is c and $_ is the whole subject, which gives a, then a|c|abc, then c.
    // In the last row "." takes the carriage return too, so only the line feed stays.
    const Case cases[] = {
        {"(\\w+)=(\\w+)", "a=1 b=2", "$2:$1", "1:a b=2", "1:a 2:b"},
        {"(?<key>\\w+)=(\\w+)", "名前=値", "${key}/${2}", "名前/値", "名前/値"},
        {"o", "foo", "[$&]", "f[o]o", "f[o][o]"},
        {"b", "abc", "$`|$'|$_", "aa|c|abcc", "aa|c|abcc"},
        {"(a)|(b)", "b", "[$1][$2][$+]", "[][b][b]", "[][b][b]"},
        {"(a)", "a", "$10", "$10", "$10"},  // no group 10: written as it is
        {"(a)", "a", "$$1 $x ${nope} $", "$1 $x ${nope} $", "$1 $x ${nope} $"},
        {"(a)", "a", "\\1", "\\1", "\\1"},
        {"z", "abc", "-", "abc", "abc"},
        {"x*", "abc", "-", "-abc", "-a-b-c-"},
        {"x*", "かな", "-", "-かな", "-か-な-"},  // an empty match moves on one character, not one byte
        {"//.*", "a // note\r\nb //\nc", "", "a \nb //\nc", "a \nb \nc"},
    };
    for (const Case& c : cases) {
        Regex re(c.pattern);
        EXPECT_EQ(re.replaceFirst(c.subject, c.replacement), c.first) << c.pattern << " -> " << c.replacement;
        EXPECT_EQ(re.replaceAll(c.subject, c.replacement), c.all) << c.pattern << " -> " << c.replacement;
    }
}

TEST(Regex, AnInvalidPatternIsAClearError) {
    // An ill-formed byte is an error in a pattern, though it is tolerated in a subject.
    for (const char* pattern : {"(", "[a", "a{2,1}", "*a", "\xff", "(?<n>a)(?<n>b)"}) {
        try {
            Regex re(pattern);
            ADD_FAILURE() << "compiled: " << pattern;
        } catch (const RegexPatternError& e) {
            // The message has to carry the pattern itself and the offset of the fault.
            EXPECT_NE(std::string(e.what()).find(pattern), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("offset"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW((void)Regex::cached("("), RegexPatternError);
}

TEST(Regex, CachedPatternsAreCompiledOnce) {
    auto a = Regex::cached("^[0-9]+$");
    // This text is put together at run time, so finding the same object shows that the cache goes
    // by the pattern's characters and not by the address of a literal.
    auto b = Regex::cached(std::string("^[0-9]+") + "$");
    EXPECT_EQ(a.get(), b.get());
    EXPECT_TRUE(b->isMatch("123"));
    EXPECT_NE(Regex::cached("^[0-9]*$").get(), a.get());
}

}  // namespace
