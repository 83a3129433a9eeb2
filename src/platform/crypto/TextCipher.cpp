/*
 * Seals clear text into a Base64 record and opens it again. encrypt lays everything out in one
 * buffer, derives the key from the salt at its front and enciphers the rest over itself. decrypt
 * derives the key again from the salt it reads back, but writes to a second buffer. Key and
 * clear-text buffers are wiped on return and on a throw alike.
 */
#include "platform/crypto/TextCipher.hpp"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Pbkdf2.hpp"
#include "platform/crypto/Rijndael256.hpp"

namespace platform {
namespace {

constexpr std::size_t kBlock = Rijndael256::kBlockSize;
constexpr std::size_t kHeader = TextCipher::kSaltSize + TextCipher::kIvSize;
// The first block is XORed with the kBlock bytes before it, which are exactly the IV only while
// both sizes agree.
static_assert(TextCipher::kIvSize == kBlock);

// Wipes a buffer of secrets when it goes, however the scope is left.
class Wipe {
public:
    // Keeps a reference, so the vector must outlive this object and must not grow meanwhile: a
    // reallocation would release the old bytes unwiped.
    explicit Wipe(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    ~Wipe() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }
    Wipe(const Wipe&) = delete;
    Wipe& operator=(const Wipe&) = delete;

private:
    std::vector<std::uint8_t>& bytes_;
};

std::span<std::uint8_t, kBlock> blockAt(std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return std::span<std::uint8_t, kBlock>(bytes.data() + offset, kBlock);
}

}  // namespace

std::string TextCipher::encrypt(std::string_view clearText, std::string_view password) {
    // Salt, IV and padded clear text, enciphered in place so no clear copy outlives the call.
    const std::size_t padding = kBlock - clearText.size() % kBlock;
    // Padding runs from 1 to 32 and is never 0: 40 bytes of text get 24, for a record of 64 + 40 +
    // 24 = 128, while 32 bytes get a whole extra block.
    std::vector<std::uint8_t> record(kHeader + clearText.size() + padding);
    Wipe wipeRecord(record);
    if (RAND_bytes(record.data(), static_cast<int>(kHeader)) != 1)
        throw std::runtime_error("no random bytes for the cipher's salt and IV");
    std::copy(clearText.begin(), clearText.end(), record.begin() + kHeader);
    std::fill(record.end() - static_cast<std::ptrdiff_t>(padding), record.end(),
              static_cast<std::uint8_t>(padding));

    std::vector<std::uint8_t> key =
        pbkdf2HmacSha1(password, std::span(record.data(), kSaltSize), kIterations, Rijndael256::kKeySize);
    Wipe wipeKey(key);
    const Rijndael256 cipher(std::span<const std::uint8_t, Rijndael256::kKeySize>(key.data(), key.size()));

    // CBC: the IV sits just before the first block, so each block chains to the 32 bytes before it.
    for (std::size_t offset = kHeader; offset < record.size(); offset += kBlock) {
        auto block = blockAt(record, offset);
        auto previous = blockAt(record, offset - kBlock);
        for (std::size_t i = 0; i < kBlock; ++i) block[i] ^= previous[i];
        // Must run front to back: the next round reads this block as its previous one and needs it
        // already enciphered.
        cipher.encryptBlock(block, block);
    }
    return base64Encode(record);
}

std::string TextCipher::decrypt(std::string_view cipherText, std::string_view password) {
    std::optional<std::vector<std::uint8_t>> decoded = base64Decode(cipherText);
    if (!decoded) throw CipherFormatError("cipher text is not Base64");
    std::vector<std::uint8_t>& record = *decoded;
    // The size test comes first because the unsigned subtraction would wrap on a short record. The
    // smallest record is 96 bytes, as even empty text fills one block; 100 bytes leave a remainder
    // of 4 and are refused.
    if (record.size() < kHeader + kBlock || (record.size() - kHeader) % kBlock != 0)
        throw CipherLengthError("cipher text of " + std::to_string(record.size()) +
                                " bytes is not salt, IV and whole blocks");

    std::vector<std::uint8_t> key =
        pbkdf2HmacSha1(password, std::span(record.data(), kSaltSize), kIterations, Rijndael256::kKeySize);
    Wipe wipeKey(key);
    const Rijndael256 cipher(std::span<const std::uint8_t, Rijndael256::kKeySize>(key.data(), key.size()));

    std::vector<std::uint8_t> clear(record.size() - kHeader);
    Wipe wipeClear(clear);
    for (std::size_t offset = 0; offset < clear.size(); offset += kBlock) {
        auto block = blockAt(clear, offset);
        // Goes to a separate buffer because the following block still needs this ciphertext for
        // its XOR.
        cipher.decryptBlock(blockAt(record, kHeader + offset), block);
        auto previous = blockAt(record, kHeader - kBlock + offset);
        for (std::size_t i = 0; i < kBlock; ++i) block[i] ^= previous[i];
    }

    // PKCS #7, checked across the whole last block whatever the padding byte says, so the work done
    // does not depend on where the padding goes wrong.
    const std::uint8_t padding = clear.back();
    unsigned bad = (padding == 0) | (padding > kBlock);
    for (std::size_t i = 1; i <= kBlock; ++i) {
        // With padding 3, only i = 1 to 3 can set bad; the other comparisons are masked to 0.
        unsigned inPadding = i <= padding;
        bad |= inPadding & (clear[clear.size() - i] != padding);
    }
    if (bad) throw CipherPaddingError("cipher padding is not valid (wrong password or damaged data)");
    // Here padding is 1 to 32 and clear holds at least 32 bytes, so the end stays in range.
    return std::string(clear.begin(), clear.end() - padding);
}

}  // namespace platform
