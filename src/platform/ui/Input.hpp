#pragma once
// Input events in logical-screen terms, the keys the app knows, and the
// handler interfaces that UI components implement to receive them.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Math.hpp"

namespace platform {

class GameObject;

enum class Key {
    Unknown,
    Return,
    Escape,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
};
// Names as the script steps write them: "return", "escape", "backspace", "a", "0", "f1"...
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

struct InputEvent {
    enum class Type { PointerMove, PointerDown, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition };
    Type type = Type::PointerMove;
    Vec2 position{};  // logical screen, y up, origin at the centre
    float wheel = 0;  // positive: away from the user (scroll up)
    Key key = Key::Unknown;
    std::string text;  // committed text, or the IME's unfinished composition

    static InputEvent pointer(Type t, Vec2 p) { return {t, p}; }
    static InputEvent keyDown(Key k) { return {Type::KeyDown, {}, 0, k}; }
    static InputEvent keyUp(Key k) { return {Type::KeyUp, {}, 0, k}; }
    static InputEvent typed(std::string s) { return {Type::Text, {}, 0, Key::Unknown, std::move(s)}; }
    static InputEvent composing(std::string s) {
        return {Type::Composition, {}, 0, Key::Unknown, std::move(s)};
    }
};

struct PointerEventData {
    Vec2 position{};  // logical screen
    Vec2 delta{};     // since the last pointer event
    Vec2 pressPosition{};
    float scroll = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData&) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData&) = 0;
};
// A click: pressed and released over the same handler without dragging.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData&) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData&) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData&) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A handler that does not want drags lets them go to the next one above.
    virtual bool wantsDrag() const { return true; }
    virtual void onBeginDrag(const PointerEventData&) = 0;
    virtual void onDrag(const PointerEventData&) = 0;
    virtual void onEndDrag(const PointerEventData&) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEventData&) = 0;
};
// The selected object receives the keyboard.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void onSelect() {}
    virtual void onDeselect() {}
    virtual void onText(const std::string&) {}
    virtual void onComposition(const std::string&) {}
    // True when the key was used; other keys go on to the app's key commands.
    virtual bool onKey(Key) { return false; }
};

}  // namespace platform
