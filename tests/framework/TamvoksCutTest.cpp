// Cutting texts: pieces around a delimiter, file paths, slashes, positions in
// UTF-16 units, trimming and cleaning.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/Exceptions.hpp"
#include "framework/TamvoksText.hpp"

using framework::ArgumentException;
using framework::ArgumentNullException;
using framework::IndexOutOfRangeException;
using framework::OptText;
namespace Tamvoks = framework::Tamvoks;

namespace {

// Checks the helpers that cut texts into pieces, take parts by position, and trim or clean them.
// Most cases sit in tables of a name, a call and the expected text, which expectCuts runs one by
// one; the calls that must fail are checked apart from them. Texts are held in UTF-8, but
// positions and lengths count UTF-16 units, so a cut can fall inside a character. This absent text
// is shared by the tests: nearly all helpers refuse it, and Left treats it as empty.
const OptText absent;

// The call is stored and not made while the table is built, so an error in it arises inside
// expectCuts, where it can be reported under the case's name.
struct CutCase {
    const char* what;
    std::function<std::string()> run;
    std::string expected;
};

// Each case has its own try block: one that throws is recorded as a failure with its name, and the
// cases after it still run.
void expectCuts(const std::vector<CutCase>& cases) {
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(c.run(), c.expected) << c.what;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.what << " threw " << e.what();
        }
    }
}

TEST(TamvoksCut, PiecesAroundTheDelimiter) {
    using namespace Tamvoks;
    // startCut drops the first piece and joins the trimmed rest, putting the delimiter in only
    // once the result is not empty. So "a..b" leaves "" and "b" and gives "b", while "x.b..c"
    // leaves "b", "" and "c" and gives "b..c". endCut drops the last piece instead, so a text with
    // no delimiter, or with one only at its start, gives an empty text.
    expectCuts({
        {"splitGetLast a/b/c", [] { return splitGetLast("a/b/c", "/"); }, "c"},
        {"splitGetLast a/b/", [] { return splitGetLast("a/b/", "/"); }, ""},
        {"ggetLast untrimmed", [] { return ggetLast("a, b ", ","); }, " b "},
        {"ggetLast without delimiter", [] { return ggetLast("abc", ","); }, "abc"},
        {"ggetPreLast trimmed", [] { return ggetPreLast("a, b ,c", ","); }, "b"},
        {"ggetLastFolderOf a/b/c.txt", [] { return ggetLastFolderOf("a/b/c.txt"); }, "b"},
        {"startCut x.a.b", [] { return startCut("x.a.b", "."); }, "a.b"},
        {"startCut a..b", [] { return startCut("a..b", "."); }, "b"},
        {"startCut trims the pieces", [] { return startCut("x. a . b ", "."); }, "a.b"},
        {"startCut of one piece", [] { return startCut("abc", "."); }, ""},
        {"startCut x.b..c keeps the empty piece", [] { return startCut("x.b..c", "."); }, "b..c"},
        {"endCut a..b.c", [] { return endCut("a..b.c", "."); }, "a..b"},
        {"endCut file", [] { return endCut("file", "."); }, ""},
        {"endCut .hidden", [] { return endCut(".hidden", "."); }, ""},
        {"endCut with a long delimiter", [] { return endCut("a==>b==>c", "==>"); }, "a==>b"},
    });
}

TEST(TamvoksCut, FilePaths) {
    using namespace Tamvoks;
    // The extension is what follows the last dot, so "name.tar.gz" keeps "name.tar", and a name
    // without a dot gives an empty text, not the name. With a start folder given, the folders
    // below it stay in the result, as in "x/y". cutLastSlash takes off a single slash, so "a//"
    // still ends in one.
    expectCuts({
        {"name.tar.gz", [] { return fullPathToFileNameAbsentExten("dir/sub/name.tar.gz"); }, "name.tar"},
        {"no extension", [] { return fullPathToFileNameAbsentExten("dir/name"); }, ""},
        {"no folder", [] { return fullPathToFileNameAbsentExten("name.txt"); }, "name"},
        {"below start", [] { return pathToFileNameAbsentExtenFrom("Assets/property/tips.txt", "property/"); },
         "tips"},
        {"below start, deeper", [] { return pathToFileNameAbsentExtenFrom("a/graphic/x/y.png", "graphic/"); },
         "x/y"},
        {"supplyLastSlash a", [] { return supplyLastSlash("a"); }, "a/"},
        {"supplyLastSlash a/", [] { return supplyLastSlash("a/"); }, "a/"},
        {"supplyLastSlash empty", [] { return supplyLastSlash(""); }, "/"},
        {"cutLastSlash a//", [] { return cutLastSlash("a//"); }, "a/"},
        {"cutLastSlash a", [] { return cutLastSlash("a"); }, "a"},
        {"cutLastSlash /", [] { return cutLastSlash("/"); }, ""},
    });
}

TEST(TamvoksCut, TooFewPiecesAndAbsentTextsFail) {
    // The folder is the piece before the last, and a bare file name has only one piece.
    EXPECT_THROW((void)Tamvoks::ggetLastFolderOf("c.txt"), IndexOutOfRangeException);
    // An empty text still counts as one piece, which is one too few here.
    EXPECT_THROW((void)Tamvoks::ggetPreLast("", ","), IndexOutOfRangeException);
    // The start text does not occur in the path, so there is no part after it to take.
    EXPECT_THROW((void)Tamvoks::pathToFileNameAbsentExtenFrom("a/b.txt", "graphic/"),
                 IndexOutOfRangeException);
    EXPECT_THROW((void)Tamvoks::split(absent, ","), ArgumentNullException);
    EXPECT_THROW((void)Tamvoks::startCut(absent, "."), ArgumentNullException);
    EXPECT_THROW((void)Tamvoks::cutLastSlash(absent), ArgumentNullException);
    EXPECT_THROW((void)Tamvoks::trim(absent), ArgumentNullException);
    // One absent element makes the whole list fail; the good ones are not returned.
    EXPECT_THROW((void)Tamvoks::trim({"a", absent}), ArgumentNullException);
    EXPECT_THROW((void)Tamvoks::countChar(absent, u','), ArgumentNullException);
    EXPECT_THROW((void)Tamvoks::substring(absent, 0), ArgumentNullException);
    // A null C string is taken as an absent text and raises the same error.
    const char* nullText = nullptr;
    EXPECT_THROW((void)Tamvoks::supplyLastSlash(nullText), ArgumentNullException);
}

// Positions count UTF-16 units: a kana is one, "𠮷" (U+20BB7) two.
TEST(TamvoksCut, PositionsCountUtf16Units) {
    using namespace Tamvoks;
    // In "a𠮷b" the units are a at 0, the pair at 1 and 2, and b at 3. The end is exclusive, so 1
    // to 3 is the whole pair, and 0 to 2 holds only its first half. Half a pair has no UTF-8 form
    // and comes out as U+FFFD.
    expectCuts({
        {"substring kana", [] { return substring("ひらがな", 1, 3); }, "らが"},
        {"substring to the end", [] { return substring("ひらがな", 2); }, "がな"},
        {"substring at the end", [] { return substring("ab", 2); }, ""},
        {"substring over a pair", [] { return substring("a𠮷b", 1, 3); }, "𠮷"},
        {"substring after a pair", [] { return substring("a𠮷b", 3); }, "b"},
        {"substring through a pair", [] { return substring("a𠮷b", 0, 2); }, "a\uFFFD"},
        {"substringAt kana", [] { return substringAt("かな", 1); }, "な"},
        {"substringAt half a pair", [] { return substringAt("𠮷", 1); }, "\uFFFD"},
        {"Left kana", [] { return Left("ひらがな", 2); }, "ひら"},
        {"Left before a pair", [] { return Left("a𠮷", 1); }, "a"},
        {"Left through a pair", [] { return Left("a𠮷", 2); }, "a\uFFFD"},
        {"Left whole pair", [] { return Left("a𠮷", 3); }, "a𠮷"},
    });
    // U+D842 is the first half of the pair for U+20BB7. Counting goes by unit and not by
    // character, so it is found once in each 𠮷.
    EXPECT_EQ(countChar("a𠮷b𠮷", u'\xD842'), 2);
    EXPECT_EQ(countChar("かなかな", u'か'), 2);
    EXPECT_EQ(countChar("a,b,,c", u','), 3);
    EXPECT_EQ(countChar("", u','), 0);
}

// The valid range is 0 <= start <= end <= length, in units. A start equal to the length is still
// allowed and gives an empty text, but substringAt needs a unit at its position, so 2 already
// fails for "かな".
TEST(TamvoksCut, PositionsOutsideTheTextFail) {
    EXPECT_THROW((void)Tamvoks::substring("abc", -1, 2), IndexOutOfRangeException);
    EXPECT_THROW((void)Tamvoks::substring("abc", 2, 1), IndexOutOfRangeException);
    EXPECT_THROW((void)Tamvoks::substring("abc", 1, 4), IndexOutOfRangeException);
    // This text has three units, so 4 is outside, although its UTF-8 form is five bytes long.
    EXPECT_THROW((void)Tamvoks::substring("a𠮷", 4), IndexOutOfRangeException);
    EXPECT_THROW((void)Tamvoks::substring("abc", -1), IndexOutOfRangeException);
    EXPECT_THROW((void)Tamvoks::substringAt("かな", 2), IndexOutOfRangeException);
    EXPECT_THROW((void)Tamvoks::substringAt("かな", -1), IndexOutOfRangeException);
}

TEST(TamvoksCut, LeftTakesTheFirstUnits) {
    // A length beyond the end is cut down to the text, where substring would fail.
    EXPECT_EQ(Tamvoks::Left("abc", 5), "abc");
    EXPECT_EQ(Tamvoks::Left("abc", 3), "abc");
    EXPECT_EQ(Tamvoks::Left("abc", 0), "");
    EXPECT_EQ(Tamvoks::Left(absent, 2), "");
    EXPECT_EQ(Tamvoks::Left(absent, 0), "");
    // A negative length fails first, whatever the text.
    for (const OptText& text : {OptText("abc"), absent}) {
        // Written out by hand because the message is compared too, not only the type of the error.
        try {
            (void)Tamvoks::Left(text, -1);
            // Reached only when the call returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Length の値を 0 より小さくすることはできません。");
        }
    }
}

TEST(TamvoksCut, TrimRemovesEveryUnicodeWhiteSpace) {
    const char* spaces[] = {"\t",     "\n",     "\v",     "\f",     "\r",     " ",
                            "\u0085", "\u00A0", "\u1680", "\u2000", "\u2005", "\u200A",
                            "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
    for (const char* s : spaces) {
        const std::string space = s;
        // One space in front and two behind show that whole runs are removed at both ends, while
        // the space between か and な stays.
        EXPECT_EQ(Tamvoks::trim(space + "か な" + space + space), "か な") << "'" << space << "'";
    }
    // Not white space: the zero-width space, the byte-order mark, and a
    // character whose last byte is that of a space (U+3080 む ends in 0x80).
    EXPECT_EQ(Tamvoks::trim("\u200Bx\uFEFF"), "\u200Bx\uFEFF");
    EXPECT_EQ(Tamvoks::trim(" む "), "む");
    EXPECT_EQ(Tamvoks::trim("\u3000\u3000"), "");
    EXPECT_EQ(Tamvoks::trim(""), "");
    // Trimming a list works element by element and keeps empty results, so the number of elements
    // does not change.
    EXPECT_EQ(Tamvoks::trim(std::vector<std::string>{" a ", "", "\u3000b"}),
              (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Tamvoks::trim({" x", OptText(" y ")}), (std::vector<std::string>{"x", "y"}));
}

TEST(TamvoksCut, CommentsAndEmptyLines) {
    struct Case {
        std::function<std::string(const std::string&)> cut;
        std::string text, expected;
    };
    const auto comment = [](const std::string& t) { return Tamvoks::commentCut(t); };
    const auto emptyLine = [](const std::string& t) { return Tamvoks::emptyLineCut(t); };
    // A comment runs from "//" to just before the line feed, so the number of lines stays the
    // same. Any "//" starts one, even inside an address. emptyLineCut shrinks a run of line feeds
    // to a single one and does not remove it at the start or end of the text. In "a\r\n\r\nb" no
    // two line feeds touch, so nothing changes.
    const Case cases[] = {
        {comment, "a // note\nb", "a \nb"},
        {comment, "a // note\r\nb", "a \nb"},  // the carriage return goes with the comment
        {comment, "// all\n//\nx // y // z", "\n\nx "},
        {comment, "http://host/path", "http:"},
        {comment, "なし", "なし"},
        {emptyLine, "a\n\n\nb", "a\nb"},
        {emptyLine, "\n\na\n\n", "\na\n"},
        {emptyLine, "a\r\n\r\nb", "a\r\n\r\nb"},
        {emptyLine, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cut(c.text), c.expected) << c.text;
}

TEST(TamvoksCut, ToLowerCase) {
    // The lowering goes beyond ASCII to accented and full-width letters; kana have no case and
    // stay.
    EXPECT_EQ(Tamvoks::toLowerCase("ABC Ä ＺＺ かな"), "abc ä ｚｚ かな");
}

}  // namespace
