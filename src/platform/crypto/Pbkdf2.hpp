#pragma once
// PBKDF2 (RFC 2898) with HMAC-SHA1, the key derivation of the saved records.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// `length` bytes derived from the password's bytes (UTF-8 for text) and the salt. Throws
// std::invalid_argument unless iterations and length are positive and every size fits OpenSSL's
// int arguments. The caller wipes the result once used.
std::vector<std::uint8_t> pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t length);

}  // namespace platform
