// The key configuration in a small test scene: two button sets, a focus
// effect and a cancel window, driven by taps and the polled input state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actionkit/AxisInputType.hpp"
#include "actionkit/KeyCodeInputType.hpp"
#include "actionkit/KeyConfigPrefab.hpp"
#include "framework/Const.hpp"
#include "framework/Locale.hpp"
#include "platform/ui/InputState.hpp"
#include "platform/ui/UiHarness.hpp"

namespace {

using namespace actionkit;
using platform::GameObject;
using platform::InputState;
using platform::UiBuilder;
using platform::Vec2;
using K = Controller::Key;

// Key codes passed to InputState::setKey, equal to the lower-case ASCII letters; the tests expect
// kX to bind KeyCodeInputType::X and kZ to bind KeyCodeInputType::Z.
constexpr int kX = 120, kZ = 122, kA = 97;

class KeyConfigTest : public ::testing::Test {
protected:
    // Declared first, so its scene exists before the constructor body builds into it and is
    // destroyed after the members below, which point at objects made there.
    platform::uitest::UiHarness ui;
    KeyConfigPrefab* config = nullptr;
    GamepadButtonPrefab* base = nullptr;
    GamepadButtonPrefab* focused = nullptr;
    GameObject* cancelButton = nullptr;
    // The tests bind this map and then read it back, so a new binding must land in this very
    // object. It lists RIGHT before DOWN, while the button sets keep their own order.
    KeyMap defaults{{&K::A, &KeyCodeInputType::Z},
                    {&K::B, &KeyCodeInputType::X},
                    {&K::UP, &KeyCodeInputType::UPARROW},
                    {&K::RIGHT, &KeyCodeInputType::RIGHTARROW},
                    {&K::DOWN, &KeyCodeInputType::DOWNARROW},
                    {&K::LEFT, &KeyCodeInputType::LEFTARROW}};

    KeyConfigTest() {
        // The input state is shared by the whole process; a key left on by an earlier test would
        // count as already held at the first sample.
        InputState::current().reset();
        auto& root = UiBuilder::node(ui.scene, nullptr, "KeyConfig", {0, 0}, {960, 540});
        config = &root.addComponent<KeyConfigPrefab>();
        base = &buttonSet(root, "baseButtons", {0.2f, 0.3f, 0.5f, 1});
        focused = &buttonSet(root, "focusedButtons", {0.9f, 0.6f, 0.1f, 1});
        config->baseButtons = base;
        config->focusedButtons = focused;
        config->focusEffect =
            &UiBuilder::panel(ui.scene, &root, "focusEffect", {0, 200}, {960, 20}, {1, 1, 0, 0.5f})
                 .gameObject();
        // The window lies below the key row and the effect above it, so the keys stay tappable
        // while a focus is on.
        auto& window =
            UiBuilder::panel(ui.scene, &root, "focusCancelWindow", {0, -200}, {400, 100}, {0, 0, 0, 0.8f});
        config->focusCancelWindow = &window.gameObject();
        auto cancel = UiBuilder::button(ui.scene, &window.gameObject(), "cancel", "Cancel", {0, 0}, {200, 60},
                                        {0.5f, 0.5f, 0.5f, 1});
        cancelButton = &cancel.object;
        // The listener reads config when the click comes, and captures this, which is fine because
        // the harness holding the button is a member of the same fixture.
        cancel.button.onClick.addListener([this] { config->focusCancel(); });
        // The starting state is no focus: effect and window are off, and the focused set is told
        // that no key is chosen. This comes before finishBuild, which closes the construction.
        config->focusEffect->setActive(false);
        config->focusCancelWindow->setActive(false);
        focused->focusButton(nullptr);
        ui.scene.finishBuild();
    }
    // Runs even when an assertion ended the test early. The locale must go back because the label
    // test leaves EN set, and later tests in the process would inherit it.
    ~KeyConfigTest() override {
        InputState::current().reset();
        framework::Const::setLocale(&framework::Locale::JA);
    }

    // Six key buttons in a row, each with a label below on its background.
    GamepadButtonPrefab& buttonSet(GameObject& parent, const std::string& name, platform::Color face) {
        auto& set = UiBuilder::node(ui.scene, &parent, name, {0, 0}, {960, 540});
        auto& prefab = set.addComponent<GamepadButtonPrefab>();
        // Each row holds the addresses of the prefab's own reference fields, so the loop below
        // fills the prefab by writing through them. A new key needs its row here to get a button,
        // background and label.
        struct Slot {
            const char* key;
            platform::Ref<GameObject>* button;
            platform::Ref<GameObject>* back;
            platform::Ref<platform::Label>* label;
        } slots[] = {
            {"A", &prefab.A, &prefab.A_keyCodeBack, &prefab.A_keyCode},
            {"B", &prefab.B, &prefab.B_keyCodeBack, &prefab.B_keyCode},
            {"UP", &prefab.UP, &prefab.UP_keyCodeBack, &prefab.UP_keyCode},
            {"DOWN", &prefab.DOWN, &prefab.DOWN_keyCodeBack, &prefab.DOWN_keyCode},
            {"LEFT", &prefab.LEFT, &prefab.LEFT_keyCodeBack, &prefab.LEFT_keyCode},
            {"RIGHT", &prefab.RIGHT, &prefab.RIGHT_keyCodeBack, &prefab.RIGHT_keyCode},
        };
        // Centres run from -375 to 375 in steps of 150, which keeps the row symmetric about 0 and
        // leaves 30 between the 120 wide buttons. Both sets use the same places, so a focused key
        // lies over its base key.
        float x = -375;
        for (const Slot& s : slots) {
            *s.button = &UiBuilder::button(ui.scene, &set, s.key, s.key, {x, 40}, {120, 80}, face).object;
            *s.back = &UiBuilder::panel(ui.scene, &set, std::string(s.key) + "_keyCodeBack", {x, -40},
                                        {140, 40}, {0.1f, 0.1f, 0.1f, 1})
                           .gameObject();
            *s.label = &UiBuilder::label(ui.scene, &set, std::string(s.key) + "_keyCode", "", {x, -40},
                                         {140, 40}, 20);
            x += 150;
        }
        // C gets a label but no button or background, and its text is expected to stay "C"
        // whatever the map binds to it.
        prefab.C_keyCode = &UiBuilder::label(ui.scene, &set, "C_keyCode", "C", {0, -120}, {140, 40}, 20);
        return prefab;
    }

    // Goes through the pointer at the object's centre instead of calling a handler, so layout and
    // visibility take part in the test. The reference must already be set.
    void tap(const platform::Ref<GameObject>& object) { ui.tap(platform::uitest::centreOf(*object)); }
    // Runs frames until the configuration has just sampled (its count a
    // multiple of five); at most five.
    void toSample() {
        // At least one frame runs before the check, so a call made right at a sample moves on to
        // the next one: from count 5 it stops at 10, from 7 it stops at 10 as well.
        for (int i = 0; i < 5; ++i) {
            ui.frame();
            if (config->frame() % 5 == 0) return;
        }
        FAIL() << "no sample in five frames";
    }
    std::vector<std::string> labels(GamepadButtonPrefab& set) {
        std::vector<std::string> out;
        for (const auto& [key, label] : set.keyToTexts()) out.push_back(label->text());
        return out;
    }
    // Which keys' button, background and label objects are switched on.
    std::vector<const K*> shown(GamepadButtonPrefab& set) {
        std::vector<const K*> out;
        for (const auto& [key, object] : set.keyToObjects()) {
            const bool on = object->activeSelf();
            // The three objects of a key must be switched together; a mismatch is reported here,
            // in whichever test asked.
            EXPECT_EQ(set.keyToKeyCodeBacks().get(key)->activeSelf(), on);
            EXPECT_EQ(set.keyToTexts().get(key)->gameObject().activeSelf(), on);
            if (on) out.push_back(key);
        }
        return out;
    }
    // False means only that at least one of the two is off, so tests for the end of a focus check
    // each object separately.
    bool focusShown() const {
        return config->focusEffect->activeSelf() && config->focusCancelWindow->activeSelf();
    }
};

TEST_F(KeyConfigTest, NoKeyCanBeFocusedBeforeTheMapIsBound) {
    tap(base->A);
    ui.frames(2);
    EXPECT_EQ(config->focusButton(), nullptr);
    EXPECT_FALSE(config->focusEffect->activeSelf());
}

TEST_F(KeyConfigTest, TheSetsMapsHoldTheSixKeysWithoutC) {
    const std::vector<const K*> order = {&K::A, &K::B, &K::UP, &K::DOWN, &K::LEFT, &K::RIGHT};
    EXPECT_EQ(base->keyToObjects().keys(), order);
    EXPECT_EQ(base->keyToKeyCodeBacks().keys(), order);
    EXPECT_EQ(base->keyToTexts().keys(), order);
    // Compares addresses: repeated calls must hand out the same map, not a fresh copy.
    EXPECT_EQ(&base->keyToTexts(), &base->keyToTexts());
    EXPECT_EQ(base->keyToObjects().get(&K::UP), base->UP);
}

TEST_F(KeyConfigTest, LabelsShowTheBoundInputsOrNone) {
    config->bindKeyConfig(defaults);
    const std::vector<std::string> names = {"Z", "X", "UpArrow", "DownArrow", "LeftArrow", "RightArrow"};
    // No frame runs between the bind and this check, so binding itself must write the labels of
    // both sets.
    EXPECT_EQ(labels(*base), names);
    EXPECT_EQ(labels(*focused), names);

    struct Case {
        const framework::Locale* locale;
        const char* none;
    } cases[] = {{&framework::Locale::JA, "設定なし"}, {&framework::Locale::EN, "none"}};
    for (const auto& c : cases) {
        // Set before the bind, so that the labels written by it use this language's text for an
        // unbound key.
        framework::Const::setLocale(c.locale);
        KeyMap empty;
        config->bindKeyConfig(empty);
        EXPECT_EQ(labels(*base), std::vector<std::string>(6, c.none));
        // C shows nowhere; an entry bound to nothing keeps "none".
        KeyMap odd{{&K::C, &KeyCodeInputType::SPACE}, {&K::B, nullptr}, {&K::UP, &AxisInputType::UP}};
        config->bindKeyConfig(odd);
        EXPECT_EQ(labels(*base), (std::vector<std::string>{c.none, c.none, "Up", c.none, c.none, c.none}));
        EXPECT_EQ(base->C_keyCode->text(), "C");
    }
}

TEST_F(KeyConfigTest, AClickFocusesAndANewlyPressedKeyIsBound) {
    config->bindKeyConfig(defaults);
    tap(base->A);
    // Fatal, because the rest of the test means nothing without a focus on A.
    ASSERT_EQ(config->focusButton(), &K::A);
    EXPECT_TRUE(focusShown());
    EXPECT_EQ(shown(*focused), (std::vector<const K*>{&K::A}));
    EXPECT_EQ(shown(*base).size(), 6u);

    // Another click moves the focus.
    tap(base->DOWN);
    EXPECT_EQ(config->focusButton(), &K::DOWN);
    EXPECT_EQ(shown(*focused), (std::vector<const K*>{&K::DOWN}));
    // This tap lands on the key already in focus, on its copy in the focused set. The next one
    // must still bring the focus to A, which the loop below checks.
    tap(focused->DOWN);
    tap(base->A);

    toSample();  // X is up at this sample
    InputState::current().setKey(kX, true);
    // Nothing is read until the next fifth frame.
    for (int i = 0; i < 4; ++i) {
        // If the last sample was at count 10, these are frames 11 to 14; the frame after the loop
        // is 15 and takes the sample that sees X go from off to on.
        ui.frame();
        EXPECT_EQ(config->focusButton(), &K::A) << "frame " << i + 1;
        EXPECT_EQ(defaults.get(&K::A), &KeyCodeInputType::Z);
    }
    ui.frame();
    EXPECT_EQ(defaults.get(&K::A), &KeyCodeInputType::X);
    // B keeps X although A has just received it: one input may serve two keys, and the older
    // binding is not cleared.
    EXPECT_EQ(defaults.get(&K::B), &KeyCodeInputType::X);
    EXPECT_EQ(config->focusButton(), nullptr);
    EXPECT_FALSE(config->focusEffect->activeSelf());
    EXPECT_FALSE(config->focusCancelWindow->activeSelf());
    EXPECT_EQ(labels(*base)[0], "X");
    EXPECT_EQ(labels(*focused)[0], "X");
    EXPECT_EQ(labels(*base)[1], "X");
}

TEST_F(KeyConfigTest, InputsAlreadyOnOrThePrimaryButtonBindNothing) {
    config->bindKeyConfig(defaults);
    InputState::current().setKey(kZ, true);  // held before the focus and kept
    tap(base->B);
    // Pressed at a point away from the keys and never released, so the primary button turns on
    // during the focus and stays on through the samples below.
    ui.es.push(platform::InputEvent::pointer(platform::InputEvent::Type::PointerDown, {400, 250}));
    for (int sample = 0; sample < 3; ++sample) toSample();
    EXPECT_EQ(config->focusButton(), &K::B);
    EXPECT_EQ(defaults.get(&K::B), &KeyCodeInputType::X);

    // Released and pressed again, it binds.
    InputState::current().setKey(kZ, false);
    // This sample must see Z off. Without it the polled state would read on both before and after,
    // and no new press would be noticed.
    toSample();
    InputState::current().setKey(kZ, true);
    toSample();
    EXPECT_EQ(defaults.get(&K::B), &KeyCodeInputType::Z);
}

TEST_F(KeyConfigTest, OfInputsTurningOnTogetherTheFirstListedIsBound) {
    config->bindKeyConfig(defaults);
    tap(base->RIGHT);
    toSample();
    InputState::current().setKey(kA, true);
    InputState::current().joystickAdded(1);
    // Axis index 2 counts from zero while the type's name counts from one, hence AXIS_3_1 for
    // joystick 1. Both inputs turn on between the same two samples, and the axis wins over the A
    // key.
    InputState::current().setJoystickAxis(1, 2, 0.9f);
    toSample();
    EXPECT_EQ(defaults.get(&K::RIGHT), &AxisInputType::AXIS_3_1);
    EXPECT_EQ(labels(*base)[5], "axis_3_1");
}

TEST_F(KeyConfigTest, TheCancelControlEndsTheFocus) {
    config->bindKeyConfig(defaults);
    tap(base->UP);
    ASSERT_TRUE(focusShown());
    tap(cancelButton);
    EXPECT_EQ(config->focusButton(), nullptr);
    EXPECT_FALSE(config->focusEffect->activeSelf());
    EXPECT_FALSE(config->focusCancelWindow->activeSelf());
    // Keys pressed now bind nothing.
    InputState::current().setKey(kX, true);
    // Ten frames contain two samples, so the press of X would certainly have been read if the
    // focus were still on.
    ui.frames(10);
    EXPECT_EQ(defaults.get(&K::UP), &KeyCodeInputType::UPARROW);
}

}  // namespace
