// The app's flags and the script steps it runs.

#include <gtest/gtest.h>

#include "app/Options.hpp"
#include "app/ScriptRunner.hpp"

using namespace app;

namespace {

TEST(Options, ParsesEveryFlag) {
    auto r = parseOptions({"--headless", "--frames", "5", "--screenshot", "out.png", "--script", "s.txt",
                           "--lang", "en", "--data-dir", "/tmp/d", "--link", "crossword:code=1", "--verbose",
                           "--clock", "20261229120000"});
    // The result holds either the options or a usage error. The check comes first because std::get
    // throws when the other one is held.
    ASSERT_TRUE(std::holds_alternative<Options>(r));
    const Options& o = std::get<Options>(r);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(o.script, std::filesystem::path("s.txt"));
    EXPECT_EQ(o.lang, "en");
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(o.link, "crossword:code=1");
    EXPECT_TRUE(o.verbose);
    // The flag takes fourteen digits, year to second without separators: 20261229120000 is 29
    // December 2026, 12:00:00.
    EXPECT_EQ(o.clock, framework::DateTime(2026, 12, 29, 12, 0, 0));
    EXPECT_FALSE(std::get<Options>(parseOptions({})).verbose) << "errors only by default";
}

TEST(Options, RejectsBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // A missing value is reported by its flag and most bad values by their own text, while a wrong
    // language lists the choices. "5x" must fail as a whole and not pass as 5; the first clock
    // value that is refused has a day 32.
    std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--frames"}, "--frames"},
        {{"--frames", "x"}, "x"},
        {{"--frames", "-3"}, "-3"},
        {{"--frames", "5x"}, "5x"},
        {{"--lang", "fr"}, "ja or en"},
        {{"--screenshot"}, "--screenshot"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--clock"}, "--clock"},
        {{"--clock", "20261232120000"}, "20261232120000"},
        {{"--clock", "2026-12-29"}, "2026-12-29"},
    };
    for (auto& c : cases) {
        auto r = parseOptions(c.args);
        ASSERT_TRUE(std::holds_alternative<UsageError>(r)) << c.args[0];
        EXPECT_NE(std::get<UsageError>(r).message.find(c.mentions), std::string::npos)
            << std::get<UsageError>(r).message;
    }
}

TEST(Options, DataDirFollowsXdg) {
    setenv("XDG_DATA_HOME", "/xdg", 1);
    auto r = parseOptions({});
    EXPECT_EQ(std::get<Options>(r).dataDir, std::filesystem::path("/xdg/crossword"));
    // XDG_DATA_HOME wins over HOME, so it has to be removed before the fallback to .local/share
    // can be seen.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(std::get<Options>(parseOptions({})).dataDir,
              std::filesystem::path("/home/p/.local/share/crossword"));
}

TEST(Script, ParsesEachKindOfStep) {
    auto r = parseScript(
        "# comment\n"
        "tap 480 270\n"
        "tap Start Button\n"
        "type kyouto\n"
        "key return\n"
        "wait 3\n"
        "waitfor Menu 20\n"
        "waitfor Title\n"
        "screenshot shot.png\n"
        "expect Title  クロスワード <b>x</b>\n");
    // The message on the right is evaluated only when the assertion fails, so
    // std::get<ScriptError> is not reached after a successful parse.
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptStep>>(r)) << std::get<ScriptError>(r).message;
    auto& s = std::get<std::vector<ScriptStep>>(r);
    ASSERT_EQ(s.size(), 9u);
    using K = ScriptStep::Kind;
    EXPECT_EQ(s[0].kind, K::TapPoint);
    EXPECT_EQ(s[0].point, platform::Vec2(480, 270));
    EXPECT_EQ(s[0].line, 2);
    // What follows tap is not a pair of numbers here, so all of it, the space included, becomes
    // the node's name.
    EXPECT_EQ(s[1].kind, K::TapNode);
    EXPECT_EQ(s[1].name, "Start Button");
    EXPECT_EQ(s[2].text, "kyouto");
    EXPECT_EQ(s[3].key, platform::Key::Return);
    EXPECT_EQ(s[4].frames, 3);
    EXPECT_EQ(s[5].name, "Menu");
    EXPECT_EQ(s[5].frames, 20);
    // Without a number of its own, waitfor gets 300 frames.
    EXPECT_EQ(s[6].frames, 300);
    EXPECT_EQ(s[7].text, "shot.png");
    EXPECT_EQ(s[8].name, "Title");
    // The first word is the node and the rest is the text: both separating spaces are dropped, the
    // markup is kept.
    EXPECT_EQ(s[8].text, "クロスワード <b>x</b>");
}

TEST(Script, BadStepsNameTheirLine) {
    // 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits and pass as f1 if the range were
    // not checked.
    for (const char* bad : {"jump 3", "key", "key nosuchkey", "key f4294967297", "wait", "wait -1", "wait x",
                            "tap", "type", "screenshot", "expect"}) {
        auto r = parseScript(std::string("wait 1\n") + bad + "\n");
        ASSERT_TRUE(std::holds_alternative<ScriptError>(r)) << bad;
        EXPECT_NE(std::get<ScriptError>(r).message.find("line 2"), std::string::npos) << bad;
    }
}

}  // namespace
