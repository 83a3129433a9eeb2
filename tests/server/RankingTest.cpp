// Ranking records, ranking results and the top-10 file.

#include "ServerFixture.hpp"

namespace server_testing {
namespace {

// Stores ranking records as bound players, lets the server build a ranking from them and reads it
// back. putRecord() keeps one line per user; putResult() makes the server rank the stored records,
// and both storedResult() and the top-10 reply show that ranking until the next putResult(). A
// test therefore binds and stores before it calls putResult(). Tests that check the day set the
// server's clock by hand.
class RankingTest : public ServerFixture {
protected:
    // An empty pass stands for the default one, so a form without a pass has to be posted by hand.
    // The whole Answer is returned because some refusals come with HTTP 400, which ask() would
    // report as a failure.
    Answer putRecord(const std::string& id, const std::string& record, const std::string& pass = "") {
        return post("put_ranking_data_user",
                    {{"userId", id}, {"rankingData", record}, {"pw", pass.empty() ? "p" + id : pass}});
    }
    // Binds each id and stores its record with those points.
    void storeAll(const std::vector<std::pair<std::string, int>>& records) {
        for (const auto& [id, points] : records) {
            bind(id);
            ASSERT_EQ(putRecord(id, "0," + id + "," + std::to_string(points) + ",0").body, "QZ0000") << id;
        }
    }
    std::string putResult(const std::string& kind, const std::string& posted) {
        return ask("put_ranking_result_user", {{"rankingType", kind}, {"rankingResultData", posted}});
    }
    std::string storedResult() { return ask("get_ranking_result_user", {{"rankingType", "WORLD_POINT"}}); }
};

TEST_F(RankingTest, EachUserKeepsOneRecordTheNewestReplacingTheOld) {
    bind("456");
    bind("7");
    EXPECT_EQ(putRecord("456", "0,456,130,0").body, "QZ0000");
    EXPECT_EQ(putRecord("7", "0,7,-5,2").body, "QZ0000");
    EXPECT_EQ(putRecord("456", "0,456,200,1").body, "QZ0000");
    // One line per user, with no line break after the last; negative points are kept as sent.
    EXPECT_EQ(ask("search_all_ranking_data_user"), "0,456,200,1\n0,7,-5,2");
}

TEST_F(RankingTest, RecordsNotOfThePosterOrNotOneRecordAreRefused) {
    bind("456");
    ASSERT_EQ(putRecord("456", "0,456,130,0").body, "QZ0000");
    struct Case {
        const char* record;
        int status;
    };
    const Case cases[] = {
        {"0,457,999,0", 400},           // field 2 names someone else
        {"0,456,1,0\n0,457,9,0", 400},  // a line break smuggles a second record
        {"0,456,1,0\r", 400},          {"0,456,1", 400}, {"0,456,1,0,5", 400},
        {"0,456,lots,0", 400},         {"", 400},
    };
    // The pass is right in each of these posts, so the record alone causes the refusal: exactly
    // four fields, a number for the points, and no \r or \n.
    for (const Case& c : cases) EXPECT_EQ(putRecord("456", c.record).status, c.status) << c.record;
    EXPECT_EQ(putRecord("456", "0,456,999,0", "not-the-pass").body, "QZ0009");
    EXPECT_EQ(post("put_ranking_data_user", {{"userId", "456"}, {"rankingData", "0,456,999,0"}}).status, 400)
        << "the pass is required";
    EXPECT_EQ(ask("search_all_ranking_data_user"), "0,456,130,0");
}

TEST_F(RankingTest, ResultsAreStoredUnderKnownKindsOnly) {
    storeAll({{"5", 70}, {"7", 50}, {"20", 50}});
    EXPECT_EQ(putResult("WORLD_POINT", "1,5,70,0\n2,7,50,0\n3,20,50,0"), "QZ0000");
    const std::string result = "1,5,70,0\n2,7,50,0\n3,20,50,0";
    EXPECT_EQ(storedResult(), result);

    for (const char* kind : {"BATTLE_POINT", "world_point", "../WORLD_POINT", "WORLD_POINT/x", ""}) {
        EXPECT_EQ(
            post("put_ranking_result_user", {{"rankingType", kind}, {"rankingResultData", "1,9,9,9"}}).status,
            400)
            << kind;
        EXPECT_EQ(post("get_ranking_result_user", {{"rankingType", kind}}).status, 400) << kind;
    }
    EXPECT_EQ(storedResult(), result);
    // 5 << 20 is 5,242,880 bytes. The kind is a known one, so the size is what gets refused.
    EXPECT_EQ(post("put_ranking_result_user",
                   {{"rankingType", "WORLD_POINT"}, {"rankingResultData", std::string(5 << 20, '1')}})
                  .status,
              413);
}

TEST_F(RankingTest, TheStoredRankingIsTheServersOwnWhateverThePostSays) {
    server_->setClock("20240315093000");
    EXPECT_EQ(ask("get_ranking_top10"), "") << "no ranking stored yet: no day";
    storeAll({{"20", 50}, {"5", 70}, {"7", 50}, {"12", 10}});
    // Written while the server runs and still obeyed by the next store: user 12 has a record but
    // gets no place 4 in the results below.
    writeFile(dir_.path() / "except_users.txt", "12\n");
    struct Case {
        const char* what;
        const char* posted;
    };
    const Case cases[] = {
        {"a forged first place", "1,HACKED,9,9"},
        {"a one-line result of the poster's own record", "1,20,50,0"},
        {"the client's own computation", "1,5,70,0\n2,7,50,0\n3,20,50,0"},
        {"nothing", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(putResult("WORLD_POINT", c.posted), "QZ0000") << c.what;
        EXPECT_EQ(storedResult(), "1,5,70,0\n2,7,50,0\n3,20,50,0") << c.what;
    }
    // A record saved after the client fetched everyone's counts at the next store.
    storeAll({{"3", 50}});
    EXPECT_EQ(putResult("WORLD_POINT", "1,HACKED,9,9"), "QZ0000");
    // User 3 was stored last yet takes place 2: equal points are ordered by id, as numbers, since
    // as text "20" would come before "3" and "7".
    EXPECT_EQ(storedResult(), "1,5,70,0\n2,3,50,0\n3,7,50,0\n4,20,50,0");
    // Nine characters are the eight digits of the day and the line break after them.
    EXPECT_EQ(ask("get_ranking_top10").substr(0, 9), "20240315\n");

    // The day moves with a store, not with the registration alone.
    server_->setClock("20240317120000");
    EXPECT_EQ(ask("regist_ranking_last_updated_day"), "QZ0000");
    EXPECT_EQ(ask("get_ranking_top10").substr(0, 9), "20240315\n");
    EXPECT_EQ(putResult("WORLD_POINT", ""), "QZ0000");
    EXPECT_EQ(ask("get_ranking_top10").substr(0, 9), "20240317\n");
}

TEST_F(RankingTest, TopTenFileCarriesTheUpdateDayAndTheFirstTenPlaces) {
    server_->setClock("20240315093000");
    std::vector<std::pair<std::string, int>> records;
    // Place 1 is id 101 with 499 points and place 12 is id 112 with 488, so no two records tie.
    for (int place = 1; place <= 12; ++place) records.push_back({std::to_string(100 + place), 500 - place});
    storeAll(records);
    ASSERT_EQ(putResult("WORLD_POINT", "ignored"), "QZ0000");
    // Moved on after the store, so the reply can tell the day of the store from the day of the
    // request.
    server_->setClock("20240317120000");

    std::string expected = "20240315";
    for (int place = 1; place <= 10; ++place)
        expected += "\nUSER,WORLD_POINT:" + std::to_string(place) + "," + std::to_string(100 + place) + "," +
                    std::to_string(500 - place) + ",0";
    EXPECT_EQ(ask("get_ranking_top10"), expected);
}

TEST_F(RankingTest, ExceptedUsersComeFromTheDataFolder) {
    EXPECT_EQ(ask("get_except_users"), "");
    // One entry per line: the \r and the spaces around 7 are trimmed, and the blank line and the
    // text that is no id are passed over. Before the file exists the reply is empty.
    writeFile(dir_.path() / "except_users.txt", "12\r\n\n 7 \nnot an id\n");
    EXPECT_EQ(ask("get_except_users"), "12\n7");
}

}  // namespace
}  // namespace server_testing
