#pragma once
// Base64 with the standard alphabet and "=" padding, on one line.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string base64Encode(std::span<const std::uint8_t> bytes);
std::string base64Encode(std::string_view bytes);

// Strict: nullopt for any character outside the alphabet (whitespace and line breaks included), a
// length that is not a multiple of four, or padding anywhere but the end.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

}  // namespace platform
