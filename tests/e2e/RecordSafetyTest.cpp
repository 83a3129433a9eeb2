// The player's record through quitting, failing writes, a second window and
// unreadable files, with the app run as a player runs it.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "AppProcess.hpp"
#include "AppWithServer.hpp"
#include "PlayScripts.hpp"

using e2e::runApp;

namespace {

namespace fs = std::filesystem;

using RecordSafetyTest = e2e::AppWithServer;

// The quotes belong to the search: the id matches only as a whole JSON string, so a longer id that
// begins the same way would not pass for this stage.
constexpr const char* kStage01 = "\"official_country.01\"";
// These labels are compared as the game writes them, markup included. 1/10 means one stage cleared
// of ten. The wording follows the --lang of the run that reads it, so a script ending in
// kOneCleared has to be run with ja and one ending in kOneClearedEn with en.
const std::string kOneCleared = "expect clearCount <size=70%>クリア</size><br>1/10\n";
const std::string kOneClearedEn = "expect clearCount <size=70%>Cleared</size><br>1/10\n";

// The first script stops right after solveStage01 with no wait behind it, so the app quits as soon
// as the clear is reached. The clear is then looked for in two places: in the last record the
// server took, and on the stage select of a second start on the same folder.
TEST_F(RecordSafetyTest, QuittingTheMomentTheClearShowsKeepsTheClearOnTheDeviceAndTheServer) {
    const auto data = (dir / "data").string();
    auto play = writeScript("play.txt", e2e::newPlayerToMainMenu() + e2e::mainMenuToCategoryList() +
                                            e2e::categoryListToStageSelect() + e2e::solveStage01());
    auto first = runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir", data,
                         "--script", play.string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Read before the second start, so a save made by that run cannot stand in for one the first
    // run failed to send.
    const auto onServer = lastSavedRecord();
    ASSERT_TRUE(onServer) << "a record reached the server";
    EXPECT_NE(onServer->find(kStage01), std::string::npos) << "the server holds the clear";

    // This script plays no stage. The 1/10 it expects can only come from the clear made in the
    // first run.
    auto check = writeScript("check.txt", e2e::returningPlayerToMainMenu() + e2e::mainMenuToCategoryList() +
                                              e2e::categoryListToStageSelect() + kOneCleared);
    auto again = runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir", data,
                         "--script", check.string()});
    EXPECT_EQ(again.exitCode, 0) << "the device holds the clear: " << again.err;
}

// Permission bits do not stop root, so the run that may not write the data
// folder is made as the unprivileged user 65534 when the tests run as root.
TEST_F(RecordSafetyTest, ADeviceThatCannotBeWrittenIsToldAndTheServerCopyKeepsTheClear) {
    const fs::path data = dir / "data";
    auto args = [&](const fs::path& script) {
        return std::vector<std::string>{"--headless", "--lang",      "en",       "--server",     serverUrl(),
                                        "--data-dir", data.string(), "--script", script.string()};
    };
    // A normal start while the folder can still be written. It leaves a named player and the files
    // whose modes are changed below; without it the later run would be a first start and would
    // stop at the terms of use. No stage is cleared here.
    auto first = runApp(args(writeScript("first.txt", e2e::newPlayerToMainMenu())));
    ASSERT_EQ(first.exitCode, 0) << first.err;

    const bool root = geteuid() == 0;
    const std::optional<uid_t> as = root ? std::optional<uid_t>(65534) : std::nullopt;
    // Octal 0444 for the files and 0555 for the folder. As root the owner's write bit is left on,
    // giving 0644 and 0755: the owner is then root, while user 65534 falls under "others" and
    // still cannot write. The folder keeps its execute bits because without them no file in it can
    // be opened by name.
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto enterable = readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    for (const auto& e : fs::directory_iterator(data))
        fs::permissions(e.path(), root ? readable | fs::perms::owner_write : readable);
    fs::permissions(data, root ? enterable | fs::perms::owner_write : enterable);
    // User 65534 must be able to walk down to the data folder and the script. Read and execute for
    // others are added to each folder from dir upwards, stopping short of the temp folder: for
    // /tmp/x/y that is y and x, not /tmp. The bits are added, so the modes already there stay.
    for (fs::path p = dir; p != p.parent_path() && p != fs::temp_directory_path(); p = p.parent_path())
        fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);

    // The first save fails at the start; the dialog shows on the title.
    const std::string told =
        "waitfor networkNgDialog 600\n"
        "expect Message Your progress could not be saved on this device. Check free space and write "
        "permission.\n"
        "wait 10\n"
        "tap OkButton\n"
        "wait 30\n";
    // The order matters: the dialog stands over the title, so its OkButton has to be pressed
    // before StartButton can lead on. The stage is then played with the device still refusing
    // writes, and the last wait gives the save time to reach the server.
    auto readOnly = e2e::finishApp(
        e2e::startApp(args(writeScript("read-only.txt", "waitfor StartButton 1200\n" + told +
                                                            "tap StartButton\n"
                                                            "waitfor StageButton 120\n"
                                                            "wait 60\n" +
                                                            e2e::mainMenuToCategoryList() +
                                                            e2e::categoryListToStageSelect() +
                                                            e2e::solveStage01() + "wait 30\n")),
                      false, as));
    // Write access comes back before the first ASSERT, which would leave the function on failure
    // and skip this. The next run on the same folder needs it as well.
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& e : fs::directory_iterator(data))
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    ASSERT_EQ(readOnly.exitCode, 0) << "the dialog shows and play goes on: " << readOnly.err;
    const auto onServer = lastSavedRecord();
    ASSERT_TRUE(onServer);
    // The first run cleared nothing, so a clear in this record was made while the device could not
    // be written.
    EXPECT_NE(onServer->find(kStage01), std::string::npos) << "the server took the clear";

    // Writable again: the device's old copy is too far behind to be posted;
    // the player is offered the server's copy, which holds the clear.
    api->clearHooks();
    // Two dialogs follow each other, the offer and then the confirmation that the copy was taken,
    // and each is closed with its own OkButton. The 1/10 at the end shows that the server's copy
    // is in use, since the device's own copy has no clear.
    auto again = runApp(args(writeScript("again.txt",
                                         "waitfor StartButton 1200\n"
                                         "waitfor userVersionOld_dialog 600\n"
                                         "wait 10\n"
                                         "tap OkButton\n"
                                         "waitfor userVersionUpdateOk_dialog 600\n"
                                         "wait 10\n"
                                         "tap OkButton\n"
                                         "wait 30\n"
                                         "tap StartButton\n"
                                         "waitfor StageButton 120\n"
                                         "wait 60\n" +
                                             e2e::mainMenuToCategoryList() +
                                             e2e::categoryListToStageSelect() + kOneClearedEn)));
    EXPECT_EQ(again.exitCode, 0) << again.err;
    for (const auto& r : api->received())
        if (r.endpoint == "save_user_data") {
            // The record travels encrypted, so the stage id can be found only after decrypting it
            // with the app's configured password characters. Each save is looked at, not just the
            // last: an older record posted first and corrected afterwards would still fail here.
            const auto record = platform::TextCipher::decrypt(r.field("savedata").value_or(""),
                                                              userdata::AppConfiguration::passwordChars());
            EXPECT_NE(record.find(kStage01), std::string::npos)
                << "no record without the clear reached the server";
        }
}

TEST_F(RecordSafetyTest, ASecondWindowOnTheDataDirectoryLeavesTheFirstOnesClear) {
    const fs::path data = dir / "data";
    // The first plays to the clear and then idles until it is told to quit.
    auto play = writeScript("play.txt", e2e::newPlayerToMainMenu() + e2e::mainMenuToCategoryList() +
                                            e2e::categoryListToStageSelect() + e2e::solveStage01() +
                                            "wait 1000000\n");
    // startApp returns while the app is still running, which is what lets a second one be started
    // beside it. The long wait in the script keeps the first alive until the SIGTERM below.
    auto first = e2e::startApp({"--headless", "--lang", "en", "--server", serverUrl(), "--data-dir",
                                data.string(), "--script", play.string()});
    // Checked before the pid is used for kill: 0 would signal the test's own process group and -1
    // every process it may reach.
    ASSERT_GT(first.pid, 0);
    // Its settings file is made only once it holds the directory.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polls every 20 ms, for at most 60 s, until the server holds the clear. Only then is there a
    // clear that a second window could damage. The test for an empty result comes first, since
    // find needs a record to work on.
    while (!lastSavedRecord() || lastSavedRecord()->find(kStage01) == std::string::npos) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the first never saved its clear";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(fs::exists(data / "settings.sqlite3"));

    auto second = runApp({"--headless", "--frames", "600", "--lang", "en", "--server", serverUrl(),
                          "--data-dir", data.string()});
    // Being turned away counts as a normal end with code 0, so the exit code alone would not tell
    // it from a run that opened the game. The message on stderr does.
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.err.find("The game is already running."), std::string::npos) << second.err;

    // The first app has to be gone before the check below: while it holds the folder, another
    // start would be turned away too. Code 0 shows that SIGTERM leads to an orderly quit.
    kill(first.pid, SIGTERM);
    auto firstEnd = e2e::finishApp(first);
    EXPECT_EQ(firstEnd.exitCode, 0) << firstEnd.err;
    // The label is the Japanese one because this run uses ja, although the clear was made by a run
    // in English; the record does not depend on the language.
    auto check = writeScript("check.txt", e2e::returningPlayerToMainMenu() + e2e::mainMenuToCategoryList() +
                                              e2e::categoryListToStageSelect() + kOneCleared);
    auto again = runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir", data.string(),
                         "--script", check.string()});
    EXPECT_EQ(again.exitCode, 0) << "the first one's clear is on the device: " << again.err;
}

}  // namespace
