#pragma once
// The app's desktop window: a resizable SDL window whose mouse, keyboard and
// IME events go to the UI mapped into the letterboxed logical screen, and
// whose keys, mouse buttons and joysticks also go to the polled InputState.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/EventSystem.hpp"
#include "platform/ui/ScreenMapping.hpp"

struct SDL_Window;
union SDL_Event;

namespace platform {

class InputState;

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
    // Hands one SDL event to the event system, with `world` mapping window
    // points to the logical screen; false for a request to close.
    static bool deliver(const SDL_Event& e, EventSystem& events, const std::function<Vec2(int, int)>& world);
    // The same, also keeping `state`'s held keys, mouse buttons and joysticks
    // (the window pumps into InputState::current()).
    static bool deliver(const SDL_Event& e, EventSystem& events, const std::function<Vec2(int, int)>& world,
                        InputState& state);

private:
    SDL_Window* window_ = nullptr;
    bool joysticks_ = false;
};

}  // namespace platform
