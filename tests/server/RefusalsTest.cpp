// Requests a hostile client may send: unknown ids, other players' passes
// and doubled form fields. Each is refused and stores nothing.

#include <string>
#include <vector>

#include "ServerFixture.hpp"

namespace server_testing {
namespace {

class RefusalsTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        writeFile(files() / "genre/master.txt", "言語,01_language,1\n");
        writeFile(dir_.path() / "reserve_codes.txt", "SPRING24\n");
        for (const char* id : {"5", "6", "5_x"}) bind(id);
        ASSERT_EQ(ask("upload_category", category("5", "5_x_y", "5_x_y,動物,言語,1,5,UPLOADED")), "QZ0000");
    }
    // An upload form by the id with its own pass.
    static FormFields category(const std::string& id, const std::string& key, const std::string& master,
                               const std::string& words = "いぬ;ねこ", const std::string& stages = "01,a",
                               const std::string& addWords = "") {
        return {{"id", id},       {"pw", "p" + id},       {"categoryKey", key}, {"master", master},
                {"words", words}, {"addWords", addWords}, {"stages", stages}};
    }
};

TEST_F(RefusalsTest, EachRefusalAnswersItsCodeAndStoresNothing) {
    struct Case {
        const char* what;
        const char* endpoint;
        std::string body;
        int status;
        const char* reply;
    };
    auto form = [](FormFields fields) { return platform::encodeForm(fields); };
    const FormFields stranger{{"id", "77"}, {"pw", "p77"}};
    auto strangerWith = [&](FormFields more) {
        FormFields f = stranger;
        f.insert(f.end(), more.begin(), more.end());
        return form(f);
    };
    auto present = [&](const std::string& from, const std::string& pass, const std::string& to) {
        return form(
            {{"fromUserId", from}, {"fromUserPw", pass}, {"toUserId", to}, {"present", "fa:" + from}});
    };
    const Case cases[] = {
        // Reads of an id nobody holds answer as for a new player, binding nothing.
        {"version of an unknown id", "load_user_version", form(stranger), 200, "0"},
        {"record of an unknown id", "load_user_data", form(stranger), 200, ""},
        {"presents of an unknown id", "receive_all_present", form(stranger), 200, ""},
        // Writes by an id that no save has bound.
        {"friend summary", "save_friend_data", strangerWith({{"frienddata", "F"}}), 200, "QZ0404"},
        {"version", "save_user_version", strangerWith({{"version", "3"}}), 200, "QZ0404"},
        {"take-over record", "save_extend_data",
         form({{"extendcode", "123"}, {"id", "77"}, {"pw", "p77"}, {"extenddata", "E"}}), 200, "QZ0404"},
        {"present completion", "receive_present_complete", form(stranger), 200, "QZ0404"},
        {"ranking record", "put_ranking_data_user",
         form({{"userId", "77"}, {"rankingData", "0,77,10,0"}, {"pw", "p77"}}), 200, "QZ0404"},
        {"download list", "put_line_to_file",
         strangerWith(
             {{"filePath", "category/5/5_x_y/downloaded.txt"}, {"putText", "77"}, {"duplCheck", "1"}}),
         200, "QZ0404"},
        {"category", "upload_category", form(category("77", "77_k", "77_k,n,言語,1,77,UPLOADED")), 200,
         "QZ0404"},
        {"reserve code", "reserve_code_authenticate", strangerWith({{"code", "SPRING24"}}), 200, "QZ0404"},
        // Presents.
        {"present from an unknown sender", "send_present", present("77", "p77", "5"), 200, "QZ0404"},
        {"present to an unknown recipient", "send_present", present("5", "p5", "77"), 200, "QZ0404"},
        {"present with the sender's pass wrong", "send_present", present("5", "p6", "6"), 200, "QZ0009"},
        // Reserve codes take the user's pass.
        {"reserve code without a pass", "reserve_code_authenticate",
         form({{"id", "5"}, {"code", "SPRING24"}}), 400, "QZ0400"},
        {"reserve code with a wrong pass", "reserve_code_authenticate",
         form({{"id", "5"}, {"code", "SPRING24"}, {"pw", "p6"}}), 200, "QZ0009"},
        // A proxy reading the last id would act for another user than the server.
        {"a repeated id", "save_user_data", "id=5&pw=p5&savedata=NEW&id=6", 400, "QZ0400"},
        {"a repeated pass", "save_friend_data", "id=5&pw=p5&frienddata=F&pw=p6", 400, "QZ0400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = state();
        Answer a = postBody(c.endpoint, c.body);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.body, c.reply);
        EXPECT_EQ(state(), before);
    }
}

TEST_F(RefusalsTest, AReadOfAnUnknownIdLeavesItForTheFirstSave) {
    const FormFields reader{{"id", "88"}, {"pw", "first"}};
    ASSERT_EQ(ask("load_user_version", reader), "0");
    ASSERT_EQ(ask("load_user_data", reader), "");
    ASSERT_EQ(ask("receive_all_present", reader), "");
    EXPECT_EQ(ask("userid_check", {{"id", "88"}}), "QZ0000");
    EXPECT_EQ(ask("save_user_data", {{"id", "88"}, {"pw", "second"}, {"savedata", "MINE"}}), "QZ0000");
    EXPECT_EQ(ask("load_user_data", reader), "QZ0009");
    EXPECT_EQ(ask("load_user_data", {{"id", "88"}, {"pw", "second"}}), "MINE");
}

}  // namespace
}  // namespace server_testing
