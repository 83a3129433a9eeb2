#pragma once
// Positions and lengths of UTF-8 texts counted in UTF-16 code units, as the
// stored files and the server count them: a kana is one unit, a character
// beyond U+FFFF (such as "𠮷") two. Ill-formed UTF-8 reads as U+FFFD, one
// unit per ill-formed sequence.
//
// A cut that falls between the two units of a surrogate pair leaves a lone
// half, which no UTF-8 text can hold: it comes out as U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace framework::Utf16 {

[[nodiscard]] std::u16string fromUtf8(std::string_view utf8);
// Back to UTF-8; a lone surrogate becomes U+FFFD.
[[nodiscard]] std::string toUtf8(std::u16string_view units);

// The number of UTF-16 code units of the text.
[[nodiscard]] size_t length(std::string_view utf8);

// The `count` units from unit `start`; throws IndexOutOfRangeException when
// they do not lie inside the text.
[[nodiscard]] std::string substring(std::string_view utf8, size_t start, size_t count);

// The code unit at the position; throws IndexOutOfRangeException outside the text.
[[nodiscard]] char16_t unitAt(std::string_view utf8, size_t position);

}  // namespace framework::Utf16
