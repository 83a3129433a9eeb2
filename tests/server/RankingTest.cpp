// Ranking records, ranking results and the top-10 file.

#include "ServerFixture.hpp"

namespace server_testing {
namespace {

class RankingTest : public ServerFixture {
protected:
    Answer putRecord(const std::string& id, const std::string& record, const std::string& pass = "") {
        return post("put_ranking_data_user",
                    {{"userId", id}, {"rankingData", record}, {"pw", pass.empty() ? "p" + id : pass}});
    }
};

TEST_F(RankingTest, EachUserKeepsOneRecordTheNewestReplacingTheOld) {
    bind("456");
    bind("7");
    EXPECT_EQ(putRecord("456", "0,456,130,0").body, "QZ0000");
    EXPECT_EQ(putRecord("7", "0,7,-5,2").body, "QZ0000");
    EXPECT_EQ(putRecord("456", "0,456,200,1").body, "QZ0000");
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
    for (const Case& c : cases) EXPECT_EQ(putRecord("456", c.record).status, c.status) << c.record;
    EXPECT_EQ(putRecord("456", "0,456,999,0", "not-the-pass").body, "QZ0009");
    EXPECT_EQ(post("put_ranking_data_user", {{"userId", "456"}, {"rankingData", "0,456,999,0"}}).status, 400)
        << "the pass is required";
    EXPECT_EQ(ask("search_all_ranking_data_user"), "0,456,130,0");
}

TEST_F(RankingTest, ResultsAreStoredUnderKnownKindsOnly) {
    const std::string result = "1,5,70,0\n2,7,50,0\n3,20,50,0";
    EXPECT_EQ(ask("put_ranking_result_user", {{"rankingType", "WORLD_POINT"}, {"rankingResultData", result}}),
              "QZ0000");
    EXPECT_EQ(ask("get_ranking_result_user", {{"rankingType", "WORLD_POINT"}}), result);

    for (const char* kind : {"BATTLE_POINT", "world_point", "../WORLD_POINT", "WORLD_POINT/x", ""}) {
        EXPECT_EQ(
            post("put_ranking_result_user", {{"rankingType", kind}, {"rankingResultData", "1,9,9,9"}}).status,
            400)
            << kind;
        EXPECT_EQ(post("get_ranking_result_user", {{"rankingType", kind}}).status, 400) << kind;
    }
    EXPECT_EQ(ask("get_ranking_result_user", {{"rankingType", "WORLD_POINT"}}), result);
}

TEST_F(RankingTest, TopTenFileCarriesTheUpdateDayAndTheFirstTenPlaces) {
    server_->setClock("20240315093000");
    EXPECT_EQ(ask("get_ranking_top10"), "20240315") << "before any update: today";

    std::string result;
    for (int place = 1; place <= 12; ++place)
        result += std::to_string(place) + "," + std::to_string(100 + place) + "," +
                  std::to_string(500 - place) + ",0\n";
    ASSERT_EQ(ask("put_ranking_result_user", {{"rankingType", "WORLD_POINT"}, {"rankingResultData", result}}),
              "QZ0000");
    EXPECT_EQ(ask("regist_ranking_last_updated_day"), "QZ0000");
    server_->setClock("20240317120000");

    std::string expected = "20240315";
    for (int place = 1; place <= 10; ++place)
        expected += "\nUSER,WORLD_POINT:" + std::to_string(place) + "," + std::to_string(100 + place) + "," +
                    std::to_string(500 - place) + ",0";
    EXPECT_EQ(ask("get_ranking_top10"), expected);
}

TEST_F(RankingTest, ExceptedUsersComeFromTheDataFolder) {
    EXPECT_EQ(ask("get_except_users"), "");
    writeFile(dir_.path() / "except_users.txt", "12\r\n\n 7 \nnot an id\n");
    EXPECT_EQ(ask("get_except_users"), "12\n7");
}

}  // namespace
}  // namespace server_testing
