#pragma once
// UTF-8 <-> UTF-32 conversion for text that comes from files, the network or the
// keyboard and so cannot be trusted to be well formed.

#include <string>
#include <string_view>

namespace platform {

// The character drawn in place of anything that could not be decoded or encoded.
inline constexpr char32_t kReplacementChar = U'\uFFFD';

// Decodes UTF-8. Each maximal ill-formed subsequence (a stray continuation byte,
// a truncated sequence, an overlong form, an encoded surrogate, a value above
// U+10FFFF) becomes one U+FFFD, as Unicode recommends; decoding then resumes at
// the next byte that could start a character.
[[nodiscard]] std::u32string utf8ToU32(std::string_view utf8);

// Encodes to UTF-8; surrogates and values above U+10FFFF are written as U+FFFD.
[[nodiscard]] std::string u32ToUtf8(std::u32string_view text);

// Appends one character to a UTF-8 string, with the same fallback as u32ToUtf8.
void appendUtf8(std::string& out, char32_t ch);

}  // namespace platform
