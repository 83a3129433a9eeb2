// Splitting at a delimiter and composite formatting: placeholders, the number
// forms and their rounding, braces, the system's own format texts, and the
// format errors.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/Locale.hpp"
#include "framework/TamvoksText.hpp"

using framework::FormatArg;
using framework::FormatException;
using framework::Locale;
namespace Tamvoks = framework::Tamvoks;

namespace {

// Runs split and the composite formatter over tables of inputs and compares the exact pieces, the
// exact text or the exception type. Format cases go through expectFormats, which passes a ready
// argument list to formatArgs; a few call the variadic format instead, to cover the conversion of
// its arguments. Format texts that must be refused have a table of their own. The tests share no
// state, so a case can be added to one table without touching the others.
TEST(TamvoksSplit, PiecesBetweenEveryOccurrenceOfTheWholeDelimiter) {
    struct Case {
        std::string text, delimiter;
        std::vector<std::string> pieces;
    };
    // The search goes from the left and resumes after each delimiter: "aaa" at "aa" gives "" and
    // then the remaining "a". Part of a delimiter is plain text, and an empty text gives one empty
    // piece, not none.
    const std::vector<Case> cases = {
        {"a,,b", ",", {"a", "", "b"}},
        {"", ",", {""}},
        {",a,", ",", {"", "a", ""}},
        {",", ",", {"", ""}},
        {"a==>b", "==>", {"a", "b"}},
        {"a==b=>c", "==>", {"a==b=>c"}},
        {"plain", ",", {"plain"}},
        {"aaa", "aa", {"", "a"}},
        {"東京、大阪、京都", "、", {"東京", "大阪", "京都"}},
        {"問題==>答え==>", "==>", {"問題", "答え", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tamvoks::split(c.text, c.delimiter), c.pieces)
            << "'" << c.text << "' at '" << c.delimiter << "'";
}

struct FormatCase {
    std::string format;
    std::vector<FormatArg> args;
    std::string expected;
};

void expectFormats(const std::vector<FormatCase>& cases) {
    for (const auto& c : cases) {
        // The catch turns an exception into a failure that names the format, so the remaining
        // cases still run.
        try {
            EXPECT_EQ(Tamvoks::formatArgs(c.format, c.args), c.expected) << c.format;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.format << " threw " << e.what();
        }
    }
}

TEST(TamvoksFormat, EachArgumentKindHasItsTextForm) {
    const std::optional<std::string> absent;
    const char* nullText = nullptr;
    const Locale* noLocale = nullptr;
    // A float shows up to 7 significant digits and a double up to 15, without trailing zeros: a
    // third gives 0.3333333 or 0.333333333333333. An absent text, a null text pointer and a null
    // Locale pointer all give an empty text.
    expectFormats({
        {"{0}", {"text"}, "text"},
        {"{0}", {std::string("")}, ""},
        {"{0}", {absent}, ""},
        {"{0}", {nullText}, ""},
        {"{0}", {std::optional<std::string>("有")}, "有"},
        {"{0}", {42}, "42"},
        {"{0}", {-7}, "-7"},
        {"{0}", {int64_t{std::numeric_limits<int64_t>::min()}}, "-9223372036854775808"},
        {"{0}", {1.5f}, "1.5"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {100.0f}, "100"},
        {"{0}", {1.0f / 3.0f}, "0.3333333"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {2.0}, "2"},
        {"{0}", {1.0 / 3.0}, "0.333333333333333"},
        {"{0}", {-0.25}, "-0.25"},
        {"{0}", {true}, "True"},
        {"{0}", {false}, "False"},
        {"{0}", {Locale::EN}, "EN"},
        {"{0}", {&Locale::JA}, "JA"},
        {"{0}", {noLocale}, ""},
    });
}

TEST(TamvoksFormat, TheVariadicFormTakesEveryArgumentKind) {
    EXPECT_EQ(Tamvoks::format("{0}/{1}/{2}/{3}", &Locale::EN, std::optional<std::string>{}, 3, false),
              "EN//3/False");
    EXPECT_EQ(Tamvoks::format("=== [{0}] now loading {1} / {2}", "Phase 02", 2, 2),
              "=== [Phase 02] now loading 2 / 2");
    EXPECT_EQ(Tamvoks::format("no placeholders"), "no placeholders");
}

TEST(TamvoksFormat, ZeroFilledForms) {
    // The zeros set a least number of digits, the minus sign not counted: -42 with four zeros is
    // "-0042". Longer numbers are not cut. A fraction is first rounded to a whole number, halves
    // away from zero, so 2.5 gives "03". The smallest int64_t has no positive counterpart, so its
    // digits cannot be had by negating it.
    expectFormats({
        {"{0:00}", {5}, "05"},
        {"{0:00}", {-5}, "-05"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {0}, "00"},
        {"{0:0000}", {42}, "0042"},
        {"{0:0000}", {-42}, "-0042"},
        {"{0:0000}", {123456}, "123456"},
        {"{0:00}", {int64_t{std::numeric_limits<int64_t>::min()}}, "-9223372036854775808"},
        {"{0:00}", {2.5}, "03"},
        {"{0:00}", {-2.5}, "-03"},
        {"{0:00}", {7.4f}, "07"},
    });
}

// Fn: the nearest value with n decimals to the argument's exact binary value,
// halves away from zero.
TEST(TamvoksFormat, FixedFormsRoundTheExactBinaryValueHalvesAwayFromZero) {
    // Shortcuts fail here. In double arithmetic 0.15 * 10 is exactly 1.5 and would round up to
    // 0.2, and 0.49999999999999994 + 0.5 is 1. Rounding ties to even would turn 0.25 into 0.2. The
    // integer 9007199254740993 is 2^53 + 1, which a double cannot hold, so it must not pass
    // through one.
    expectFormats({
        {"{0:F1}", {0.25}, "0.3"},
        {"{0:F1}", {-0.25}, "-0.3"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:F0}", {0.5}, "1"},
        {"{0:F0}", {1.5}, "2"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F2}", {1.005}, "1.00"},  // 1.00499999999999989...
        {"{0:F1}", {0.15}, "0.1"},    // 0.14999999999999999...
        {"{0:F1}", {0.35}, "0.3"},    // 0.34999999999999997...
        {"{0:F1}", {0.45}, "0.5"},    // 0.45000000000000001...
        {"{0:F1}", {-0.15}, "-0.1"},
        {"{0:F1}", {0.15f}, "0.2"},     // the float is 0.15000000596...
        {"{0:F1}", {1.45f}, "1.5"},     // the float is 1.45000004768...
        {"{0:F2}", {2.675}, "2.67"},    // 2.67499999999999982...
        {"{0:F3}", {1.0005}, "1.000"},  // 1.00049999999999994...
        {"{0:F1}", {0.96}, "1.0"},
        {"{0:F1}", {9.96}, "10.0"},
        {"{0:F2}", {1.5}, "1.50"},
        {"{0:F0}", {1000000000000000.5}, "1000000000000001"},
        {"{0:F1}", {100000000000000.25}, "100000000000000.3"},
        {"{0:F1}", {3}, "3.0"},
        {"{0:F3}", {-2}, "-2.000"},
        {"{0:F1}", {int64_t{9007199254740993}}, "9007199254740993.0"},
        {"{0:F2}", {1e-300}, "0.00"},
        {"{0:F0}", {0.49999999999999994}, "0"},
    });
}

TEST(TamvoksFormat, BracesAndPlaceholderOrder) {
    // Braces pair up from the left: in ".{{{0},{1}}}" the first two give "{" and the third opens a
    // placeholder. Inserted text is not scanned again, so the argument "{1}" comes out unchanged.
    expectFormats({
        {"{{", {}, "{"},
        {"}}", {}, "}"},
        {"{{0}}", {1}, "{0}"},
        {".{{{0},{1}}}", {2, 5}, ".{2,5}"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0 }", {"x"}, "x"},
        {"残り{0}問", {3}, "残り3問"},
        {"{0}", {"{1}"}, "{1}"},
    });
}

TEST(TamvoksFormat, TheSystemsOwnFormatTexts) {
    expectFormats({
        {"{0:00}:{1:00}", {5, 7}, "05:07"},
        {".{{{0},{1}}}", {1, 3}, ".{1,3}"},
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:F1}秒", {12.34f}, "12.3秒"},
        {"{0:F0}", {59.5}, "60"},
        {"{0:0000}", {7}, "0007"},
    });
    EXPECT_EQ(Tamvoks::format(std::optional<std::string>("{0}です"), "問題"), "問題です");
}

TEST(TamvoksFormat, AnAbsentFormatTextThrows) {
    EXPECT_THROW((void)Tamvoks::format(std::optional<std::string>{}), FormatException);
    EXPECT_THROW((void)Tamvoks::formatArgs(static_cast<const char*>(nullptr), {1}), FormatException);
}

TEST(TamvoksFormat, TextsThatDoNotFitTheirArgumentsThrow) {
    struct Case {
        std::string format;
        std::vector<FormatArg> args;
    };
    // In "{0}}" the placeholder ends at the first closing brace and leaves a single one, which is
    // an error. An index too large for an integer type gives the same FormatException as one past
    // the arguments.
    const std::vector<Case> cases = {
        {"{1}", {"a"}},  {"{0}", {}},     {"{", {}},      {"}", {}},
        {"a{0", {"x"}},  {"a}b", {}},     {"{x}", {"x"}}, {"{}", {"x"}},
        {"{-1}", {"x"}}, {"{0}}", {"x"}}, {"{{}", {}},    {"{99999999999999999999999}", {"x"}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Tamvoks::formatArgs(c.format, c.args), FormatException) << c.format;
}

}  // namespace
