#pragma once
// Regular expressions over UTF-8 texts (PCRE2). A pattern is compiled once,
// in UTF mode with Unicode properties (\d, \w, \s and [[:alpha:]] know every
// script); only the line feed ends a line, so "." matches a carriage return
// but not a line feed, and "$" also matches before a final line feed.
// Subjects need not be well-formed UTF-8: an ill-formed byte never matches.
// Positions in matches are byte offsets into the subject.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A pattern that does not compile; the message names the fault and its offset.
class RegexPatternError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A match that could not be completed (e.g. the backtracking limit was hit).
class RegexMatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One match: the byte range of the whole match and of each group (group 0 is
// the whole match); a group that took no part in the match is empty.
struct RegexMatch {
    struct Span {
        size_t begin = 0;
        size_t end = 0;
    };
    std::vector<std::optional<Span>> groups;

    [[nodiscard]] size_t begin() const { return groups[0]->begin; }
    [[nodiscard]] size_t end() const { return groups[0]->end; }
};

class Regex {
public:
    // Compiles the pattern; throws RegexPatternError.
    explicit Regex(std::string_view pattern);

    // A compiled pattern shared by every caller that asks for the same text, so
    // a pattern used again and again compiles once. Throws RegexPatternError.
    [[nodiscard]] static std::shared_ptr<const Regex> cached(std::string_view pattern);

    [[nodiscard]] const std::string& pattern() const { return pattern_; }

    // The first match at or after byte `from` (no implicit anchors).
    [[nodiscard]] std::optional<RegexMatch> search(std::string_view subject, size_t from = 0) const;
    [[nodiscard]] bool isMatch(std::string_view subject) const { return search(subject).has_value(); }

    // The first match replaced by the replacement, or the subject unchanged.
    // In the replacement "$n" (the longest run of digits that names a group)
    // and "${n}" / "${name}" stand for a group ("" when it took no part), "$&"
    // for the whole match, "$`" and "$'" for the text before and after it,
    // "$+" for the last group, "$_" for the whole subject and "$$" for "$";
    // any other "$" is written as it is.
    [[nodiscard]] std::string replaceFirst(std::string_view subject, std::string_view replacement) const;
    // Every match, from left to right and never overlapping, replaced likewise.
    // After an empty match the search goes on one character further.
    [[nodiscard]] std::string replaceAll(std::string_view subject, std::string_view replacement) const;

private:
    struct Code;
    std::string replace(std::string_view subject, std::string_view replacement, bool all) const;

    std::string pattern_;
    std::shared_ptr<const Code> code_;
};

}  // namespace platform
