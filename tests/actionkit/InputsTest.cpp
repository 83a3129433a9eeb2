// The bindable inputs: their fixed order, names and key codes, the axis
// thresholds, and the platform state their predicates read.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "actionkit/AxisInputType.hpp"
#include "actionkit/Controller.hpp"
#include "actionkit/Inputs.hpp"
#include "actionkit/KeyCodeInputType.hpp"
#include "platform/ui/InputState.hpp"

namespace {

using namespace actionkit;
using platform::InputState;

// Checks the full list of bindable inputs, their names, codes and order, and how their predicates
// follow the shared InputState. expectedKeyRows() spells out the key table independently of the
// code under test, and the list test compares it entry by entry after the axes. The remaining
// tests put keys or axis values into the state and ask the predicates. axis() speaks in the
// device's terms, where down is positive. The state is shared, so it is reset before and after
// each test.
class InputsTest : public ::testing::Test {
protected:
    void SetUp() override { state().reset(); }
    void TearDown() override { state().reset(); }
    static InputState& state() { return InputState::current(); }
    // inputPred() returns a function; it is fetched and called at once here.
    static bool on(const InputIF& input) { return input.inputPred()(); }
    // The first joystick, reporting an axis as the device does (axis 1 down).
    static void axis(int n, float value) {
        // Runs on each call, so the tests rely on a joystick that is added again keeping its place
        // as the first one.
        state().joystickAdded(1);
        state().setJoystickAxis(1, n, value);
    }
};

// One expected key: the name as displayed, whose upper-case form is the constant's name, and its
// key code.
struct Row {
    std::string display;
    int code;
};

// The key rows as listed for the platform's key codes, ranges written out.
std::vector<Row> expectedKeyRows() {
    std::vector<Row> rows;
    auto add = [&](std::string name, int code) { rows.push_back({std::move(name), code}); };
    // Both ends are included and the codes run along with the numbers: "F" from 1 to 15 at 282
    // gives F1 282 up to F15 296.
    auto range = [&](const std::string& prefix, const std::string& suffix, int from, int to, int code) {
        for (int i = from; i <= to; ++i) add(prefix + std::to_string(i) + suffix, code + i - from);
    };
    for (auto [n, c] : std::vector<std::pair<const char*, int>>{
             {"Backspace", 8},   {"Tab", 9},       {"Clear", 12},     {"Return", 13},      {"Pause", 19},
             {"Escape", 27},     {"Space", 32},    {"Exclaim", 33},   {"DoubleQuote", 34}, {"Hash", 35},
             {"Dollar", 36},     {"Percent", 37},  {"Ampersand", 38}, {"Quote", 39},       {"LeftParen", 40},
             {"RightParen", 41}, {"Asterisk", 42}, {"Plus", 43},      {"Comma", 44},       {"Minus", 45},
             {"Period", 46},     {"Slash", 47}})
        add(n, c);
    // Alpha0 to Alpha9 take 48 to 57, which are the ASCII codes of the digits.
    range("Alpha", "", 0, 9, 48);
    for (auto [n, c] : std::vector<std::pair<const char*, int>>{{"Colon", 58},
                                                                {"Semicolon", 59},
                                                                {"Less", 60},
                                                                {"Equals", 61},
                                                                {"Greater", 62},
                                                                {"Question", 63},
                                                                {"At", 64},
                                                                {"LeftBracket", 91},
                                                                {"Backslash", 92},
                                                                {"RightBracket", 93},
                                                                {"Caret", 94},
                                                                {"Underscore", 95},
                                                                {"BackQuote", 96}})
        add(n, c);
    // The names are capitals but the codes are those of the small letters: A is 97 and Z is 122.
    for (char l = 'A'; l <= 'Z'; ++l) add(std::string(1, l), 97 + (l - 'A'));
    for (auto [n, c] : std::vector<std::pair<const char*, int>>{{"LeftCurlyBracket", 123},
                                                                {"Pipe", 124},
                                                                {"RightCurlyBracket", 125},
                                                                {"Tilde", 126},
                                                                {"Delete", 127}})
        add(n, c);
    // Keypad0 to Keypad9 take 256 to 265, and KeypadPeriod follows at 266.
    range("Keypad", "", 0, 9, 256);
    for (auto [n, c] : std::vector<std::pair<const char*, int>>{{"KeypadPeriod", 266},
                                                                {"KeypadDivide", 267},
                                                                {"KeypadMultiply", 268},
                                                                {"KeypadMinus", 269},
                                                                {"KeypadPlus", 270},
                                                                {"KeypadEnter", 271},
                                                                {"KeypadEquals", 272},
                                                                {"UpArrow", 273},
                                                                {"DownArrow", 274},
                                                                {"RightArrow", 275},
                                                                {"LeftArrow", 276},
                                                                {"Insert", 277},
                                                                {"Home", 278},
                                                                {"End", 279},
                                                                {"PageUp", 280},
                                                                {"PageDown", 281}})
        add(n, c);
    range("F", "", 1, 15, 282);
    // The order of the rows counts as much as the codes, because the list test compares by
    // position. Apple and Command share a code on each side, 309 and 310, and Mouse0 comes between
    // Menu and Mouse1 although its code is 0.
    for (auto [n, c] : std::vector<std::pair<const char*, int>>{
             {"Numlock", 300},     {"CapsLock", 301},     {"ScrollLock", 302},   {"RightShift", 303},
             {"LeftShift", 304},   {"RightControl", 305}, {"LeftControl", 306},  {"RightAlt", 307},
             {"LeftAlt", 308},     {"RightApple", 309},   {"RightCommand", 309}, {"LeftApple", 310},
             {"LeftCommand", 310}, {"LeftWindows", 311},  {"RightWindows", 312}, {"AltGr", 313},
             {"Help", 315},        {"Print", 316},        {"SysReq", 317},       {"Break", 318},
             {"Menu", 319},        {"Mouse0", 0}})
        add(n, c);
    // Mouse1 to Mouse6 end at 329, directly before JoystickButton0 at 330.
    range("Mouse", "", 1, 6, 324);
    range("JoystickButton", "", 0, 19, 330);
    // Each joystick takes 20 codes after the block for any joystick: joystick 1 has 350 to 369,
    // joystick 2 starts at 370, and joystick 8 ends at 490 + 19 = 509.
    for (int k = 1; k <= 8; ++k)
        range("Joystick" + std::to_string(k) + "Button", "", 0, 19, 350 + (k - 1) * 20);
    return rows;
}

std::string upper(std::string s) {
    // The cast to unsigned char is required: toupper is undefined for a negative char value.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

TEST_F(InputsTest, ValuesAreTheAxesThenTheKeysInOneFixedList) {
    const auto& all = Inputs::values();
    // 4 named directions and 26 axes with two sides each make 56, and 325 key rows bring the list
    // to 381. An assertion that ends the test, because the fixed indices below need this length.
    ASSERT_EQ(all.size(), 381u);
    // The addresses are compared: a second call returns the same list, not an equal copy.
    EXPECT_EQ(&Inputs::values(), &all);
    const std::vector<std::string> first = {"UP", "DOWN", "LEFT", "RIGHT", "AXIS_3_1"};
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(all[i]->name(), first[i]);
    EXPECT_EQ(all[55]->name(), "AXIS_28_2");
    EXPECT_EQ(all[56]->name(), "BACKSPACE");
    EXPECT_EQ(all.back()->name(), "JOYSTICK8BUTTON19");

    // Axes: UP, DOWN, LEFT, RIGHT, then AXIS_n_1 and AXIS_n_2 for n = 3..28.
    for (int n = 3; n <= 28; ++n)
        for (int side : {1, 2}) {
            // Two entries per axis after the four directions: n = 3, side 1 is index 4, and n =
            // 28, side 2 is 4 + 50 + 1 = 55. The cast gives null if a key stands there instead.
            const auto* a = dynamic_cast<const AxisInputType*>(all[4 + (n - 3) * 2 + (side - 1)]);
            ASSERT_NE(a, nullptr);
            const std::string suffix = std::to_string(n) + "_" + std::to_string(side);
            EXPECT_EQ(a->name(), "AXIS_" + suffix);
            EXPECT_EQ(a->inputName(), "axis_" + suffix);
            EXPECT_EQ(a->axisName(), "axis_" + std::to_string(n));
            // Side 1 is the positive direction of the axis and side 2 the negative one; both share
            // one axis name.
            EXPECT_EQ(a->positive(), side == 1);
        }

    const auto rows = expectedKeyRows();
    ASSERT_EQ(rows.size(), 325u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The keys start at index 56, directly after the last axis.
        const auto* k = dynamic_cast<const KeyCodeInputType*>(all[56 + i]);
        ASSERT_NE(k, nullptr) << i;
        EXPECT_EQ(k->inputName(), rows[i].display) << i;
        EXPECT_EQ(k->name(), upper(rows[i].display)) << i;
        EXPECT_EQ(k->keyCode(), rows[i].code) << rows[i].display;
    }
    // The ordinal follows the position in the list and not the code, which drops from 319 to 0 at
    // this point.
    EXPECT_EQ(KeyCodeInputType::MOUSE0.ordinal(), KeyCodeInputType::MENU.ordinal() + 1);
    EXPECT_EQ(KeyCodeInputType::MOUSE1.ordinal(), KeyCodeInputType::MOUSE0.ordinal() + 1);
}

TEST_F(InputsTest, ValueOfFindsExactUpperCaseNames) {
    struct Case {
        const char* name;
        const InputIF* expected;
    } cases[] = {
        {"UP", &AxisInputType::UP},
        {"Up", nullptr},
        {"UPARROW", &KeyCodeInputType::UPARROW},
        {"AXIS_10_2", &AxisInputType::AXIS_10_2},
        {"MOUSE1", &KeyCodeInputType::MOUSE1},
        {"", nullptr},
    };
    // An unknown name gives null and does not throw. The match is exact, so "Up" finds nothing,
    // and neither does the display form of a name.
    for (const auto& c : cases) EXPECT_EQ(Inputs::valueOf(c.name), c.expected) << c.name;
    EXPECT_EQ(AxisInputType::AXIS_10_2.inputName(), "axis_10_2");
}

TEST_F(InputsTest, AnAxisDirectionIsOnStrictlyBeyondHalf) {
    struct Case {
        // The values are meant as the player sees them, with up and right positive.
        float vertical, horizontal;
        bool up, down, left, right;
    } cases[] = {
        {0.5f, 0.5f, false, false, false, false}, {-0.5f, -0.5f, false, false, false, false},
        {0.51f, 0.51f, true, false, false, true}, {-0.51f, -0.51f, false, true, true, false},
        {1.0f, -1.0f, true, false, true, false},  {0.0f, 0.0f, false, false, false, false},
    };
    for (const auto& c : cases) {
        axis(0, c.horizontal);
        // The sign is turned for the device: vertical 0.51 is stored as -0.51 on axis 1, and UP is
        // on. Exactly 0.5 leaves both directions off.
        axis(1, -c.vertical);  // the device reports down as positive
        EXPECT_EQ(on(AxisInputType::UP), c.up) << c.vertical;
        EXPECT_EQ(on(AxisInputType::DOWN), c.down) << c.vertical;
        EXPECT_EQ(on(AxisInputType::LEFT), c.left) << c.horizontal;
        EXPECT_EQ(on(AxisInputType::RIGHT), c.right) << c.horizontal;
        EXPECT_FALSE(on(AxisInputType::UP) && on(AxisInputType::DOWN));
    }
    // "axis_7" is the joystick's axis 6.
    for (float v : {0.51f, -0.51f, 0.0f, 1.0f, -1.0f}) {
        axis(6, v);
        EXPECT_EQ(on(AxisInputType::AXIS_7_1), v > 0.5f) << v;
        EXPECT_EQ(on(AxisInputType::AXIS_7_2), v < -0.5f) << v;
        EXPECT_FALSE(on(AxisInputType::AXIS_7_1) && on(AxisInputType::AXIS_7_2));
    }
    // An axis the joystick has not reported reads as 0, so neither a neighbour's value nor a
    // default turns it on.
    EXPECT_FALSE(on(AxisInputType::AXIS_8_1));
    state().reset();  // no joystick: every axis reads 0
    EXPECT_FALSE(on(AxisInputType::AXIS_7_1));
}

TEST_F(InputsTest, ExactlyOneAxisTestHoldsForEveryNumber) {
    using T = Controller::NewsManagers;
    // One number stands for the answers of all three tests, so comparing each test with it also
    // proves that exactly one of them is true for the value.
    struct Case {
        float value;
        int expected;  // 1 positive, -1 negative, 0 neutral
    } cases[] = {{0.5f, 0},
                 {0.51f, 1},
                 {-0.5f, 0},
                 {-0.51f, -1},
                 {0.0f, 0},
                 {1.0f, 1},
                 {-1.0f, -1},
                 {std::numeric_limits<float>::infinity(), 1},
                 {-std::numeric_limits<float>::infinity(), -1},
                 {std::nextafter(0.5f, 1.0f), 1},
                 {std::nanf(""), 0}};
    // The value from nextafter is the smallest float above 0.5 and already counts as positive. NaN
    // counts as neutral, although every ordered comparison with it is false: a neutral test
    // written as a range from -0.5 to 0.5 would say no and leave NaN without any class.
    for (const auto& c : cases) {
        EXPECT_EQ(T::isPositive(c.value), c.expected == 1) << c.value;
        EXPECT_EQ(T::isNegative(c.value), c.expected == -1) << c.value;
        EXPECT_EQ(T::isNutral(c.value), c.expected == 0) << c.value;
    }
}

TEST_F(InputsTest, AKeysPredicateReadsTheHeldStateWhenCalled) {
    // Fetched while the key is up and kept: it has to read the state at each call, not remember
    // the one from when it was made. A binding can therefore hold on to one predicate.
    auto pred = KeyCodeInputType::X.inputPred();
    EXPECT_FALSE(pred());
    // 120 is the code of X, 97 + 23.
    state().setKey(120, true);
    EXPECT_TRUE(pred());
    EXPECT_TRUE(KeyCodeInputType::X.inputPred()());
    state().setKey(120, false);
    EXPECT_FALSE(pred());
    // The two command keys of a side share a code and are on together.
    state().setKey(309, true);
    EXPECT_TRUE(on(KeyCodeInputType::RIGHTAPPLE));
    EXPECT_TRUE(on(KeyCodeInputType::RIGHTCOMMAND));
    // The left pair has its own code, 310, so the right keys do not turn it on.
    EXPECT_FALSE(on(KeyCodeInputType::LEFTAPPLE));
}

}  // namespace
