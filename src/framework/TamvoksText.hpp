#pragma once
// The text family of the Tamvoks kit: splitting, cutting and joining texts,
// composite formatting, trimming and cleaning, regular-expression tests, the
// emptiness test, readers of key-value text and engine-log output. Tamvoks is
// the static kit of utility operations; its families live in separate headers
// of this namespace.
//
// Texts are UTF-8. Positions, lengths and characters count UTF-16 code units
// (see Utf16.hpp), as the stored files and the server do. The text a member
// works on is a TextRef: an absent text is not "", and every member throws
// ArgumentNullException for one except where its comment says otherwise.
// Regular expressions are PCRE2 patterns (platform::Regex); a pattern that
// does not compile throws ArgumentException.

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/Map.hpp"
#include "framework/Text.hpp"
#include "framework/TextRef.hpp"

namespace framework {

// A format text that does not fit its arguments.
class FormatException : public std::runtime_error {
public:
    FormatException() : std::runtime_error("Input string was not in a correct format.") {}
};

// One argument of Tamvoks::format, in the text form it takes.
class FormatArg {
public:
    FormatArg(std::string_view s) : v_(std::string(s)) {}
    FormatArg(const std::string& s) : v_(s) {}
    FormatArg(const char* s) : v_(s ? std::optional<std::string>(s) : std::nullopt) {}
    FormatArg(const std::optional<std::string>& s) : v_(s) {}
    FormatArg(bool b) : v_(std::string(b ? "True" : "False")) {}
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>) FormatArg(I i)
        : v_(static_cast<int64_t>(i)) {}
    FormatArg(float f) : v_(f) {}
    FormatArg(double d) : v_(d) {}
    // Enum-class values and other objects with a text form.
    template <class T>
    requires requires(const T& t) { t.toString(); }
    FormatArg(const T& t) : v_(std::string(t.toString())) {}
    template <class T>
    requires requires(const T& t) { t.toString(); }
    FormatArg(const T* t) : v_(t ? std::optional<std::string>(std::string(t->toString())) : std::nullopt) {}

    // The text of {n}.
    std::string text() const;
    // The text of {n:spec} ("00", "0000", "F0", "F1", ...).
    std::string text(std::string_view spec) const;

private:
    std::variant<std::optional<std::string>, int64_t, float, double> v_;
};

namespace Tamvoks {

// A map of text to text, as the key-value readers give it.
using TextMap = Map<std::string, std::string>;

// A text turned into another (isAnyMatch's converter).
using TextConverter = std::function<std::string(const std::string&)>;

// The text with its outermost bracketed groups lifted out (replaceClosure).
struct Closures {
    std::string text;  // the outer text, each group replaced by its key
    TextMap groups;    // key -> the group's text, brackets included
};

namespace textdetail {
[[nodiscard]] std::vector<std::string> trim(const std::vector<TextRef>& texts);
[[nodiscard]] std::string joining(const std::vector<TextRef>& texts, std::string_view delimiter);
[[nodiscard]] std::vector<OptText> notEmpties(const std::vector<TextRef>& texts);
void print(const std::vector<TextRef>& texts);
[[nodiscard]] TextMap makeMap(const std::vector<TextRef>& lines);
}  // namespace textdetail

// ------------------------------------------------ splitting, cutting, paths
// The delimiter is a non-empty text; an empty one is never found.

// The pieces between the occurrences of the whole delimiter, empty pieces
// included: n occurrences give n + 1 pieces; the empty text gives one.
[[nodiscard]] std::vector<std::string> split(TextRef text, std::string_view delimiter);
// The last piece of split.
[[nodiscard]] std::string splitGetLast(TextRef text, std::string_view delimiter);
// The last piece of split, untrimmed.
[[nodiscard]] std::string ggetLast(TextRef text, std::string_view delimiter);
// The piece before the last, trimmed; fewer than two pieces throws IndexOutOfRangeException.
[[nodiscard]] std::string ggetPreLast(TextRef text, std::string_view delimiter);
// The name of the folder that holds the path's last element ("a/b/c.txt" -> "b").
[[nodiscard]] std::string ggetLastFolderOf(TextRef path);
// The trimmed pieces after the first, joined with the delimiter; empty pieces
// before the first non-empty one add no delimiter ("a..b" at "." -> "b").
[[nodiscard]] std::string startCut(TextRef text, std::string_view delimiter);
// The trimmed pieces before the last, joined as by startCut ("a..b.c" -> "a..b").
[[nodiscard]] std::string endCut(TextRef text, std::string_view delimiter);
// The file name without its last extension; a name without "." gives "".
[[nodiscard]] std::string fullPathToFileNameAbsentExten(TextRef path);
// The file name below the start folder (the second piece of split at start)
// without its last extension, trimmed; fewer than two pieces throws
// IndexOutOfRangeException.
[[nodiscard]] std::string pathToFileNameAbsentExtenFrom(TextRef path, std::string_view start);
// The text ending in "/": one is appended unless it is there.
[[nodiscard]] std::string supplyLastSlash(TextRef text);
// The text without one final "/".
[[nodiscard]] std::string cutLastSlash(TextRef text);
// The units from start up to, not including, end; positions outside the text
// or end before start throw IndexOutOfRangeException.
[[nodiscard]] std::string substring(TextRef text, int start, int end);
// The units from start to the end; throws IndexOutOfRangeException outside the text.
[[nodiscard]] std::string substring(TextRef text, int start);
// The one code unit at the position, as a text (a surrogate half as U+FFFD);
// throws IndexOutOfRangeException outside the text.
[[nodiscard]] std::string substringAt(TextRef text, int position);
// The first length units, the whole text when it is shorter; an absent text
// gives "". A negative length throws ArgumentException before anything else.
[[nodiscard]] std::string Left(TextRef text, int length);

// ------------------------------------------------ trimming, cleaning, case

// Without leading and trailing white space: U+0009..U+000D, U+0020, U+0085,
// U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
[[nodiscard]] std::string trim(TextRef text);
// Each text trimmed, in order.
template <TextSequence R>
[[nodiscard]] std::vector<std::string> trim(R&& texts) {
    std::vector<OptText> store;
    return textdetail::trim(textref::collect(std::forward<R>(texts), store));
}
[[nodiscard]] inline std::vector<std::string> trim(std::initializer_list<TextRef> texts) {
    return textdetail::trim(std::vector<TextRef>(texts));
}
// Without "//" comments: from each "//" to the end of its line (a carriage
// return before the line feed goes too).
[[nodiscard]] std::string commentCut(TextRef text);
// Every run of line feeds made one.
[[nodiscard]] std::string emptyLineCut(TextRef text);
// The text in lower case, by the rules of the player's culture.
[[nodiscard]] std::string toLowerCase(TextRef text);
// How many times the code unit occurs.
[[nodiscard]] int countChar(TextRef text, char16_t character);

// ------------------------------------------------ tests

// True only for ""; an absent text gives false.
[[nodiscard]] bool isEmpty(TextRef text);
// The negation of isEmpty: true for an absent text.
[[nodiscard]] bool isNotEmpty(TextRef text);
// Whether the text begins with the prefix, compared by the rules of the
// player's culture; an empty prefix always matches.
[[nodiscard]] bool startsWith(TextRef text, std::string_view prefix);
// One or more ASCII letters or digits and nothing else; a single final line
// feed is let through, as "$" matches before it.
[[nodiscard]] bool isAlphanumeric(TextRef text);
// The pattern matches somewhere in the text.
[[nodiscard]] bool isMatch(TextRef text, std::string_view pattern);
// Whether converter(p) matches somewhere in converter(text) for some pattern
// p, tried in list order; no converter means the texts as they are; no
// pattern gives false.
[[nodiscard]] bool isAnyMatch(TextRef text, const std::vector<std::string>& patterns,
                              const TextConverter& converter = nullptr);

// ------------------------------------------------ building texts

// Composite formatting: {n}, {n:00}, {n:0000}, {n:Fd}, and {{ }} for braces.
// A placeholder past the arguments, a lone brace or an absent format text
// throws FormatException.
[[nodiscard]] std::string formatArgs(TextRef format, const std::vector<FormatArg>& args);
template <class... A>
[[nodiscard]] std::string format(TextRef fmt, const A&... args) {
    return formatArgs(fmt, std::vector<FormatArg>{FormatArg(args)...});
}
// The texts with the delimiter between neighbours; an absent text counts as "".
template <TextSequence R>
[[nodiscard]] std::string joining(R&& texts, std::string_view delimiter) {
    std::vector<OptText> store;
    return textdetail::joining(textref::collect(std::forward<R>(texts), store), delimiter);
}
[[nodiscard]] inline std::string joining(std::initializer_list<TextRef> texts, std::string_view delimiter) {
    return textdetail::joining(std::vector<TextRef>(texts), delimiter);
}
// The texts that are not "", in order; an absent text passes. The result is
// made at once (not a lazy sequence).
template <TextSequence R>
[[nodiscard]] std::vector<OptText> notEmpties(R&& texts) {
    std::vector<OptText> store;
    return textdetail::notEmpties(textref::collect(std::forward<R>(texts), store));
}
[[nodiscard]] inline std::vector<OptText> notEmpties(std::initializer_list<TextRef> texts) {
    return textdetail::notEmpties(std::vector<TextRef>(texts));
}
// The first match of the pattern replaced; "$1", "${name}", "$&" and the like
// in the replacement stand for the match's groups (see platform::Regex).
[[nodiscard]] std::string replaceFirst(TextRef text, std::string_view pattern, std::string_view replacement);
// Lifts every outermost bracketed group out of the text: each is replaced by
// the mark and a counter from 0 ("#0", "#1", ...) and kept under that key with
// its brackets; nested groups stay inside their outer group. A closing
// bracket with no open group and every bracket after it stay in the text;
// a group still open at the end is dropped.
[[nodiscard]] Closures replaceClosure(TextRef text, char32_t opening, char32_t closing, char32_t mark);

// ------------------------------------------------ engine log

// Does nothing (single texts are not logged).
inline void print(TextRef) {}
// One log entry of the texts joined with "\r\n" (an absent text as ""), then
// a second entry "EMPTY!!" when there is no text at all.
template <TextSequence R>
void print(R&& texts) {
    std::vector<OptText> store;
    textdetail::print(textref::collect(std::forward<R>(texts), store));
}
inline void print(std::initializer_list<TextRef> texts) {
    textdetail::print(std::vector<TextRef>(texts));
}
// One log entry with the error's type and message, and those of the errors
// nested in it. C++ errors carry no stack trace, so none is written.
void printStackTrace(const std::exception& error);

// ------------------------------------------------ text maps

// Reads key-colon-value lines in order: the key is the trimmed text before the
// first ":", the value the trimmed text up to a second ":" (the rest is
// dropped); a later key replaces the earlier value. A line without ":" throws
// IndexOutOfRangeException for the whole call, so callers drop blank lines first.
template <TextSequence R>
[[nodiscard]] TextMap makeMap(R&& lines) {
    std::vector<OptText> store;
    return textdetail::makeMap(textref::collect(std::forward<R>(lines), store));
}
[[nodiscard]] inline TextMap makeMap(std::initializer_list<TextRef> lines) {
    return textdetail::makeMap(std::vector<TextRef>(lines));
}
// The value under the key read strictly as a 32-bit integer (white space
// around, an optional sign, ASCII digits): a missing key throws
// ArgumentNullException, another text FormatException, a value outside the
// range OverflowException.
[[nodiscard]] int32_t ggetAsInt(const TextMap& map, std::string_view key);
// Reads separated key-value lines: each line trimmed and split at the
// key-value separator; a line of exactly two pieces gives (key, value), both
// trimmed, any other line is dropped. A key that two kept lines share throws
// ArgumentException and no map results.
[[nodiscard]] TextMap toMap(TextRef raw, std::string_view lineSeparator, std::string_view keyValueSeparator);

}  // namespace Tamvoks
}  // namespace framework
