/*
 * Turns image files into tightly packed RGBA textures and textures into PNG bytes, leaving the
 * formats to SDL_image. Decoding runs from a memory stream through a converted SDL surface into a
 * pixel vector; encoding runs the other way and ends in a stream that grows a byte vector. png()
 * first asks the texture for bytes kept by decode() or by an earlier call, while encodePng() works
 * from the pixels. Surfaces and their locks are released by scope, but the streams are closed by
 * SDL_image.
 */
#include "platform/services/ImageCodec.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// Copies between a surface (which may pad its rows) and tightly packed RGBA rows.
class LockedSurface {
public:
    explicit LockedSurface(SDL_Surface* s)
        : surface_(s), locked_(SDL_MUSTLOCK(s) ? SDL_LockSurface(s) == 0 : true) {}
    // Unlocks only what the constructor locked, so a failed lock is not followed by an unlock.
    ~LockedSurface() {
        if (locked_ && SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    }
    LockedSurface(const LockedSurface&) = delete;
    LockedSurface& operator=(const LockedSurface&) = delete;
    bool ok() const { return locked_; }
    uint8_t* row(int y) const { return static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch; }

private:
    SDL_Surface* surface_;
    bool locked_;
};

// An SDL_RWops that writes into a growing byte vector; SDL has only fixed-size memory streams.
struct VectorSink {
    std::vector<uint8_t>* bytes;
    size_t position = 0;

    static VectorSink& of(SDL_RWops* rw) { return *static_cast<VectorSink*>(rw->hidden.unknown.data1); }

    static Sint64 size(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).bytes->size()); }
    // The position may be moved past the end without growing the vector; a later write() fills the
    // gap.
    static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
        VectorSink& s = of(rw);
        Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.position)
                                              : static_cast<Sint64>(s.bytes->size());
        if (base + offset < 0) return SDL_SetError("seek before the start of a memory stream");
        s.position = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(s.position);
    }
    static size_t read(SDL_RWops* rw, void* out, size_t size, size_t count) {
        VectorSink& s = of(rw);
        if (size == 0 || s.position >= s.bytes->size()) return 0;
        // Only whole items are handed out: with 6 bytes left and a size of 4 this gives 1 item,
        // and the last 2 bytes stay unread.
        size_t whole = std::min(count, (s.bytes->size() - s.position) / size);
        std::memcpy(out, s.bytes->data() + s.position, whole * size);
        s.position += whole * size;
        return whole;
    }
    static size_t write(SDL_RWops* rw, const void* in, size_t size, size_t count) {
        VectorSink& s = of(rw);
        size_t bytes = size * count;
        try {
            // Overwrites in place and grows only as far as needed. With 10 bytes stored and the
            // position at 12, writing 3 bytes makes 15, with bytes 10 and 11 zero.
            if (s.position + bytes > s.bytes->size()) s.bytes->resize(s.position + bytes);
        } catch (...) {
            SDL_SetError("out of memory while encoding an image");
            return 0;  // no exception may cross SDL's C code
        }
        if (bytes) std::memcpy(s.bytes->data() + s.position, in, bytes);
        s.position += bytes;
        return count;
    }
    // Frees only the stream object; the sink and its vector belong to encodePng().
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

}  // namespace

std::shared_ptr<Texture> ImageCodec::decode(std::span<const uint8_t> bytes) {
    // SDL takes the length as an int, so a larger buffer is refused before the cast could cut it.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    // The 1 hands the stream to SDL_image, which closes it even when loading fails.
    SurfacePtr loaded(IMG_Load_RW(source, 1));
    if (!loaded) return nullptr;
    // Turns palettes, grey, RGB, colour keys and every channel order into RGBA bytes.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return nullptr;

    const int w = rgba->w, h = rgba->h;
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> pixels(rowBytes * h);
    // Declared after rgba and so destroyed first: the surface is unlocked before it is freed.
    LockedSurface lock(rgba.get());
    if (!lock.ok()) return nullptr;
    for (int y = 0; y < h; ++y) std::memcpy(pixels.data() + y * rowBytes, lock.row(y), rowBytes);
    auto texture = std::make_shared<Texture>(w, h, std::move(pixels));
    static constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length test comes first because std::equal reads eight bytes from the input without
    // checking its end. The file's bytes are copied, since the span belongs to the caller, and are
    // filed under the texture's current version.
    if (bytes.size() > sizeof kPngSignature &&
        std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()))
        texture->keepEncodedPng(texture->version(),
                                std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end()));
    return texture;
}

std::shared_ptr<Texture> ImageCodec::decode(std::string_view bytes) {
    return decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

Texture::Encoded ImageCodec::png(Texture& texture) {
    if (auto kept = texture.encodedPng()) return kept;
    auto bytes = encodePng(texture);
    // A failed encoding is not kept, so the next call tries again.
    if (bytes.empty()) return nullptr;
    auto encoded = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    texture.keepEncodedPng(texture.version(), encoded);
    return encoded;
}

std::vector<uint8_t> ImageCodec::encodePng(const Texture& texture) {
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) return {};
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return {};
    {
        // The inner block ends the lock before SDL_image is given the surface.
        LockedSurface lock(surface.get());
        if (!lock.ok()) return {};
        const size_t rowBytes = static_cast<size_t>(w) * 4;
        for (int y = 0; y < h; ++y)
            std::memcpy(lock.row(y), texture.pixels().data() + y * rowBytes, rowBytes);
    }

    std::vector<uint8_t> png;
    // The stream holds a bare pointer to this sink, and the sink one to png, so both must outlive
    // the save call below.
    VectorSink sink{&png};
    SDL_RWops* out = SDL_AllocRW();
    if (!out) return {};
    out->type = SDL_RWOPS_UNKNOWN;
    out->size = &VectorSink::size;
    out->seek = &VectorSink::seek;
    out->read = &VectorSink::read;
    out->write = &VectorSink::write;
    out->close = &VectorSink::close;
    out->hidden.unknown.data1 = &sink;
    // The 1 makes SDL_image close the stream on success and on failure, which reaches
    // VectorSink::close, so it must not be freed here again.
    if (IMG_SavePNG_RW(surface.get(), out, 1) != 0) return {};
    return png;
}

bool ImageCodec::savePng(const Texture& texture, const std::filesystem::path& path) {
    std::vector<uint8_t> png = encodePng(texture);
    if (png.empty()) return false;
    std::filesystem::path partial = path;
    // Same directory as the target, so the rename stays within one file system.
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closing flushes the buffered bytes, so a write error that shows up only then, such as a
        // full disk, is still caught by the test below.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (!ec) return true;
    std::filesystem::remove(partial, ec);
    return false;
}

}  // namespace platform
