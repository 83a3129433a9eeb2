// Ranking record lines, the ranking manager's tasks and the ranking calls,
// against the real server on loopback (its scripted answers standing in for
// stored texts where a case needs one).

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <optional>

#include "userdata/Friend.hpp"
#include "userdata/LiveServerTest.hpp"
#include "userdata/RankingManager.hpp"
#include "userdata/RankingTypeForUser.hpp"
#include "userdata/UserRankings.hpp"

namespace {

using namespace livetest;
using Lines = std::vector<std::string>;

// Follows ranking records from one text line to the full aggregation: parsing and display text
// first, then the manager's tasks for sorting and posting, the top list and the top ten file, and
// last the failures and overlapping runs. Fixture tests script replies by endpoint name, run a
// task to its end, and check either what the callback received or what was posted. Where the
// server's own stored ranking matters, the hooks are cleared before it is read, so that the answer
// comes from its files and not from a script.
TEST(UserRankingsTest, LinesParseWithTrimmedPiecesAndZeroForUnreadableNumbers) {
    struct Case {
        const char* line;
        bool parses;
        int place;
        const char* id;
        int points, wins;
    };
    // Four pieces make a record, even four empty ones, and a fifth is ignored; "3,a,b" has three
    // and gives null. 2147483648 is one more than INT_MAX, so it reads as 0 and does not wrap,
    // while "+3" reads as 3.
    const Case cases[] = {
        {"3, 456 , 12,x", true, 3, "456", 12, 0},
        {"1,7,2147483648,0", true, 1, "7", 0, 0},
        {"0,456,130,0,9", true, 0, "456", 130, 0},
        {"-2,a,-5,+3", true, -2, "a", -5, 3},
        {",,,", true, 0, "", 0, 0},
        {"3,a,b", false},
        {"", false},
    };
    for (const Case& c : cases) {
        auto r = UserRankings::parseRankingDataForUser(c.line);
        // This stops the test on a mismatch, because r is dereferenced below.
        ASSERT_EQ(r != nullptr, c.parses) << c.line;
        if (!r) continue;
        EXPECT_EQ(r->rankingResult, c.place) << c.line;
        EXPECT_EQ(r->userId, c.id) << c.line;
        EXPECT_EQ(r->worldPoint, c.points) << c.line;
        EXPECT_EQ(r->battlePoint, c.wins) << c.line;
    }
}

TEST(UserRankingsTest, TheKindShowsPointsInBothLanguages) {
    // Place 2, id "5", 70 points and 1 win: only the points may show up in the text.
    RankingDataForUser r(2, "5", 70, 1);
    auto text = RankingTypeForUser::WORLD_POINT.showDataString(r);
    EXPECT_EQ(text.ja().value_or(""), "70点");
    EXPECT_EQ(text.en().value_or(""), "70pt");
    EXPECT_EQ(RankingTypeForUser::WORLD_POINT.lname().ja().value_or(""), "得点ランキング");
    EXPECT_EQ(RankingTypeForUser::WORLD_POINT.lname().en().value_or(""), "Point Ranking");
}

class RankingsTest : public LiveServerTest {
public:
    void SetUp() override {
        LiveServerTest::SetUp();
        ranking = &scene.createObject("RankingManager").addComponent<RankingManager>();
        // The manager works through the fixture's own SaveManager, so calls made on sm and tasks
        // run on ranking meet the same scripted server.
        ranking->saveManager = sm;
    }
    // Binds the id and stores its own ranking record.
    void storeRecord(const std::string& id, int points) {
        // The password is derived from the id, "11" giving "p11", because the binding and the post
        // below have to present the same one.
        const std::string pass = "p" + id;
        bindOnServer(id, pass);
        // The record goes up with place 0; the aggregation gives the real place later. A failed
        // ASSERT in this helper ends only the helper, not the test that called it.
        ASSERT_EQ(serverPost("put_ranking_data_user",
                             {{"userId", id},
                              {"rankingData", "0," + id + "," + std::to_string(points) + ",0"},
                              {"pw", pass}}),
                  "QZ0000");
    }
    // Asks the server directly and not through the manager, so a test sees what was really stored
    // whatever the client believes.
    std::string storedResult() {
        return serverPost("get_ranking_result_user", {{"rankingType", "WORLD_POINT"}});
    }
    size_t posts(const std::string& endpoint) {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& r : api->received()) n += r.endpoint == endpoint;
        return n;
    }
    // Each call replaces the whole file. The temporary stream closes at the end of the statement,
    // so the ids are on disk before the next request is made.
    void excludeOnServer(const std::string& ids) { std::ofstream(dataDir / "except_users.txt") << ids; }
    // The lines a ranking call gives, and whether it was answered.
    std::pair<Lines, bool> linesOf(Task (SaveManager::*call)(SaveManager::LinesCallback)) {
        // The starting value {"(none)"}, false shows up in a comparison if the callback never
        // runs.
        std::pair<Lines, bool> out{{"(none)"}, false};
        SaveManager::LinesCallback keep = [&out](Lines l, bool ok) { out = {std::move(l), ok}; };
        SaveManager& manager = *sm;
        Task task = (manager.*call)(std::move(keep));
        // The task has to end before out is returned, since the callback writes into it by
        // reference.
        run(std::move(task));
        return out;
    }

    RankingManager* ranking = nullptr;
};

TEST_F(RankingsTest, TheAggregationSortsNumbersAndPostsEachKindThenTheDay) {
    struct Case {
        const char* what;
        const char* records;
        const char* excluded;
        const char* posted;
    };
    // Points sort downwards, then ids upwards as numbers: at 50 points 7 comes before 20, where a
    // text comparison would put "20" first. "x9" counts as 0 and so precedes 3. Places are
    // numbered after the exclusions, so without id 5 the player 7 moves up to place 1.
    const Case cases[] = {
        {"points, then ids", "0,20,50,0\n0,5,70,0\n0,7,50,0", "", "1,5,70,0\n2,7,50,0\n3,20,50,0"},
        {"an id that is no integer counts as 0", "0,3,50,0\n0,x9,50,0\n0,5,70,0", "",
         "1,5,70,0\n2,x9,50,0\n3,3,50,0"},
        {"unreadable lines are skipped", "0,20,50,0\n\nbroken\n0,5,70,0", "", "1,5,70,0\n2,20,50,0"},
        {"an excluded id leaves no gap", "0,20,50,0\n0,5,70,0\n0,7,50,0", "5\n", "1,7,50,0\n2,20,50,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing also starts the request log afresh; otherwise the five endpoints expected below
        // would pile up from case to case.
        api->clearHooks();
        api->answer("search_all_ranking_data_user", c.records);
        api->answer("get_except_users", c.excluded);
        run(ranking->loadAllUserData());
        EXPECT_EQ(request("put_ranking_result_user").field("rankingType"), "WORLD_POINT");
        EXPECT_EQ(request("put_ranking_result_user").field("rankingResultData"), c.posted);
        // The order matters: the day is registered only after the ranking has been posted, so a
        // new date goes with a new ranking.
        EXPECT_EQ(appEndpoints(),
                  (Lines{"get_except_users", "get_ranking_result_user", "search_all_ranking_data_user",
                         "put_ranking_result_user", "regist_ranking_last_updated_day"}));
    }
    // The sorted list keeps the excluded users; only the upload leaves them out.
    EXPECT_EQ(ranking->rankingResultForUser.get(&RankingTypeForUser::WORLD_POINT).size(), 3u);
}

TEST_F(RankingsTest, TheCallsKeepTheirPresetsAndSayWhetherTheyWereAnswered) {
    // The second "12" is dropped, as are "abc" and the twenty-digit number, which does not fit an
    // integer. The negative "-3" is a valid integer and stays, and the order is that of first
    // appearance.
    api->answer("get_except_users", "12\n7\n12\nabc\n-3\n99999999999999999999\n");
    EXPECT_EQ(linesOf(&SaveManager::getExceptUsers), std::make_pair(Lines{"12", "7", "-3"}, true));
    // Blank lines are kept by the two search calls but removed by the top ten and result calls, so
    // a reader of the search lists has to cope with an empty line.
    api->answer("search_all_ranking_data_user", "0,1,2,0\n\n0,3,4,0");
    EXPECT_EQ(linesOf(&SaveManager::searchAllRankingDataForUser),
              std::make_pair(Lines{"0,1,2,0", "", "0,3,4,0"}, true));
    api->answer("get_ranking_top10", "20240315\n\nUSER,WORLD_POINT:1,2,3,0\n");
    EXPECT_EQ(linesOf(&SaveManager::getRankingTop10),
              std::make_pair(Lines{"20240315", "USER,WORLD_POINT:1,2,3,0"}, true));
    api->answer("search_all_ranking_data_ups", "a\n\nb");
    EXPECT_EQ(linesOf(&SaveManager::searchAllRankingDataForUps), std::make_pair(Lines{"a", "", "b"}, true));
    api->answer("get_ranking_result_user", "1,5,70,0\n\n2,7,50,0\n");
    // This call also takes the kind's name, so it does not fit the signature that linesOf accepts.
    std::pair<Lines, bool> result;
    run(sm->getRankingResultForUser("WORLD_POINT", [&](Lines l, bool ok) { result = {l, ok}; }));
    EXPECT_EQ(result, std::make_pair(Lines{"1,5,70,0", "2,7,50,0"}, true));
    api->answer("put_ranking_result_ups_all", "QZ0000");
    // Optional, so that a callback that never ran differs from one that reported false.
    std::optional<bool> answered;
    run(sm->saveRankingResultForUpsAll("WORLD_POINT", "1,5,70,0", [&](bool ok) { answered = ok; }));
    EXPECT_EQ(answered, true);
    EXPECT_EQ(request("put_ranking_result_ups_all").field("rankingResultData"), "1,5,70,0");

    // Every one failing: the presets.
    api->clearHooks();
    // On failure the search calls give one empty line and the others an empty list. An empty line
    // parses to no record, so both amount to nothing; only the flag tells a failure from an empty
    // answer.
    for (const char* e :
         {"get_except_users", "search_all_ranking_data_user", "get_ranking_top10", "get_ranking_result_user"})
        api->failWith(e, 500);
    EXPECT_EQ(linesOf(&SaveManager::getExceptUsers), std::make_pair(Lines{}, false));
    EXPECT_EQ(linesOf(&SaveManager::searchAllRankingDataForUser), std::make_pair(Lines{""}, false));
    EXPECT_EQ(linesOf(&SaveManager::getRankingTop10), std::make_pair(Lines{}, false));
    // The server has no endpoint of the other mode.
    EXPECT_EQ(linesOf(&SaveManager::searchAllRankingDataForUps), std::make_pair(Lines{""}, false));
    run(sm->getRankingResultForUser("WORLD_POINT", [&](Lines l, bool ok) { result = {l, ok}; }));
    EXPECT_EQ(result, std::make_pair(Lines{}, false));
    // answered still holds true from the successful call, so reading false afterwards proves that
    // the callback ran again.
    run(sm->saveRankingResultForUpsAll("WORLD_POINT", "1,5,70,0", [&](bool ok) { answered = ok; }));
    EXPECT_EQ(answered, false);
}

TEST_F(RankingsTest, TheTopListHoldsThe31FirstRecordsAndTheOwnRecordIsFoundByItsParsedId) {
    std::string stored;
    // Forty lines, for instance "5,1005,495,0". Place 35 goes to 4455607, which puts that player
    // below the 31 records the top list may hold.
    for (int place = 1; place <= 40; ++place)
        stored += std::to_string(place) + "," +
                  (place == 35 ? std::string("4455607") : std::to_string(1000 + place)) + "," +
                  std::to_string(500 - place) + ",0\n";
    struct Case {
        const char* what;
        std::string playerId, stored;
        size_t top;
        // 0 stands for no own record.
        int ownPlace;
    };
    // In the second row "130" occurs only as the points of player 456, so a plain text search
    // would wrongly find the player. In the third the id is written " 130 ", which a search for
    // ",130," would miss. Comparing the parsed id gets both right.
    const Case cases[] = {
        {"the own line below the top list", "4455607", stored, 31, 35},
        {"an id that is another's points", "130", "1,9,500,0\n2,456,130,0", 2, 0},
        {"the own line with spaces", "130", "1,9,500,0\n2, 130 ,100,0", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player's own id is read from the user record, so it has to be set before the task
        // starts.
        user->identity.userId = c.playerId;
        api->answer("get_ranking_result_user", c.stored);
        RankingManager::Records top;
        std::shared_ptr<RankingDataForUser> own;
        // Counted because the action can run more than once; with no friend summaries arriving it
        // must still run exactly once.
        int calls = 0;
        run(ranking->searchUserRankingDataBest30andMe(
            qod, &RankingTypeForUser::WORLD_POINT, {},
            [&](platform::Ref<platform::Component>, const RankingTypeForUser* kind,
                const RankingManager::Records& t, const RankingManager::Friends& friends,
                std::shared_ptr<RankingDataForUser> o) {
                ++calls;
                EXPECT_EQ(kind, &RankingTypeForUser::WORLD_POINT);
                EXPECT_TRUE(friends.empty()) << "the server holds no summaries";
                top = t;
                own = o;
            }));
        EXPECT_EQ(calls, 1) << "bound once with what there is";
        EXPECT_EQ(top.size(), c.top);
        EXPECT_EQ(own ? own->rankingResult : 0, c.ownPlace);
    }
}

TEST_F(RankingsTest, EachArrivingSummaryCallsTheActionWithTheListsSoFar) {
    api->answer("get_ranking_result_user", "1,11,90,0\n2,12,80,0\n3,13,70,0");
    std::string reply;
    // Builds the reply as one enciphered summary per line, each followed by a "nodata" line.
    // Player 13 comes before 11 on purpose, against the ranking order, and 12 is left out.
    for (const char* id : {"13", "11"}) {
        User u;
        u.identity.userId = id;
        Friend f(u);
        reply += TextCipher::encrypt(framework::toJson(f), AppConfiguration::passwordChars()) + "\nnodata\n";
    }
    api->answer("load_friend_data", reply);
    // One list of friend ids per call of the action, in the order of the calls.
    std::vector<std::vector<std::string>> seen;
    run(ranking->searchUserRankingDataBest30andMe(
        qod, &RankingTypeForUser::WORLD_POINT, {},
        [&](platform::Ref<platform::Component>, const RankingTypeForUser*, const RankingManager::Records& top,
            const RankingManager::Friends& friends, std::shared_ptr<RankingDataForUser>) {
            EXPECT_EQ(top.size(), 3u);
            std::vector<std::string> ids;
            for (const auto& f : friends) ids.push_back(f->identity.userId);
            seen.push_back(ids);
        }));
    // Two summaries give two calls, each with the friends so far in order of arrival; the "nodata"
    // lines cause no call of their own.
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{{"13"}, {"13", "11"}}));
    // The ids are asked for in ranking order and in a single request.
    EXPECT_EQ(request("load_friend_data").field("id"), "11,12,13");
}

TEST_F(RankingsTest, TheTopTenFileGivesTheDateAndTheOwnRecordPerKind) {
    struct Case {
        const char* what;
        const char* file;
        const char* date;
        int place;
    };
    // In the third row the first five record lines fail on mode, kind, player or form. Both
    // remaining lines are the player's, spaces and a trailing ":extra" notwithstanding, and the
    // later one wins, giving place 6. In the second row a bad date costs only the date, and the
    // record is still read.
    const Case cases[] = {
        {"a digit date, then the own line", "20240315\nUSER,WORLD_POINT:4,456,88,0", "20240315", 4},
        {"a line 0 that is no integer", "yesterday\nUSER,WORLD_POINT:4,456,88,0", "", 4},
        {"other modes, unknown kinds and others' lines are passed over",
         "20240315\nFRIEND,WORLD_POINT:1,456,9,0\nUSER,BATTLE:2,456,9,0\nUSER,WORLD_POINT:3,457,9,0\nUSER:x\n"
         "USER,WORLD_POINT:4, 456 ,88,0\nUSER,WORLD_POINT:6,456,80,0:extra",
         "20240315", 6},
        {"nothing of the player's", "20240315\nUSER,WORLD_POINT:1,9,9,0", "20240315", 0},
    };
    user->identity.userId = "456";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        api->answer("get_ranking_top10", c.file);
        // Differs from the empty string, which is what an unreadable date is reported as.
        std::string date = "(none)";
        std::optional<framework::Map<const RankingTypeForUser*, std::shared_ptr<RankingDataForUser>>> mine;
        run(ranking->myRankCheckOfAllRankingType(
            qod, [&](std::string d) { date = d; }, [&](auto m) { mine = m; }, ""));
        EXPECT_EQ(date, c.date);
        // The map has to be delivered even when it is empty, as in the last row; a callback that
        // never ran fails here.
        ASSERT_TRUE(mine);
        auto own = mine->get(&RankingTypeForUser::WORLD_POINT);
        EXPECT_EQ(own ? own->rankingResult : 0, c.place);
        EXPECT_EQ(mine->size(), c.place ? 1u : 0u);
    }
    // A server that never stored a ranking gives no date.
    api->clearHooks();
    std::string date = "(none)";
    // The callback for the records is left empty here, and the date is still reported.
    run(ranking->myRankCheckOfAllRankingType(
        qod, [&](std::string d) { date = d; }, {}, ""));
    EXPECT_EQ(date, "");
}

TEST_F(RankingsTest, WithoutEveryonesRecordsNothingIsPostedAndTheStoredRankingStays) {
    storeRecord("11", 30);
    storeRecord("12", 40);
    run(ranking->loadAllUserData());
    const std::string before = storedResult();
    ASSERT_EQ(before, "1,12,40,0\n2,11,30,0");
    // The top ten text begins with its eight-digit day, so the first eight characters are the date
    // to compare later.
    const std::string day = serverPost("get_ranking_top10", {}).substr(0, 8);

    // A held request gets no answer and runs into the time-out, while the other pass gets an error
    // at once. Both must end the aggregation before anything is posted.
    for (bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "a time-out" : "HTTP 500");
        api->clearHooks();
        if (timeOut)
            api->hold("search_all_ranking_data_user");
        else
            api->failWith("search_all_ranking_data_user", 500);
        run(ranking->loadAllUserData());
        EXPECT_EQ(posts("put_ranking_result_user"), 0u);
        EXPECT_EQ(posts("regist_ranking_last_updated_day"), 0u);
        // The counts above are taken first because clearing empties the request log; the stored
        // texts are then read with no hook in the way.
        api->clearHooks();
        EXPECT_EQ(storedResult(), before);
        EXPECT_EQ(serverPost("get_ranking_top10", {}).substr(0, 8), day);
    }
}

TEST_F(RankingsTest, AFailedExclusionRequestStillLeavesTheExcludedUserOutOfTheStoredRanking) {
    storeRecord("11", 30);
    storeRecord("12", 40);
    excludeOnServer("12\n");
    // Unlike a failed record search, this failure does not stop the aggregation: the client goes
    // on with an empty exclusion list and posts both players.
    api->failWith("get_except_users", 500);
    run(ranking->loadAllUserData());
    EXPECT_EQ(request("put_ranking_result_user").field("rankingResultData"), "1,12,40,0\n2,11,30,0")
        << "the client excluded nobody";
    api->clearHooks();
    // The server applies its own exclusion file when it stores the ranking and renumbers, so
    // player 11 moves from place 2 to 1.
    EXPECT_EQ(storedResult(), "1,11,30,0");
}

TEST_F(RankingsTest, AnAggregationAskedForWhileOneRunsStartsNothing) {
    // Holding the reply keeps the first aggregation in the middle of its work for as long as the
    // test needs.
    api->hold("search_all_ranking_data_user");
    TaskHandle first = sm->startTask(ranking->loadAllUserData());
    // Waiting until the request has reached the server makes sure the second call meets a running
    // aggregation and not one yet to begin.
    ASSERT_TRUE(stepUntil([&] { return api->heldCount("search_all_ranking_data_user") == 1; }));
    TaskHandle second = sm->startTask(ranking->loadAllUserData());
    EXPECT_TRUE(ranking->aggregating());
    api->release("search_all_ranking_data_user");
    ASSERT_TRUE(stepUntil([&] { return !first.running() && !second.running(); }));
    // One search and one post for two calls: the second neither ran beside the first nor waited to
    // run after it.
    EXPECT_EQ(posts("search_all_ranking_data_user"), 1u);
    EXPECT_EQ(posts("put_ranking_result_user"), 1u);
    // The flag has to fall again at the end, or no later aggregation could start.
    EXPECT_FALSE(ranking->aggregating());
}

}  // namespace
