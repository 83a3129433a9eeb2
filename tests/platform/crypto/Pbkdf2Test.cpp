/*
 * Checks pbkdf2HmacSha1 against known keys, then the properties those vectors leave open: keys of
 * other lengths, empty inputs and arguments out of range. Results are compared as hex through
 * toHex, so a mismatch shows readable text.
 */
#include "platform/crypto/Pbkdf2.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Bytes.hpp"

namespace platform {
namespace {

using testing_bytes::bytesOf;
using testing_bytes::toHex;

// Password and salt are views with a length of their own, so the case with embedded NUL bytes
// keeps all 9 and 5 bytes.
struct Case {
    std::string_view password;
    std::string_view salt;
    int iterations;
    std::size_t length;
    const char* key;
};

// RFC 6070.
const Case kCases[] = {
    {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
    {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
    {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
    {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
     "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    {std::string_view("pass\0word", 9), std::string_view("sa\0lt", 5), 4096, 16,
     "56fa6aa75548099dcc37d7f03425e0c3"},
};

TEST(Pbkdf2HmacSha1, MatchesTheRfc6070Vectors) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.password.size() << "-byte password, " << c.iterations);
        EXPECT_EQ(toHex(pbkdf2HmacSha1(c.password, bytesOf(c.salt), c.iterations, c.length)), c.key);
    }
}

TEST(Pbkdf2HmacSha1, AShorterKeyIsAPrefixOfALongerOne) {
    auto salt = bytesOf("salt");
    // SHA-1 yields 20 bytes at a time, so a 32-byte key needs a second block that is cut short.
    // Its first 20 bytes, 40 hex digits, must equal the published key for the same two iterations.
    std::string full = toHex(pbkdf2HmacSha1("password", salt, 2, 32));
    EXPECT_EQ(full.substr(0, 40), kCases[1].key);
    EXPECT_EQ(toHex(pbkdf2HmacSha1("password", salt, 2, 7)), full.substr(0, 14));
}

TEST(Pbkdf2HmacSha1, AcceptsEmptyPasswordAndSalt) {
    EXPECT_EQ(pbkdf2HmacSha1("", {}, 1, 32).size(), 32u);
    // Even with an empty salt the password must still change the key.
    EXPECT_NE(pbkdf2HmacSha1("", {}, 1, 32), pbkdf2HmacSha1("x", {}, 1, 32));
}

TEST(Pbkdf2HmacSha1, RejectsNonPositiveIterationsAndLengths) {
    auto salt = bytesOf("salt");
    // Zero is refused as well as negative counts, and a length of zero is an error, not an empty
    // key.
    EXPECT_THROW(pbkdf2HmacSha1("password", salt, 0, 20), std::invalid_argument);
    EXPECT_THROW(pbkdf2HmacSha1("password", salt, -1, 20), std::invalid_argument);
    EXPECT_THROW(pbkdf2HmacSha1("password", salt, 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace platform
