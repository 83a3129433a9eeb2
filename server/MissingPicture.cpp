/*
 * Builds a small, fully transparent PNG in memory without an image library. build() lays out the
 * header and the pixel rows, wraps the rows in a zlib stream, and passes each part to putChunk,
 * which adds its length and CRC-32. png() runs this once and keeps the result.
 */
#include "MissingPicture.hpp"

#include <array>
#include <cstdint>

namespace server {

namespace {

uint32_t crc32(const std::string& bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t adler32(const std::string& bytes) {
    uint32_t a = 1, b = 0;
    for (unsigned char c : bytes) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void putBigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, which counts the data alone.
    std::string typed = std::string(type, 4) + data;
    out += typed;
    putBigEndian(out, crc32(typed));
}

std::string build() {
    std::string header;
    putBigEndian(header, MissingPicture::kWidth);
    putBigEndian(header, MissingPicture::kHeight);
    header += '\x08';                // 8 bits per channel
    header += '\x06';                // RGBA
    header += std::string(3, '\0');  // deflate, adaptive filtering, no interlace

    // Each row: filter type 0 and four zero bytes per pixel.
    std::string raw;
    for (int y = 0; y < MissingPicture::kHeight; ++y)
        raw += std::string(1 + 4 * MissingPicture::kWidth, '\0');

    // A zlib stream holding one stored (uncompressed) deflate block.
    std::string z = "\x78\x01";
    z += '\x01';
    // The length goes low byte first, then its complement: 8 rows of 33 bytes make 264, or 0x0108,
    // so 08 01 F7 FE. A stored block holds at most 65535 bytes, which caps the picture size here.
    auto len = static_cast<uint16_t>(raw.size());
    z += static_cast<char>(len & 0xFF);
    z += static_cast<char>(len >> 8);
    z += static_cast<char>(~len & 0xFF);
    z += static_cast<char>((~len >> 8) & 0xFF);
    z += raw;
    putBigEndian(z, adler32(raw));

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", z);
    putChunk(png, "IEND", "");
    return png;
}

}  // namespace

const std::string& MissingPicture::png() {
    // Built on the first call, by one thread even if several arrive together.
    static const std::string bytes = build();
    return bytes;
}

}  // namespace server
