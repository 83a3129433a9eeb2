// The window's SDL events reach the polled input state that the toolkit's
// inputs read, beside the events the UI gets (delivered without a window).

#include <SDL.h>
#include <gtest/gtest.h>

#include "actionkit/AxisInputType.hpp"
#include "actionkit/KeyCodeInputType.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/Window.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputState.hpp"

namespace {

using namespace actionkit;
using platform::InputState;

// Hands made-up SDL events to Window::deliver() and reads the toolkit's inputs through their
// predicates, to check the translation from SDL's numbering to the input rows. One event goes to
// both receivers, the UI's EventSystem and the shared InputState. key() and mouse() build the
// common events, and the joystick test fills in its own. The shared state is reset around each
// test, so no key stays held into the next one.
class InputPumpTest : public ::testing::Test {
protected:
    platform::Scene scene;
    platform::EventSystem events{scene};

    void SetUp() override { InputState::current().reset(); }
    void TearDown() override { InputState::current().reset(); }

    void deliver(const SDL_Event& e) {
        // The function for coordinates returns the point unchanged, since there is no window whose
        // scale could matter.
        platform::Window::deliver(
            e, events,
            [](int x, int y) {
                return platform::Vec2{float(x), float(y)};
            },
            InputState::current());
    }
    void key(SDL_Keycode k, bool down) {
        // Zeroed first, so that the fields not set below hold no leftover values.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        deliver(e);
    }
    void mouse(Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        deliver(e);
    }
    static bool on(const InputIF& input) { return input.inputPred()(); }
};

TEST_F(InputPumpTest, KeysHoldTheRowsOfTheirNames) {
    // One physical key can hold several rows with different codes: the right GUI key turns on the
    // Apple and Command rows, which share code 309 in InputsTest, and the Windows row, which has
    // 312.
    struct Case {
        SDL_Keycode sdl;
        std::vector<const KeyCodeInputType*> rows;
    } cases[] = {
        {SDLK_RGUI,
         {&KeyCodeInputType::RIGHTAPPLE, &KeyCodeInputType::RIGHTCOMMAND, &KeyCodeInputType::RIGHTWINDOWS}},
        {SDLK_LGUI,
         {&KeyCodeInputType::LEFTAPPLE, &KeyCodeInputType::LEFTCOMMAND, &KeyCodeInputType::LEFTWINDOWS}},
        {SDLK_0, {&KeyCodeInputType::ALPHA0}},
        {SDLK_KP_0, {&KeyCodeInputType::KEYPAD0}},
        {SDLK_KP_9, {&KeyCodeInputType::KEYPAD9}},
        {SDLK_KP_ENTER, {&KeyCodeInputType::KEYPADENTER}},
        {SDLK_x, {&KeyCodeInputType::X}},
        {SDLK_UP, {&KeyCodeInputType::UPARROW}},
        {SDLK_F15, {&KeyCodeInputType::F15}},
        {SDLK_RCTRL, {&KeyCodeInputType::RIGHTCONTROL}},
        {SDLK_EXCLAIM, {&KeyCodeInputType::EXCLAIM}},
        {SDLK_CLEAR, {&KeyCodeInputType::CLEAR}},
    };
    for (const auto& c : cases) {
        key(c.sdl, true);
        // Goes through the whole table, not just the expected rows, so a key that also turned on a
        // foreign row would fail.
        for (const KeyCodeInputType* input : KeyCodeInputType::values()) {
            const bool expected = std::find(c.rows.begin(), c.rows.end(), input) != c.rows.end();
            EXPECT_EQ(on(*input), expected) << SDL_GetKeyName(c.sdl) << " " << input->name();
        }
        // The release both checks that the rows go off and clears the state for the next case.
        key(c.sdl, false);
        for (const KeyCodeInputType* row : c.rows) EXPECT_FALSE(on(*row)) << row->name();
    }
    // The UI still gets the keys it knows.
    key(SDLK_x, true);
    // The UI side is read after a scene step, whereas the predicates above answer directly after
    // the delivery.
    scene.step(1.0 / 30);
    EXPECT_TRUE(events.keyHeld(platform::Key::X));
}

TEST_F(InputPumpTest, MouseButtonsCountThePrimaryAsZeroWhichIsNeverOn) {
    mouse(SDL_BUTTON_LEFT, true);
    EXPECT_FALSE(on(KeyCodeInputType::MOUSE0));
    EXPECT_FALSE(on(KeyCodeInputType::MOUSE1));
    // SDL numbers the buttons left 1, middle 2, right 3, X1 4 and X2 5, while the rows count right
    // as 1 and middle as 2. The translation therefore has to swap these two and not merely
    // subtract 1; X2 does become 4.
    mouse(SDL_BUTTON_RIGHT, true);
    EXPECT_TRUE(on(KeyCodeInputType::MOUSE1));
    mouse(SDL_BUTTON_MIDDLE, true);
    EXPECT_TRUE(on(KeyCodeInputType::MOUSE2));
    mouse(SDL_BUTTON_X2, true);
    EXPECT_TRUE(on(KeyCodeInputType::MOUSE4));
    mouse(SDL_BUTTON_RIGHT, false);
    EXPECT_FALSE(on(KeyCodeInputType::MOUSE1));
    EXPECT_FALSE(on(KeyCodeInputType::MOUSE0));
}

TEST_F(InputPumpTest, JoystickButtonsAndAxesReachTheirRows) {
    // Two joysticks attached in this order; their events carry their ids.
    InputState::current().joystickAdded(7);
    // The rows number joysticks by the order in which they were attached, not by id: id 7 is
    // joystick 1 and id 3 is joystick 2.
    InputState::current().joystickAdded(3);
    SDL_Event e{};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.which = 3;
    e.jbutton.button = 4;
    deliver(e);
    // A button turns on two rows, the one for any joystick and the one for its own joystick.
    EXPECT_TRUE(on(KeyCodeInputType::JOYSTICKBUTTON4));
    EXPECT_TRUE(on(KeyCodeInputType::JOYSTICK2BUTTON4));
    EXPECT_FALSE(on(KeyCodeInputType::JOYSTICK1BUTTON4));

    // SDL_Event is a union, so it is cleared before it is filled as another kind of event; the old
    // button fields would otherwise lie under the axis fields.
    e = {};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.which = 7;
    e.jaxis.axis = 1;
    e.jaxis.value = -32768;  // stick fully up
    deliver(e);
    // SDL reports up as negative on axis 1, and the UP row is on for it.
    EXPECT_TRUE(on(AxisInputType::UP));
    EXPECT_FALSE(on(AxisInputType::DOWN));
    // SDL counts axes from 0 and the rows from 1, so axis 2 is AXIS_3.
    e.jaxis.axis = 2;
    e.jaxis.value = 32767;
    deliver(e);
    EXPECT_TRUE(on(AxisInputType::AXIS_3_1));

    // The other joystick's axes are not the named ones.
    e.jaxis.which = 3;
    // The value is still the full 32767 from above, so only the joystick it comes from keeps RIGHT
    // off.
    e.jaxis.axis = 0;
    deliver(e);
    EXPECT_FALSE(on(AxisInputType::RIGHT));

    e = {};
    // No button-up event comes before the removal, so the removal itself has to release what the
    // joystick held. Otherwise its button would stay on for good.
    e.type = SDL_JOYDEVICEREMOVED;
    e.jdevice.which = 3;
    deliver(e);
    EXPECT_FALSE(on(KeyCodeInputType::JOYSTICKBUTTON4));
    EXPECT_FALSE(on(KeyCodeInputType::JOYSTICK2BUTTON4));
    // The first joystick's axes are still held.
    EXPECT_TRUE(on(AxisInputType::UP));
}

}  // namespace
