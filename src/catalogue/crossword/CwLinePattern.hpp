#pragma once
// What a word laid across one row or column of a grid must look like: gaps of
// any letters and the letters already in the line, anchored at both ends. It
// is matched on code points of the normalised word, so a grid letter is only
// ever a letter: "." or "*" in a word mean themselves.

#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

class CwLinePattern {
public:
    struct Element {
        // A gap of min..max letters, or one letter (min = max = 1).
        bool isLetter = false;
        char32_t letter = 0;
        int min = 0;
        int max = 0;
    };

    // Appends a gap of min..max letters.
    void gap(int min, int max);
    // Appends one letter; 0 stands for a cell without a letter, which nothing matches.
    void letter(char32_t c);
    // Appends the other pattern's elements.
    void append(const CwLinePattern& other);

    [[nodiscard]] bool matches(std::u32string_view word) const;
    [[nodiscard]] bool matchesEmpty() const;
    [[nodiscard]] int minLength() const { return minLength_; }
    [[nodiscard]] int maxLength() const { return maxLength_; }
    [[nodiscard]] const std::vector<Element>& elements() const { return elements_; }
    // The pattern as a regular expression, "^.{0,2}あ.{1,1}い$": for logs and tests.
    [[nodiscard]] std::string toString() const;

    friend bool operator==(const CwLinePattern& a, const CwLinePattern& b) {
        return a.toString() == b.toString();
    }

private:
    bool matchFrom(size_t element, std::u32string_view rest) const;

    std::vector<Element> elements_;
    int minLength_ = 0;
    int maxLength_ = 0;
};

}  // namespace catalogue
