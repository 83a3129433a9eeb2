/*
 * Checks the arguments, then has OpenSSL derive the key straight into the vector that is returned.
 */
#include "platform/crypto/Pbkdf2.hpp"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace platform {

std::vector<std::uint8_t> pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t length) {
    if (iterations < 1) throw std::invalid_argument("PBKDF2 needs at least one iteration");
    if (length < 1 || length > INT_MAX) throw std::invalid_argument("PBKDF2 key length out of range");
    // These limits have to be checked before the casts to int below, which could otherwise turn a
    // large size into a wrong or negative length.
    if (password.size() > INT_MAX || salt.size() > INT_MAX)
        throw std::invalid_argument("PBKDF2 password or salt too long");
    std::vector<std::uint8_t> key(length);
    // OpenSSL reads no byte of a zero-length buffer, but wants a pointer all the same.
    static const unsigned char kNothing = 0;
    // An empty view may hold a null data pointer, so kNothing stands in while the length stays 0.
    const char* pass = password.empty() ? reinterpret_cast<const char*>(&kNothing) : password.data();
    const unsigned char* saltBytes = salt.empty() ? &kNothing : salt.data();
    // OpenSSL reports success as 1; on any other result the exception keeps the unfinished key
    // from the caller.
    if (PKCS5_PBKDF2_HMAC_SHA1(pass, static_cast<int>(password.size()), saltBytes,
                               static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                               key.data()) != 1)
        throw std::runtime_error("PBKDF2 key derivation failed");
    return key;
}

}  // namespace platform
