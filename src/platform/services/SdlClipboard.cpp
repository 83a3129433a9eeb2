#include "platform/services/SdlClipboard.hpp"

#include <SDL.h>

namespace platform {

namespace {
bool videoReady() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

void SdlClipboard::setText(const std::string& text) {
    fallback_.setText(text);
    if (videoReady()) SDL_SetClipboardText(text.c_str());  // on failure the memory copy serves
}

std::string SdlClipboard::text() const {
    if (videoReady()) {
        char* raw = SDL_GetClipboardText();  // "" rather than null on failure, but be sure
        std::string system = raw ? raw : "";
        SDL_free(raw);
        if (!system.empty()) return system;
    }
    return fallback_.text();
}

}  // namespace platform
