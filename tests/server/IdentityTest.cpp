// Access-pass binding, the user record and its version, and deletion.

#include "ServerFixture.hpp"

namespace server_testing {
namespace {

class IdentityTest : public ServerFixture {};

TEST_F(IdentityTest, AnIdBindsTheFirstPassAndRefusesEveryOther) {
    EXPECT_EQ(ask("userid_check", {{"id", "4455607"}}), "QZ0000");
    EXPECT_EQ(ask("save_user_data", {{"id", "4455607"}, {"pw", "-1234"}, {"savedata", "c2FsdA=="}}),
              "QZ0000");
    EXPECT_EQ(ask("userid_check", {{"id", "4455607"}}), "QZ0010");
    EXPECT_EQ(ask("userid_check", {{"id", "4455608"}}), "QZ0000");

    EXPECT_EQ(ask("load_user_data", {{"id", "4455607"}, {"pw", "-1234"}}), "c2FsdA==");
    EXPECT_EQ(ask("load_user_data", {{"id", "4455607"}, {"pw", "-1235"}}), "QZ0009");
    EXPECT_EQ(ask("load_user_version", {{"id", "4455607"}, {"pw", "1234"}}), "QZ0009");
}

TEST_F(IdentityTest, ReservedIdsAreNeverBoundNorFree) {
    for (const char* id : {"999", "official", "official_admin"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ask("userid_check", {{"id", id}}), "QZ0010");
        EXPECT_EQ(ask("save_user_data", {{"id", id}, {"pw", "1"}, {"savedata", "x"}}), "QZ0009");
        EXPECT_EQ(ask("load_user_data", {{"id", id}, {"pw", "1"}}), "QZ0009");
        EXPECT_EQ(ask("delete_user_data", {{"id", id}, {"pw", "1"}}), "QZ0009");
    }
}

TEST_F(IdentityTest, UserRecordAndVersionRoundTrip) {
    const FormFields me{{"id", "77"}, {"pw", "5150"}};
    EXPECT_EQ(ask("load_user_version", me), "0");
    EXPECT_EQ(ask("load_user_data", me), "");

    // Cipher text keeps every byte, the form's special characters included.
    std::string cipher = "ab+/cd==&%x=y 日本";
    FormFields save = me;
    save.push_back({"savedata", cipher});
    EXPECT_EQ(ask("save_user_data", save), "QZ0000");
    EXPECT_EQ(ask("load_user_data", me), cipher);

    for (const char* version : {"7", "12", "-3"}) {
        FormFields v = me;
        v.push_back({"version", version});
        EXPECT_EQ(ask("save_user_version", v), "QZ0000");
        EXPECT_EQ(ask("load_user_version", me), version);
    }
    for (const char* bad : {"", "x", "1.5", "4294967296", "7\n"}) {
        FormFields v = me;
        v.push_back({"version", bad});
        EXPECT_EQ(post("save_user_version", v).status, 400) << bad;
    }
    EXPECT_EQ(ask("load_user_version", me), "-3");
}

// Every writing endpoint, posted with a pass other than the bound one.
TEST_F(IdentityTest, AWrongPassWritesNothing) {
    writeFile(files() / "category/50/50_k/stages.txt", "s\n");
    const FormFields owner{{"id", "50"}, {"pw", "right"}};
    auto with = [](FormFields f, FormFields more) {
        f.insert(f.end(), more.begin(), more.end());
        return f;
    };
    ASSERT_EQ(ask("save_user_data", with(owner, {{"savedata", "DATA"}})), "QZ0000");
    bind("60");
    ASSERT_EQ(ask("save_user_version", with(owner, {{"version", "3"}})), "QZ0000");
    ASSERT_EQ(ask("save_friend_data", with(owner, {{"frienddata", "SUMMARY"}})), "QZ0000");
    ASSERT_EQ(ask("put_ranking_data_user", {{"userId", "50"}, {"rankingData", "0,50,10,0"}, {"pw", "right"}}),
              "QZ0000");
    ASSERT_EQ(ask("send_present",
                  {{"fromUserId", "60"}, {"fromUserPw", "p60"}, {"toUserId", "50"}, {"present", "fa:60"}}),
              "QZ0000");

    const FormFields wrong{{"id", "50"}, {"pw", "wrong"}};
    struct Case {
        const char* endpoint;
        FormFields fields;
    };
    const Case cases[] = {
        {"save_user_data", with(wrong, {{"savedata", "OTHER"}})},
        {"save_user_version", with(wrong, {{"version", "9"}})},
        {"save_friend_data", with(wrong, {{"frienddata", "OTHER"}})},
        {"put_ranking_data_user", {{"userId", "50"}, {"rankingData", "0,50,99,0"}, {"pw", "wrong"}}},
        {"send_present",
         {{"fromUserId", "50"}, {"fromUserPw", "wrong"}, {"toUserId", "60"}, {"present", "fa:50"}}},
        {"receive_all_present", wrong},
        {"receive_present_complete", wrong},
        {"save_extend_data", {{"extendcode", "123"}, {"id", "50"}, {"pw", "wrong"}, {"extenddata", "E"}}},
        {"put_line_to_file",
         with(wrong,
              {{"filePath", "category/50/50_k/downloaded.txt"}, {"putText", "50"}, {"duplCheck", "1"}})},
        {"upload_category", with(wrong, {{"categoryKey", "50_new"},
                                         {"master", "50_new,n,その他,1,50,UPLOADED"},
                                         {"words", "a"},
                                         {"addWords", ""},
                                         {"stages", "s"}})},
        {"delete_user_data", wrong},
    };
    for (const Case& c : cases) EXPECT_EQ(ask(c.endpoint, c.fields), "QZ0009") << c.endpoint;

    EXPECT_EQ(ask("load_user_data", owner), "DATA");
    EXPECT_EQ(ask("load_user_version", owner), "3");
    EXPECT_EQ(ask("load_friend_data", {{"id", "50"}}), "SUMMARY");
    EXPECT_EQ(ask("search_all_ranking_data_user"), "0,50,10,0");
    EXPECT_EQ(ask("receive_all_present", {{"id", "60"}, {"pw", "p60"}}), "");
    EXPECT_EQ(ask("load_extend_data", {{"extendcode", "123"}}), "QZ0404");
    EXPECT_FALSE(std::filesystem::exists(files() / "category/50/50_k/downloaded.txt"));
    EXPECT_FALSE(std::filesystem::exists(files() / "category/50/50_new"));
    EXPECT_EQ(ask("cat_master_txt"), "");
    // The present that arrived before is still waiting: neither the wrong
    // receive nor the wrong completion touched it.
    EXPECT_EQ(ask("receive_all_present", owner), "fa:60:60");
}

TEST_F(IdentityTest, MalformedRequestsAreRefusedAndBindNothing) {
    struct Case {
        const char* endpoint;
        FormFields fields;
    };
    const Case cases[] = {
        {"load_user_data", {{"id", "5"}}},
        {"load_user_data", {{"pw", "1"}}},
        {"load_user_data", {{"id", "5"}, {"pw", ""}}},
        {"save_user_data", {{"id", "5"}, {"pw", "1"}}},
        {"save_user_data", {{"id", "5,6"}, {"pw", "1"}, {"savedata", "x"}}},
        {"save_user_data", {{"id", "../5"}, {"pw", "1"}, {"savedata", "x"}}},
        {"save_user_data", {{"id", ""}, {"pw", "1"}, {"savedata", "x"}}},
        {"save_friend_data", {{"id", "5"}, {"pw", "1"}, {"frienddata", "two\nlines"}}},
        {"save_friend_data", {{"id", "5"}, {"pw", "1"}, {"frienddata", ""}}},
        {"userid_check", {}},
    };
    for (const Case& c : cases) {
        Answer a = post(c.endpoint, c.fields);
        EXPECT_EQ(a.status, 400) << c.endpoint;
        EXPECT_EQ(a.body, "QZ0400") << c.endpoint;
    }
    EXPECT_EQ(ask("userid_check", {{"id", "5"}}), "QZ0000");
    EXPECT_EQ(postBody("load_user_data", "id=5&pw=%zz").status, 400);
}

TEST_F(IdentityTest, DeletionRemovesEverythingHeldForTheId) {
    const FormFields me{{"id", "31"}, {"pw", "p31"}};
    auto with = [&](FormFields more) {
        FormFields f = me;
        f.insert(f.end(), more.begin(), more.end());
        return f;
    };
    writeFile(dir_.path() / "category_master.txt", "official_a,A,g,1,official,UPLOADED\n");
    restart();
    ASSERT_EQ(ask("save_user_data", with({{"savedata", "D"}})), "QZ0000");
    bind("32");
    ASSERT_EQ(ask("save_user_version", with({{"version", "4"}})), "QZ0000");
    ASSERT_EQ(ask("save_friend_data", with({{"frienddata", "F"}})), "QZ0000");
    ASSERT_EQ(ask("put_ranking_data_user", {{"userId", "31"}, {"rankingData", "0,31,5,0"}, {"pw", "p31"}}),
              "QZ0000");
    ASSERT_EQ(ask("save_extend_data", {{"extendcode", "900"},
                                       {"id", "31"},
                                       {"pw", "p31"},
                                       {"extenddata", "X"},
                                       {"extendpw", "abc12345"}}),
              "QZ0000");
    ASSERT_EQ(ask("send_present",
                  {{"fromUserId", "32"}, {"fromUserPw", "p32"}, {"toUserId", "31"}, {"present", "fa:32"}}),
              "QZ0000");
    ASSERT_EQ(ask("upload_category", with({{"categoryKey", "31_c"},
                                           {"master", "31_c,C,その他,1,31,UPLOADED"},
                                           {"words", "w"},
                                           {"addWords", ""},
                                           {"stages", "s"}})),
              "QZ0000");

    EXPECT_EQ(ask("delete_user_data", me), "QZ0000");

    EXPECT_EQ(ask("userid_check", {{"id", "31"}}), "QZ0000");
    EXPECT_EQ(ask("load_friend_data", {{"id", "31"}}), "nodata");
    EXPECT_EQ(ask("search_all_ranking_data_user"), "");
    EXPECT_EQ(ask("load_extend_data", {{"extendcode", "900"}, {"extendpw", "abc12345"}}), "QZ0404");
    EXPECT_EQ(ask("cat_master_txt"), "official_a,A,g,1,official,UPLOADED\n");
    EXPECT_FALSE(std::filesystem::exists(files() / "category/31"));
    // The binding went too: a new pass may take the id, and finds nothing.
    const FormFields newcomer{{"id", "31"}, {"pw", "other"}};
    EXPECT_EQ(ask("load_user_version", newcomer), "0");
    EXPECT_EQ(ask("load_user_data", newcomer), "");
    EXPECT_EQ(ask("receive_all_present", newcomer), "");

    EXPECT_EQ(ask("delete_user_data", {{"id", "123456"}, {"pw", "1"}}), "QZ0000");
    EXPECT_EQ(ask("userid_check", {{"id", "123456"}}), "QZ0000");
}

}  // namespace
}  // namespace server_testing
