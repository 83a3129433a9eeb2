#pragma once
// Glyphs from a TrueType face with Japanese coverage, found through
// fontconfig. Metrics are taken at a reference size and scaled, so layout in
// logical units does not depend on the output's pixel size; bitmaps are
// rendered at the exact pixel size asked for and cached.

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/ui/FontService.hpp"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class TtfFontService final : public FontService {
public:
    // Finds a Japanese-capable face; throws std::runtime_error naming what is
    // missing when fontconfig finds none or SDL_ttf cannot open it.
    TtfFontService();
    explicit TtfFontService(std::string path);
    ~TtfFontService() override;
    TtfFontService(const TtfFontService&) = delete;
    TtfFontService& operator=(const TtfFontService&) = delete;

    const std::string& path() const { return path_; }
    // The face's file that fontconfig picks for Japanese text, or "" for none.
    static std::string findJapaneseFace();

    float advance(char32_t ch, float size, bool bold) override;
    float lineHeight(float size) override;
    float ascent(float size) override;
    std::shared_ptr<const GlyphBitmap> glyph(char32_t ch, int pixelSize, bool bold) override;

private:
    TTF_Font* font(int pixelSize, bool bold);

    std::string path_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::pair<char32_t, bool>, float> advances_;  // at the reference size
    std::map<std::tuple<char32_t, int, bool>, std::shared_ptr<const GlyphBitmap>> glyphs_;
    float refHeight_ = 0, refAscent_ = 0, refSkip_ = 0;
};

}  // namespace platform
