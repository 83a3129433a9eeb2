// The player's record through quitting, failing writes, a second window and
// unreadable files, with the app run as a player runs it.

#include <gtest/gtest.h>

#include <string>

#include "AppProcess.hpp"
#include "AppWithServer.hpp"
#include "PlayScripts.hpp"

using e2e::runApp;

namespace {

using RecordSafetyTest = e2e::AppWithServer;

constexpr const char* kStage01 = "\"official_country.01\"";
const std::string kOneCleared = "expect clearCount <size=70%>Cleared</size><br>1/10\n";

TEST_F(RecordSafetyTest, QuittingTheMomentTheClearShowsKeepsTheClearOnTheDeviceAndTheServer) {
    const auto data = (dir / "data").string();
    auto play = writeScript("play.txt", e2e::newPlayerToMainMenu() + e2e::mainMenuToCategoryList() +
                                            e2e::categoryListToStageSelect() + e2e::solveStage01());
    auto first = runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir", data,
                         "--script", play.string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto onServer = lastSavedRecord();
    ASSERT_TRUE(onServer) << "a record reached the server";
    EXPECT_NE(onServer->find(kStage01), std::string::npos) << "the server holds the clear";

    auto check = writeScript("check.txt", e2e::returningPlayerToMainMenu() + e2e::mainMenuToCategoryList() +
                                              e2e::categoryListToStageSelect() + kOneCleared);
    auto again = runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir", data,
                         "--script", check.string()});
    EXPECT_EQ(again.exitCode, 0) << "the device holds the clear: " << again.err;
}

}  // namespace
