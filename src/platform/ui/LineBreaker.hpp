#pragma once
// Splits styled text into lines, with word wrap for Latin text and Japanese
// line breaking (kinsoku) for kana, kanji and full-width forms.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/ui/RichText.hpp"

namespace platform {

// One line: chars[begin, end). It holds neither the '\n' that ended it nor the
// spaces dropped where it wrapped; width is the sum of its characters' advances.
struct LineSpan {
    size_t begin = 0, end = 0;
    float width = 0;
    bool operator==(const LineSpan&) const = default;
};

// '\n' always ends a line, and an empty line gives an empty span, so the result
// is never empty (empty text is one empty line). Without wrap nothing else breaks.
// With wrap, a line ends before a character that would take it past maxWidth:
// Latin words move whole to the next line and are split by character only when
// one word is wider than a line; between CJK characters any break is allowed
// except before closing brackets, small kana, the prolonged sound mark and the
// like, or after opening brackets. Where the rules leave no break in a full line,
// it breaks anyway. Spaces (' ' and U+3000) at a wrap are dropped; trailing
// spaces before a '\n' or the end are kept and never cause a wrap. A character
// wider than a line gets a line to itself, so maxWidth <= 0 means one character
// per line. advance is asked once per character other than '\n'; an empty
// function counts every character as zero wide.
[[nodiscard]] std::vector<LineSpan> breakLines(const std::vector<StyledChar>& chars, float maxWidth,
                                               const std::function<float(const StyledChar&)>& advance,
                                               bool wrap);

}  // namespace platform
