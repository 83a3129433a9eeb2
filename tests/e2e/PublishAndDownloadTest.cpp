// Two players on one server, each with a data folder of their own, headless
// and scripted: A makes a category of twelve country words in the stage
// editor, generates three stages and publishes them; B finds it by its name,
// downloads it, plays stage 01 to its clear and keeps the play, and after a
// restart opens that play from the stage's saved plays; A adds two stages and
// publishes again, and B's next start has all five.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppProcess.hpp"
#include "AppWithServer.hpp"
#include "DeviceRecord.hpp"
#include "PlayScripts.hpp"
#include "userdata/AppLocalOnlySave.hpp"

namespace {

namespace fs = std::filesystem;
using e2e::runApp;

const char* const kWords[] = {"アイスランド", "アイルランド", "アメリカ", "アルゼンチン",
                              "イギリス",     "イタリア",     "イラク",   "イラン",
                              "インド",       "インドネシア", "ウガンダ", "オランダ"};
const std::string kName = "セカイノクニ";

std::vector<std::string> nonEmptyLines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line != "\r") out.push_back(line);
    return out;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// From the main menu: the editor's create tab.
std::string toCreateTab() {
    return "tap CreateButton\n"
           "waitfor Tab_CREATE 120\n"
           "wait 20\n"
           "tap Tab_CREATE\n"
           "wait 10\n";
}

// The generator's panel, once its run has ended, closed onto the stage
// select, and the category published from there.
std::string closePanelAndPublish() {
    return "wait 90\n"
           "tap ToolCloseButton\n"
           "waitfor dlPubButton 60\n"
           "wait 10\n"
           "tap dlPubButton\n"
           "waitfor ConfirmButton 30\n"
           "tap ConfirmButton\n"
           "wait 120\n";
}

// From the main menu: the downloaded category's stage select.
std::string toDownloadedStageSelect() {
    return "tap StageButton\n"
           "waitfor Tab_DOWNLOADED 120\n"
           "wait 30\n"
           "tap Tab_DOWNLOADED\n"
           "waitfor CategoryIconCard 30\n"
           "wait 10\n"
           "tap CategoryIconCard\n"
           "waitfor goButton 60\n"
           "wait 20\n";
}

class PublishAndDownloadTest : public e2e::AppWithServer {
protected:
    e2e::Outcome run(const std::string& player, const std::string& lang, const std::string& script) {
        auto file = writeScript(player + "-" + std::to_string(++runs) + ".txt", script);
        return runApp({"--headless", "--lang", lang, "--server", serverUrl(), "--data-dir",
                       (dir / player).string(), "--script", file.string()});
    }
    // The published folder of a category: category/<creator>/<key> in the server's files.
    fs::path publishedFolder(const std::string& creator, const std::string& key) const {
        for (const auto& e : fs::recursive_directory_iterator(dir / "server"))
            if (e.is_directory() && e.path().filename() == key &&
                e.path().parent_path().filename() == creator)
                return e.path();
        return {};
    }
    int runs = 0;
};

TEST_F(PublishAndDownloadTest, APlayerPublishesACategoryThatAnotherDownloadsPlaysKeepsAndSeesUpdated) {
    // A: twelve words, a name, a key and three stages.
    std::string make = e2e::newPlayerToMainMenu() + toCreateTab() +
                       "tap CreateNewButton\n"
                       "waitfor WordsInput 30\n"
                       "tap WordsInput\n";
    for (const char* w : kWords) make += std::string("type ") + w + "\nkey return\n";
    make +=
        "tap CategoryNameInput\n"
        "type " +
        kName +
        "\n"
        "tap CategoryKeyInput\n"
        "type cty\n"
        "tap QNumInput\n"
        "type 3\n"
        "expect WordsCount 12\n"
        "tap CreateExecButton\n"
        "waitfor ToolCloseButton 30\n" +
        closePanelAndPublish();
    auto a = run("a", "ja", make);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    const std::string idA = savedUserId();
    ASSERT_FALSE(idA.empty());
    const std::string key = idA + "_cty";

    // The server holds the master line, the stages and the words.
    bool listed = false;
    for (const auto& r : api->received())
        if (r.endpoint == "upload_category")
            if (auto m = r.field("master"); m && m->rfind(key + "," + kName + ",", 0) == 0) listed = true;
    EXPECT_TRUE(listed);
    const fs::path folder = publishedFolder(idA, key);
    ASSERT_FALSE(folder.empty()) << "no published folder for " << key;
    const auto stages = nonEmptyLines(readFile(folder / "stages.txt"));
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_NE(readFile(folder / "words.txt").find("オランダ"), std::string::npos);

    // B, in English: search, download, then play stage 01 to its clear and keep the play.
    const std::string find = e2e::newPlayerToMainMenu() +
                             "tap CreateButton\n"
                             "waitfor SearchWordInput 120\n"
                             "wait 20\n"
                             "tap SearchWordInput\n"
                             "type " +
                             kName +
                             "\n"
                             "tap SearchButton\n"
                             "waitfor CategoryIconCard 120\n"
                             "wait 30\n"
                             "tap CategoryIconCard\n"
                             "waitfor dlPubButton 60\n"
                             "wait 10\n"
                             "tap dlPubButton\n"
                             "wait 90\n"
                             // The stage select, then the editor: back to the main menu.
                             "key escape\n"
                             "wait 10\n"
                             "key escape\n"
                             "waitfor StageButton 120\n"
                             "wait 30\n" +
                             toDownloadedStageSelect() + e2e::solveStageLine(stages[0]) +
                             "wait 10\n"
                             "tap SaveButton\n"
                             "wait 60\n";
    auto b = run("b", "en", find);
    ASSERT_EQ(b.exitCode, 0) << b.err;
    const std::string idB = savedUserId();
    ASSERT_NE(idB, idA);
    EXPECT_NE(readFile(folder / "downloaded.txt").find(idB), std::string::npos);
    auto recordB = e2e::readDeviceRecord(dir / "b");
    ASSERT_TRUE(recordB);
    const std::string stage01 = key + ".01";
    bool kept = false;
    for (const auto& r : recordB->appHistory.resumeSaveDatas)
        if (r && r->clStageKey == stage01) kept = true;
    EXPECT_TRUE(kept);

    // B again: the kept play opens from the stage's saved plays.
    auto reopen = run("b", "en",
                      e2e::returningPlayerToMainMenu() + toDownloadedStageSelect() +
                          "tap showDataButton\n"
                          "waitfor AppResumeDataPrefab 60\n"
                          "wait 10\n"
                          "tap AppResumeDataPrefab\n"
                          "waitfor YesButton 30\n"
                          "expect dialogMessage Do you want to check the result?\n"
                          "tap YesButton\n"
                          "waitfor MenuButton 120\n"
                          "wait 30\n");
    EXPECT_EQ(reopen.exitCode, 0) << reopen.err;

    // A adds two stages to the own category and publishes again.
    auto update = run("a", "ja",
                      e2e::returningPlayerToMainMenu() + toCreateTab() +
                          "tap CategoryIconCard\n"
                          "waitfor SelectOneMenuUnitPrefab 30\n"
                          "wait 5\n"
                          "tap SelectOneMenuUnitPrefab\n"
                          "waitfor AddQNumInput 30\n"
                          "tap AddQNumInput\n"
                          "type 2\n"
                          "tap CreateExecButton\n"
                          "waitfor ToolCloseButton 30\n" +
                          closePanelAndPublish());
    ASSERT_EQ(update.exitCode, 0) << update.err;
    EXPECT_EQ(nonEmptyLines(readFile(folder / "stages.txt")).size(), 5u);

    // B's next start takes the new version: five stages.
    auto again = run("b", "en", e2e::returningPlayerToMainMenu() + toDownloadedStageSelect());
    ASSERT_EQ(again.exitCode, 0) << again.err;
    recordB = e2e::readDeviceRecord(dir / "b");
    ASSERT_TRUE(recordB && recordB->localOnlySave);
    // The stage lines cached for the category, as written: joined by ";".
    const auto& cached = recordB->localOnlySave->category2stages;
    const auto at = std::find(cached.keys.begin(), cached.keys.end(), key);
    ASSERT_NE(at, cached.keys.end());
    std::string lines = cached.vals.at(at - cached.keys.begin());
    std::replace(lines.begin(), lines.end(), ';', '\n');
    EXPECT_EQ(nonEmptyLines(lines).size(), 5u);
}

}  // namespace
