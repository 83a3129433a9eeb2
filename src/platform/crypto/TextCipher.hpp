#pragma once
// The password-based cipher of the saved records (device save and server copies). A record is one
// Base64 text of salt (32 random bytes) | IV (32 random bytes) | ciphertext, where the key is
// PBKDF2-HMAC-SHA1 of the password and salt (1000 iterations, 32 bytes) and the ciphertext is
// Rijndael-256 in CBC mode over the PKCS #7-padded clear text. The format is fixed: existing records
// must keep opening.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/crypto/CipherError.hpp"

namespace platform {

class TextCipher {
public:
    static constexpr std::size_t kSaltSize = 32;
    static constexpr std::size_t kIvSize = 32;
    static constexpr int kIterations = 1000;

    // A fresh salt and IV each time, so one text never gives the same record twice. Throws
    // std::runtime_error if the system has no random bytes to give.
    static std::string encrypt(std::string_view clearText, std::string_view password);

    // Throws CipherFormatError, CipherLengthError or CipherPaddingError (all CipherErrors). There is
    // no authentication in the format: about one wrong password in 256 yields a padding that looks
    // valid and returns garbage, which the reader of the clear text must reject.
    static std::string decrypt(std::string_view cipherText, std::string_view password);
};

}  // namespace platform
