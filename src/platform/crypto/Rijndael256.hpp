#pragma once
// Rijndael with a 256-bit block and a 256-bit key (Nb = Nk = 8, 14 rounds), the block cipher of the
// saved records. This is not AES, whose block is 128 bits, so no library offers it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    static constexpr std::size_t kKeySize = 32;
    using Block = std::array<std::uint8_t, kBlockSize>;

    explicit Rijndael256(std::span<const std::uint8_t, kKeySize> key);
    // Wipes the round keys.
    ~Rijndael256();
    // Not copyable, so the round keys live in one place only.
    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;

    // `in` and `out` may be the same block.
    void encryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                      std::span<std::uint8_t, kBlockSize> out) const;
    void decryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                      std::span<std::uint8_t, kBlockSize> out) const;
    Block encryptBlock(const Block& in) const;
    Block decryptBlock(const Block& in) const;

private:
    static constexpr std::size_t kRounds = 14;
    static constexpr std::size_t kColumns = 8;
    static constexpr std::size_t kScheduleWords = kColumns * (kRounds + 1);

    // The encryption schedule, and the decryption one for the equivalent inverse cipher: the same
    // words in reverse round order, with InvMixColumns applied to the inner rounds.
    std::array<std::uint32_t, kScheduleWords> encryptKeys_{};
    std::array<std::uint32_t, kScheduleWords> decryptKeys_{};
};

}  // namespace platform
