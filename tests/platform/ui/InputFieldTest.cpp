// The input field driven through the event system: focus, romaji and IME
// input, preedit display, editing keys, ending the edit, the length limit and
// the placeholder.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiHarness.hpp"

using namespace platform;
using platform::uitest::UiHarness;

namespace {

// Positions are field centres: with height 50 this field covers y 75 to 125, and with width 300 x
// -150 to 150. The taps at {400, -250} below therefore land outside it.
constexpr Vec2 kFieldAt{0, 100};
constexpr Vec2 kOtherAt{0, -100};

// What a label shows, split into plain and underlined characters.
struct Shown {
    // Characters are gathered by style, so how the two kinds interleave is lost: a committed か
    // followed by a pending n gives {"か", "n"}, and the reverse order would compare equal.
    std::string plain, underlined;
    bool operator==(const Shown&) const = default;
};
// Lets gtest print both strings when a comparison of two Shown values fails.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "plain \"" << s.plain << "\" underlined \"" << s.underlined << "\"";
}
// Reads the laid-out characters, not the field's own strings, so a test using it also covers the
// way from text and preedit to the label.
Shown shownBy(const Label& l) {
    Shown s;
    for (const StyledChar& c : l.layout().chars) appendUtf8(c.underline ? s.underlined : s.plain, c.ch);
    return s;
}

// A field with a button elsewhere on the page; records the field's events.
struct FieldPage : UiHarness {
    // Member initialisers run after the UiHarness base is constructed, so the scene they build
    // into already exists.
    InputParts in = UiBuilder::inputField(scene, nullptr, "Field", kFieldAt, {300, 50}, "名前");
    ButtonParts other = UiBuilder::button(scene, nullptr, "Other", "OK", kOtherAt, {200, 60}, Color::black);
    std::vector<std::string> changes, endEdits;
    int otherClicks = 0;

    // The listeners hold this, so a page must stay where it was constructed; the tests keep it as
    // a local and pass it on by reference.
    FieldPage() {
        in.field.onValueChanged.addListener([this](const std::string& t) { changes.push_back(t); });
        in.field.onEndEdit.addListener([this](const std::string& t) { endEdits.push_back(t); });
        other.button.onClick.addListener([this] { ++otherClicks; });
    }
    // Kept out of the constructor so that a test can first set interactable, the limit or the
    // kind, or add a second field, and then finish the scene.
    void build() { scene.finishBuild(); }
    // Only taps the field; whether it takes focus is left to the test, since a field that is not
    // interactable must refuse it.
    void focus() { tap(kFieldAt); }
    InputField& field() { return in.field; }
    bool placeholderShown() const { return in.placeholder.gameObject().activeSelf(); }
};

// ---------------------------------------------------------------- focus

TEST(InputField, TakesTheKeyboardOnlyAfterAPressOnIt) {
    FieldPage p;
    p.build();
    p.type("a");
    EXPECT_EQ(p.field().text(), "");
    EXPECT_FALSE(p.field().focused());

    p.focus();
    EXPECT_TRUE(p.field().focused());
    // The event system's selection and the field's own focus flag are separate state, and both
    // must follow the press.
    EXPECT_EQ(p.es.selected(), &p.in.object);
    p.type("a");
    // No kind is set here, so this also pins the default: a typed "a" becomes あ.
    EXPECT_EQ(p.field().text(), "あ");
}

TEST(InputField, ANonInteractableFieldIgnoresPressAndTyping) {
    FieldPage p;
    p.field().interactable = false;
    p.build();
    p.focus();
    p.type("a");
    // Committed text is tried besides typed letters, as neither way of input may reach the field.
    p.commit("東京");
    EXPECT_FALSE(p.field().focused());
    EXPECT_EQ(p.field().text(), "");
    EXPECT_TRUE(p.changes.empty());
}

// ---------------------------------------------------------------- romaji

struct RomajiCase {
    // Becomes part of the gtest test name, so it must be unique in the suite and made of letters,
    // digits and underscores only.
    const char* name;
    const char* keys;
    const char* text;
    const char* preedit;
};

class RomajiTyping : public testing::TestWithParam<RomajiCase> {};

TEST_P(RomajiTyping, CommitsKanaAndShowsTheUnfinishedSyllableUnderlined) {
    const RomajiCase& c = GetParam();
    FieldPage p;
    p.build();
    p.focus();
    p.type(c.keys);

    EXPECT_EQ(p.field().text(), c.text);
    EXPECT_EQ(p.field().preedit(), c.preedit);
    EXPECT_EQ(shownBy(p.in.text), (Shown{c.text, c.preedit}));
    // While only a preedit exists, as after "k", no change has been reported; the empty string
    // then stands in for the last change and matches the empty text.
    EXPECT_EQ(p.changes.empty() ? "" : p.changes.back(), c.text);
    EXPECT_TRUE(p.endEdits.empty());
}

// An n waits because a vowel may still follow. In "shinbun" the b settles the first n as ん, bu
// gives ぶ, and the last n stays pending. In "kitte" the doubled t gives っ. In "ky1" no kana can
// come of the letters, so they go in as typed together with the digit.
INSTANTIATE_TEST_SUITE_P(InputField, RomajiTyping,
                         testing::Values(RomajiCase{"Kyouto", "kyouto", "きょうと", ""},
                                         RomajiCase{"FirstLetter", "k", "", "k"},
                                         RomajiCase{"TwoLettersPending", "ky", "", "ky"},
                                         RomajiCase{"SyllableDone", "kyo", "きょ", ""},
                                         RomajiCase{"PendingAfterText", "kyouk", "きょう", "k"},
                                         RomajiCase{"PendingN", "kon", "こ", "n"},
                                         RomajiCase{"NBeforeConsonant", "shinbun", "しんぶ", "n"},
                                         RomajiCase{"DoubledConsonant", "kitte", "きって", ""},
                                         RomajiCase{"UpperCase", "KYOUTO", "きょうと", ""},
                                         RomajiCase{"DigitCommitsPending", "ky1", "ky1", ""},
                                         RomajiCase{"Punctuation", "hai.", "はい。", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputField, BackspaceRemovesAPendingLetterBeforeACommittedCharacter) {
    FieldPage p;
    p.build();
    p.focus();
    p.type("kak");
    ASSERT_EQ(p.field().text(), "か");
    ASSERT_EQ(p.field().preedit(), "k");

    p.key(Key::Backspace);
    EXPECT_EQ(p.field().text(), "か");
    EXPECT_EQ(p.field().preedit(), "");
    p.key(Key::Backspace);
    EXPECT_EQ(p.field().text(), "");
    p.key(Key::Backspace);  // nothing left
    EXPECT_EQ(p.field().text(), "");
    // Five inputs, two reports: か arriving and か leaving. The pending k, its removal and the
    // Backspace on an empty field leave the text as it was and must not notify.
    EXPECT_EQ(p.changes, (std::vector<std::string>{"か", ""}));

    // A shortened syllable goes on from what is left of it.
    p.type("ky");
    // The converter's state has to shrink along with the shown preedit; if "ky" were still
    // remembered, the next a would give きゃ instead of か.
    p.key(Key::Backspace);
    EXPECT_EQ(p.field().preedit(), "k");
    p.type("a");
    EXPECT_EQ(p.field().text(), "か");

    // A committed character outside the BMP goes as one.
    p.commit("😀");
    // The emoji is four bytes in UTF-8 and a surrogate pair in UTF-16, so removing one byte or one
    // code unit would leave broken text behind か.
    p.key(Key::Backspace);
    EXPECT_EQ(p.field().text(), "か");
}

// ---------------------------------------------------------------- IME

struct ImeCase {
    const char* name;
    const char* typedBefore;
    const char* committed;
    const char* text;
};

class ImeCommit : public testing::TestWithParam<ImeCase> {};

TEST_P(ImeCommit, CommittedTextGoesInAsItIs) {
    const ImeCase& c = GetParam();
    FieldPage p;
    p.build();
    p.focus();
    p.type(c.typedBefore);
    p.commit(c.committed);
    EXPECT_EQ(p.field().text(), c.text);
    EXPECT_EQ(p.field().preedit(), "");
}

// In the "kan" case か is in the text and n is pending; the commit first settles the n as ん and
// then appends 東京, so nothing typed is lost or reordered. The line break is dropped because
// multiLine is not set here.
INSTANTIATE_TEST_SUITE_P(InputField, ImeCommit,
                         testing::Values(ImeCase{"Kanji", "", "東京", "東京"},
                                         ImeCase{"AfterKana", "ka", "東京", "か東京"},
                                         ImeCase{"PendingNBecomesN", "kan", "東京", "かん東京"},
                                         ImeCase{"Katakana", "", "トウキョウ", "トウキョウ"},
                                         ImeCase{"LineBreaksDropped", "", "東\n京", "東京"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputField, AnImeCompositionIsShownAsPreeditWithoutChangingTheText) {
    FieldPage p;
    p.build();
    p.focus();
    p.commit("駅");
    // Forgets the report for 駅, so that the check after composing sees only what the composition
    // itself caused.
    p.changes.clear();

    p.compose("とうきょう");
    EXPECT_EQ(p.field().text(), "駅");
    EXPECT_EQ(p.field().preedit(), "とうきょう");
    EXPECT_EQ(shownBy(p.in.text), (Shown{"駅", "とうきょう"}));
    // The committed 駅 stands right before the composition and would be the character lost if the
    // field acted on this key.
    p.key(Key::Backspace);  // the IME edits its own composition
    EXPECT_EQ(p.field().text(), "駅");
    EXPECT_TRUE(p.changes.empty());

    p.commit("東京");
    // The commit replaces the composition: とうきょう leaves the preedit and only 東京 joins the text.
    EXPECT_EQ(p.field().text(), "駅東京");
    EXPECT_EQ(p.field().preedit(), "");
    EXPECT_EQ(shownBy(p.in.text), (Shown{"駅東京", ""}));
    // Stops the test here on an empty list, as back() on an empty vector is undefined.
    ASSERT_FALSE(p.changes.empty());
    EXPECT_EQ(p.changes.back(), "駅東京");
}

// ---------------------------------------------------------------- ending the edit

struct EndCase {
    const char* name;
    std::function<void(FieldPage&)> act;
    // False for actions that must leave the edit running, with the pending n untouched.
    bool ends;
};

class EndEdit : public testing::TestWithParam<EndCase> {};

TEST_P(EndEdit, EndsOnceAndCommitsAPendingN) {
    const EndCase& c = GetParam();
    FieldPage p;
    p.build();
    p.focus();
    p.type("kan");
    ASSERT_EQ(p.field().preedit(), "n");

    c.act(p);
    if (!c.ends) {
        EXPECT_TRUE(p.field().focused());
        EXPECT_EQ(p.es.selected(), &p.in.object);
        EXPECT_EQ(p.field().preedit(), "n");
        EXPECT_TRUE(p.endEdits.empty());
        return;
    }
    EXPECT_FALSE(p.field().focused());
    // Only says that the field is no longer selected, since the cases differ in where the press
    // goes, if there is one.
    EXPECT_NE(p.es.selected(), &p.in.object);
    EXPECT_EQ(p.field().text(), "かん");
    // The pending n is settled before listeners are called, so they receive かん and not か.
    EXPECT_EQ(p.endEdits, (std::vector<std::string>{"かん"}));
    EXPECT_EQ(shownBy(p.in.text), (Shown{"かん", ""}));

    // Later keys reach nothing; ending again is not reported again.
    p.type("a");
    p.key(Key::Return);
    p.tap({400, -250});
    EXPECT_EQ(p.field().text(), "かん");
    EXPECT_EQ(p.endEdits.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(InputField, EndEdit,
                         testing::Values(EndCase{"Return", [](FieldPage& p) { p.key(Key::Return); }, true},
                                         EndCase{"Escape", [](FieldPage& p) { p.key(Key::Escape); }, true},
                                         EndCase{"PressOnEmptyScreen",
                                                 [](FieldPage& p) {
                                                     p.tap({400, -250});
                                                 },
                                                 true},
                                         EndCase{"PressOnAButton",
                                                 [](FieldPage& p) {
                                                     // One press has to do both: end the edit and still
                                                     // click the button.
                                                     p.tap(kOtherAt);
                                                     EXPECT_EQ(p.otherClicks, 1);
                                                 },
                                                 true},
                                         EndCase{"PressOnTheFieldAgain",
                                                 [](FieldPage& p) { p.tap(kFieldAt); }, false},
                                         EndCase{"OtherKey", [](FieldPage& p) { p.key(Key::Left); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the first field's events are recorded. The second must start with a clean syllable: its
// text is と, with no trace of the n left pending in the first.
TEST(InputField, PressingAnotherFieldMovesTheKeyboardThere) {
    FieldPage p;
    InputParts second = UiBuilder::inputField(p.scene, nullptr, "Second", {0, 200}, {300, 50}, "");
    p.build();
    p.focus();
    p.type("kan");
    p.tap({0, 200});
    p.type("to");
    EXPECT_EQ(p.endEdits, (std::vector<std::string>{"かん"}));
    EXPECT_FALSE(p.field().focused());
    EXPECT_TRUE(second.field.focused());
    EXPECT_EQ(second.field.text(), "と");
}

// ---------------------------------------------------------------- limit and placeholder

struct LimitCase {
    const char* name;
    // Counted in UTF-16 code units; 0 means no limit.
    int limit;
    bool romaji;
    std::vector<std::string> events;  // one Text event each
    const char* text;
};

class CharacterLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(CharacterLimit, CountsUtf16CodeUnits) {
    const LimitCase& c = GetParam();
    FieldPage p;
    p.field().characterLimit = c.limit;
    p.field().kind = c.romaji ? InputKind::Kana : InputKind::Verbatim;
    p.build();
    p.focus();
    // Each string arrives as one event, whether a single letter or a whole IME commit. Letters
    // sent this way still pass through romaji conversion in a Kana field, so k, y, o gives きょ.
    for (const std::string& e : c.events) p.commit(e);
    EXPECT_EQ(p.field().text(), c.text);
}

// 😀 counts as two units and is never split. After "ab" it needs 4, so a limit of 3 leaves "ab".
// 東京😀 at limit 3 is cut to 東京, leaving one unit unused. In the romaji case きょ already fills the
// limit of 2, so u, t and o add nothing.
INSTANTIATE_TEST_SUITE_P(
    InputField, CharacterLimit,
    testing::Values(LimitCase{"EmojiFitsInTwo", 4, false, {"a", "b", "😀"}, "ab😀"},
                    LimitCase{"EmojiDoesNotFitInOne", 3, false, {"a", "b", "😀"}, "ab"},
                    LimitCase{"EmojiThenLetters", 3, false, {"😀", "a", "b"}, "😀a"},
                    LimitCase{"KanaFromRomaji", 2, true, {"k", "y", "o", "u", "t", "o"}, "きょ"},
                    LimitCase{"ImeCommitCut", 2, true, {"東京都"}, "東京"},
                    LimitCase{"ImeCommitCutBeforeEmoji", 3, true, {"東京😀"}, "東京"},
                    LimitCase{"NoLimit", 0, true, {"😀😀😀", "東京"}, "😀😀😀東京"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputField, SetTextIsCutToTheLimit) {
    FieldPage p;
    p.field().characterLimit = 3;
    p.build();
    // あい takes two units and 😀 would make four, so the cut falls before it. The later う would fit
    // by itself but is not pulled forward.
    p.field().setText("あい😀う");
    EXPECT_EQ(p.field().text(), "あい");
    p.field().setTextWithoutNotify("😀😀");
    EXPECT_EQ(p.field().text(), "😀");
    // setText notifies even without focus and passes on the cut text; setTextWithoutNotify applies
    // the same limit but adds no entry.
    EXPECT_EQ(p.changes, (std::vector<std::string>{"あい"}));
}

TEST(InputField, PlaceholderShowsOnlyWhileTextAndPreeditAreEmpty) {
    FieldPage p;
    p.build();
    struct Step {
        const char* what;
        std::function<void()> act;
        bool shown;
    };
    // The steps share one page and run in order, each starting from the state the last one left,
    // so moving or removing one changes what the later ones test.
    const Step steps[] = {
        {"at first", [&] { p.frame(); }, true},
        {"focused", [&] { p.focus(); }, true},
        {"a pending letter", [&] { p.type("k"); }, false},
        {"letter removed", [&] { p.key(Key::Backspace); }, true},
        {"composing", [&] { p.compose("と"); }, false},
        {"composition cleared", [&] { p.compose(""); }, true},
        {"kana typed", [&] { p.type("a"); }, false},
        {"kana removed", [&] { p.key(Key::Backspace); }, true},
        {"text set from code",
         [&] {
             p.field().setText("東京");
             p.frame();
         },
         false},
        {"edit ended", [&] { p.key(Key::Return); }, false},
        {"text cleared from code",
         [&] {
             p.field().setText("");
             p.frame();
         },
         true},
    };
    for (const Step& s : steps) {
        s.act();
        // The label names the failing step, and the expectation does not stop the loop, so later
        // steps are still checked.
        EXPECT_EQ(p.placeholderShown(), s.shown) << s.what;
    }
}

}  // namespace
