/*
 * Wraps SDL's simple information box, without a parent window; SDL's 0 becomes true.
 */
#include "platform/render/MessageBox.hpp"

#include <SDL.h>

namespace platform {

bool showMessageBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace platform
