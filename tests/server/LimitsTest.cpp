// The per-player limits: categories per creator, waiting presents per
// recipient and take-over records per id.

#include <sqlite3.h>

#include <string>

#include "ServerFixture.hpp"

namespace server_testing {
namespace {

// Drives the server over HTTP up to each cap, then one step past it, and checks the reply code
// along with what is still held. The helpers build forms with the pass "p" + id, which bind()
// gives by default, so a test binds an id before it uploads, sends or saves as that id. Comparing
// state() before and after a refused request shows that nothing was written. The last test puts a
// hand-made database in the folder while the server is stopped, then restarts over it.
class LimitsTest : public ServerFixture {
protected:
    // The base class starts the server first; the list then gives it 言語, the genre named in each
    // upload below, since an unlisted genre is refused.
    void SetUp() override {
        ServerFixture::SetUp();
        writeFile(files() / "genre/master.txt", "言語,01_language,1\n");
    }
    std::string upload(const std::string& id, const std::string& key, const std::string& version = "1") {
        return ask("upload_category", {{"id", id},
                                       {"pw", "p" + id},
                                       {"categoryKey", key},
                                       {"master", key + ",n,言語," + version + "," + id + ",UPLOADED"},
                                       {"words", "いぬ"},
                                       {"addWords", ""},
                                       {"stages", "01,a"}});
    }
    std::string send(const std::string& from, const std::string& to) {
        return ask("send_present",
                   {{"fromUserId", from}, {"fromUserPw", "p" + from}, {"toUserId", to}, {"present", "fp:1"}});
    }
    // Data and take-over pass both derive from the code, so loadTakeover() needs the code alone
    // and the reply shows which record came back.
    std::string saveTakeover(const std::string& id, const std::string& code) {
        return ask("save_extend_data", {{"extendcode", code},
                                        {"id", id},
                                        {"pw", "p" + id},
                                        {"extenddata", "DATA" + code},
                                        {"extendpw", "pass" + code}});
    }
    std::string loadTakeover(const std::string& code) {
        return ask("load_extend_data", {{"extendcode", code}, {"extendpw", "pass" + code}});
    }
};

TEST_F(LimitsTest, ACreatorHoldsAtMostTwoHundredCategories) {
    bind("5");
    bind("6");
    for (int i = 1; i <= 200; ++i) ASSERT_EQ(upload("5", "5_c" + std::to_string(i)), "QZ0000") << i;

    const std::string before = state();
    EXPECT_EQ(upload("5", "5_c201"), "QZ0429");
    EXPECT_EQ(state(), before);

    EXPECT_EQ(upload("5", "5_c7", "2"), "QZ0000") << "a category already held may be uploaded again";
    EXPECT_NE(ask("cat_master_txt").find("5_c7,n,言語,2,5,UPLOADED\n"), std::string::npos);
    EXPECT_EQ(upload("6", "6_c1"), "QZ0000") << "the limit is the creator's own";
}

TEST_F(LimitsTest, ARecipientHasAtMostAThousandPresentsWaiting) {
    for (const char* id : {"5", "6", "7"}) bind(id);
    for (int i = 1; i <= 1000; ++i) ASSERT_EQ(send("6", "5"), "QZ0000") << i;

    const std::string before = state();
    // Sender 7 has sent nothing yet, so the refusal comes from what waits for 5.
    EXPECT_EQ(send("7", "5"), "QZ0429");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(send("7", "6"), "QZ0000") << "the limit is the recipient's own";

    // Presents received and completed make room again.
    ASSERT_EQ(ask("receive_all_present", {{"id", "5"}, {"pw", "p5"}}).substr(0, 8), "fp:1:6\nf");
    ASSERT_EQ(ask("receive_present_complete", {{"id", "5"}, {"pw", "p5"}}), "QZ0000");
    EXPECT_EQ(send("7", "5"), "QZ0000");
    EXPECT_EQ(ask("receive_all_present", {{"id", "5"}, {"pw", "p5"}}), "fp:1:7");
}

TEST_F(LimitsTest, AnEleventhTakeoverRecordDropsTheIdsOldest) {
    bind("5");
    bind("6");
    // Saved first, 600 is the oldest record of all and would be the first to go if the ids shared
    // one count.
    ASSERT_EQ(saveTakeover("6", "600"), "QZ0000");
    for (int code = 501; code <= 511; ++code) ASSERT_EQ(saveTakeover("5", std::to_string(code)), "QZ0000");

    // 501 to 511 are eleven records; ten may stay, so 502 to 511 remain.
    EXPECT_EQ(loadTakeover("501"), "QZ0404");
    for (int code = 502; code <= 511; ++code)
        EXPECT_EQ(loadTakeover(std::to_string(code)), "DATA" + std::to_string(code));
    EXPECT_EQ(loadTakeover("600"), "DATA600") << "another id's records stay";
    EXPECT_EQ(saveTakeover("5", "502"), "QZ0010") << "a code held already is no new record";
    EXPECT_EQ(loadTakeover("503"), "DATA503");
}

// A database from before the records were ordered: its records still load,
// and count as older than every new one.
TEST_F(LimitsTest, TakeoverRecordsOfAnEarlierDatabaseAreTheOldest) {
    server_->stop();
    // The -wal and -shm files belong to the old database and must not lie beside a new one of the
    // same name; remove() takes a missing one without error.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(dir_.path() / (std::string("server.sqlite3") + suffix));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_.path() / "server.sqlite3").c_str(), &db), SQLITE_OK);
    // OLD9 goes in before OLD1, against the order of the codes, so that dropping by age and
    // dropping by name give different results.
    ASSERT_EQ(sqlite3_exec(
                  db,
                  "CREATE TABLE takeovers (code TEXT PRIMARY KEY, user_id TEXT NOT NULL, data TEXT NOT NULL);"
                  "INSERT INTO takeovers VALUES ('OLD9', '5', 'DATAOLD9'), ('OLD1', '5', 'DATAOLD1');",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    restart();

    // Stored before take-over passwords had a digest: kept, but given to nobody.
    EXPECT_EQ(loadTakeover("OLD1"), "QZ0009");
    bind("5");
    // Nine new records and two old ones make eleven, one over the limit, so just one old record
    // has to go.
    for (int code = 501; code <= 509; ++code) ASSERT_EQ(saveTakeover("5", std::to_string(code)), "QZ0000");
    EXPECT_EQ(loadTakeover("OLD9"), "QZ0404") << "the first of the earlier records goes first";
    EXPECT_EQ(loadTakeover("OLD1"), "QZ0009") << "the other is still held";
    EXPECT_EQ(loadTakeover("509"), "DATA509");
}

}  // namespace
}  // namespace server_testing
