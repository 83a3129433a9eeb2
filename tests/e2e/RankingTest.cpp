// Four players on one server, each with a data folder of their own, headless
// and scripted: they clear two, one, none and one of the built-in stages;
// the fourth is then listed in the server's excluded users. Each of the
// first three opens the ranking page and sees the same order, numbered
// without a gap, and their own place.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "AppProcess.hpp"
#include "AppWithServer.hpp"
#include "PlayScripts.hpp"

namespace {

using e2e::runApp;

// A new player of that name, up to the main menu.
std::string newPlayer(const std::string& name) {
    std::string s = e2e::newPlayerToMainMenu();
    const std::string typed = "type hanako\n";
    s.replace(s.find(typed), typed.size(), "type " + name + "\n");
    return s;
}

std::string tap(double x, double y) {
    return "tap " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y)) + "\n";
}

// From the stage select, official stage 02 played to its clear menu.
std::string solveStage02() {
    struct Word {
        int x, y;
        bool column;
        const char* romaji;
    };
    const Word words[] = {{4, 2, true, "o-sutoraria"},
                          {1, 8, true, "irann"},
                          {6, 1, true, "supeinn"},
                          {6, 6, true, "amerika"},
                          {2, 4, false, "pakisutann"}};
    // Its icon stands second in the first row.
    std::string s = tap(185, 220) + "wait 2\ntap goButton\nwaitfor MenuButton 120\nwait 30\n";
    for (const Word& w : words)
        s += tap(56.64 + 40.96 * w.x, 44.72 + 40.96 * w.y) + "wait 3\n" + tap(745, w.column ? 300 : 235) +
             "type " + w.romaji + "\nkey return\n";
    return s + "waitfor ShareButton 300\n";
}

std::string toStageSelect() {
    return e2e::mainMenuToCategoryList() + e2e::categoryListToStageSelect();
}

class RankingTest : public e2e::AppWithServer {
protected:
    e2e::Outcome run(const std::string& player, const std::string& lang, const std::string& script) {
        auto file = writeScript(player + "-" + std::to_string(++runs) + ".txt", script);
        return runApp({"--headless", "--lang", lang, "--server", serverUrl(), "--data-dir",
                       (dir / player).string(), "--script", file.string()});
    }
    // The points of the last ranking record the player's saves sent.
    int lastPoints(const std::string& id) const {
        int points = -1;
        for (const auto& r : api->received())
            if (r.endpoint == "put_ranking_data_user" && r.field("userId") == id)
                if (auto record = r.field("rankingData"))
                    points = std::stoi(record->substr(record->find(',', 2) + 1));
        return points;
    }
    int runs = 0;
};

TEST_F(RankingTest, EveryPlayerSeesTheSameOrderWithoutTheExcludedOneAndTheirOwnPlace) {
    struct Player {
        const char *dir, *lang, *name, *shown;
        std::string id;
    };
    Player players[] = {{"a", "ja", "aoi", "あおい"},
                        {"b", "en", "ken", "ken"},
                        {"c", "en", "sora", "sora"},
                        {"d", "en", "dan", "dan"}};
    const std::string cleared = "wait 60\n";
    const std::string plays[] = {newPlayer("aoi") + toStageSelect() + e2e::solveStage01() + cleared,
                                 newPlayer("ken") + toStageSelect() + e2e::solveStage01() + cleared,
                                 newPlayer("sora") + cleared,
                                 newPlayer("dan") + toStageSelect() + e2e::solveStage01() + cleared};
    for (size_t i = 0; i < 4; ++i) {
        auto outcome = run(players[i].dir, players[i].lang, plays[i]);
        ASSERT_EQ(outcome.exitCode, 0) << players[i].dir << ": " << outcome.err;
        players[i].id = savedUserId();
        ASSERT_FALSE(players[i].id.empty()) << players[i].dir;
    }
    auto second =
        run("a", "ja", e2e::returningPlayerToMainMenu() + toStageSelect() + solveStage02() + cleared);
    ASSERT_EQ(second.exitCode, 0) << second.err;

    // Two clears above one, one above none; the excluded player would stand above the last.
    const int a = lastPoints(players[0].id), b = lastPoints(players[1].id), c = lastPoints(players[2].id),
              d = lastPoints(players[3].id);
    ASSERT_GT(a, b);
    ASSERT_GT(b, c);
    ASSERT_GT(d, c);
    ASSERT_GE(c, 0);
    std::ofstream(dir / "server" / "except_users.txt") << players[3].id << "\n";

    for (size_t me = 0; me < 3; ++me) {
        const bool ja = std::string(players[me].lang) == "ja";
        const char* places[] = {ja ? "1位" : "1st", ja ? "2位" : "2nd", ja ? "3位" : "3rd"};
        std::string script = e2e::returningPlayerToMainMenu() +
                             "tap RankingButton\n"
                             "waitfor RankingRow3 600\n"
                             "wait 30\n";
        for (size_t row = 0; row < 3; ++row) {
            const std::string at = "RankingRow" + std::to_string(row + 1);
            script += "expect " + at + "/rankingNum " + places[row] + "\n";
            script += "expect " + at + "/friendName " + players[row].shown + "\n";
        }
        script += "expect selfRankingFriendDetailPrefab/rankingNum " + std::string(places[me]) + "\n";
        script += "expect selfRankingFriendDetailPrefab/friendName " + std::string(players[me].shown) + "\n";
        script += "tap SkipButton\nwaitfor StageButton 120\n";
        auto outcome = run(players[me].dir, players[me].lang, script);
        EXPECT_EQ(outcome.exitCode, 0) << players[me].dir << ": " << outcome.err;
    }
}

}  // namespace
