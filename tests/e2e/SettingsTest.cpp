// The settings dialog end to end: a new player moves both volumes and the
// frame rate by tapping the slider tracks, closes the dialog and quits; the
// next start on the same data folder shows the values kept.

#include <gtest/gtest.h>

#include <string>

#include "AppProcess.hpp"
#include "AppWithServer.hpp"
#include "DeviceRecord.hpp"
#include "PlayScripts.hpp"

namespace {

using e2e::runApp;

class SettingsE2eTest : public e2e::AppWithServer {
protected:
    e2e::Outcome run(const std::string& script) {
        auto file = writeScript("steps-" + std::to_string(++runs) + ".txt", script);
        return runApp({"--headless", "--lang", "en", "--server", serverUrl(), "--data-dir",
                       (dir / "player").string(), "--script", file.string()});
    }
    int runs = 0;
};

// The tracks run from x 375 to 675 on the screen, at y 186 (music), 256
// (effects) and 326 (frame rate).
TEST_F(SettingsE2eTest, ValuesSetOnTheSlidersAreThereAfterARestart) {
    auto first = run(e2e::newPlayerToMainMenu() +
                     "tap SettingsButton\n"
                     "waitfor BgmSlider 30\n"
                     "wait 5\n"
                     "expect BgmValue 3.0\n"
                     "expect FpsValue 30.0\n"
                     "tap 585 186\n"
                     "tap 435 256\n"
                     "tap 575 326\n"
                     "wait 2\n"
                     "expect BgmValue 7.0\n"
                     "expect SeValue 2.0\n"
                     "expect FpsValue 45.0\n"
                     "tap CloseButton\n"
                     "wait 10\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto record = e2e::readDeviceRecord(dir / "player");
    ASSERT_TRUE(record);
    EXPECT_NEAR(record->config.bgmVolume, 7, 0.02);
    EXPECT_NEAR(record->config.seVolume, 2, 0.02);
    EXPECT_EQ(record->config.targetFps, 45);

    auto second = run(e2e::returningPlayerToMainMenu() +
                      "tap SettingsButton\n"
                      "waitfor BgmSlider 30\n"
                      "wait 5\n"
                      "expect BgmValue 7.0\n"
                      "expect SeValue 2.0\n"
                      "expect FpsValue 45.0\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
}

}  // namespace
