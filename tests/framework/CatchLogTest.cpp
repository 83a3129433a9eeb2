// The on-screen copy of the engine log: appending, trimming the oldest lines
// to what the label shows, and listening only while enabled. Labels lay out
// with the fixed metrics (no font service): at size 10 a half-width character
// is 5 wide, a full-width one 10, and a line 12.5 high.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "framework/CatchLog.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"

using namespace framework;
using namespace platform;

namespace {

// Holds only for font size 10, which make() sets on its label.
constexpr float kLine = 12.5f;

class CatchLogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setConsoleLevel(std::nullopt); }
    // The log's settings are global and outlive the scene. One test switches the log off, so it is
    // switched on again here even when a check in that test has failed.
    void TearDown() override {
        Log::setEnabled(true);
        Log::setConsoleLevel(LogType::Exception);
    }
    // A label of `lines` lines' height and `width` wide, with a CatchLog.
    CatchLog& make(float lines, float width = 200, bool wrap = false) {
        auto& g = scene.createObject("log");
        // The height decides how many lines show: 2 lines make 25 units, and 0.5 makes 6.25, too
        // low for even one line.
        g.transform().setSize({width, lines * kLine});
        label = &g.addComponent<Label>();
        label->fontSize = 10;
        label->richText = false;
        // Width matters only with wrapping: at 50 wide, a line breaks after ten half-width
        // characters. Without wrapping, each line feed alone starts a new line.
        label->horizontalOverflow = wrap ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow;
        auto& c = g.addComponent<CatchLog>();
        scene.finishBuild();
        return c;
    }

    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    Label* label = nullptr;
};

struct AppendCase {
    const char* name;
    float lines;  // the label's height in lines
    bool viewInRect;
    VerticalOverflow overflow;
    const char* before;
    const char* message;
    const char* after;
};

class CatchLogAppend : public CatchLogTest, public ::testing::WithParamInterface<AppendCase> {};

// The settings and the earlier text must be in place before the write. The label is checked with
// no frame in between, because a message from the same thread is appended and trimmed during the
// write itself.
TEST_P(CatchLogAppend, AppendsThenTrimsWholeOldestLines) {
    const AppendCase& c = GetParam();
    CatchLog& log = make(c.lines);
    log.viewInRect = c.viewInRect;
    label->verticalOverflow = c.overflow;
    label->setText(c.before);
    Log::write(c.message);
    EXPECT_EQ(label->text(), c.after);
}

const auto kTruncate = VerticalOverflow::Truncate;
const auto kOverflow = VerticalOverflow::Overflow;

// Trimming removes whole lines from the front until at least as many characters are gone as the
// label cut off. For "0123456789\nab\ncd\n" in two lines, 17 characters less the 14 shown leaves 3
// cut off, and dropping the first line (11 with its line feed) covers them. For "あ\nb\nc\n" in one
// line, 4 are cut off and each line counts 2, so two lines go. Counted in UTF-8 bytes, "あ\n" alone
// would make 4 and "b" would wrongly stay.
INSTANTIATE_TEST_SUITE_P(
    CatchLog, CatchLogAppend,
    ::testing::Values(
        AppendCase{"EmptyMessageAddsNothing", 2, true, kTruncate, "abc\n", "", "abc\n"},
        AppendCase{"EverythingFits", 3, true, kTruncate, "0123456789\nab\n", "cd", "0123456789\nab\ncd\n"},
        AppendCase{"FirstMessage", 1, true, kTruncate, "", "hello", "hello\n"},
        AppendCase{"ThreeCutOffDropsTheTenCharacterLine", 2, true, kTruncate, "0123456789\nab\n", "cd",
                   "ab\ncd\n"},
        AppendCase{"DropsAsManyLinesAsNeeded", 1, true, kTruncate, "aaa\nbb\n", "cc", "cc\n"},
        AppendCase{"LinesCountUtf16UnitsNotBytes", 1, true, kTruncate, "あ\nb\n", "c", "c\n"},
        AppendCase{"SurrogatePairsCountTwo", 2, true, kTruncate, "ab\n𠮷𠮷\n", "c", "𠮷𠮷\nc\n"},
        AppendCase{"ViewInRectOffOnlyGrows", 2, false, kTruncate, "0123456789\nab\n", "cd",
                   "0123456789\nab\ncd\n"},
        AppendCase{"OverflowModeOnlyGrows", 2, true, kOverflow, "0123456789\nab\n", "cd",
                   "0123456789\nab\ncd\n"},
        AppendCase{"NoVisibleCharacterLeavesTheText", 0.5f, true, kTruncate, "0123456789\n", "ab",
                   "0123456789\nab\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The new text is 25 characters, of which the label shows "old\n", so 21 are cut off. Dropping
// "old\n" covers 4, and the remaining 17 take the whole new line with them, leaving nothing.
TEST_F(CatchLogTest, NewestLineLongerThanTheLabelShowsEmptiesTheText) {
    make(1, 50, true);  // ten half-width characters a line
    label->setText("old\n");
    Log::write("0123456789abcdefghij");
    EXPECT_EQ(label->text(), "");
}

struct AdjustCase {
    const char* name;
    float lines;
    const char* text;
    const char* after;
};

class CatchLogAdjust : public CatchLogTest, public ::testing::WithParamInterface<AdjustCase> {};

// Calls the trimming directly, since a logged message gets a line feed added and so could not
// leave a text without a final one.
TEST_P(CatchLogAdjust, StopsAtTheEndOfTheText) {
    const AdjustCase& c = GetParam();
    make(c.lines, 50, true);
    label->setText(c.text);
    CatchLog::AdjustText(*label);
    EXPECT_EQ(label->text(), c.after);
}

// When no line feed is left, the rest of the text counts as the last line and goes as a whole. In
// KeepsTheTailThatFits the 13 characters wrap into two lines, "0123456789" and "abc", which fill
// the label. Only "xy" is cut off, and dropping the first 14 characters, line feed included,
// leaves it.
INSTANTIATE_TEST_SUITE_P(CatchLog, CatchLogAdjust,
                         ::testing::Values(AdjustCase{"NoFinalLineFeed", 1, "0123456789abcdefghij", ""},
                                           AdjustCase{"NoFinalLineFeedAfterALine", 2,
                                                      "ab\n0123456789abcdefghij", ""},
                                           AdjustCase{"KeepsTheTailThatFits", 2, "0123456789abc\nxy", "xy"},
                                           AdjustCase{"EmptyText", 1, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatchLogTest, ListensOnlyWhileEnabledAndTheLogIsOn) {
    CatchLog& log = make(3);
    // The two switches are tested apart: first the log is off while the component is enabled, then
    // the other way round. Messages written meanwhile are not caught up on later, as the final
    // text holds "on" alone.
    Log::setEnabled(false);
    Log::write("off");
    EXPECT_EQ(label->text(), "");
    Log::setEnabled(true);
    log.setEnabled(false);
    Log::write("disabled");
    EXPECT_EQ(label->text(), "");
    log.setEnabled(true);
    Log::write("on", LogType::Error);
    EXPECT_EQ(label->text(), "on\n");
}

TEST_F(CatchLogTest, DestroyedComponentStopsListening) {
    CatchLog& log = make(3);
    // Only the CatchLog is destroyed. The label must still be alive at the end, or its empty text
    // would prove nothing.
    Ref<Label> kept = label;
    scene.destroy(log);
    driver.step();
    Log::write("after");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->text(), "");
}

TEST_F(CatchLogTest, MessageFromAnotherThreadWaitsForTheNextFrame) {
    make(3);
    // Joining first means the write has ended before the check, so the empty label shows that the
    // message is waiting and not merely late. It is delivered by the next step, on the thread that
    // drives the scene.
    std::thread([] { Log::write("worker"); }).join();
    EXPECT_EQ(label->text(), "");
    driver.step();
    EXPECT_EQ(label->text(), "worker\n");
}

TEST_F(CatchLogTest, ObjectWithoutALabelFailsWhenCreatedAndIgnoresTheLog) {
    // Must exist before the build, because the missing label is reported while the object is being
    // created.
    LogCapture capture;
    auto& g = scene.createObject("bare");
    auto& log = g.addComponent<CatchLog>();
    scene.finishBuild();
    EXPECT_TRUE(capture.contains("No text component found."));
    EXPECT_FALSE(log.uiText);
    // The write and the following step cover both ways a message can arrive, at once or with the
    // next frame. Neither may reach for the absent label.
    Log::write("nothing to show it on");
    driver.step();
}

}  // namespace
