/*
 * Opens the SDL window and turns SDL's event queue into two outputs: InputEvents pushed to the
 * UI's EventSystem, and held keys, buttons and joystick values kept in an InputState for polling.
 * pump() drains the queue and passes each event to deliver(), which updates the state first and
 * then picks out what goes to the UI. Each output has its own key table, so a key can reach one
 * and not the other. The constructor starts video, then the window, then joysticks, and the
 * destructor goes the other way.
 */
#include "platform/render/Window.hpp"

#include <SDL.h>

#include <array>
#include <stdexcept>

#include "platform/engine/Log.hpp"
#include "platform/ui/InputState.hpp"

namespace platform {

namespace {
// The key codes of InputState that an SDL key holds (see its header); 0 for none.
std::array<int, 2> keyCodes(SDL_Keycode k) {
    // SDL's keys for the ASCII rows are their characters, as are the codes;
    // SDL has none for { | } ~.
    if ((k >= SDLK_BACKSPACE && k <= SDLK_AT) || (k >= SDLK_LEFTBRACKET && k <= SDLK_z) || k == SDLK_DELETE)
        return {static_cast<int>(k), 0};
    // SDL numbers keypad 1 to 9 in a row with 0 after 9, while the codes here begin with 0, so 0
    // has its own case. Keypad 5 gives 257 + 4 = 261.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return {257 + static_cast<int>(k - SDLK_KP_1), 0};
    if (k == SDLK_KP_0) return {256, 0};
    if (k >= SDLK_F1 && k <= SDLK_F12) return {282 + static_cast<int>(k - SDLK_F1), 0};
    // SDL's F13 does not follow F12 directly, so this run needs its own base; the codes do
    // continue, from 293 for F12 to 294 for F13.
    if (k >= SDLK_F13 && k <= SDLK_F15) return {294 + static_cast<int>(k - SDLK_F13), 0};
    switch (k) {
        case SDLK_CLEAR:
            return {12, 0};
        case SDLK_PAUSE:
            return {19, 0};
        case SDLK_KP_PERIOD:
            return {266, 0};
        case SDLK_KP_DIVIDE:
            return {267, 0};
        case SDLK_KP_MULTIPLY:
            return {268, 0};
        case SDLK_KP_MINUS:
            return {269, 0};
        case SDLK_KP_PLUS:
            return {270, 0};
        case SDLK_KP_ENTER:
            return {271, 0};
        case SDLK_KP_EQUALS:
            return {272, 0};
        case SDLK_UP:
            return {273, 0};
        case SDLK_DOWN:
            return {274, 0};
        case SDLK_RIGHT:
            return {275, 0};
        case SDLK_LEFT:
            return {276, 0};
        case SDLK_INSERT:
            return {277, 0};
        case SDLK_HOME:
            return {278, 0};
        case SDLK_END:
            return {279, 0};
        case SDLK_PAGEUP:
            return {280, 0};
        case SDLK_PAGEDOWN:
            return {281, 0};
        case SDLK_NUMLOCKCLEAR:
            return {300, 0};
        case SDLK_CAPSLOCK:
            return {301, 0};
        case SDLK_SCROLLLOCK:
            return {302, 0};
        case SDLK_RSHIFT:
            return {303, 0};
        case SDLK_LSHIFT:
            return {304, 0};
        case SDLK_RCTRL:
            return {305, 0};
        case SDLK_LCTRL:
            return {306, 0};
        case SDLK_RALT:
            return {307, 0};
        case SDLK_LALT:
            return {308, 0};
        // This key and the next hold two codes at once; keepState() sets and releases both
        // together.
        case SDLK_RGUI:
            return {309, 312};
        case SDLK_LGUI:
            return {310, 311};
        case SDLK_MODE:
            return {313, 0};
        case SDLK_HELP:
            return {315, 0};
        case SDLK_PRINTSCREEN:
            return {316, 0};
        case SDLK_SYSREQ:
            return {317, 0};
        case SDLK_MENU:
            return {319, 0};
        default:
            break;
    }
    return {0, 0};
}
// Letters, digits and F1 to F12 are mapped by their distance from the first of their run, which
// needs Key to list them in the same unbroken order: SDLK_c gives Key::A + 2. Keys outside the
// table, such as the keypad digits, come back as Unknown and send the UI no key event.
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

// A constructor that throws gets no destructor call, so each failure after video has started shuts
// it down again here before throwing.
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
    // A driver of this kind passes only when SDL_VIDEODRIVER names it: dummy with the variable set
    // to dummy goes on, dummy with it unset throws.
    if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "cannot open a window: no display found; run with --headless to play without one");
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // Copied first, because shutting video down may replace SDL's error text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window (" + why +
                                 "); run with --headless to play without a display");
    }
    // Turns on the text and composition events that deliver() forwards.
    SDL_StartTextInput();
    // Game code polls joysticks; the window works without them.
    joysticks_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    // A failure here is only logged; the flag keeps the destructor from quitting a subsystem that
    // did not start.
    if (!joysticks_) Log::warning(std::string("joysticks are off: ") + SDL_GetError());
}

Window::~Window() {
    if (joysticks_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::pump(EventSystem& events, const ScreenMapping& mapping) {
    // Mouse coordinates come in window points; the output may have more pixels.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window 800 points wide on an output of 1600 pixels gives sx = 2, so a click at x = 100
    // reaches toWorld() as 200. The scale is fixed for the whole call, and a zero size gives 1
    // instead of a division by zero.
    float sx = ww > 0 ? static_cast<float>(mapping.pixelWidth) / ww : 1;
    float sy = wh > 0 ? static_cast<float>(mapping.pixelHeight) / wh : 1;
    auto world = [&](int x, int y) { return mapping.toWorld({x * sx, y * sy}); };
    // The loop keeps draining after a close request, so events queued behind it still arrive.
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!deliver(e, events, world, InputState::current())) open = false;
    return open;
}

bool Window::deliver(const SDL_Event& e, EventSystem& events, const std::function<Vec2(int, int)>& world) {
    return deliver(e, events, world, InputState::current());
}

namespace {
// Mouse button 1-6 of InputState for an SDL button; 0 for the primary one.
int mouseButton(Uint8 sdlButton) {
    // SDL counts left, middle and right as 1, 2 and 3, so right and middle swap places here.
    // Further buttons just drop by one: SDL's 4 becomes 3.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return sdlButton - 1;
    }
}

// Runs for every event that deliver() gets, so it sees the right and middle buttons and the keys
// that toKey() does not know.
void keepState(const SDL_Event& e, InputState& state) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            state.setMouseButton(mouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (int code : keyCodes(e.key.keysym.sym))
                if (code) state.setKey(code, e.type == SDL_KEYDOWN);
            break;
        // SDL gives a device index here but an instance id in the removal, button and axis events,
        // so the state is told the instance id.
        case SDL_JOYDEVICEADDED:
            // Opened for its events; closed when it is removed.
            if (SDL_Joystick* j = SDL_JoystickOpen(e.jdevice.which))
                state.joystickAdded(SDL_JoystickInstanceID(j));
            break;
        case SDL_JOYDEVICEREMOVED:
            if (SDL_Joystick* j = SDL_JoystickFromInstanceID(e.jdevice.which)) SDL_JoystickClose(j);
            state.joystickRemoved(e.jdevice.which);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            state.setJoystickButton(e.jbutton.which, e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
            break;
        case SDL_JOYAXISMOTION:
            state.setJoystickAxis(e.jaxis.which, e.jaxis.axis, static_cast<float>(e.jaxis.value) / 32767.0f);
            break;
        default:
            break;
    }
}
}  // namespace

bool Window::deliver(const SDL_Event& e, EventSystem& events, const std::function<Vec2(int, int)>& world,
                     InputState& state) {
    keepState(e, state);
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEMOTION:
            events.push(InputEvent::pointer(InputEvent::Type::PointerMove, world(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The UI's pointer is the left button alone; the others have already gone to the state
            // above.
            if (e.button.button != SDL_BUTTON_LEFT) break;
            events.push(InputEvent::pointer(
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                world(e.button.x, e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            InputEvent w{InputEvent::Type::Wheel};
            // preciseY keeps the fractions of smooth scrolling that the whole-step y would lose.
            w.wheel = e.wheel.preciseY;
            events.push(w);
            break;
        }
        case SDL_KEYDOWN:
            // SDL repeats key-down events while a key is held, and each repeat is passed on. A
            // typed letter also arrives separately as SDL_TEXTINPUT, so the UI gets both a key and
            // its text.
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
