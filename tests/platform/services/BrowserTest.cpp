// The system browser: the address reaches the opener as one argument, never
// through a shell, and only https addresses reach it at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempDirectory.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/SystemBrowser.hpp"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Stands a small script in for the real opener. It records what it was given, so the args file
// exists only if the opener ran.
class SystemBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        opener = dir.path() / "opener";
        // Writes its argument count and each argument on a line of its own.
        std::ofstream(opener) << "#!/bin/sh\n"
                              << "printf '%s\\n' \"$#\" \"$@\" > '" << (dir.path() / "args").string()
                              << "'\n";
        // The stream above was a temporary and is already closed, so the script is complete; it
        // still needs the right to be executed.
        fs::permissions(opener, fs::perms::owner_all);
    }
    // Gives an empty string when the opener never wrote its file.
    std::string argsSeen() {
        std::ifstream in(dir.path() / "args");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    testing_support::TempDirectory dir;
    fs::path opener;
};

TEST_F(SystemBrowserTest, HandsTheAddressOverAsOneArgumentThatNoShellReads) {
    const fs::path marker = dir.path() / "ran";
    // Each of the three touch commands would create the marker if a shell read the address: after
    // the semicolon, in $( ) and in backticks.
    const std::string url = "https://crossword.example/a b;touch " + marker.string() + " $(touch " +
                            marker.string() + ")`touch " + marker.string() + "`&x='1'|y";
    SystemBrowser browser(opener.string());
    ASSERT_TRUE(browser.open(url));
    // The opener runs as a process of its own, so its file can be read only after this wait.
    browser.waitForOpeners();
    EXPECT_EQ(argsSeen(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(SystemBrowserTest, RefusesEveryAddressThatIsNotHttps) {
    SystemBrowser browser(opener.string());
    // The near misses matter: a leading space or dash and an upper-case scheme show that the
    // address must begin with exactly https.
    for (const char* url :
         {"http://crossword.example/", "file:///etc/passwd", "javascript:alert(1)", "",
          " https://crossword.example/", "-https://crossword.example/", "HTTPS://crossword.example/"}) {
        LogCapture log;
        EXPECT_FALSE(browser.open(url)) << url;
        EXPECT_TRUE(log.contains("not https")) << url;
    }
    // Gives an opener started by mistake the time to write its file, so that its absence proves
    // something.
    browser.waitForOpeners();
    EXPECT_FALSE(fs::exists(dir.path() / "args"));
}

TEST_F(SystemBrowserTest, AnOpenerThatCannotStartIsAFailure) {
    LogCapture log;
    SystemBrowser browser((dir.path() / "no-such-opener").string());
    EXPECT_FALSE(browser.open("https://crossword.example/"));
    EXPECT_TRUE(log.contains("could not start"));
}

}  // namespace
