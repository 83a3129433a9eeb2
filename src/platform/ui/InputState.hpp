#pragma once
// The held state of the keyboard, the extra mouse buttons and the joysticks,
// for game code that polls inputs by key code rather than through the UI's
// events. One instance serves the process; the desktop window fills it from
// SDL as it pumps events, and headless runs and tests set it directly.
//
// Key codes, and what the window maps onto them:
// - keyboard rows below 324 read the SDL key of their name: 8-127 the ASCII
//   keys (48-57 the top-row digits), 256-272 the keypad, 273-276 the arrows,
//   277-281 the editing keys, 282-296 F1-F15, 300-302 the locks, 303-308
//   shift, control and alt (right before left), 313 AltGr (SDL's mode key),
//   315-317 help, print and SysReq, 319 menu. SDL's right GUI key holds
//   309 and 312, its left GUI key 310 and 311, so the Apple, Command and
//   Windows rows of one side are on together. 123-126 (the shifted symbols
//   { | } ~) and 318 (break) have no SDL key and are never on; a symbol that
//   SDL reports only where a layout types it unshifted (! < ...) is on for
//   that key.
// - 0 is no key and never on; 324-329 are mouse buttons 1-6 counting the
//   primary button as 0: 1 the right button, 2 the middle one, 3-6 SDL's
//   further buttons. The primary button is not kept here (the event system
//   follows it).
// - 330-349 are buttons 0-19 of any joystick; 350-509 buttons 0-19 of the
//   first to eighth joystick attached, twenty codes each.
// Axes are read by name as values in -1..1: "Horizontal" is the first
// joystick's axis 0, "Vertical" its axis 1 with up positive, "axis_n" its
// axis n - 1. A missing joystick or axis reads 0.

#include <bitset>
#include <string_view>
#include <vector>

namespace platform {

class InputState {
public:
    static constexpr int kMouseFirst = 324;  // mouse button 1
    static constexpr int kMouseButtons = 6;
    static constexpr int kJoystickAnyFirst = 330;  // button 0 of any joystick
    static constexpr int kJoystickFirst = 350;     // button 0 of the first joystick
    static constexpr int kJoystickButtons = 20;
    static constexpr int kJoysticks = 8;
    static constexpr int kLastCode = kJoystickFirst + kJoysticks * kJoystickButtons - 1;

    // The process's state, which the window fills.
    static InputState& current();

    // Whether the input with this key code is held now.
    bool held(int keyCode) const;
    // A keyboard row (a code from 1 to 323); other codes are ignored.
    void setKey(int keyCode, bool held);
    // Mouse button 1-6 as counted above; other numbers are ignored.
    void setMouseButton(int button, bool held);

    // A joystick is known by the id its events carry; the order of attaching
    // numbers them from the first. Attaching a known id again changes nothing.
    void joystickAdded(int id);
    void joystickRemoved(int id);
    // Events of an id not attached are ignored, as are buttons past 19.
    void setJoystickButton(int id, int button, bool held);
    // The value as the device reports it (axis 1 positive downward), clamped
    // to -1..1.
    void setJoystickAxis(int id, int axis, float value);
    // The named axis, as described above.
    float axis(std::string_view name) const;

    // Everything released, no joystick attached.
    void reset();

private:
    struct Joystick {
        int id = 0;
        std::bitset<kJoystickButtons> buttons;
        std::vector<float> axes;
    };
    Joystick* find(int id);
    float joystickAxis(size_t axis) const;

    std::bitset<kMouseFirst> keys_;
    std::bitset<kMouseButtons + 1> mouse_;
    std::vector<Joystick> joysticks_;
};

}  // namespace platform
