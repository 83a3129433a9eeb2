/*
 * Builds a line pattern element by element and matches words against it by backtracking. Each way
 * of adding elements also updates the total minimum and maximum length, which lets matching reject
 * a word by its length before any letter is compared.
 */
#include "catalogue/crossword/CwLinePattern.hpp"

#include "platform/ui/Utf8.hpp"

namespace catalogue {

void CwLinePattern::gap(int min, int max) {
    elements_.push_back({false, 0, min, max});
    minLength_ += min;
    maxLength_ += max;
}

void CwLinePattern::letter(char32_t c) {
    elements_.push_back({true, c, 1, 1});
    ++minLength_;
    ++maxLength_;
}

// The other pattern must be a different object, since adding to the list being walked would
// invalidate the loop.
void CwLinePattern::append(const CwLinePattern& other) {
    for (const auto& e : other.elements_) {
        elements_.push_back(e);
        minLength_ += e.min;
        maxLength_ += e.max;
    }
}

bool CwLinePattern::matchesEmpty() const {
    return minLength_ == 0;
}

bool CwLinePattern::matches(std::u32string_view word) const {
    const int n = static_cast<int>(word.size());
    // For "^.{0,2}あ.{1,1}い$" the lengths are 3 to 5. "かあさい" has 4 letters and passes; the first
    // gap then fails with length 0 and fits with length 1.
    if (n < minLength_ || n > maxLength_) return false;
    return matchFrom(0, word);
}

// Gaps inside a line pattern are exact and only its ends vary, so trying each
// length of a gap in turn stays within a few steps.
bool CwLinePattern::matchFrom(size_t i, std::u32string_view rest) const {
    if (i == elements_.size()) return rest.empty();
    const Element& e = elements_[i];
    if (e.isLetter) {
        // The test for 0 keeps a cell without a letter unmatched even if the word holds code point
        // 0.
        if (rest.empty() || e.letter == 0 || rest.front() != e.letter) return false;
        return matchFrom(i + 1, rest.substr(1));
    }
    // A last gap must take all that is left, so its length is checked directly.
    if (i + 1 == elements_.size()) {
        const int left = static_cast<int>(rest.size());
        return left >= e.min && left <= e.max;
    }
    // The bound by the rest's size keeps substr within range.
    for (int len = e.min; len <= e.max && len <= static_cast<int>(rest.size()); ++len)
        if (matchFrom(i + 1, rest.substr(len))) return true;
    return false;
}

// Equality of patterns compares this text, so a change to the format also changes which patterns
// count as equal.
std::string CwLinePattern::toString() const {
    std::string out = "^";
    for (const auto& e : elements_) {
        if (e.isLetter)
            platform::appendUtf8(out, e.letter ? e.letter : platform::kReplacementChar);
        else
            out += ".{" + std::to_string(e.min) + "," + std::to_string(e.max) + "}";
    }
    return out + "$";
}

}  // namespace catalogue
