// The caret of an input field: where typing, romaji, IME text, Backspace and
// Delete act; how the moving keys and a press move it; where it is drawn; and
// a tall multi-line field's view following it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiHarness.hpp"
#include "platform/ui/DrawList.hpp"
#include "platform/ui/FontService.hpp"
#include "platform/ui/ScreenMapping.hpp"
#include "platform/ui/UiTree.hpp"

using namespace platform;
using platform::uitest::UiHarness;

namespace {

// The field's label is its rectangle less 10 on each side; at the default
// size of 24 the fixed metrics give 12 per ASCII letter, 24 per kana and
// 30 per line.
constexpr Vec2 kFieldAt{0, 100};
constexpr float kLetter = 12, kLine = 30;

// A harness with one input field, built and ready but not yet focused; tests tap kFieldAt to start
// editing. The base class is constructed first, so its scene exists when the field is made in it.
struct Field : UiHarness {
    InputParts in;
    // The default 300x80 leaves a label of 280x60, room for two lines of 30. The tests on tall
    // fields count on exactly two lines being shown.
    explicit Field(bool multiLine, InputKind kind = InputKind::Verbatim, Vec2 size = {300, 80})
        : in(UiBuilder::inputField(scene, nullptr, "Field", kFieldAt, size, "")) {
        // Both settings are in place before finishBuild, so the field starts out with them.
        in.field.kind = kind;
        in.field.multiLine = multiLine;
        scene.finishBuild();
    }
    InputField& field() { return in.field; }
    // The label's rectangle on the logical screen.
    Rect labelRect() const {
        // Only the corner goes through the transform, while width and height are taken as they
        // are. That is right as long as the label is neither scaled nor rotated. World y grows
        // upwards, so r.y is the bottom edge and yMax() the top.
        const Transform& t = in.text.gameObject().transform();
        Rect r = t.rect();
        Vec2 min = t.localToWorld().apply({r.x, r.y});
        return {min.x, min.y, r.w, r.h};
    }
    // The label's text without markup, and its underlined part.
    std::string shown() const { return stripRichText(in.text.text()); }
    // Reads the laid-out characters and not the markup, so it reports what is really marked as
    // underlined. In these tests that is the pending romaji or the IME's composition.
    std::string underlined() const {
        std::string out;
        for (const StyledChar& c : in.text.layout().chars)
            if (c.underline) appendUtf8(out, c.ch);
        return out;
    }
    // Gives the lines in view, as plain text. The loop ends at visibleLines, and each line's begin
    // and end are a half-open range into the layout's characters.
    std::vector<std::string> shownLines() const {
        std::vector<std::string> out;
        const TextLayout& L = in.text.layout();
        for (size_t i = 0; i < L.visibleLines; ++i) {
            std::string line;
            for (size_t c = L.lines[i].begin; c < L.lines[i].end; ++c) appendUtf8(line, L.chars[c].ch);
            out.push_back(line);
        }
        return out;
    }
};

// One input step of a case.
struct Act {
    // Press uses key and leaves text empty; the other three use text and leave key Unknown.
    enum Kind { Press, Type, Commit, Compose } kind;
    Key key = Key::Unknown;
    std::string text;
};
// Builders for the table rows: K presses a key, T types characters, C commits finished text as an
// IME does, and P shows text the IME is still composing.
Act K(Key k) {
    return {Act::Press, k, ""};
}
Act T(std::string s) {
    return {Act::Type, Key::Unknown, std::move(s)};
}
Act C(std::string s) {
    return {Act::Commit, Key::Unknown, std::move(s)};
}
Act P(std::string s) {
    return {Act::Compose, Key::Unknown, std::move(s)};
}
const Act left = K(Key::Left), right = K(Key::Right), up = K(Key::Up), down = K(Key::Down),
          home = K(Key::Home), end = K(Key::End), del = K(Key::Delete), bs = K(Key::Backspace),
          ret = K(Key::Return);

struct CaretCase {
    const char* what;
    bool multiLine;
    InputKind kind;
    const char* start;  // set from code before the field is focused
    std::vector<Act> acts;
    const char* text;
    // Counted in characters from the start of the whole text, with a line break as one. In "東京😀都"
    // the end is 4; Left gives 3, and Backspace removes the emoji and gives 2.
    size_t caret;
    // Null skips the check of both the label and the underlining, so a row that expects an
    // underlined part must set this too.
    const char* shown = nullptr;  // the label without markup, when it matters
    const char* underlined = "";
    // Rows that leave this at 0 must take all of their input. With 4, typing "XY" before "abc" has
    // room for one character and gives "Xabc". With 5, a commit of three characters is cut to two.
    int limit = 0;
};

TEST(InputFieldCaret, KeysPressedGiveTextAndCaret) {
    const InputKind V = InputKind::Verbatim, Kana = InputKind::Kana;
    // The lines begin at 0, 7 and 10, and the end is 18. One Up gives 9, the end of "xy". Left
    // then makes it 8, which is column 1, so Down lands on 10 + 1 = 11 and no longer on the
    // remembered column 8.
    const char* const three = "abcdef\nxy\n12345678";
    // In the Kana rows, pending romaji and a composition appear in the label but not in text(),
    // and the caret stays put until they are finished. With "ky" pending, Left, Home and Delete
    // change nothing, and a following "o" completes きょ at the old place. Return after "kan" turns
    // the waiting n into ん, so the caret goes from 1 to 3. While the IME is composing, Home,
    // Delete and Backspace must not touch the text already there.
    const CaretCase cases[] = {
        {"focusing puts the caret at the end", false, V, "abcd", {}, "abcd", 4},
        {"typing in the middle", false, V, "abcd", {left, left, T("XY")}, "abXYcd", 4},
        {"Left stops at the start", false, V, "ab", {left, left, left, T("X")}, "Xab", 1},
        {"Right stops at the end", false, V, "ab", {home, right, right, right, T("X")}, "abX", 3},
        {"Backspace in the middle", false, V, "abcd", {left, bs}, "abd", 2},
        {"Backspace at the start", false, V, "ab", {home, bs}, "ab", 0},
        {"Delete in the middle", false, V, "abcd", {home, right, del}, "acd", 1},
        {"Delete at the start", false, V, "ab", {home, del}, "b", 0},
        {"Delete at the end", false, V, "ab", {del}, "ab", 2},
        {"a character outside the BMP is one step", false, V, "東京😀都", {left, bs}, "東京都", 2},
        {"and one to delete", false, V, "東京😀都", {home, right, right, del, T("x")}, "東京x都", 3},
        {"Home and End keep to the caret's line", true, V, "ab\ncde\nf", {up, home}, "ab\ncde\nf", 3},
        {"End of the middle line", true, V, "ab\ncde\nf", {up, home, end, T("X")}, "ab\ncdeX\nf", 7},
        {"Home in a one-line field", false, V, "abc", {home, T("X")}, "Xabc", 1},
        // "abcdef\nxy\n12345678": Up from column 8 of the last line reaches the
        // end of "xy", then column 6 of the first line; Down goes back to 8.
        {"Up across a shorter line", true, V, three, {up}, three, 9},
        {"Up twice", true, V, three, {up, up}, three, 6},
        {"Down back to its column", true, V, three, {up, up, down, down}, three, 18},
        {"a Left sets a new column", true, V, three, {up, left, down}, three, 11},
        {"Up on the first line stays", true, V, "ab\ncd", {up, up, T("X")}, "abX\ncd", 3},
        {"Down on the last line stays", true, V, "ab\ncd", {down, T("X")}, "ab\ncdX", 6},
        {"Up to an empty line", true, V, "ab\n\ncd", {up, T("X")}, "ab\nX\ncd", 4},
        {"Up and Down do nothing in a one-line field", false, V, "abc", {left, up, down}, "abc", 2},
        {"Return in the middle starts a line", true, V, "abcd", {left, left, ret}, "ab\ncd", 3},
        {"Backspace at a line's start joins it", true, V, "ab\ncd", {home, bs}, "abcd", 2},
        {"kana typed in the middle", false, Kana, "あいう", {left, left, T("ka")}, "あかいう", 2, "あかいう"},
        {"pending romaji shows at the caret",
         false,
         Kana,
         "あいう",
         {left, left, T("k")},
         "あいう",
         1,
         "あkいう",
         "k"},
        {"and keeps the caret",
         false,
         Kana,
         "あいう",
         {left, left, T("ky"), left, home, del},
         "あいう",
         1,
         "あkyいう",
         "ky"},
        {"and goes on there", false, Kana, "あいう", {left, left, T("ky"), right, T("o")}, "あきょいう", 3},
        {"a pending n ends at the caret", false, Kana, "あい", {left, T("kan"), ret}, "あかんい", 3},
        {"a composition at the caret",
         false,
         Kana,
         "駅前",
         {left, P("とうきょう")},
         "駅前",
         1,
         "駅とうきょう前",
         "とうきょう"},
        {"and commits there",
         false,
         Kana,
         "駅前",
         {left, P("とうきょう"), C("東京")},
         "駅東京前",
         3,
         "駅東京前"},
        {"the IME keeps the keys",
         false,
         Kana,
         "駅前",
         {left, P("とう"), home, del, bs, C("東")},
         "駅東前",
         2},
        {"in a multi-line field too",
         true,
         Kana,
         "えき\nまえ",
         {home, P("とう"), C("東")},
         "えき\n東まえ",
         4},
        {"the limit cuts what goes in", false, V, "abc", {home, T("XY")}, "Xabc", 1, nullptr, "", 4},
        {"a commit cut at the limit", false, V, "abc", {left, C("東京都")}, "ab東京c", 4, nullptr, "", 5},
    };
    for (const CaretCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new field for each row, so that no text, caret or pending input carries over.
        Field f(c.multiLine, c.kind);
        f.field().characterLimit = c.limit;
        // The text is set before the tap, because the tap that focuses the field puts the caret at
        // its end; the rows count their steps from there.
        f.field().setText(c.start);
        f.tap(kFieldAt);
        ASSERT_TRUE(f.field().focused());
        for (const Act& a : c.acts) {
            switch (a.kind) {
                case Act::Press:
                    f.key(a.key);
                    break;
                case Act::Type:
                    f.type(a.text);
                    break;
                case Act::Commit:
                    f.commit(a.text);
                    break;
                case Act::Compose:
                    f.compose(a.text);
                    break;
            }
        }
        // text() holds the finished text alone. Whatever is still pending is checked through the
        // label below.
        EXPECT_EQ(f.field().text(), c.text);
        EXPECT_EQ(f.field().caret(), c.caret);
        if (c.shown) {
            EXPECT_EQ(f.shown(), c.shown);
            EXPECT_EQ(f.underlined(), c.underlined);
        }
    }
}

// Both setters must move the caret, including while the field is being edited. Home takes it off
// the end before each call, so a caret that simply stayed put would be noticed.
TEST(InputFieldCaret, SettingTheTextPutsTheCaretAtTheEnd) {
    Field f(true);
    f.tap(kFieldAt);
    f.type("abc");
    f.key(Key::Home);
    ASSERT_EQ(f.field().caret(), 0u);
    f.field().setText("東京😀");
    // Three characters, the emoji being one: not the 10 bytes of its UTF-8 form, nor the 4 units
    // of UTF-16.
    EXPECT_EQ(f.field().caret(), 3u);
    f.key(Key::Home);
    f.field().setTextWithoutNotify("xy\nz");
    EXPECT_EQ(f.field().caret(), 4u);
    // Typing shows that the reported position is also where text goes in, and that the field still
    // has the focus.
    f.type("!");
    EXPECT_EQ(f.field().text(), "xy\nz!");
}

// A key the field has no use for must stay available to others, for instance Up and Down in a
// one-line field. The field is empty here, so no key can move anything: a claim depends on the
// sort of field and not on whether the caret moved.
TEST(InputFieldCaret, MovingKeysAreTheField_sOnlyWhereItUsesThem) {
    struct Case {
        const char* what;
        bool multiLine;
        Key key;
        bool unclaimed;
    };
    const Case cases[] = {
        {"Left", false, Key::Left, false},
        {"Right", false, Key::Right, false},
        {"Home", false, Key::Home, false},
        {"End", false, Key::End, false},
        {"Delete", false, Key::Delete, false},
        {"Up, one line", false, Key::Up, true},
        {"Down, one line", false, Key::Down, true},
        {"Up, multi-line", true, Key::Up, false},
        {"Down, multi-line", true, Key::Down, false},
        {"PageDown", true, Key::PageDown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Field f(c.multiLine);
        f.tap(kFieldAt);
        f.key(c.key);
        // Asked straight after the key, since the answer covers the current frame.
        EXPECT_EQ(f.es.keyUnclaimedThisFrame(c.key), c.unclaimed);
    }
}

// ---------------------------------------------------------------- pressing the text

TEST(InputFieldCaret, APressOnTheFieldBeingEditedPutsTheCaretAtTheNearestCharacter) {
    Field f(true);
    f.field().setText("abc\nde");
    const Rect r = f.labelRect();  // two lines fit, filling it
    // Turns a distance from the label's left edge and a line number counted from the top into a
    // screen point halfway up that line.
    auto at = [&](float x, int line) { return Vec2{r.x + x, r.yMax() - kLine * (line + 0.5f)}; };

    // By its position this press would give caret 1, but it is the one that focuses the field, so
    // the caret goes to the end of "abc\nde", which is 6.
    f.tap(at(kLetter * 1.4f, 0));
    EXPECT_EQ(f.field().caret(), 6u) << "the press that selects the field leaves the caret at the end";

    struct Case {
        const char* what;
        Vec2 point;
        size_t caret;
    };
    // Boundaries between letters lie at multiples of 12. 1.4 letters is 16.8, nearer to 12, and
    // gives 1; 1.6 is 19.2, nearer to 24, and gives 2. Past the end of the first line the caret
    // stops at 3, before the break. The second line begins at 4, so 0.8 of a letter there rounds
    // to 4 + 1 = 5.
    const Case cases[] = {
        {"nearer the left of a letter", at(kLetter * 1.4f, 0), 1},
        {"nearer its right", at(kLetter * 1.6f, 0), 2},
        {"left of the text", at(-5, 0), 0},
        {"past the end of the first line", at(200, 0), 3},
        {"the second line", at(kLetter * 0.8f, 1), 5},
        {"below the last line", {r.x + kLetter * 2, r.y - 5}, 6},
    };
    for (const Case& c : cases) {
        f.tap(c.point);
        EXPECT_EQ(f.field().caret(), c.caret) << c.what;
    }
    f.tap(at(kLetter * 1.4f, 0));
    f.type("X");
    EXPECT_EQ(f.field().text(), "aXbc\nde");

    // A pending syllable holds the caret.
    f.field().kind = InputKind::Kana;
    f.type("k");
    // Aimed at the end of "aXbc\nde", which would be 7. The pending "k" keeps the caret at 2 and
    // must itself survive the press.
    f.tap(at(200, 1));
    EXPECT_EQ(f.field().caret(), 2u);
    EXPECT_EQ(f.field().preedit(), "k");
}

// With 40 lines and room for two, the focused field shows the last two. A press must be counted
// from the first line in view, so the top line means "w38" and not "w0".
TEST(InputFieldCaret, APressOnATallFieldPlacesTheCaretInTheLinesShown) {
    Field f(true);
    std::string text;
    for (int i = 0; i < 40; ++i) text += (i ? "\n" : "") + ("w" + std::to_string(i));
    f.field().setText(text);
    f.tap(kFieldAt);
    ASSERT_EQ(f.shownLines(), (std::vector<std::string>{"w38", "w39"}));
    const Rect r = f.labelRect();
    f.tap({r.x + kLetter * 1.2f, r.yMax() - kLine / 2});  // after the "w" of the top line
    f.type("X");
    // The line break in front makes the match start at the beginning of a line, so the "X" must
    // stand right after the "w".
    EXPECT_NE(f.field().text().find("\nwX38\nw39"), std::string::npos);
}

// ---------------------------------------------------------------- drawing and view

TEST(InputFieldCaret, TheCaretIsDrawnWhereItStands) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<Key> keys;
        float x;   // from the label's left
        int line;  // of the label's shown lines
    };
    // In the last row the caret starts after "ef", column 2. Up keeps that column and Right makes
    // it 3, so it is drawn three letters in on the first line.
    const Case cases[] = {
        {"at the end", "abcd", {}, 4 * kLetter, 0},
        {"in the middle", "abcd", {Key::Left, Key::Left}, 2 * kLetter, 0},
        {"on the line before", "abcd\nef", {Key::Up, Key::Right}, 3 * kLetter, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Field f(true);
        f.field().setText(c.text);
        f.tap(kFieldAt);
        for (Key k : c.keys) f.key(k);
        // Rounding up goes to a whole second without setting the clock back.
        f.clock.set(std::ceil(f.clock.now()));  // the caret's blink is on

        DrawList list;
        FixedMetricsFont fonts;
        const ScreenMapping m = ScreenMapping::letterbox(960, 540);
        uitree::draw(f.scene, list, m, fonts);
        // The caret is the field's last shape, drawn just before its text.
        const auto& cmds = list.commands();
        // The first command with a texture is taken as the text; the shapes before it have none.
        // The asserts make sure that there is such a command and that another precedes it, which
        // text[-1] needs.
        auto text = std::find_if(cmds.begin(), cmds.end(), [](const DrawCommand& d) { return d.texture; });
        ASSERT_NE(text, cmds.end());
        ASSERT_NE(text, cmds.begin());
        const DrawCommand& caret = text[-1];
        ASSERT_FALSE(caret.vertices.empty());
        // The bounds of the caret's vertices, started from extremes that the first vertex
        // replaces. Pixel y grows downwards, so the smallest y is the top edge.
        float x0 = 1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const Vertex& v : caret.vertices) {
            x0 = std::min(x0, v.pos.x);
            y0 = std::min(y0, v.pos.y);
            y1 = std::max(y1, v.pos.y);
        }
        // A one-line and a two-line text both fill the 60 high label or sit in its middle.
        const Rect r = f.labelRect();
        const size_t lines = f.shownLines().size();
        // One line of 30 in the 60 high label leaves 15 above it, while two lines leave nothing.
        // Each further line lies 30 lower.
        const float top = r.yMax() - (r.h - kLine * lines) / 2 - kLine * c.line;  // the caret line's top
        // The caret's left edge is expected one unit to the right of the boundary between the
        // letters.
        const Vec2 want = m.worldToPixels().apply({r.x + c.x + 1, top});
        EXPECT_FLOAT_EQ(x0, want.x);
        EXPECT_FLOAT_EQ(y0, want.y);
        // Heights compare directly because at 960x540 one logical unit is one pixel.
        EXPECT_FLOAT_EQ(y1 - y0, kLine);
    }
}

TEST(InputFieldCaret, ATallFieldsViewFollowsTheCaretUpAndDown) {
    Field f(true);
    f.tap(kFieldAt);
    // Return comes before every line but the first, so the text has 40 lines and no empty one at
    // the end.
    for (int i = 0; i < 40; ++i) {
        if (i) f.key(Key::Return);
        f.type("w" + std::to_string(i));
    }
    ASSERT_EQ(f.shownLines(), (std::vector<std::string>{"w38", "w39"}));

    for (int i = 0; i < 30; ++i) f.key(Key::Up);
    EXPECT_EQ(f.shownLines(), (std::vector<std::string>{"w8", "w9"})) << "the caret's line at the bottom";
    f.type("x");
    EXPECT_EQ(f.shownLines(), (std::vector<std::string>{"w8", "w9x"}));

    for (int i = 0; i < 20; ++i) f.key(Key::Up);
    EXPECT_EQ(f.shownLines(), (std::vector<std::string>{"w0", "w1"})) << "from the top";
    f.key(Key::Down);
    EXPECT_EQ(f.shownLines(), (std::vector<std::string>{"w0", "w1"})) << "the caret is still in view";
    f.key(Key::Down);
    EXPECT_EQ(f.shownLines(), (std::vector<std::string>{"w1", "w2"}));

    // A composition on a line in view.
    f.compose("とう");
    EXPECT_EQ(f.shownLines(), (std::vector<std::string>{"w1", "w2とう"}));
    EXPECT_EQ(f.underlined(), "とう");
    f.commit("東");
    // substr counts bytes: "w0\nw1\nw2" is 8, 東 takes 3 and "\nw3" another 3, which makes 14.
    EXPECT_EQ(f.field().text().substr(0, 14), "w0\nw1\nw2東\nw3");

    // Escape ends the editing, and without a caret to follow the view goes back to the first line.
    f.key(Key::Escape);
    EXPECT_EQ(f.shownLines().front(), "w0") << "left, the field shows its text from the top";
}

}  // namespace
