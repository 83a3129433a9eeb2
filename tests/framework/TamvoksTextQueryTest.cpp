// Emptiness tests, regular-expression tests and replacements, joining, the
// bracket lifter, engine-log output and the key-value readers.

#include <gtest/gtest.h>

#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Exceptions.hpp"
#include "framework/Seq.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Log.hpp"

using framework::ArgumentException;
using framework::ArgumentNullException;
using framework::FormatException;
using framework::IndexOutOfRangeException;
using framework::OptText;
using framework::OverflowException;
using framework::TextRef;
namespace Tamvoks = framework::Tamvoks;
using Tamvoks::TextMap;

namespace {

// Calls the text helpers on small literal inputs and compares the text, list or map that comes
// back, or the exception type. Absent, null and empty texts are tried side by side because the
// helpers differ on them: joining reads an absent text as empty, while the regex tests and map
// readers throw on it. Log output is read back through a capture object that each print test makes
// for itself, so no test depends on another.
const OptText absent;

// Copies the map in its iteration order, so a comparison checks the order of the keys as well as
// the values.
std::vector<std::pair<std::string, std::string>> entries(const TextMap& map) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [k, v] : map) out.emplace_back(k, v);
    return out;
}

TEST(TamvoksEmptiness, AnAbsentTextIsNotEmpty) {
    const char* nullText = nullptr;
    struct Case {
        TextRef text;
        bool empty;
        const char* what;
    };
    const std::string blank = "", space = " ";
    const Case cases[] = {
        {blank, true, "\"\""},     {space, false, "\" \""},           {"a", false, "a"},
        {absent, false, "absent"}, {nullText, false, "null pointer"}, {OptText(""), true, "present \"\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tamvoks::isEmpty(c.text), c.empty) << c.what;
        // True for an absent text and a null pointer too, so it does not promise that there is a
        // text to read.
        EXPECT_EQ(Tamvoks::isNotEmpty(c.text), !c.empty) << c.what;
    }
}

TEST(TamvoksEmptiness, NotEmptiesDropsOnlyTheEmptyText) {
    EXPECT_EQ(Tamvoks::notEmpties({"a", "", absent}), (std::vector<OptText>{"a", absent}));
    EXPECT_EQ(Tamvoks::notEmpties(std::vector<OptText>{"", absent, "b", ""}),
              (std::vector<OptText>{absent, "b"}));
    EXPECT_TRUE(Tamvoks::notEmpties(std::vector<std::string>{"", ""}).empty());
    // Texts made on the fly by a view are kept, not referred to.
    const std::vector<int> numbers = {1, 0, 2};
    auto texts = numbers | std::views::transform([](int n) { return n ? std::to_string(n) : std::string(); });
    EXPECT_EQ(Tamvoks::notEmpties(texts), (std::vector<OptText>{"1", "2"}));
}

TEST(TamvoksJoining, AbsentElementsCountAsEmpty) {
    EXPECT_EQ(Tamvoks::joining({"a", absent, "b"}, ","), "a,,b");
    EXPECT_EQ(Tamvoks::joining({"", "x"}, ", "), ", x");
    EXPECT_EQ(Tamvoks::joining({}, ","), "");
    EXPECT_EQ(Tamvoks::joining({absent}, ","), "");
    EXPECT_EQ(Tamvoks::joining(std::vector<std::string>{"東京", "大阪"}, "、"), "東京、大阪");
    EXPECT_EQ(Tamvoks::joining(Tamvoks::notEmpties({"a", "", "b"}), "|"), "a|b");
}

TEST(TamvoksJoining, LazySequencesAreWalkedOnce) {
    int walks = 0;
    const framework::Seq<OptText> lazy([&](const framework::Seq<OptText>::Visitor& visit) {
        // Counts walks, not elements: one for each of the two calls below. A helper that measured
        // first and built afterwards would raise it.
        ++walks;
        for (const OptText& t : {OptText("a"), OptText(""), OptText()})
            if (!visit(t)) return;
    });
    EXPECT_EQ(Tamvoks::joining(lazy, "/"), "a//");
    EXPECT_EQ(Tamvoks::notEmpties(lazy), (std::vector<OptText>{"a", absent}));
    EXPECT_EQ(walks, 2);
}

TEST(TamvoksRegex, IsAlphanumeric) {
    struct Case {
        const char* text;
        bool expected;
    };
    // One newline at the very end is let through; two of them, one in front, or one after a
    // carriage return are not. Full-width letters and digits and the underscore do not count, and
    // at least one character is needed.
    const Case cases[] = {
        {"abc123", true},  {"Z9", true},       {"", false},     {"ab c", false},
        {"ＡＢＣ", false}, {"１２", false},    {"abc\n", true}, {"abc\n\n", false},
        {"\nabc", false},  {"abc\r\n", false}, {"ab_c", false}, {"かな", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tamvoks::isAlphanumeric(c.text), c.expected) << "'" << c.text << "'";
}

TEST(TamvoksRegex, IsMatchAndIsAnyMatch) {
    // The pattern may match anywhere: "り." finds "りと" in the middle, while "^" ties it to the
    // start, where "し" stands.
    EXPECT_TRUE(Tamvoks::isMatch("しりとり", "り."));
    EXPECT_FALSE(Tamvoks::isMatch("しりとり", "^り"));
    // The doubled braces become literal ones round the numbers, so the pattern is .{2,5}, which
    // the five characters satisfy.
    EXPECT_TRUE(Tamvoks::isMatch("あいうえお", Tamvoks::format(".{{{0},{1}}}", 2, 5)));

    EXPECT_FALSE(Tamvoks::isAnyMatch("abc", {}));
    // The throwing converter proves that it is not called, even for the text, when there are no
    // patterns.
    EXPECT_FALSE(Tamvoks::isAnyMatch(
        "abc", {}, [](const std::string&) -> std::string { throw std::logic_error("called"); }));
    EXPECT_TRUE(Tamvoks::isAnyMatch("abc", {"x", "b"}));
    EXPECT_FALSE(Tamvoks::isAnyMatch("abc", {"x", "B"}));
    // The converter applies to the text and to every pattern.
    const auto upper = [](const std::string& s) {
        std::string out = s;
        // std::toupper needs a value in the range of unsigned char; a negative char would be
        // undefined behaviour, hence the cast.
        for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    };
    EXPECT_TRUE(Tamvoks::isAnyMatch("abc", {"x", "B"}, upper));
    EXPECT_FALSE(Tamvoks::isAnyMatch("ABC", {"b"}));
    EXPECT_TRUE(Tamvoks::isAnyMatch("ABC", {"b"}, upper));
    // The first match ends the test: a bad pattern after it is never compiled.
    EXPECT_TRUE(Tamvoks::isAnyMatch("abc", {"a", "("}));
    EXPECT_THROW((void)Tamvoks::isAnyMatch("abc", {"x", "("}), ArgumentException);
    EXPECT_THROW((void)Tamvoks::isMatch("abc", "[a"), ArgumentException);
    EXPECT_THROW((void)Tamvoks::isMatch(absent, "a"), ArgumentNullException);
}

TEST(TamvoksRegex, ReplaceFirst) {
    EXPECT_EQ(Tamvoks::replaceFirst("2024-05-07", "(\\d+)-(\\d+)-(\\d+)", "$3/$2/$1"), "07/05/2024");
    EXPECT_EQ(Tamvoks::replaceFirst("かなかな", "な", "[$&]"), "か[な]かな");
    EXPECT_EQ(Tamvoks::replaceFirst("abc", "x", "y"), "abc");
    EXPECT_THROW((void)Tamvoks::replaceFirst("abc", "(", "y"), ArgumentException);
}

TEST(TamvoksStartsWith, ComparesByCulture) {
    EXPECT_TRUE(Tamvoks::startsWith("ひらがな", "ひら"));
    EXPECT_TRUE(Tamvoks::startsWith("abc", ""));
    EXPECT_FALSE(Tamvoks::startsWith("abc", "b"));
    // A composed U+00E9 equals "e" followed by the combining accent U+0301 under culture rules;
    // comparing code units would say false.
    EXPECT_TRUE(Tamvoks::startsWith("\u00E9t\u00E9", "e\u0301"));
    EXPECT_THROW((void)Tamvoks::startsWith(absent, ""), ArgumentNullException);
}

TEST(TamvoksReplaceClosure, LiftsEveryOutermostGroup) {
    struct Case {
        std::string text;
        std::string outer;
        std::vector<std::pair<std::string, std::string>> groups;
    };
    // In "a(b(c))d(e)" the first bracket opens a group and the nested one only deepens it; the
    // group ends when the depth is back at 0. It is stored whole, brackets included, under "#0",
    // which takes its place in the text, and "(e)" becomes "#1".
    const Case cases[] = {
        {"a(b(c))d(e)", "a#0d#1", {{"#0", "(b(c))"}, {"#1", "(e)"}}},
        {"a(b", "a", {}},  // a group still open is dropped
        {"()", "#0", {{"#0", "()"}}},
        {"a)b(c)d", "a)b(c)d", {}},              // a closing bracket with no group
        {"a)(b(c)", "a)(b#0", {{"#0", "(c)"}}},  // the first "(" only brings the depth back to 0
        {"x（漢字）y（かな）", "x#0y#1", {{"#0", "（漢字）"}, {"#1", "（かな）"}}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        const bool fullWidth = c.text.find("（") != std::string::npos;
        auto result = fullWidth ? Tamvoks::replaceClosure(c.text, U'（', U'）', U'#')
                                : Tamvoks::replaceClosure(c.text, U'(', U')', U'#');
        EXPECT_EQ(result.text, c.outer) << c.text;
        EXPECT_EQ(entries(result.groups), c.groups) << c.text;
    }
    auto marked = Tamvoks::replaceClosure("[a][b]", U'[', U']', U'※');
    EXPECT_EQ(marked.text, "※0※1");
    EXPECT_EQ(marked.groups.get("※1"), "[b]");
}

TEST(TamvoksPrint, WritesTheTextsAsOneEntry) {
    platform::LogCapture capture;
    Tamvoks::print("not written");
    Tamvoks::print(std::vector<std::string>{});
    // The single-text form leaves an entry without its words, and an empty list is reported by a
    // marker.
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"", "EMPTY!!"}));
    capture.clear();
    Tamvoks::print({"a", absent, "b"});
    Tamvoks::print(std::vector<std::string>{""});
    // Elements are joined by CR LF, an absent one leaving a blank line. A list with one empty text
    // gives an empty entry, not the marker, so the marker depends on the number of elements.
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"a\r\n\r\nb", ""}));
}

TEST(TamvoksPrint, PrintStackTraceWritesTheErrorAndTheErrorsInsideIt) {
    platform::LogCapture capture;
    try {
        try {
            throw IndexOutOfRangeException("inner");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (const std::exception& e) {
        Tamvoks::printStackTrace(e);
    }
    ASSERT_EQ(capture.lines().size(), 1u);
    const std::string& entry = capture.lines()[0];
    EXPECT_NE(entry.find("outer"), std::string::npos) << entry;
    EXPECT_NE(entry.find("framework::IndexOutOfRangeException: inner"), std::string::npos) << entry;
}

TEST(TamvoksMakeMap, ReadsKeyColonValueLines) {
    // The first two pieces between colons are used, trimmed: "b:2:3" keeps 2 and loses 3. A
    // repeated key takes the later value but keeps its first place, so "a" comes before "b" with
    // 4.
    EXPECT_EQ(entries(Tamvoks::makeMap({"a: 1", "b:2:3", "a:4"})),
              (std::vector<std::pair<std::string, std::string>>{{"a", "4"}, {"b", "2"}}));
    EXPECT_EQ(entries(Tamvoks::makeMap(std::vector<std::string>{"タイトル : 問題 ", ":", " k:"})),
              (std::vector<std::pair<std::string, std::string>>{{"タイトル", "問題"}, {"", ""}, {"k", ""}}));
    EXPECT_TRUE(Tamvoks::makeMap({}).empty());
    // A line without ":" fails the whole call.
    EXPECT_THROW((void)Tamvoks::makeMap({"a:1", "x"}), IndexOutOfRangeException);
    EXPECT_THROW((void)Tamvoks::makeMap({""}), IndexOutOfRangeException);
    EXPECT_THROW((void)Tamvoks::makeMap({"a:1", absent}), ArgumentNullException);
}

TEST(TamvoksMakeMap, GgetAsIntReadsAStrictInteger) {
    const TextMap map = {
        {"a", " 42\t"}, {"b", "+7"},         {"c", "-2147483648"},           {"d", "2147483647"},
        {"e", "007"},   {"f", "2147483648"}, {"g", "-2147483649"},           {"h", "4.0"},
        {"i", "1,000"}, {"j", ""},           {"k", "99999999999999999999x"}, {"l", "\u30002"},
        {"m", "+"},     {"n", "- 1"}};
    struct Case {
        const char* key;
        int value;
    };
    for (const Case c : {Case{"a", 42}, {"b", 7}, {"c", -2147483647 - 1}, {"d", 2147483647}, {"e", 7}})
        EXPECT_EQ(Tamvoks::ggetAsInt(map, c.key), c.value) << c.key;
    for (const char* key : {"f", "g", "k"}) {
        // This value is both too long for an int and followed by a letter. The format error wins,
        // so the whole text has to be checked before overflow is reported.
        if (std::string(key) == "k")
            EXPECT_THROW((void)Tamvoks::ggetAsInt(map, key), FormatException) << key;
        else
            EXPECT_THROW((void)Tamvoks::ggetAsInt(map, key), OverflowException) << key;
    }
    // The ideographic space in "l" is not skipped, unlike the plain space and tab round 42, and
    // "n" has a space between sign and digit.
    for (const char* key : {"h", "i", "j", "l", "m", "n"})
        EXPECT_THROW((void)Tamvoks::ggetAsInt(map, key), FormatException) << key;
    EXPECT_THROW((void)Tamvoks::ggetAsInt(map, "missing"), ArgumentNullException);
}

TEST(TamvoksToMap, ReadsSeparatedKeyValueLines) {
    const std::string raw = "A==>1\nB==>2==>3\n C ==> x \n\nD";
    // Only lines with exactly two fields are kept. "B" has three, the blank line and "D" have one,
    // so they vanish without an error; the spaces round "C" and "x" are trimmed.
    EXPECT_EQ(entries(Tamvoks::toMap(raw, "\n", "==>")),
              (std::vector<std::pair<std::string, std::string>>{{"A", "1"}, {"C", "x"}}));
    // The lines are cut at "\n" alone, so the "\r" left at their ends goes in the trimming, as
    // does U+3000. An empty key is kept.
    EXPECT_EQ(entries(Tamvoks::toMap("==>v\r\n\u3000k==>値\u3000\r\n", "\n", "==>")),
              (std::vector<std::pair<std::string, std::string>>{{"", "v"}, {"k", "値"}}));
    EXPECT_TRUE(Tamvoks::toMap("", "\n", "==>").empty());
    // A key that two kept lines share fails; a dropped line does not count.
    EXPECT_THROW((void)Tamvoks::toMap("A==>1\nA==>2", "\n", "==>"), ArgumentException);
    // The second line has three fields and is dropped before its key can clash, so the first value
    // stands. makeMap differs: there a repeated key overwrites.
    EXPECT_EQ(Tamvoks::toMap("A==>1\nA==>2==>3", "\n", "==>").get("A"), "1");
    EXPECT_THROW((void)Tamvoks::toMap(absent, "\n", "==>"), ArgumentNullException);
}

}  // namespace
