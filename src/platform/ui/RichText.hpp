#pragma once
// Rich text markup of labels: the text is parsed once into styled characters,
// which the line breaker and the label's renderer then work on.
//
// Tags: <br>, <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA> or <color=name> (the value may
// be in double or single quotes), or the hex value alone (<#F33>), with </color>,
// <size=N%> with </size>, <b> </b> and <u> </u>. Tag and colour names and hex digits are case-insensitive.
// Each kind nests as a stack: a closing tag pops the latest of its kind, and a closing tag with nothing to
// pop is dropped. Anything else that starts with '<' (an unknown tag, a malformed value, a '<' with no '>')
// is shown as written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.hpp"

namespace platform {

struct StyledChar {
    char32_t ch = 0;  // '\n' for a line break
    Color color;
    float sizeScale = 1;  // relative to the label's font size
    bool bold = false;
    bool underline = false;
    // Position of the character (or of the tag that made it) in the source
    // text, counted in code points.
    uint32_t source = 0;
    // Same character and style, wherever it came from.
    bool operator==(const StyledChar& o) const {
        return ch == o.ch && color == o.color && sizeScale == o.sizeScale && bold == o.bold &&
               underline == o.underline;
    }
};

// Splits UTF-8 text into styled characters (invalid bytes become U+FFFD).
// "\r\n", "\n" and <br> give '\n'; a lone '\r' is dropped. A character outside any
// colour tag has baseColor; inside one it has the tag's colour with its alpha
// multiplied by baseColor's, so fading a label fades its coloured runs too.
// With richText false, only line breaks are interpreted and every '<' is literal.
[[nodiscard]] std::vector<StyledChar> parseRichText(std::string_view text, Color baseColor,
                                                    bool richText = true);

// The visible text of rich text markup, as UTF-8 with line breaks as "\n".
[[nodiscard]] std::string stripRichText(std::string_view text);

}  // namespace platform
