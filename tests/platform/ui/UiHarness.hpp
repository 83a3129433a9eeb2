#pragma once
// A scene driven the way the app drives it: a fake real-time clock, the event
// system as the scene's input step, and fixed 1/30 s frames. Each gesture
// helper queues its events and runs the frame that dispatches them.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "platform/ui/Utf8.hpp"

namespace platform::uitest {

class UiHarness {
public:
    FakeClock clock;
    Scene scene{&clock};
    EventSystem es{scene};
    HeadlessDriver driver{scene, &clock};

    void frame() { driver.step(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) driver.step();
    }

    void move(Vec2 p) {
        es.push(InputEvent::pointer(InputEvent::Type::PointerMove, p));
        frame();
    }
    // As the script runner taps: a move to the point and a press in one frame.
    void down(Vec2 p) {
        es.push(InputEvent::pointer(InputEvent::Type::PointerMove, p));
        es.push(InputEvent::pointer(InputEvent::Type::PointerDown, p));
        frame();
    }
    void up(Vec2 p) {
        es.push(InputEvent::pointer(InputEvent::Type::PointerUp, p));
        frame();
    }
    void tap(Vec2 p) {
        down(p);
        up(p);
    }
    // Presses at the first point, moves through the others one frame each, and
    // releases at the last.
    void gesture(const std::vector<Vec2>& path) {
        down(path.front());
        for (size_t i = 1; i < path.size(); ++i) move(path[i]);
        up(path.back());
    }
    // A press at from, travel to `to` in steps of at most `step` units, release.
    void drag(Vec2 from, Vec2 to, float step = 10) {
        down(from);
        Vec2 d = to - from;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        int n = std::max(1, static_cast<int>(std::ceil(len / step)));
        for (int i = 1; i <= n; ++i) move(from + d * (static_cast<float>(i) / n));
        up(to);
    }
    void wheel(Vec2 at, float amount) {
        es.push(InputEvent::pointer(InputEvent::Type::PointerMove, at));
        InputEvent e;
        e.type = InputEvent::Type::Wheel;
        e.wheel = amount;
        es.push(e);
        frame();
    }
    // One Text event per character, as the script runner types.
    void type(std::string_view text) {
        for (char32_t c : utf8ToU32(text)) {
            std::string one;
            appendUtf8(one, c);
            es.push(InputEvent::typed(one));
        }
        frame();
    }
    // A committed IME string in one event.
    void commit(std::string text) {
        es.push(InputEvent::typed(std::move(text)));
        frame();
    }
    void compose(std::string text) {
        es.push(InputEvent::composing(std::move(text)));
        frame();
    }
    void key(Key k) {
        es.push(InputEvent::keyDown(k));
        es.push(InputEvent::keyUp(k));
        frame();
    }
};

// Where an object's rectangle centre is on the logical screen.
inline Vec2 centreOf(const GameObject& g) {
    return g.transform().localToWorld().apply(g.transform().rect().center());
}

}  // namespace platform::uitest
