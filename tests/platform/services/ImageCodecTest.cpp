/*
 * Checks that pictures survive the way through ImageCodec and that bytes which are no picture are
 * refused. The helper patterned builds a texture whose pixels betray misplaced rows or channels,
 * and saved lets SDL write the same kind of picture in formats the codec does not write itself.
 * The tests compare decoded pixels with their source, then follow the PNG bytes a texture keeps
 * beside its pixels, and at last the file written by savePng. SDL surfaces are made and freed by
 * hand, after their bytes have been copied out.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/services/ImageCodec.hpp"
#include "platform/services/TempDirectory.hpp"

using platform::Color;
using platform::ImageCodec;
using platform::Texture;
using testing_support::TempDirectory;

namespace {

// Every pixel differs, alpha included, so a flip, a swapped channel or a lost
// alpha shows.
Texture patterned(int w, int h) {
    // Red follows x and green follows y, so exchanged axes show as exchanged channels: pixel (1,0)
    // is 30, 0, 7 with alpha 50, while (0,1) is 0, 40, 7 with alpha 90. The remainders keep larger
    // pictures within a byte.
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.setPixel(x, y,
                       Color::rgb8(x * 30 % 256, y * 40 % 256, (x + y) * 7 % 256, (x * 50 + y * 90) % 256));
    return t;
}

// A file that cannot be opened gives an empty vector, which decode refuses, so a missing file
// fails the caller's next check.
std::vector<uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes a surface through an SDL save function into bytes.
template <class Save>
std::vector<uint8_t> saved(SDL_Surface* surface, Save save) {
    // SDL_RWFromMem writes into this buffer without growing it, so a picture over 64 KiB would
    // make the save fail and be reported below.
    std::vector<uint8_t> buffer(64 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(save(surface, rw), 0) << SDL_GetError();
    // The stream's position after saving is the number of bytes written. It has to be read before
    // the stream is closed, and the unused rest of the buffer is cut off.
    buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return buffer;
}

TEST(ImageCodec, PngRoundTripKeepsSizeAndEveryPixel) {
    // The sizes that are not square catch width and height exchanged, which 8x8 cannot show, and
    // 1x1 is the smallest picture.
    for (auto [w, h] : {std::pair{1, 1}, {8, 8}, {5, 3}, {3, 17}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Texture original = patterned(w, h);
        std::vector<uint8_t> png = ImageCodec::encodePng(original);
        // A PNG signature is 8 bytes long, so a real file is longer. Stopping here also keeps
        // png[1] within the vector when encoding gave nothing.
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');
        auto decoded = ImageCodec::decode(png);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width(), w);
        EXPECT_EQ(decoded->height(), h);
        EXPECT_EQ(decoded->pixels(), original.pixels());
    }
}

TEST(ImageCodec, OtherPixelFormatsDecodeToRgbaFromTheTopRow) {
    const SDL_Color top{200, 10, 20, 255}, bottom{5, 150, 250, 255};

    // Two 24-bit pixels take 6 bytes but a BMP row is padded to 8, and BMP rows normally run from
    // the bottom up. Reading the rows without regard to either would give wrong colours below.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24);
    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_TRUE(rgb && indexed);
    SDL_Rect topRow{0, 0, 2, 1}, bottomRow{0, 1, 2, 1};
    SDL_FillRect(rgb, &topRow, SDL_MapRGB(rgb->format, top.r, top.g, top.b));
    SDL_FillRect(rgb, &bottomRow, SDL_MapRGB(rgb->format, bottom.r, bottom.g, bottom.b));
    SDL_Color palette[2] = {top, bottom};
    SDL_SetPaletteColors(indexed->format->palette, palette, 0, 2);
    // In a palette surface the fill value is an index and not a colour, so 0 paints with top and 1
    // with bottom.
    SDL_FillRect(indexed, &topRow, 0);
    SDL_FillRect(indexed, &bottomRow, 1);

    // The last argument 0 leaves the stream open after saving, because saved still asks for its
    // position and closes it itself.
    const std::pair<const char*, std::vector<uint8_t>> files[] = {
        {"24-bit BMP", saved(rgb, [](SDL_Surface* s, SDL_RWops* rw) { return SDL_SaveBMP_RW(s, rw, 0); })},
        {"palette PNG",
         saved(indexed, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); })},
    };
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(indexed);
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        auto t = ImageCodec::decode(bytes);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), 2);
        EXPECT_EQ(t->height(), 2);
        // One pixel from each row and each column is enough here: rows in the wrong order exchange
        // the two colours, and red exchanged with blue turns 200, 10, 20 into 20, 10, 200.
        EXPECT_EQ(t->pixel(1, 0), Color::rgb8(top.r, top.g, top.b));
        EXPECT_EQ(t->pixel(0, 1), Color::rgb8(bottom.r, bottom.g, bottom.b));
    }
}

TEST(ImageCodec, ADecodedPngKeepsItsFileUntilThePixelsChange) {
    const std::vector<uint8_t> file = ImageCodec::encodePng(patterned(6, 4));
    auto decoded = ImageCodec::decode(file);
    ASSERT_TRUE(decoded && decoded->encodedPng());
    EXPECT_EQ(*decoded->encodedPng(), file);
    EXPECT_EQ(ImageCodec::png(*decoded), decoded->encodedPng()) << "kept, not encoded again";

    decoded->setPixel(0, 0, Color::rgb8(1, 2, 3));
    EXPECT_FALSE(decoded->encodedPng()) << "the file no longer shows the pixels";
    auto encoded = ImageCodec::png(*decoded);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(ImageCodec::png(*decoded), encoded) << "encoded once, then kept";
    // Decoding the new bytes shows that they hold the changed pixel and are not the file from
    // before setPixel.
    EXPECT_EQ(ImageCodec::decode(*encoded)->pixels(), decoded->pixels());

    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_TRUE(rgb);
    auto bmp = saved(rgb, [](SDL_Surface* s, SDL_RWops* rw) { return SDL_SaveBMP_RW(s, rw, 0); });
    SDL_FreeSurface(rgb);
    auto fromBmp = ImageCodec::decode(bmp);
    ASSERT_TRUE(fromBmp);
    EXPECT_FALSE(fromBmp->encodedPng()) << "only PNG bytes are kept as the picture's PNG";
    EXPECT_FALSE(Texture(3, 3).encodedPng());
}

TEST(ImageCodec, BytesThatAreNoPictureFailWithoutAStandIn) {
    std::vector<uint8_t> png = ImageCodec::encodePng(patterned(16, 16));
    std::vector<uint8_t> noise(2000);
    std::mt19937 gen(7);
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    for (auto& b : noise) b = static_cast<uint8_t>(gen());
    // The first 8 bytes are a true PNG signature, so this input is recognised as PNG and has to be
    // refused by what follows.
    std::vector<uint8_t> signatureThenNoise(png.begin(), png.begin() + 8);
    signatureThenNoise.insert(signatureThenNoise.end(), noise.begin(), noise.end());
    const std::string text = "<html>502 Bad Gateway</html>";

    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},
        {"text", {text.begin(), text.end()}},
        {"noise", noise},
        {"PNG signature, then noise", signatureThenNoise},
        {"PNG cut in half", {png.begin(), png.begin() + png.size() / 2}},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ImageCodec::decode(bytes));
    }
    // This view has a null data pointer as well as no length.
    EXPECT_FALSE(ImageCodec::decode(std::string_view()));
    EXPECT_TRUE(ImageCodec::encodePng(Texture(0, 0)).empty());
}

TEST(ImageCodec, SavePngReplacesAFileWholeAndFailsCleanlyWithoutADirectory) {
    TempDirectory dir;
    const auto path = dir.path() / "shot.png";
    // The temporary stream closes at the end of the statement, so the old contents are on disk
    // before savePng replaces them.
    std::ofstream(path) << "old contents";
    Texture t = patterned(8, 8);
    ASSERT_TRUE(ImageCodec::savePng(t, path));
    auto back = ImageCodec::decode(readFile(path));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), t.pixels());

    EXPECT_FALSE(ImageCodec::savePng(t, dir.path() / "missing" / "shot.png"));
    // A texture without pixels has no PNG bytes, and the picture already at this path must outlast
    // the failed save.
    EXPECT_FALSE(ImageCodec::savePng(Texture(0, 0), path));
    EXPECT_EQ(ImageCodec::decode(readFile(path))->pixels(), t.pixels());
    // One entry means that no temporary file stayed behind and that the absent folder was not
    // made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
