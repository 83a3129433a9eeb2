/*
 * Checks the Rijndael cipher with 32-byte blocks and 32-byte keys, one block at a time and without
 * any chaining. Published vectors fix the exact output in both directions, and random keys and
 * blocks then test that decryption undoes encryption. Both the form that returns a block and the
 * one that writes to a given block are covered.
 */
#include "platform/crypto/Rijndael256.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Bytes.hpp"

namespace platform {
namespace {

using testing_bytes::fromHex;
using testing_bytes::toHex;

// Serves for keys as well as blocks, both being 64 hex digits. A wrong length is reported but does
// not stop the test, so the copy is limited to the shorter size and missing bytes stay zero.
Rijndael256::Block blockOf(std::string_view hex) {
    auto bytes = fromHex(hex);
    Rijndael256::Block block{};
    EXPECT_EQ(bytes.size(), block.size());
    std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
    return block;
}

struct Vector {
    const char* name;
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published known answers for Rijndael with Nb = Nk = 8.
const Vector kVectors[] = {
    {"ReferenceKeyAndBlock", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    {"AllZero", "0000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3"},
};

TEST(Rijndael256, EncryptsAndDecryptsThePublishedVectors) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.name);
        const Rijndael256 cipher(blockOf(v.key));
        EXPECT_EQ(toHex(cipher.encryptBlock(blockOf(v.plain))), v.cipher);
        EXPECT_EQ(toHex(cipher.decryptBlock(blockOf(v.cipher))), v.plain);
    }
}

TEST(Rijndael256, WorksInPlace) {
    const Vector& v = kVectors[0];
    const Rijndael256 cipher(blockOf(v.key));
    Rijndael256::Block block = blockOf(v.plain);
    // Input and output are the same array here, so the cipher must not read a byte of the input
    // after it has overwritten it.
    cipher.encryptBlock(block, block);
    EXPECT_EQ(toHex(block), v.cipher);
    cipher.decryptBlock(block, block);
    EXPECT_EQ(toHex(block), v.plain);
}

// Every key and block byte feeds every output byte; a slip in the schedule or ShiftRows for one
// column would leave some blocks undisturbed or break the inverse.
TEST(Rijndael256, DecryptInvertsEncryptForRandomKeysAndBlocks) {
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> byte(0, 255);
    auto randomBlock = [&] {
        Rijndael256::Block b;
        for (auto& x : b) x = static_cast<std::uint8_t>(byte(random));
        return b;
    };
    for (int round = 0; round < 50; ++round) {
        const Rijndael256 cipher(randomBlock());
        Rijndael256::Block plain = randomBlock();
        Rijndael256::Block encrypted = cipher.encryptBlock(plain);
        // Without this check a cipher that returned its input unchanged would pass the inverse
        // test below.
        EXPECT_NE(encrypted, plain);
        EXPECT_EQ(cipher.decryptBlock(encrypted), plain);
    }
}

}  // namespace
}  // namespace platform
