#pragma once
// Draws a frame's DrawList with SDL2: on a window's renderer, or offscreen
// with the software renderer on a surface (no display needed). Textures are
// uploaded on first use and again when their version changes; uploads of
// textures nobody holds any more are released.

#include <memory>
#include <unordered_map>

#include "platform/engine/Texture.hpp"
#include "platform/ui/DrawList.hpp"
#include "platform/ui/ScreenMapping.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class SdlRenderer {
public:
    // Offscreen drawing into a width x height surface.
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height);
    // Drawing into a window (accelerated when available, else software).
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Letterboxed mapping for the current output size.
    ScreenMapping mapping() const;
    // Clears to the letterbox colour and draws the list.
    void render(const DrawList& list);
    // The pixels drawn so far this frame (call before present).
    std::shared_ptr<Texture> readPixels() const;
    void present();
    void setVSync(bool on);

private:
    SdlRenderer() = default;
    SDL_Texture* upload(const std::shared_ptr<const Texture>& t);

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        std::weak_ptr<const Texture> source;
    };
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen only
    std::unordered_map<uint64_t, Uploaded> uploads_;
};

}  // namespace platform
