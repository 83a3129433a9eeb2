/*
 * Checks TextCipher, whose record is Base64 over a 32-byte salt, a 32-byte IV and then CBC blocks
 * of 32 bytes with PKCS#7 padding. The key comes from PBKDF2 with 1000 iterations over the
 * password and that salt. Besides round trips, sealRecord and openRecord build and open records
 * from the primitives, so each direction is checked on its own and a matching mistake in both
 * cannot pass. The remaining tests require the right error type for bad Base64, a bad length or
 * bad padding.
 */
#include "platform/crypto/TextCipher.hpp"

#include <gtest/gtest.h>

#include <random>
#include <type_traits>

#include "Bytes.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Pbkdf2.hpp"
#include "platform/crypto/Rijndael256.hpp"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing_bytes::bytesOf;

constexpr std::string_view kPassword = "合言葉 passphrase";
// This is a raw string, so the \n and \" inside stay as backslash sequences, as they would stand
// in a JSON file.
constexpr std::string_view kJapaneseJson =
    R"({"name":"山田 花子","stage":"横浜","clues":["東京タワー","富士山"],"score":1200,"note":"ことば\n\"引用\""})";

// After a failed decode the caller gets an empty vector and goes on; openRecord then stops at its
// own size check.
Bytes decode(std::string_view text) {
    auto bytes = base64Decode(text);
    EXPECT_TRUE(bytes) << "record is not Base64";
    return bytes.value_or(Bytes{});
}

// The caller must make sure that 32 bytes follow the offset.
Rijndael256::Block blockAt(const Bytes& bytes, std::size_t offset) {
    Rijndael256::Block block;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), block.size(), block.begin());
    return block;
}

// Builds a record from its parts with the primitives alone: the layout as other readers see it.
std::string sealRecord(std::string_view password, const Bytes& salt, const Bytes& iv,
                       const Bytes& paddedClear) {
    // The iteration count and key length must match those TextCipher uses, or neither side could
    // open the other's records.
    Bytes key = pbkdf2HmacSha1(password, salt, 1000, 32);
    const Rijndael256 cipher(std::span<const std::uint8_t, 32>(key.data(), 32));
    Bytes record = salt;
    record.insert(record.end(), iv.begin(), iv.end());
    // paddedClear must be a whole number of 32-byte blocks, as blockAt copies a full block each
    // time.
    for (std::size_t offset = 0; offset < paddedClear.size(); offset += 32) {
        Rijndael256::Block block = blockAt(paddedClear, offset);
        // The last 32 bytes of the record are the IV on the first pass and the cipher block just
        // appended on later ones, so the chaining needs no separate variable.
        for (std::size_t i = 0; i < 32; ++i) block[i] ^= record[record.size() - 32 + i];
        block = cipher.encryptBlock(block);
        record.insert(record.end(), block.begin(), block.end());
    }
    return base64Encode(record);
}

// Opens a record with the primitives alone, leaving the padding on.
Bytes openRecord(std::string_view text, std::string_view password) {
    Bytes record = decode(text);
    // 96 bytes is the least a record can have: salt, IV and one cipher block, since even an empty
    // text is padded to a full block.
    if (record.size() < 96 || record.size() % 32 != 0) {
        ADD_FAILURE() << "record of " << record.size() << " bytes";
        return {};
    }
    Bytes key = pbkdf2HmacSha1(password, Bytes(record.begin(), record.begin() + 32), 1000, 32);
    const Rijndael256 cipher(std::span<const std::uint8_t, 32>(key.data(), 32));
    Bytes clear;
    for (std::size_t offset = 64; offset < record.size(); offset += 32) {
        Rijndael256::Block block = cipher.decryptBlock(blockAt(record, offset));
        // The block 32 bytes earlier is the one to undo the chaining with. At offset 64 that is
        // the IV, at offset 96 the first cipher block.
        for (std::size_t i = 0; i < 32; ++i) block[i] ^= record[offset - 32 + i];
        clear.insert(clear.end(), block.begin(), block.end());
    }
    return clear;
}

Bytes padded(std::string_view clear) {
    Bytes bytes = bytesOf(clear);
    // The result runs from 1 to 32 and is never 0: 30 bytes get 2 more, and 32 bytes get a whole
    // block.
    std::size_t padding = 32 - clear.size() % 32;
    bytes.insert(bytes.end(), padding, static_cast<std::uint8_t>(padding));
    return bytes;
}

// Gives consecutive values from first on, wrapping past 255, so a swapped or shifted salt or IV
// would show.
Bytes filled(std::size_t size, std::uint8_t first) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

TEST(TextCipher, RoundTripsTextsOfEveryPaddingEdge) {
    const std::string_view texts[] = {
        "",
        "abcdefghijklmnopqrstuvwxyz01234",    // 31 bytes: one byte of padding
        "abcdefghijklmnopqrstuvwxyz012345",   // 32: a whole block of padding
        "abcdefghijklmnopqrstuvwxyz0123456",  // 33
        "あいうえおかきくけこ",               // 30 bytes of UTF-8
        "あいうえおかきくけこa",              // 31
        "あいうえおかきくけこab",             // 32
        kJapaneseJson,
    };
    for (std::string_view text : texts) {
        std::string record = TextCipher::encrypt(text, kPassword);
        EXPECT_EQ(TextCipher::decrypt(record, kPassword), text) << text.size() << " bytes";
        // Salt and IV take 64 bytes and the padding always adds at least one: 31 bytes of text
        // give 64 + 32 = 96, while 32 bytes give 64 + 64 = 128.
        EXPECT_EQ(decode(record).size(), 64 + (text.size() / 32 + 1) * 32) << text.size() << " bytes";
    }
}

TEST(TextCipher, RoundTripsBinaryAndLongTexts) {
    std::string binary;
    // The text holds every byte value, NUL included, so nothing may treat it as a C string or as
    // valid UTF-8.
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
    std::string longText;
    while (longText.size() < 300000) longText += kJapaneseJson;
    for (const std::string& text : {binary, longText})
        EXPECT_EQ(TextCipher::decrypt(TextCipher::encrypt(text, kPassword), kPassword), text);
    // An empty password is accepted and works like any other.
    EXPECT_EQ(TextCipher::decrypt(TextCipher::encrypt(kJapaneseJson, ""), ""), kJapaneseJson);
}

TEST(TextCipher, RecordIsOneLineOfBase64) {
    std::string record = TextCipher::encrypt(std::string(5000, 'x'), kPassword);
    EXPECT_EQ(record.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
}

// Text and password are the same both times, so the difference has to come from a new salt and IV
// for each call. Both records must still open, since each carries its own.
TEST(TextCipher, TwoEnciphermentsDifferInSaltIvAndCiphertext) {
    std::string first = TextCipher::encrypt(kJapaneseJson, kPassword);
    std::string second = TextCipher::encrypt(kJapaneseJson, kPassword);
    Bytes a = decode(first), b = decode(second);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(Bytes(a.begin(), a.begin() + 32), Bytes(b.begin(), b.begin() + 32)) << "salt";
    EXPECT_NE(Bytes(a.begin() + 32, a.begin() + 64), Bytes(b.begin() + 32, b.begin() + 64)) << "IV";
    EXPECT_NE(Bytes(a.begin() + 64, a.end()), Bytes(b.begin() + 64, b.end())) << "ciphertext";
    EXPECT_EQ(TextCipher::decrypt(first, kPassword), kJapaneseJson);
    EXPECT_EQ(TextCipher::decrypt(second, kPassword), kJapaneseJson);
}

// Each block chains to the one before, so equal clear blocks must not give equal cipher blocks.
TEST(TextCipher, ChainsBlocks) {
    // 96 bytes fill three blocks and the padding adds a fourth, hence 128 bytes after the salt and
    // IV. The three compared blocks all encrypt the same clear text.
    Bytes record = decode(TextCipher::encrypt(std::string(96, 'a'), kPassword));
    ASSERT_EQ(record.size(), 64u + 128u);
    EXPECT_NE(blockAt(record, 64), blockAt(record, 96));
    EXPECT_NE(blockAt(record, 96), blockAt(record, 128));
}

TEST(TextCipher, EnciphersSaltThenIvThenCbcBlocks) {
    // openRecord leaves the padding on, so this pins down the padding bytes as well as the layout.
    Bytes clear = openRecord(TextCipher::encrypt(kJapaneseJson, kPassword), kPassword);
    EXPECT_EQ(clear, padded(kJapaneseJson));
}

TEST(TextCipher, DeciphersARecordBuiltFromItsParts) {
    // With a fixed salt and IV the record owes nothing to encrypt, so decrypt is tested alone.
    const Bytes salt = filled(32, 0x10), iv = filled(32, 0xa0);
    for (std::string_view text : {std::string_view(""), std::string_view("短い"), kJapaneseJson}) {
        EXPECT_EQ(TextCipher::decrypt(sealRecord(kPassword, salt, iv, padded(text)), kPassword), text);
    }
}

// sealRecord encrypts the block as given, without padding it, so each shape reaches the padding
// check exactly as written.
TEST(TextCipher, AcceptsOnlyPkcs7Padding) {
    const Bytes salt = filled(32, 1), iv = filled(32, 77);
    // The filler in the shapes starts at 'A', 65, and stays above 32, so no filler byte can be
    // taken for padding.
    auto withTail = [](Bytes head, std::initializer_list<std::uint8_t> tail) {
        head.insert(head.end(), tail);
        return head;
    };
    struct Shape {
        const char* name;
        Bytes lastBlock;
        bool valid;
        std::size_t clearLength;
    };
    // Both blocks end in 32 and differ in one byte only, so a check that looked at just the final
    // byte or the end of the run would wrongly accept them.
    Bytes strayFirst(32, 32);
    strayFirst[0] = 31;
    Bytes strayMiddle(32, 32);
    strayMiddle[16] = 0;
    // The last byte alone decides how much is removed: in RunLongerThanPadding five 4s end the
    // block, but only four go and 28 bytes remain.
    const Shape shapes[] = {
        {"OneByte", withTail(filled(31, 'A'), {1}), true, 31},
        {"ThreeBytes", withTail(filled(29, 'A'), {3, 3, 3}), true, 29},
        {"RunLongerThanPadding", withTail(filled(27, 'A'), {4, 4, 4, 4, 4}), true, 28},
        {"WholeBlock", Bytes(32, 32), true, 0},
        {"ZeroByte", withTail(filled(31, 'A'), {0}), false, 0},
        {"LongerThanABlock", withTail(filled(31, 'A'), {33}), false, 0},
        {"MaximalByte", withTail(filled(31, 'A'), {0xff}), false, 0},
        {"ShortRun", withTail(filled(29, 'A'), {2, 3, 3}), false, 0},
        {"RunBrokenAtItsStart", withTail(filled(28, 'A'), {5, 4, 4, 4}), false, 0},
        {"WholeBlockStrayFirst", strayFirst, false, 0},
        {"WholeBlockStrayMiddle", strayMiddle, false, 0},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        std::string record = sealRecord(kPassword, salt, iv, s.lastBlock);
        if (s.valid) {
            EXPECT_EQ(
                TextCipher::decrypt(record, kPassword),
                std::string(s.lastBlock.begin(), s.lastBlock.begin() + static_cast<long>(s.clearLength)));
        } else {
            EXPECT_THROW(TextCipher::decrypt(record, kPassword), CipherPaddingError);
        }
    }
}

// A wrong key turns the last block into noise, which ends in valid padding about once in 256 (most
// often a final 0x01). Trying several passwords keeps the test from failing on that chance while
// still requiring the padding check to catch them.
TEST(TextCipher, AWrongPasswordFailsThePaddingCheck) {
    const std::string record = TextCipher::encrypt(kJapaneseJson, kPassword);
    int paddingErrors = 0;
    for (std::string_view wrong : {"合言葉 passphrasE", "合言葉 passphrase ", "", "password", "合言葉"}) {
        try {
            // If a wrong password does get past the padding check, the text must still not be the
            // original.
            EXPECT_NE(TextCipher::decrypt(record, wrong), kJapaneseJson) << wrong;
        } catch (const CipherPaddingError&) {
            ++paddingErrors;
        }
    }
    // One of the five may slip through by chance. Two or more would do so only about once in 6500
    // runs, 10 / 65536.
    EXPECT_GE(paddingErrors, 4);
}

TEST(TextCipher, NotBase64IsAFormatError) {
    std::string record = TextCipher::encrypt(kJapaneseJson, kPassword);
    // Cutting one character breaks the multiple of four, while the added line breaks and the
    // asterisk are outside the alphabet. The last text is four NUL bytes, given with a length so
    // that they are kept.
    const std::string bad[] = {
        "not base64 at all",
        record.substr(0, record.size() - 1),
        record + "\n",
        record.substr(0, 40) + "\r\n" + record.substr(40),
        record.substr(0, 20) + "*" + record.substr(21),
        std::string("\0\0\0\0", 4),
    };
    for (const std::string& text : bad) EXPECT_THROW(TextCipher::decrypt(text, kPassword), CipherFormatError);
}

TEST(TextCipher, AWrongLengthIsALengthError) {
    // Each text is valid Base64, so only the length can be at fault. 0 and 64 are multiples of 32
    // but leave no cipher block, and the rest are no multiple at all. An empty text therefore
    // counts as a length error, not a format error.
    for (std::size_t length : {0, 1, 31, 63, 64, 65, 95, 97, 127}) {
        EXPECT_THROW(TextCipher::decrypt(base64Encode(filled(length, 0)), kPassword), CipherLengthError)
            << length << " bytes";
    }
}

TEST(TextCipher, DamageToTheLastBlockIsAPaddingError) {
    // Flipping the last byte of the block before the padding moves the padding byte itself: the
    // 32 of an empty text becomes 0xdf, which is never valid.
    {
        Bytes record = decode(TextCipher::encrypt("", kPassword));
        // An empty text has a single cipher block, so the block before it is the IV, and this byte
        // is XORed into the last clear byte.
        record[63] ^= 0xff;  // last IV byte
        EXPECT_THROW(TextCipher::decrypt(base64Encode(record), kPassword), CipherPaddingError);
    }
    // Damage inside the last ciphertext block scrambles all of it; as with a wrong password, valid
    // padding comes up by chance about once in 256, so several positions are tried.
    const std::string text(40, 'x');
    // 40 bytes are padded to 64, so there are two cipher blocks and the damage below falls in the
    // second.
    Bytes original = decode(TextCipher::encrypt(text, kPassword));
    int paddingErrors = 0;
    for (std::size_t position : {0u, 7u, 16u, 30u, 31u}) {
        // Each position starts from a new copy, so only one bit is damaged at a time.
        Bytes record = original;
        record[record.size() - 32 + position] ^= 0x01;
        try {
            EXPECT_NE(TextCipher::decrypt(base64Encode(record), kPassword), text);
        } catch (const CipherPaddingError&) {
            ++paddingErrors;
        }
    }
    EXPECT_GE(paddingErrors, 4);
}

TEST(TextCipher, GarbageNeverCrashes) {
    std::mt19937 random(77);
    std::uniform_int_distribution<int> byte(0, 255);
    auto garbage = [&](std::size_t size) {
        Bytes bytes(size);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(random));
        return bytes;
    };
    // Only CipherError is swallowed, so an exception of another type gets out and fails the
    // EXPECT_NO_THROW around the call. A normal return is fine too, as random bytes can end in
    // valid padding.
    auto survives = [&](const std::string& text) {
        try {
            TextCipher::decrypt(text, kPassword);
        } catch (const CipherError&) {
        }
    };
    // Each size is tried as raw text and again as Base64. In the second form 96, 128 and 4096 have
    // a valid record length, so they get as far as decryption and the padding check.
    for (std::size_t size : {0, 1, 2, 3, 4, 5, 63, 64, 96, 97, 128, 1000, 4096}) {
        Bytes raw = garbage(size);
        EXPECT_NO_THROW(survives(std::string(raw.begin(), raw.end())));
        EXPECT_NO_THROW(survives(base64Encode(raw)));
    }
    // This is a valid record length with 100000 cipher blocks, a little over 3 MB.
    Bytes huge = garbage(64 + 32 * 100000);
    EXPECT_NO_THROW(survives(base64Encode(huge)));
    EXPECT_NO_THROW(survives(std::string(huge.begin(), huge.end())));
}

// Callers can catch all three failures as CipherError, as survives does above, or as
// std::runtime_error.
static_assert(std::is_base_of_v<CipherError, CipherFormatError> &&
              std::is_base_of_v<CipherError, CipherLengthError> &&
              std::is_base_of_v<CipherError, CipherPaddingError> &&
              std::is_base_of_v<std::runtime_error, CipherError>);

}  // namespace
}  // namespace platform
