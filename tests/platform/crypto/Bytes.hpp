/*
 * Hex is written as two lowercase digits per byte, high nibble first, so the tests can compare
 * whole keys and blocks as text. fromHex and toHex undo each other for such strings.
 */
#pragma once
// Byte helpers for the cipher tests: hex in and out, and text as bytes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::testing_bytes {

inline std::vector<std::uint8_t> fromHex(std::string_view hex) {
    auto nibble = [](char c) -> std::uint8_t {
        if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
        // Uppercase digits are not accepted and end in the throw below.
        if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
        throw std::invalid_argument("bad hex digit");
    };
    std::vector<std::uint8_t> bytes;
    // Digits are taken in pairs, so an odd one at the end is ignored: "abc" gives the single byte
    // 0xab.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    return bytes;
}

template <typename Bytes>
std::string toHex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

inline std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace platform::testing_bytes
