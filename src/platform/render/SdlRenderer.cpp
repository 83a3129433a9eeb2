/*
 * Turns a DrawList into SDL geometry calls, one per command that is not skipped, in list order.
 * Each textured command goes through upload(), which keeps one SDL texture per texture id and
 * remakes it when the version differs. After drawing, render() drops the entries whose source
 * texture has gone. A caller renders, may then read the pixels back, and presents last.
 */
#include "platform/render/SdlRenderer.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    // Owned from the start, so a throw below still frees what was already made. The private
    // constructor rules out make_unique.
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r->surface_)
        throw std::runtime_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_)
        throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
    // This mode applies to geometry drawn without a texture; textures get their own blend mode in
    // upload().
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software when no accelerated renderer can be made; only a second failure
    // throws.
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

SdlRenderer::~SdlRenderer() {
    // Textures go before the renderer that made them, and the surface last, because the software
    // renderer draws into it.
    for (auto& [id, u] : uploads_)
        if (u.texture) SDL_DestroyTexture(u.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

ScreenMapping SdlRenderer::mapping() const {
    int w = 0, h = 0;
    // Asked on every call, so the mapping follows a resized window.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return ScreenMapping::letterbox(w, h);
}

void SdlRenderer::setVSync(bool on) {
    SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

SDL_Texture* SdlRenderer::upload(const std::shared_ptr<const Texture>& t) {
    // Makes an empty entry for an id not seen before. If no texture can be made for it, its source
    // stays unset, counts as expired, and render() erases it at the end of the frame.
    Uploaded& u = uploads_[t->id()];
    if (u.texture && u.version == t->version()) return u.texture;
    // A changed image may be remade at any time, so pointers returned by earlier calls must not be
    // kept.
    if (u.texture) {
        SDL_DestroyTexture(u.texture);
        u.texture = nullptr;
    }
    if (t->width() <= 0 || t->height() <= 0) return nullptr;
    u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width(),
                                  t->height());
    if (!u.texture) return nullptr;
    // The last argument is the row length in bytes: 4 per pixel, with no padding.
    SDL_UpdateTexture(u.texture, nullptr, t->pixels().data(), t->width() * 4);
    SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
    u.version = t->version();
    // Held weakly, so an upload does not keep its image alive.
    u.source = t;
    return u.texture;
}

void SdlRenderer::render(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    std::vector<SDL_Vertex> verts;
    for (const DrawCommand& c : list.commands()) {
        if (c.clip) {
            // The corner is truncated and the size rounded: x 10.7 with width 20.6 becomes 10 and
            // 21. A width of 0.4 becomes 0, and the command is skipped.
            SDL_Rect clip{static_cast<int>(c.clip->x), static_cast<int>(c.clip->y),
                          static_cast<int>(c.clip->w + 0.5f), static_cast<int>(c.clip->h + 0.5f)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_Texture* tex = c.texture ? upload(c.texture) : nullptr;
        // Drawing without the texture would show the vertices as plain coloured shapes.
        if (c.texture && !tex) continue;
        verts.clear();
        for (const Vertex& v : c.vertices)
            verts.push_back({{v.pos.x, v.pos.y},
                             {Color::byte(v.color.r), Color::byte(v.color.g), Color::byte(v.color.b),
                              Color::byte(v.color.a)},
                             {v.uv.x, v.uv.y}});
        // With no index array, every three vertices in a row form one triangle.
        SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Forget uploads whose texture is gone.
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // erase() returns the next entry, so the loop advances by itself only when it keeps
            // one.
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<Texture> SdlRenderer::readPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    // Asks for the byte order Texture stores, so the buffer can be moved into one unconverted.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0)
        return nullptr;
    return std::make_shared<Texture>(w, h, std::move(px));
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
