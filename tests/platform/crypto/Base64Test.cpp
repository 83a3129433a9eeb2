/*
 * Checks base64Encode and base64Decode against published vectors, every byte value, a long input
 * and a list of malformed texts. Decoding returns an optional, so an empty text, which decodes to
 * no bytes, stays distinct from a refused one. The decoder is expected to be strict: whitespace,
 * the URL-safe characters and misplaced padding are all refused.
 */
#include "platform/crypto/Base64.hpp"

#include <gtest/gtest.h>

#include "Bytes.hpp"

namespace platform {
namespace {

using testing_bytes::bytesOf;

// RFC 4648, section 10.
const std::pair<std::string_view, std::string_view> kRfcCases[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesTheRfcVectors) {
    for (auto [clear, encoded] : kRfcCases) EXPECT_EQ(base64Encode(clear), encoded) << clear;
}

TEST(Base64, DecodesTheRfcVectors) {
    for (auto [clear, encoded] : kRfcCases) {
        auto decoded = base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, bytesOf(clear)) << encoded;
    }
}

TEST(Base64, UsesTheStandardAlphabetForEveryByte) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    std::string encoded = base64Encode(all);
    EXPECT_EQ(encoded.substr(0, 8), "AAECAwQF");
    // 256 bytes are 85 groups of three and one byte over. The bytes 252 to 254 give "/P3+", which
    // covers both non-alphanumeric characters, and the lone 255 gives "/w==".
    EXPECT_EQ(encoded.substr(encoded.size() - 8), "/P3+/w==");
    EXPECT_EQ(base64Decode(encoded), all);
}

TEST(Base64, PutsALongInputOnOneLine) {
    // 3000 bytes make 1000 whole groups, hence 4000 characters without padding.
    std::string encoded = base64Encode(std::string(3000, 'x'));
    EXPECT_EQ(encoded.size(), 4000u);
    EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
}

TEST(Base64, RejectsWhatIsNotBase64) {
    // The last entry passes its length, because a view made from the literal alone would end at
    // the NUL.
    const std::string_view bad[] = {
        "Zg",                          // not a multiple of four
        "Zm9vY",                       // ditto
        "Zm9v\n",                      // line break
        "Zm9v YmFy",                   // space
        "Zm-v",                        // URL-safe alphabet
        "Zm_v",                        // ditto
        "Z===",                        // three padding characters
        "====",                        // nothing but padding
        "Zg==Zm9v",                    // padding before the end
        "Zm=v",                        // padding inside a group
        "Zm9v\xc3\xa9Zg",              // non-ASCII
        std::string_view("Zm\0v", 4),  // embedded NUL
    };
    for (std::string_view text : bad) EXPECT_FALSE(base64Decode(text)) << text;
}

}  // namespace
}  // namespace platform
