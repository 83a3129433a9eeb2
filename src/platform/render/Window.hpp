#pragma once
// The app's desktop window: a resizable SDL window whose mouse, keyboard and
// IME events go to the UI mapped into the letterboxed logical screen.

#include <memory>
#include <string>

#include "platform/ui/EventSystem.hpp"
#include "platform/ui/ScreenMapping.hpp"

struct SDL_Window;

namespace platform {

class Window {
public:
    // Throws std::runtime_error with a one-line reason when no window can be
    // opened (no display, for one).
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    // Hands pending events to the event system; false once the window was closed.
    bool pump(EventSystem& events, const ScreenMapping& mapping);

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace platform
