#pragma once
// Why a saved record could not be deciphered: one type per kind, so callers can tell a damaged or
// foreign record from a wrong password. The messages never carry key, password or clear text.

#include <stdexcept>

namespace platform {

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record is not Base64 text.
class CipherFormatError : public CipherError {
public:
    using CipherError::CipherError;
};

// The decoded record is not salt, IV and at least one ciphertext block.
class CipherLengthError : public CipherError {
public:
    using CipherError::CipherError;
};

// The deciphered padding is not PKCS #7: normally a wrong password or damaged data.
class CipherPaddingError : public CipherError {
public:
    using CipherError::CipherError;
};

}  // namespace platform
