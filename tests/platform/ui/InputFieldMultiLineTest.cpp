// Multi-line input fields as the stage editor's word lists use them: one word
// a line, far more lines than the field shows. While edited the field shows
// the lines that end at the caret, clipped to its rectangle; line breaks are
// typed with Return, removed with Backspace and kept from committed text.

#include <gtest/gtest.h>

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

constexpr Vec2 kFieldAt{0, 100};
constexpr Vec2 kFieldSize{300, 80};

struct WordList : UiHarness {
    InputParts in = UiBuilder::inputField(scene, nullptr, "Words", kFieldAt, kFieldSize, "");

    explicit WordList(bool multiLine = true) {
        in.field.kind = InputKind::Verbatim;
        in.field.multiLine = multiLine;
        scene.finishBuild();
    }
    // Types the words, a Return after each but the last.
    void typeLines(int count) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) key(Key::Return);
            type("w" + std::to_string(i));
        }
    }
    const Label& label() const { return in.text; }
    // The lines the label shows.
    std::vector<std::string> shownLines() const {
        std::vector<std::string> out;
        const TextLayout& L = label().layout();
        for (size_t i = 0; i < L.visibleLines; ++i) {
            std::string line;
            for (size_t c = L.lines[i].begin; c < L.lines[i].end; ++c) appendUtf8(line, L.chars[c].ch);
            out.push_back(line);
        }
        return out;
    }
    bool everyLineShown() const { return label().visibleLineCount() == label().layout().lines.size(); }
};

TEST(InputFieldMultiLine, WhileTypingTheFieldShowsTheLinesThatEndAtTheCaret) {
    WordList w;
    w.tap(kFieldAt);
    w.typeLines(40);
    const std::vector<std::string> shown = w.shownLines();
    ASSERT_GE(shown.size(), 1u);
    ASSERT_LT(shown.size(), 40u) << "the field is shorter than the text";
    EXPECT_EQ(shown.back(), "w39") << "the caret's line";
    EXPECT_TRUE(w.everyLineShown()) << "no line of the window is cut off below";
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], "w" + std::to_string(40 - shown.size() + i)) << "the lines just before it";
    const Rect r = w.label().gameObject().transform().rect();
    const Vec2 caret = w.label().endPosition();
    EXPECT_GE(caret.y, r.y) << "the caret stands inside the label";
    EXPECT_LE(caret.y, r.yMax());

    // An empty line at the caret, then a composition on it.
    w.key(Key::Return);
    EXPECT_EQ(w.shownLines().back(), "");
    EXPECT_EQ(w.shownLines().end()[-2], "w39");
    w.compose("とうきょう");
    EXPECT_EQ(w.shownLines().back(), "とうきょう");
    std::string underlined;
    for (const StyledChar& c : w.label().layout().chars)
        if (c.underline) appendUtf8(underlined, c.ch);
    EXPECT_EQ(underlined, "とうきょう") << "the composition stays underlined";
    w.compose("");
    EXPECT_EQ(w.in.field.text().substr(w.in.field.text().size() - 5), "\nw39\n") << "the text is whole";

    // Left, the field shows its text from the top again.
    w.key(Key::Escape);
    EXPECT_EQ(w.shownLines().front(), "w0");
    EXPECT_EQ(w.label().text(), w.in.field.text());
}

TEST(InputFieldMultiLine, AFieldTheTextFitsShowsItWhole) {
    WordList w;
    w.tap(kFieldAt);
    w.typeLines(1);
    w.key(Key::Return);
    w.type("w1");
    ASSERT_TRUE(w.everyLineShown());
    EXPECT_EQ(w.label().text(), "w0\nw1");
}

TEST(InputFieldMultiLine, BackspaceJoinsTheLineWithTheOneBefore) {
    WordList w;
    w.tap(kFieldAt);
    w.typeLines(30);
    w.key(Key::Return);
    w.key(Key::Backspace);
    EXPECT_EQ(w.in.field.text().substr(w.in.field.text().size() - 4), "\nw29");
    EXPECT_EQ(w.shownLines().back(), "w29");
    for (int i = 0; i < 4; ++i) w.key(Key::Backspace);  // "w29" and the break before it
    EXPECT_EQ(w.in.field.text().substr(w.in.field.text().size() - 4), "\nw28");
    EXPECT_EQ(w.shownLines().back(), "w28") << "the view follows the caret up";
    w.type("x");
    EXPECT_EQ(w.shownLines().back(), "w28x");
}

TEST(InputFieldMultiLine, TheTextIsClippedToTheField) {
    WordList w;
    w.tap(kFieldAt);
    w.typeLines(20);
    w.type(std::string(80, 'x'));  // far wider than the field
    DrawList list;
    FixedMetricsFont fonts;
    uitree::draw(w.scene, list, ScreenMapping::letterbox(960, 540), fonts);
    const DrawCommand* text = nullptr;
    for (const DrawCommand& c : list.commands())
        if (c.texture) text = &c;
    ASSERT_NE(text, nullptr) << "the label's text";
    ASSERT_TRUE(text->clip.has_value());
    EXPECT_FLOAT_EQ(text->clip->w, kFieldSize.x);
    EXPECT_FLOAT_EQ(text->clip->h, kFieldSize.y);
    EXPECT_FLOAT_EQ(text->clip->x, 480 + kFieldAt.x - kFieldSize.x / 2);
    EXPECT_FLOAT_EQ(text->clip->y, 270 - kFieldAt.y - kFieldSize.y / 2);
}

TEST(InputFieldMultiLine, ReturnAndCommittedLineBreaksByKindOfField) {
    struct Case {
        const char* what;
        bool multiLine;
        bool commit;  // the IME commits "東京\r\n大阪\n" instead of the Return key
        std::string text;
        bool stillEditing;
    };
    const Case cases[] = {
        {"one line: Return ends the edit", false, false, "ab", false},
        {"multi-line: Return starts a line", true, false, "ab\n", true},
        {"one line: committed breaks are dropped", false, true, "ab東京大阪", true},
        {"multi-line: committed breaks are kept", true, true, "ab東京\n大阪\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WordList w(c.multiLine);
        std::vector<std::string> ends;
        w.in.field.onEndEdit.addListener([&](const std::string& t) { ends.push_back(t); });
        w.tap(kFieldAt);
        w.type("ab");
        if (c.commit)
            w.commit("東京\r\n大阪\n");
        else
            w.key(Key::Return);
        EXPECT_EQ(w.in.field.text(), c.text);
        EXPECT_EQ(w.in.field.focused(), c.stillEditing);
        EXPECT_EQ(ends.size(), c.stillEditing ? 0u : 1u);
    }
}

}  // namespace
