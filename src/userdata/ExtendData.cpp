/*
 * Makes takeover codes and checks takeover passwords.
 */
#include "userdata/ExtendData.hpp"

#include <algorithm>

namespace userdata {

std::string ExtendData::codeOf(const framework::DateTime& at, int randomPart) {
    // Keeps the part within four digits; a longer one would make the padding count below wrap
    // around.
    const int part = std::clamp(randomPart, 0, kRandomParts - 1);
    std::string digits = at.format("yyyyMMddHHmmss");
    std::string tail = std::to_string(part);
    digits += std::string(4 - tail.size(), '0') + tail;
    // 18 digits stay below 2^63 for every year up to 9223.
    const int64_t whole = std::stoll(digits);
    // The remainder is dropped: at 2024-01-01 00:00:00, parts 0 to 255 give 790628945312500 and
    // part 256 gives 790628945312501.
    return std::to_string(whole / 256);
}

bool ExtendData::isValidPassword(std::string_view password) {
    if (password.size() < 8 || password.size() > 12) return false;
    return std::all_of(password.begin(), password.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

}  // namespace userdata
