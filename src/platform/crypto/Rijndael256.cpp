/*
 * Encrypts and decrypts single blocks of eight 32-bit columns with table-driven Rijndael; AES
 * differs in having four columns. The tables are computed at compile time. The constructor expands
 * the key into one schedule for encryption and derives from it a second one for decryption. Both
 * directions then run the same crypt routine with their own tables, column offsets and schedule,
 * which stay unchanged until the destructor wipes the schedules.
 */
#include "platform/crypto/Rijndael256.hpp"

#include <openssl/crypto.h>

#include <bit>

namespace platform {
namespace {

// Columns are 32-bit words with row 0 in the most significant byte.

constexpr std::uint8_t xtime(std::uint8_t x) {
    // Multiplies by x. A bit shifted out of the byte is folded back with 0x1b, so 0x80 becomes
    // 0x1b, and the cast drops the ninth bit.
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0));
}

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t gmul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    // Adds, by XOR, the doublings of a that the bits of b select: gmul(0x57, 3) is 0x57 ^ 0xae =
    // 0xf9.
    while (b) {
        if (b & 1) product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

constexpr std::uint32_t word(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    return std::uint32_t{b0} << 24 | std::uint32_t{b1} << 16 | std::uint32_t{b2} << 8 | b3;
}

constexpr std::uint8_t byteOf(std::uint32_t w, int row) {
    // Row 0 is shifted by 24 and row 3 by 0, so row 1 of 0x11223344 is 0x22.
    return static_cast<std::uint8_t>(w >> (24 - 8 * row));
}

// The S-box and the round tables, built from the definition at compile time. te[r][x] is the
// column that MixColumns makes of S(x) standing in row r; td[r][x] the same for InvMixColumns and
// the inverse S-box.
struct Tables {
    std::array<std::uint8_t, 256> sbox{};
    std::array<std::uint8_t, 256> inverseSbox{};
    std::array<std::array<std::uint32_t, 256>, 4> te{};
    std::array<std::array<std::uint32_t, 256>, 4> td{};
};

constexpr Tables makeTables() {
    Tables t;
    // Powers and logarithms of the generator 3 give the multiplicative inverses.
    std::array<std::uint8_t, 256> power{}, logarithm{};
    // The powers of 3 run through all 255 non-zero bytes before repeating, so every logarithm
    // except that of 0 is filled. power[255] is not.
    std::uint8_t x = 1;
    for (int i = 0; i < 255; ++i) {
        power[i] = x;
        logarithm[x] = static_cast<std::uint8_t>(i);
        x = gmul(x, 3);
    }
    for (int a = 0; a < 256; ++a) {
        // The inverse of 3^k is 3^(255 - k). For a = 1, k is 0 and the remainder turns 255 into 0,
        // the entry holding 1. Zero has no inverse and maps to itself.
        std::uint8_t inverse = a == 0 ? 0 : power[(255 - logarithm[a]) % 255];
        // The affine step of the S-box: a = 1 has inverse 1, its rotations XOR to 0x1f, and 0x1f ^
        // 0x63 = 0x7c.
        std::uint8_t s = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                         std::rotl(inverse, 4) ^ 0x63;
        t.sbox[a] = s;
        t.inverseSbox[s] = static_cast<std::uint8_t>(a);
    }
    for (int a = 0; a < 256; ++a) {
        std::uint8_t s = t.sbox[a];
        std::uint8_t i = t.inverseSbox[a];
        // These are the MixColumns factors for a byte in row 0: 2, 1, 1, 3 from the top. A byte
        // one row lower needs the same factors moved down one row, hence the rotation by 8 bits
        // per row below.
        std::uint32_t e = word(gmul(s, 2), s, s, gmul(s, 3));
        std::uint32_t d = word(gmul(i, 14), gmul(i, 9), gmul(i, 13), gmul(i, 11));
        for (int row = 0; row < 4; ++row) {
            t.te[row][a] = std::rotr(e, 8 * row);
            t.td[row][a] = std::rotr(d, 8 * row);
        }
    }
    return t;
}

constexpr Tables kTables = makeTables();
// Known S-box values stop the build if the table generation is broken.
static_assert(kTables.sbox[0x00] == 0x63 && kTables.sbox[0x01] == 0x7c && kTables.sbox[0x53] == 0xed);
static_assert(kTables.inverseSbox[0x63] == 0x00 && kTables.inverseSbox[0xed] == 0x53);

// ShiftRows with Nb = 8 moves rows 1, 2 and 3 left by 1, 3 and 4 columns; output column j row r
// therefore reads input column j + offset (mod 8), and the inverse reads j - offset.
constexpr std::size_t kShift[4] = {0, 1, 3, 4};
// Adding 8 - k modulo 8 is the same as subtracting k, so crypt can add in both directions: for
// column 0, row 1 reads column 7.
constexpr std::size_t kUnshift[4] = {0, 8 - 1, 8 - 3, 8 - 4};

std::uint32_t subWord(std::uint32_t w) {
    const auto& s = kTables.sbox;
    return word(s[byteOf(w, 0)], s[byteOf(w, 1)], s[byteOf(w, 2)], s[byteOf(w, 3)]);
}

// td already contains the inverse S-box, so passing each byte through the S-box first cancels it
// and leaves InvMixColumns alone.
std::uint32_t inverseMixColumn(std::uint32_t w) {
    const auto& s = kTables.sbox;
    const auto& td = kTables.td;
    return td[0][s[byteOf(w, 0)]] ^ td[1][s[byteOf(w, 1)]] ^ td[2][s[byteOf(w, 2)]] ^ td[3][s[byteOf(w, 3)]];
}

std::uint32_t load(const std::uint8_t* p) {
    return word(p[0], p[1], p[2], p[3]);
}

void store(std::uint32_t w, std::uint8_t* p) {
    for (int row = 0; row < 4; ++row) p[row] = byteOf(w, row);
}

// One cipher run; encryption and the equivalent inverse cipher differ only in tables and offsets.
void crypt(const std::array<std::array<std::uint32_t, 256>, 4>& round,
           const std::array<std::uint8_t, 256>& box, const std::size_t (&offset)[4],
           const std::uint32_t* keys, std::size_t rounds, const std::uint8_t* in, std::uint8_t* out) {
    constexpr std::size_t n = Rijndael256::kBlockSize / 4;
    std::uint32_t state[n], next[n];
    // The first round key goes in before any substitution. keys must hold rounds + 1 groups of n
    // words.
    for (std::size_t j = 0; j < n; ++j) state[j] = load(in + 4 * j) ^ keys[j];
    for (std::size_t r = 1; r < rounds; ++r) {
        const std::uint32_t* k = keys + r * n;
        for (std::size_t j = 0; j < n; ++j) {
            // Four lookups do the substitution, row shift and column mixing of one output column.
            // The result goes to next because later columns still need the old state.
            next[j] = round[0][byteOf(state[j], 0)] ^ round[1][byteOf(state[(j + offset[1]) % n], 1)] ^
                      round[2][byteOf(state[(j + offset[2]) % n], 2)] ^
                      round[3][byteOf(state[(j + offset[3]) % n], 3)] ^ k[j];
        }
        for (std::size_t j = 0; j < n; ++j) state[j] = next[j];
    }
    const std::uint32_t* k = keys + rounds * n;
    // The last round has no column mixing, so it uses the plain box instead of the round tables.
    for (std::size_t j = 0; j < n; ++j) {
        next[j] =
            word(box[byteOf(state[j], 0)], box[byteOf(state[(j + offset[1]) % n], 1)],
                 box[byteOf(state[(j + offset[2]) % n], 2)], box[byteOf(state[(j + offset[3]) % n], 3)]) ^
            k[j];
    }
    // Output is written only after the whole input has been read, so in and out may be the same
    // buffer.
    for (std::size_t j = 0; j < n; ++j) store(next[j], out + 4 * j);
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, kKeySize> key) {
    constexpr std::size_t keyWords = kKeySize / 4;
    for (std::size_t i = 0; i < keyWords; ++i) encryptKeys_[i] = load(key.data() + 4 * i);
    // The round constant starts at 1 and doubles in the field at each use: 1, 2, 4 and so on.
    std::uint8_t rcon = 1;
    for (std::size_t i = keyWords; i < kScheduleWords; ++i) {
        std::uint32_t temp = encryptKeys_[i - 1];
        if (i % keyWords == 0) {
            // Rotating left by 8 bits moves the top byte to the bottom, turning rows a, b, c, d
            // into b, c, d, a, before substitution.
            temp = subWord(std::rotl(temp, 8)) ^ word(rcon, 0, 0, 0);
            rcon = xtime(rcon);
        } else if (i % keyWords == 4) {
            // Rijndael's extra substitution halfway through each key-length group, used for keys
            // longer than six words.
            temp = subWord(temp);
        }
        encryptKeys_[i] = encryptKeys_[i - keyWords] ^ temp;
    }
    for (std::size_t r = 0; r <= kRounds; ++r) {
        for (std::size_t j = 0; j < kColumns; ++j) {
            // Decryption takes the round keys in reverse order. crypt XORs a key after the column
            // mixing, so the inner keys need InvMixColumns themselves to match; the first and last
            // keys meet no mixing and stay as they are.
            std::uint32_t w = encryptKeys_[(kRounds - r) * kColumns + j];
            decryptKeys_[r * kColumns + j] = (r == 0 || r == kRounds) ? w : inverseMixColumn(w);
        }
    }
}

Rijndael256::~Rijndael256() {
    // A plain memset on an object about to end may be optimised away; OPENSSL_cleanse is made not
    // to be.
    OPENSSL_cleanse(encryptKeys_.data(), sizeof encryptKeys_);
    OPENSSL_cleanse(decryptKeys_.data(), sizeof decryptKeys_);
}

void Rijndael256::encryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                               std::span<std::uint8_t, kBlockSize> out) const {
    crypt(kTables.te, kTables.sbox, kShift, encryptKeys_.data(), kRounds, in.data(), out.data());
}

void Rijndael256::decryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                               std::span<std::uint8_t, kBlockSize> out) const {
    crypt(kTables.td, kTables.inverseSbox, kUnshift, decryptKeys_.data(), kRounds, in.data(), out.data());
}

Rijndael256::Block Rijndael256::encryptBlock(const Block& in) const {
    Block out;
    // Every byte of the block gets stored, so out needs no initial value.
    encryptBlock(in, out);
    return out;
}

Rijndael256::Block Rijndael256::decryptBlock(const Block& in) const {
    Block out;
    decryptBlock(in, out);
    return out;
}

}  // namespace platform
