// What each kind of field makes of the keyboard, fed as the window feeds it:
// SDL text-input and text-editing events (a plain keyboard gives one
// text-input event per letter; an IME gives its composition as text editing,
// then commits text input). Also the keys a field keeps: Return in a
// multi-line field, Tab to the next field, and Return or Escape while an IME
// composes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "UiHarness.hpp"
#include "platform/render/Window.hpp"

using namespace platform;
using platform::uitest::UiHarness;

namespace {

constexpr Vec2 kFieldAt{0, 100};

// One SDL event: "t:..." text input, "e:..." text editing (composition).
SDL_Event sdlEvent(const std::string& step) {
    SDL_Event e{};
    const std::string text = step.substr(2);
    if (step[0] == 't') {
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text.c_str(), sizeof e.text.text - 1);
    } else {
        e.type = SDL_TEXTEDITING;
        std::strncpy(e.edit.text, text.c_str(), sizeof e.edit.text - 1);
    }
    return e;
}

struct SdlFieldPage : UiHarness {
    InputParts in = UiBuilder::inputField(scene, nullptr, "Field", kFieldAt, {300, 50}, "");

    void feed(const std::vector<std::string>& steps) {
        for (const std::string& s : steps) {
            Window::deliver(sdlEvent(s), es, [](int x, int y) { return Vec2{float(x), float(y)}; });
            frame();
        }
    }
};

// Letters typed on a plain keyboard, one text-input event each.
std::vector<std::string> keys(const std::string& letters) {
    std::vector<std::string> out;
    for (char c : letters) out.push_back(std::string("t:") + c);
    return out;
}
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct KindCase {
    const char* name;
    InputKind kind;
    bool romaji;  // the かな/ABC switch of a Text field
    std::vector<std::string> steps;
    const char* text;
    const char* preedit;
};

class FieldKind : public testing::TestWithParam<KindCase> {};

TEST_P(FieldKind, TypedBecomesShown) {
    const KindCase& c = GetParam();
    SdlFieldPage p;
    p.in.field.kind = c.kind;
    p.in.field.romaji = c.romaji;
    p.scene.finishBuild();
    p.tap(kFieldAt);
    p.feed(c.steps);
    EXPECT_EQ(p.in.field.text(), c.text);
    EXPECT_EQ(p.in.field.preedit(), c.preedit);
}

INSTANTIATE_TEST_SUITE_P(
    InputField, FieldKind,
    testing::Values(
        // Words of the grid: romaji always turns into kana; the IME works too.
        KindCase{"KanaRomaji", InputKind::Kana, false, keys("roshia"), "ろしあ", ""},
        KindCase{"KanaPendingSyllable", InputKind::Kana, false, keys("oran"), "おら", "n"},
        KindCase{"KanaImeComposing", InputKind::Kana, false, {"e:おらんだ"}, "", "おらんだ"},
        KindCase{"KanaImeCommit", InputKind::Kana, false, {"e:おらんだ", "t:オランダ"}, "オランダ", ""},
        // Names and comments: by the switch.
        KindCase{"TextKanaSwitchOn", InputKind::Text, true, keys("hanako"), "はなこ", ""},
        KindCase{"TextAbcSwitch", InputKind::Text, false, keys("Hanako"), "Hanako", ""},
        KindCase{"TextAbcKeepsPunctuation", InputKind::Text, false, keys("Mr.O'Neil-2"), "Mr.O'Neil-2", ""},
        KindCase{"TextImeCommit", InputKind::Text, false, keys("Ken") + std::vector<std::string>{"t:健"},
                 "Ken健", ""},
        // Ids, keys, codes and passwords: as typed, whatever the letters.
        KindCase{"VerbatimLetters", InputKind::Verbatim, true, keys("ka-Ta_9"), "ka-Ta_9", ""},
        KindCase{"VerbatimImeCommit", InputKind::Verbatim, true, {"e:あ", "t:あ"}, "あ", ""},
        // Counts: digits only; an IME's full-width digits become ASCII.
        KindCase{"DigitsDropLetters", InputKind::Digits, true, keys("1a2-3"), "123", ""},
        KindCase{"DigitsFullWidth", InputKind::Digits, true, {"e:１２", "t:１２"}, "12", ""},
        KindCase{"DigitsImeKanaDropped", InputKind::Digits, true, {"t:に5"}, "5", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputField, AMultiLineFieldStartsALineOnReturnAndEndsOnEscape) {
    UiHarness h;
    InputParts in = UiBuilder::inputField(h.scene, nullptr, "Field", kFieldAt, {300, 80}, "");
    in.field.kind = InputKind::Text;
    in.field.romaji = false;
    in.field.multiLine = true;
    std::vector<std::string> ends;
    in.field.onEndEdit.addListener([&](const std::string& t) { ends.push_back(t); });
    h.scene.finishBuild();
    h.tap(kFieldAt);
    h.type("ab");
    h.key(Key::Return);
    h.type("c");
    EXPECT_EQ(in.field.text(), "ab\nc");
    EXPECT_TRUE(in.field.focused());
    EXPECT_FALSE(h.es.keyUnclaimedThisFrame(Key::Return));
    h.key(Key::Escape);
    EXPECT_EQ(ends, (std::vector<std::string>{"ab\nc"}));
}

TEST(InputField, ReturnAndEscapeWhileAnImeComposesAreLeftToTheIme) {
    UiHarness h;
    InputParts in = UiBuilder::inputField(h.scene, nullptr, "Field", kFieldAt, {300, 50}, "");
    h.scene.finishBuild();
    h.tap(kFieldAt);
    h.compose("とうきょう");
    for (Key k : {Key::Return, Key::Escape}) {
        h.key(k);
        EXPECT_TRUE(in.field.focused()) << keyName(k);
        EXPECT_FALSE(h.es.keyUnclaimedThisFrame(k)) << keyName(k);
    }
    h.commit("東京");
    h.key(Key::Return);
    EXPECT_FALSE(in.field.focused());
    EXPECT_EQ(in.field.text(), "東京");
}

TEST(InputField, TabMovesToTheNextFieldThatTakesText) {
    UiHarness h;
    InputParts a = UiBuilder::inputField(h.scene, nullptr, "A", {0, 100}, {300, 50}, "");
    InputParts locked = UiBuilder::inputField(h.scene, nullptr, "Locked", {0, 0}, {300, 50}, "");
    InputParts b = UiBuilder::inputField(h.scene, nullptr, "B", {0, -100}, {300, 50}, "");
    locked.field.interactable = false;
    a.field.next = &locked.field;
    locked.field.next = &b.field;
    b.field.next = &a.field;
    std::vector<std::string> ends;
    a.field.onEndEdit.addListener([&](const std::string& t) { ends.push_back(t); });
    h.scene.finishBuild();

    h.tap({0, 100});
    h.type("ka");
    h.key(Key::Tab);
    EXPECT_FALSE(a.field.focused());
    EXPECT_EQ(ends, (std::vector<std::string>{"か"})) << "leaving ends the edit";
    EXPECT_TRUE(b.field.focused()) << "the locked field is passed over";
    h.key(Key::Tab);
    EXPECT_TRUE(a.field.focused()) << "and round again";
    EXPECT_FALSE(h.es.keyUnclaimedThisFrame(Key::Tab));
}

TEST(InputField, KeysNoFieldUsesAreLeftToTheApp) {
    UiHarness h;
    InputParts in = UiBuilder::inputField(h.scene, nullptr, "Field", kFieldAt, {300, 50}, "");
    h.scene.finishBuild();
    struct Case {
        const char* what;
        bool focused;
        Key key;
        bool unclaimed;
    };
    const Case cases[] = {
        {"no field: Escape", false, Key::Escape, true},
        {"no field: Return", false, Key::Return, true},
        {"field: Escape ends the edit", true, Key::Escape, false},
        {"field: Return ends the edit", true, Key::Return, false},
        {"field: Backspace", true, Key::Backspace, false},
        {"field: Left moves the caret", true, Key::Left, false},
        {"one-line field: an arrow it does not use", true, Key::Up, true},
    };
    for (const Case& c : cases) {
        if (c.focused) h.tap(kFieldAt);
        ASSERT_EQ(in.field.focused(), c.focused) << c.what;
        h.key(c.key);
        EXPECT_EQ(h.es.keyUnclaimedThisFrame(c.key), c.unclaimed) << c.what;
        h.tap({400, -250});  // away from the field
    }
}

TEST(InputField, AMaskedFieldShowsBulletsAndKeepsTheTypedText) {
    SdlFieldPage p;
    p.in.field.kind = InputKind::Verbatim;
    p.in.field.masked = true;
    p.scene.finishBuild();
    p.tap(kFieldAt);
    // Markup and kana are hidden like any letter; editing works on the text.
    p.feed(keys("a<b>1") + std::vector<std::string>{"t:あ"});
    EXPECT_EQ(p.in.field.text(), "a<b>1あ");
    EXPECT_EQ(p.in.text.text(), "\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF");
    EXPECT_FALSE(p.in.text.richText);
    p.key(Key::Left);
    p.key(Key::Backspace);
    EXPECT_EQ(p.in.field.text(), "a<b>あ");
    EXPECT_EQ(p.in.text.text(), "\u25CF\u25CF\u25CF\u25CF\u25CF");
}

}  // namespace
