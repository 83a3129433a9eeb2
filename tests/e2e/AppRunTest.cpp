// The app as a player or a script starts it: flags, exit codes, headless frames.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AppProcess.hpp"
#include "platform/services/DataDirLock.hpp"
#include "platform/services/ImageCodec.hpp"

using e2e::runApp;

namespace {

// Starts the built binary as a child process with different flags, waits for it to end, then
// judges it by exit code, printed text and the files it left. Code 0 covers a finished run and
// also a start refused because the data directory is in use, 1 a run that could not be carried
// out, and 2 a bad command line. Tests that need files work in a scratch directory emptied
// beforehand, so leftovers of an earlier run cannot satisfy a check.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Counts a last line without a newline too: "a\nb" gives 1 + 1 = 2, "a\n" gives 1 and an empty
// text 0.
size_t lineCount(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += c == '\n';
    return n + (!s.empty() && s.back() != '\n');
}

TEST(AppRun, HeadlessFramesWriteAScreenshotWithoutADisplay) {
    auto dir = e2e::scratch("shot");
    auto o = runApp({"--headless", "--frames", "5", "--screenshot", (dir / "out.png").string(), "--data-dir",
                     (dir / "data").string()});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    auto png = platform::ImageCodec::decode(slurp(dir / "out.png"));
    // Must stop the test on failure, since the image is dereferenced next.
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 960);
    EXPECT_EQ(png->height(), 540);
    EXPECT_TRUE(std::filesystem::exists(dir / "data")) << "the data directory is made on first use";
}

TEST(AppRun, BadFlagsPrintTheUsageAndExitTwo) {
    // An unknown flag, a value that is no number and a flag without its value. The first entry
    // spells out its type because the loop deduces the list's element type from it.
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--bogus"}, {"--frames", "many"}, {"--lang"}}) {
        auto o = runApp(args);
        EXPECT_EQ(o.exitCode, 2) << args[0];
        EXPECT_NE(o.err.find("usage: crossword"), std::string::npos) << o.err;
    }
    // Help that was asked for goes to standard output with code 0, unlike the usage printed for an
    // error.
    auto help = runApp({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

TEST(AppRun, NoDisplayWithoutHeadlessIsAOneLineError) {
    auto dir = e2e::scratch("nodisplay");
    // runApp removes the display variables from the child, so this holds on a desktop too.
    auto o = runApp({"--frames", "1", "--data-dir", (dir / "data").string()});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(lineCount(o.err), 1u) << o.err;
    EXPECT_NE(o.err.find("--headless"), std::string::npos) << o.err;
}

TEST(AppRun, ScriptStepsRunAndAFailingOneStopsTheRun) {
    auto dir = e2e::scratch("script");
    // Each temporary stream closes at the end of its statement, so the script is completely
    // written before the app starts.
    std::ofstream(dir / "ok.txt") << "wait 2\nwaitfor logo 1\nscreenshot " << (dir / "step.png").string()
                                  << "\n";
    std::ofstream(dir / "bad.txt") << "wait 1\nwaitfor NoSuchNode 3\nwait 100\n";
    std::ofstream(dir / "broken.txt") << "wait 1\nfly away\n";
    // The runs can share one data directory because runApp returns only after the child has ended.
    auto data = (dir / "data").string();

    auto ok = runApp({"--headless", "--script", (dir / "ok.txt").string(), "--data-dir", data});
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_TRUE(platform::ImageCodec::decode(slurp(dir / "step.png")));

    auto bad = runApp({"--headless", "--script", (dir / "bad.txt").string(), "--data-dir", data});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("line 2"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("NoSuchNode"), std::string::npos) << bad.err;

    auto broken = runApp({"--headless", "--script", (dir / "broken.txt").string(), "--data-dir", data});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("fly"), std::string::npos) << broken.err;

    auto missing = runApp({"--headless", "--script", (dir / "none.txt").string(), "--data-dir", data});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
}

TEST(AppRun, UnusableDataDirectoryIsAClearError) {
    auto dir = e2e::scratch("baddata");
    std::ofstream(dir / "file") << "not a directory";
    // A path below a regular file cannot be created, whatever rights the user running the test
    // has.
    auto o = runApp({"--headless", "--frames", "1", "--data-dir", (dir / "file" / "sub").string()});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("file"), std::string::npos) << o.err;
}

TEST(AppRun, ASecondStartOnALockedDataDirectorySaysSoAndTouchesNothing) {
    auto dir = e2e::scratch("locked");
    const auto data = dir / "data";
    std::optional<platform::DataDirLock> held;
    std::string error;
    // Locked means here that this process obtained the lock; it keeps it for as long as held has a
    // value.
    ASSERT_EQ(platform::DataDirLock::acquire(data, held, error), platform::DataDirLock::Outcome::Locked)
        << error;
    for (const auto& [lang, message] :
         {std::pair{"ja", "すでに起動しています。"}, std::pair{"en", "The game is already running."}}) {
        auto o = runApp({"--headless", "--frames", "5", "--lang", lang, "--data-dir", data.string()});
        // A refused start also exits with 0, so the message is what tells it from a normal run.
        EXPECT_EQ(o.exitCode, 0) << o.err;
        EXPECT_NE(o.err.find(message), std::string::npos) << o.err;
    }
    EXPECT_FALSE(std::filesystem::exists(data / "settings.sqlite3")) << "the record is not touched";
    // Releases the lock. Without this the next run would be refused, still with code 0; the
    // settings file checked at the end is what proves that it really started.
    held.reset();
    auto free = runApp({"--headless", "--frames", "5", "--data-dir", data.string()});
    EXPECT_EQ(free.exitCode, 0) << free.err;
    EXPECT_TRUE(std::filesystem::exists(data / "settings.sqlite3")) << "once free, the app starts";
}

}  // namespace
