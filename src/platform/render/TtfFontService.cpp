/*
 * Turns characters into alpha bitmaps and scaled metrics with SDL_ttf, from one font file that
 * fontconfig picks or the caller names. The constructor opens that file at the reference size and
 * keeps its height, ascent and line skip, which the line metrics scale later. font() opens further
 * sizes and weights on demand for advance() and glyph(). Opened fonts, advances and bitmaps each
 * sit in their own map, filled on first use.
 */
#include "platform/render/TtfFontService.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "platform/ui/Utf8.hpp"

namespace platform {

namespace {
constexpr int kReferenceSize = 64;
constexpr size_t kMaxCachedGlyphs = 8000;

void ensureTtf() {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
}
}  // namespace

// Fontconfig answers with its closest font even when nothing fits the pattern, so each match is
// checked for Japanese coverage before its file is taken. The family is not checked: a Japanese
// substitute for the first pattern ends the search too.
std::string TtfFontService::findJapaneseFace() {
    if (!FcInit()) return "";
    std::string found;
    // Prefer the proportional gothic face; take any Japanese face otherwise.
    for (const char* pattern : {"IPAPGothic:lang=ja", ":lang=ja"}) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
        if (!pat) continue;
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pat, &result);
        if (match) {
            FcChar8* file = nullptr;
            FcLangSet* langs = nullptr;
            bool japanese = FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                            FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
            // The file string belongs to the match, so it is copied before the match is destroyed.
            if (japanese && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                found = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
        if (!found.empty()) break;
    }
    return found;
}

TtfFontService::TtfFontService() : TtfFontService(findJapaneseFace()) {}

TtfFontService::TtfFontService(std::string path) : path_(std::move(path)) {
    if (path_.empty())
        throw std::runtime_error("no font with Japanese characters found (install fonts-ipafont-gothic)");
    ensureTtf();
    TTF_Font* ref = font(kReferenceSize, false);
    if (!ref) throw std::runtime_error("cannot open the font " + path_ + ": " + TTF_GetError());
    refHeight_ = static_cast<float>(TTF_FontHeight(ref));
    refAscent_ = static_cast<float>(TTF_FontAscent(ref));
    refSkip_ = static_cast<float>(TTF_FontLineSkip(ref));
}

TtfFontService::~TtfFontService() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

// Style is a setting of the font object, so regular and bold need separate entries at the same
// size. A failed open is stored as null and not tried again.
TTF_Font* TtfFontService::font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
    if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = f;
    return f;
}

float TtfFontService::advance(char32_t ch, float size, bool bold) {
    if (ch == '\n') return 0;
    auto key = std::make_pair(ch, bold);
    auto it = advances_.find(key);
    if (it == advances_.end()) {
        int adv = 0;
        TTF_Font* f = font(kReferenceSize, bold);
        // A glyph without metrics counts as half the reference size and is cached so: 32, or 8
        // once scaled to size 16.
        if (!f ||
            TTF_GlyphMetrics32(f, static_cast<Uint32>(ch), nullptr, nullptr, nullptr, nullptr, &adv) != 0)
            adv = kReferenceSize / 2;
        it = advances_.emplace(key, static_cast<float>(adv)).first;
    }
    return it->second * size / kReferenceSize;
}

float TtfFontService::lineHeight(float size) {
    return std::max(refSkip_, refHeight_) * size / kReferenceSize;
}

float TtfFontService::ascent(float size) {
    return refAscent_ * size / kReferenceSize;
}

std::shared_ptr<const GlyphBitmap> TtfFontService::glyph(char32_t ch, int pixelSize, bool bold) {
    if (pixelSize <= 0 || ch == ' ' || ch == 0x3000 || ch == '\n' || ch == '\t') return nullptr;
    // Clamped before the key is built, so requests for 600 and 512 share one entry.
    pixelSize = std::min(pixelSize, 512);
    auto key = std::make_tuple(ch, pixelSize, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Callers that still hold a bitmap keep it alive through their shared pointer when the whole
    // map is dropped.
    if (glyphs_.size() >= kMaxCachedGlyphs) glyphs_.clear();

    std::shared_ptr<GlyphBitmap> g;
    TTF_Font* f = font(pixelSize, bold);
    std::string utf8;
    appendUtf8(utf8, ch);
    SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (s) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (rgba) {
            g = std::make_shared<GlyphBitmap>();
            g->width = rgba->w;
            g->height = rgba->h;
            g->alpha.resize(static_cast<size_t>(rgba->w) * rgba->h);
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y) {
                // Rows may be padded, hence the pitch. RGBA32 fixes the byte order in memory, so
                // alpha is byte 3 of each pixel: x = 2 reads row[11].
                const uint8_t* row =
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x)
                    g->alpha[static_cast<size_t>(y) * rgba->w + x] = row[x * 4 + 3];
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            // The rendered text box starts at the pen and at the line's top.
            g->bearingX = 0;
            g->top = 0;
            g->advance = advance(ch, static_cast<float>(pixelSize), bold);
        }
    }
    // Failures are stored as null too, so they are not rendered again until the map is cleared.
    glyphs_[key] = g;
    return g;
}

}  // namespace platform
