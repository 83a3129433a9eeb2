#include "platform/render/Window.hpp"

#include <SDL.h>

#include <stdexcept>

namespace platform {

namespace {
Key toKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        default:
            return Key::Unknown;
    }
}
}  // namespace

Window::Window(const std::string& title, int width, int height) {
    auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    // Asking SDL anyway would only add the display libraries' own complaints.
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER"))
        throw std::runtime_error(
            "cannot open a window: no display found; run with --headless to play without one");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot open a window (") + SDL_GetError() +
                                 "); run with --headless to play without a display");
    // With no display SDL falls back to drivers that show nothing; unless one
    // was asked for by name, that is no window at all.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "cannot open a window: no display found; run with --headless to play without one");
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window (" + why +
                                 "); run with --headless to play without a display");
    }
    SDL_StartTextInput();
}

Window::~Window() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::pump(EventSystem& events, const ScreenMapping& mapping) {
    // Mouse coordinates come in window points; the output may have more pixels.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = ww > 0 ? static_cast<float>(mapping.pixelWidth) / ww : 1;
    float sy = wh > 0 ? static_cast<float>(mapping.pixelHeight) / wh : 1;
    auto world = [&](int x, int y) { return mapping.toWorld({x * sx, y * sy}); };
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!deliver(e, events, world)) open = false;
    return open;
}

bool Window::deliver(const SDL_Event& e, EventSystem& events, const std::function<Vec2(int, int)>& world) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEMOTION:
            events.push(InputEvent::pointer(InputEvent::Type::PointerMove, world(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            events.push(InputEvent::pointer(
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                world(e.button.x, e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            InputEvent w{InputEvent::Type::Wheel};
            w.wheel = e.wheel.preciseY;
            events.push(w);
            break;
        }
        case SDL_KEYDOWN:
            if (Key k = toKey(e.key.keysym.sym); k != Key::Unknown) events.push(InputEvent::keyDown(k));
            break;
        case SDL_KEYUP:
            if (Key k = toKey(e.key.keysym.sym); k != Key::Unknown) events.push(InputEvent::keyUp(k));
            break;
        case SDL_TEXTINPUT:
            events.push(InputEvent::typed(e.text.text));
            break;
        case SDL_TEXTEDITING:
            events.push(InputEvent::composing(e.edit.text));
            break;
        default:
            break;
    }
    return true;
}

}  // namespace platform
