// Friend summaries, id searches, presents and take-over records.

#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "ServerFixture.hpp"

namespace server_testing {
namespace {

// Posts forms as several users and checks friend summaries, id searches, presents and take-over
// records by their reply codes and bodies. The helpers below derive each password as "p" plus the
// id, so an id has to be bound before it can act. Presents move in two steps: receiving lists
// them, and completing removes those already listed. List replies are split here with getline, so
// a last newline adds no extra entry.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class SocialTest : public ServerFixture {
protected:
    void saveSummary(const std::string& id, const std::string& summary) {
        // May be called again for the same id; the later summary then replaces the earlier one. A
        // failed ASSERT leaves only this helper, not the calling test.
        bind(id);
        ASSERT_EQ(ask("save_friend_data", {{"id", id}, {"pw", "p" + id}, {"frienddata", summary}}), "QZ0000");
    }
    // Returns the reply code unchecked, so callers can assert it or ignore it.
    std::string send(const std::string& from, const std::string& to, const std::string& present) {
        return ask(
            "send_present",
            {{"fromUserId", from}, {"fromUserPw", "p" + from}, {"toUserId", to}, {"present", present}});
    }
    // Receiving does not remove anything, so it can be repeated until complete is called.
    std::string receive(const std::string& id) {
        return ask("receive_all_present", {{"id", id}, {"pw", "p" + id}});
    }
    std::string complete(const std::string& id) {
        return ask("receive_present_complete", {{"id", id}, {"pw", "p" + id}});
    }
};

TEST_F(SocialTest, FriendDataAnswersOneLinePerRequestedIdInOrder) {
    saveSummary("1", "SUM1");
    saveSummary("3", "SUM3");
    saveSummary("3", "SUM3b");
    // Answers are matched by position: id 2 has no summary but still takes a line, and the
    // repeated id 1 is answered twice.
    EXPECT_EQ(ask("load_friend_data", {{"id", "1,2,1,3"}}), "SUM1\nnodata\nSUM1\nSUM3b");
    // Splits into "3", an empty id and "../1". The two unfit ids give nodata rather than an error,
    // which keeps the line positions intact.
    EXPECT_EQ(ask("load_friend_data", {{"id", "3,,../1"}}), "SUM3b\nnodata\nnodata");
    EXPECT_EQ(ask("load_friend_data", {{"id", ""}}), "");
}

TEST_F(SocialTest, OtherUserSearchListsABoundedSetOfIdsWithSummaries) {
    // 105 summaries are more than the 100 that a reply may hold, so the limit is really reached.
    for (int i = 1; i <= 105; ++i) saveSummary(std::to_string(i), "S");
    // User 500 has save data but no friend summary, and must therefore be missing from the result.
    ASSERT_EQ(ask("save_user_data", {{"id", "500"}, {"pw", "p500"}, {"savedata", "no summary"}}), "QZ0000");

    auto ids = lines(ask("search_other_user_data"));
    ASSERT_FALSE(ids.empty());
    EXPECT_LE(ids.size(), 100u);
    EXPECT_EQ(ids.front(), "105") << "the latest summaries come first";
    // A set drops repeated ids, so equal sizes prove that the reply had none.
    std::set<std::string> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), ids.size());
    EXPECT_FALSE(distinct.count("500"));
}

TEST_F(SocialTest, AllUserSearchNeedsTheConfiguredAdminPassword) {
    saveSummary("8", "S");
    saveSummary("9", "S");
    EXPECT_EQ(ask("search_all_user_data", {{"adminpw", ""}}), "QZ0009") << "no password is set";
    // The newline at the end of the file is not part of the password. The first try below differs
    // from it only in the case of the last letter.
    writeFile(dir_.path() / "admin_password.txt", "Abc123Def456Gh\n");
    EXPECT_EQ(ask("search_all_user_data", {{"adminpw", "Abc123Def456GH"}}), "QZ0009");
    auto ids = lines(ask("search_all_user_data", {{"adminpw", "Abc123Def456Gh"}}));
    // Compared as sets because the order of this list is not part of the test.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), (std::set<std::string>{"8", "9"}));
}

TEST_F(SocialTest, PresentsArriveWithTheirSenderAndLeaveOnlyWhenCompleted) {
    for (const char* id : {"11", "12", "13", "14", "20"}) bind(id);
    EXPECT_EQ(send("11", "20", "fa:11"), "QZ0000");
    EXPECT_EQ(send("12", "20", "fp:5"), "QZ0000");
    // Each line is the present followed by a colon and the sender's id, so "fa:11" from user 11
    // becomes "fa:11:11".
    EXPECT_EQ(receive("20"), "fa:11:11\nfp:5:12");
    // A second receive before completing repeats, and brings what came since.
    EXPECT_EQ(send("13", "20", "fok:13"), "QZ0000");
    EXPECT_EQ(receive("20"), "fa:11:11\nfp:5:12\nfok:13:13");
    // A present sent after the last receive survives its completion.
    EXPECT_EQ(send("14", "20", "frmv:14"), "QZ0000");
    EXPECT_EQ(complete("20"), "QZ0000");
    EXPECT_EQ(receive("20"), "frmv:14:14");
    EXPECT_EQ(complete("20"), "QZ0000");
    EXPECT_EQ(receive("20"), "");
}

TEST_F(SocialTest, AReceiveThatFailedLosesNoPresentAtCompletion) {
    bind("11");
    bind("21");
    ASSERT_EQ(send("11", "21", "fa:11"), "QZ0000");
    // The receive fails before it lists anything, so the completion that follows has no listed
    // present to remove, although it still answers QZ0000.
    server_->failWith("receive_all_present", 500);
    EXPECT_EQ(post("receive_all_present", {{"id", "21"}, {"pw", "p21"}}).status, 500);
    server_->clearHooks();
    EXPECT_EQ(complete("21"), "QZ0000");
    EXPECT_EQ(receive("21"), "fa:11:11");
}

TEST_F(SocialTest, SendingChecksTheSenderAndRefusesUnfitPresents) {
    bind("40");
    bind("41");
    ASSERT_EQ(send("40", "41", "fa:40"), "QZ0000");
    // A wrong sender password is answered with a reply code, while the malformed presents and
    // recipients below get HTTP 400.
    EXPECT_EQ(
        ask("send_present",
            {{"fromUserId", "40"}, {"fromUserPw", "stolen"}, {"toUserId", "41"}, {"present", "fp:999"}}),
        "QZ0009");
    // Received presents are separated by newlines, so "fa:40\nfp:1" would read as two presents if
    // it were stored.
    for (const char* present : {"fa:40\nfp:1", "fa:40\r", "", "fa\t40"}) {
        Answer a =
            post("send_present",
                 {{"fromUserId", "40"}, {"fromUserPw", "p40"}, {"toUserId", "41"}, {"present", present}});
        EXPECT_EQ(a.status, 400) << present;
    }
    for (const char* to : {"999", "", "4,1"}) {
        Answer a =
            post("send_present",
                 {{"fromUserId", "40"}, {"fromUserPw", "p40"}, {"toUserId", to}, {"present", "fa:40"}});
        EXPECT_EQ(a.status, 400) << to;
    }
    // Only the first, valid present may have arrived; a refused one would show up here as another
    // line.
    EXPECT_EQ(receive("41"), "fa:40:40");
}

TEST_F(SocialTest, PresentsSentAtTheSameTimeAllArrive) {
    bind("70");
    // Binding is finished before the threads start, so they compete only in sending.
    for (int t = 0; t < 8; ++t) bind(std::to_string(100 + t));
    std::vector<std::thread> senders;
    for (int t = 0; t < 8; ++t)
        senders.emplace_back([this, t] {
            // The replies are not checked here. A lost present shows in the total instead: 8
            // senders with 10 presents each make 80 lines.
            for (int i = 0; i < 10; ++i) send(std::to_string(100 + t), "70", "fp:" + std::to_string(i));
        });
    for (std::thread& s : senders) s.join();
    EXPECT_EQ(lines(receive("70")).size(), 80u);
}

TEST_F(SocialTest, TakeoverRecordsAreStoredOnceAndGivenOnlyForTheirPassword) {
    bind("55");
    // The order of the fields matters, because the variants below change them by index: 0 is the
    // code, 3 the data and 4 the take-over password, which must stay last.
    const FormFields save{{"extendcode", "790123456789012"},
                          {"id", "55"},
                          {"pw", "p55"},
                          {"extenddata", "ENC+/="},
                          {"extendpw", "abc12345"}};
    auto load = [&](const std::string& code, const std::string& pass) {
        return ask("load_extend_data", {{"extendcode", code}, {"extendpw", pass}});
    };
    EXPECT_EQ(ask("save_extend_data", save), "QZ0000");
    EXPECT_EQ(load("790123456789012", "abc12345"), "ENC+/=");

    // Another password, its case changed, or none at all: refused, never the record.
    for (const char* pass : {"abc12346", "ABC12345", "", "abc12345 "})
        EXPECT_EQ(load("790123456789012", pass), "QZ0009") << pass;
    EXPECT_EQ(ask("load_extend_data", {{"extendcode", "790123456789012"}}), "QZ0009");
    EXPECT_EQ(load("790123456789013", "abc12345"), "QZ0404");

    // The same code again keeps the first record and its password.
    FormFields again = save;
    again[3].second = "REPLACED";
    again[4].second = "other999";
    EXPECT_EQ(ask("save_extend_data", again), "QZ0010");
    EXPECT_EQ(load("790123456789012", "abc12345"), "ENC+/=");
    EXPECT_EQ(load("790123456789012", "other999"), "QZ0009");

    // A wrong access pass stores nothing.
    const FormFields wrongPass{
        {"extendcode", "1"}, {"id", "55"}, {"pw", "p56"}, {"extenddata", "E"}, {"extendpw", "abc12345"}};
    EXPECT_EQ(ask("save_extend_data", wrongPass), "QZ0009");
    // QZ0404 means that no record exists under this code, unlike QZ0009 for an existing record
    // with the wrong password.
    EXPECT_EQ(load("1", "abc12345"), "QZ0404");

    // Codes with other characters, or empty, are malformed requests on both sides.
    for (const char* code : {"", "../x", "7901 23", "a/b", "79%00"}) {
        FormFields bad = save;
        bad[0].second = code;
        EXPECT_EQ(post("save_extend_data", bad).status, 400) << code;
        EXPECT_EQ(post("load_extend_data", {{"extendcode", code}, {"extendpw", "abc12345"}}).status, 400)
            << code;
    }
    // A registration without a take-over password would be open to anyone.
    FormFields noPass(save.begin(), save.end() - 1);
    noPass[0].second = "2";
    EXPECT_EQ(post("save_extend_data", noPass).status, 400);
    EXPECT_EQ(load("2", ""), "QZ0404");

    FormFields huge = save;
    huge[0].second = "3";
    // At 5 MiB the data is over the size limit, so the request is refused with 413 and the load
    // below finds no record.
    huge[3].second = std::string(5 * 1024 * 1024, 'A');
    EXPECT_EQ(post("save_extend_data", huge).status, 413);
    EXPECT_EQ(load("3", "abc12345"), "QZ0404");
}

}  // namespace
}  // namespace server_testing
