// A player's first and second start of the app, headless and scripted: with
// a server (title, terms of use, name, main menu; the record on the device and
// on the server) and without one (the built-in catalogue and the network
// error), with screenshots of each page in both languages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AppProcess.hpp"
#include "AppWithServer.hpp"
#include "PlayScripts.hpp"
#include "platform/services/ImageCodec.hpp"

using e2e::runApp;

namespace {

namespace fs = std::filesystem;

// Where the screenshots go: kept after the run for a look.
fs::path shots() {
    // The folder lies under the test framework's temp folder and not in the fixture's dir.
    // create_directories accepts a folder that is already there, so the tests can call this as
    // often as they like.
    fs::path dir = fs::path(::testing::TempDir()) / "crossword-screens";
    fs::create_directories(dir);
    return dir;
}

// Builds the script of a new player's whole first start, with a screenshot at each page. Language
// enters in two places: the file names, and the name shown for confirmation, where the same typed
// "hanako" is expected as はなこ in Japanese.
std::string firstStartScript(const fs::path& shotDir, const std::string& lang) {
    // shot("title") with lang "ja" gives a screenshot line for title-ja.png in shotDir. The suffix
    // keeps the pictures of the two languages from overwriting each other.
    auto shot = [&](const std::string& name) {
        return "screenshot " + (shotDir / (name + "-" + lang + ".png")).string() + "\n";
    };
    // Each page is waited for by a control that belongs to it, then given some time to settle
    // before its picture is taken. The three RuleButtons are tapped away in order, so the main
    // menu is pictured without them.
    return "waitfor logo 5\n" + shot("logo") +
           "waitfor StartButton 1200\n"
           "wait 40\n" +
           shot("title") +
           "tap StartButton\n"
           "waitfor agreement_dialog 120\n"
           "wait 10\n" +
           shot("terms") +
           "tap CloseButton\n"
           "waitfor UserNameInput 60\n"
           "tap UserNameInput\n"
           "type hanako\n"
           "tap ConfirmButton\n"
           "waitfor ConfirmName 30\n"
           // A name is typed as kana in Japanese and as letters in English.
           "expect ConfirmName " +
           (lang == "ja" ? "はなこ" : "hanako") + "\n" + shot("name") +
           "tap CompleteButton\n"
           "waitfor StageButton 120\n"
           "waitfor RuleButton01 60\n"
           // The first redraw fetches presents under the loading overlay.
           "wait 60\n"
           "tap RuleButton01\n"
           "tap RuleButton02\n"
           "tap RuleButton03\n"
           "wait 150\n" +
           shot("mainmenu");
}

using StartupTest = e2e::AppWithServer;

// Runs the app twice per language. The first start yields an id from the record on the server, and
// the second must show that same id on its title, which ties the device's record to the server's.
TEST_F(StartupTest, FirstStartThroughTermsAndNameToTheMainMenuThenTheReturningPlayersTitle) {
    for (std::string lang : {"ja", "en"}) {
        SCOPED_TRACE(lang);
        // A folder for each language, so that the English pass is a first start as well. With a
        // shared one it would meet the Japanese player's record and the terms dialog would not
        // come.
        const fs::path data = dir / ("data-" + lang);
        auto script = writeScript("first-" + lang + ".txt", firstStartScript(shots(), lang));
        auto first = runApp({"--headless", "--lang", lang, "--server", serverUrl(), "--data-dir",
                             data.string(), "--script", script.string()});
        ASSERT_EQ(first.exitCode, 0) << first.err;
        // Taken before the second start, whose script needs it as the expected text. An empty id
        // ends the test here, because the title check would have nothing to compare.
        const std::string id = savedUserId();
        ASSERT_FALSE(id.empty()) << "the record reached the server";
        // These names have to match the ones passed to shot in firstStartScript; a page added
        // there is checked only if it is added here too.
        for (const char* page : {"logo", "title", "terms", "name", "mainmenu"})
            EXPECT_TRUE(fs::exists(shots() / (std::string(page) + "-" + lang + ".png"))) << page;

        // StartButton is followed directly by the main menu's StageButton. If the terms or the
        // name entry came up again for a returning player, that wait would run out. The
        // std::string around the label makes the + a joining of strings, which two plain character
        // pointers could not do.
        auto again = writeScript("again-" + lang + ".txt",
                                 "waitfor StartButton 1200\n"
                                 "waitfor UserId 30\n"
                                 "wait 10\n"
                                 "expect UserId " +
                                     std::string(lang == "ja" ? "ユーザーID: " : "User ID: ") + id +
                                     "\n"
                                     "tap StartButton\n"
                                     "waitfor StageButton 120\n");
        auto second = runApp({"--headless", "--lang", lang, "--server", serverUrl(), "--data-dir",
                              data.string(), "--script", again.string()});
        EXPECT_EQ(second.exitCode, 0) << second.err;
    }
}

TEST_F(StartupTest, WithoutAServerTheBuiltInCatalogueLeadsToTheMainMenuAfterTheNetworkError) {
    // Stopped before the app starts, so even its first request gets no answer. The address is
    // still passed with --server below, so the app does try to connect.
    api->stop();
    // The error dialog comes before the title can be used, so it is closed first. The rest is the
    // usual first start with terms and name, which shows that it can be finished without a server.
    // The message is the Japanese one, matching --lang ja.
    auto script = writeScript("offline.txt",
                              "waitfor networkNgDialog 1200\n"
                              "expect Message 通信できませんでした。<br>ネットワーク状況をご確認ください。\n"
                              "screenshot " +
                                  (shots() / "network-error-ja.png").string() +
                                  "\n"
                                  // The title's fade-in takes presses while it runs.
                                  "wait 30\n"
                                  "tap OkButton\n"
                                  "waitfor StartButton 300\n"
                                  "wait 30\n"
                                  "tap StartButton\n"
                                  "waitfor agreement_dialog 120\n"
                                  "tap CloseButton\n"
                                  "waitfor UserNameInput 60\n"
                                  "tap UserNameInput\n"
                                  "type taro\n"
                                  "tap ConfirmButton\n"
                                  "waitfor CompleteButton 30\n"
                                  "tap CompleteButton\n"
                                  "waitfor StageButton 120\n");
    auto o = runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir",
                     (dir / "data").string(), "--script", script.string()});
    // The checks are the waitfor and expect lines of the script, so the exit code is the whole
    // verdict and stderr says what went wrong.
    EXPECT_EQ(o.exitCode, 0) << o.err;
}

TEST_F(StartupTest, FromTheMainMenuThroughTheCategoryListAndStageSelectToAClearedStageAndBack) {
    const fs::path shotDir = shots();
    // No language in these names, unlike in firstStartScript: this test runs in Japanese only.
    auto shot = [&](const std::string& name) {
        return "screenshot " + (shotDir / (name + ".png")).string() + "\n";
    };
    // The screenshots sit between the steps because each helper ends on the page that is to be
    // pictured. After the clear menu, GoStageButton has to lead back to a stage select with its
    // CategoryIconCard.
    auto script = writeScript("play.txt", e2e::newPlayerToMainMenu() + e2e::mainMenuToCategoryList() +
                                              shot("category-list-e2e") + e2e::categoryListToStageSelect() +
                                              shot("stage-select-e2e") + e2e::solveStage01() + "wait 10\n" +
                                              shot("clear-menu-e2e") +
                                              "tap GoStageButton\n"
                                              "waitfor CategoryIconCard 120\n");
    auto o = runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir",
                     (dir / "data").string(), "--script", script.string()});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    // Asks only whether the run sent a save_user_data request; what the record holds is not looked
    // at here.
    bool clearSaved = false;
    for (const auto& r : api->received())
        if (r.endpoint == "save_user_data") clearSaved = true;
    EXPECT_TRUE(clearSaved);
}

// Goes from the title to a cleared stage with Return and Escape in place of the dialog buttons.
// Taps remain where a field, a rule page or a grid cell has to be picked.
TEST_F(StartupTest, ANewPlayerGetsThroughTheTermsTheNameAndAStageWithReturnAndEscape) {
    // Return is needed twice after the name: the first press only closes the text field, the
    // second confirms. After Escape nothing is typed again, so the name must have survived the way
    // back. The tap at 220 168 fits the grid formula in RankingTest: 56.64 + 40.96 * 4 = 220.48
    // and 44.72 + 40.96 * 3 = 167.6, so column 4, row 3, counted from 0. The tap at 745 300 then
    // picks the entry for a column word.
    auto script = writeScript("keys.txt",
                              "waitfor StartButton 1200\n"
                              "wait 40\n"
                              "tap StartButton\n"
                              "waitfor agreement_dialog 120\n"
                              "wait 10\n"
                              "key escape\n"  // the terms must be answered
                              "wait 2\n"
                              "waitfor agreement_dialog 1\n"
                              "key return\n"  // agrees
                              "waitfor UserNameInput 60\n"
                              "tap UserNameInput\n"
                              "type hanako\n"
                              "key return\n"  // ends the edit
                              "key return\n"  // confirms the name
                              "waitfor CompleteButton 30\n"
                              "expect ConfirmName はなこ\n"
                              "key escape\n"  // back to the entry
                              "waitfor ConfirmButton 30\n"
                              "key return\n"
                              "waitfor CompleteButton 30\n"
                              "key return\n" +
                                  std::string("waitfor RuleButton01 120\n"
                                              "wait 60\n"
                                              "tap RuleButton01\n"
                                              "tap RuleButton02\n"
                                              "tap RuleButton03\n"
                                              "wait 30\n") +
                                  e2e::mainMenuToCategoryList() + e2e::categoryListToStageSelect() +
                                  "tap goButton\n"
                                  "waitfor MenuButton 120\n"
                                  "wait 30\n"
                                  "key escape\n"  // the game menu
                                  "waitfor SuspendButton 5\n"
                                  "key escape\n"  // closed again, so the grid takes the taps
                                  "wait 2\n"
                                  "tap 220 168\n"
                                  "wait 3\n"
                                  "tap 745 300\n"
                                  "type indoneshia\n"
                                  "key return\n"
                                  "waitfor ShareButton 300\n");
    auto o = runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir",
                     (dir / "data").string(), "--script", script.string()});
    EXPECT_EQ(o.exitCode, 0) << o.err;
}

}  // namespace
