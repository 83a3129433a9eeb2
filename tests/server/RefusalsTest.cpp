// Requests a hostile client may send: unknown ids, other players' passes,
// unfit category fields and doubled form fields. Each is refused and stores
// nothing; the fields at their limits still pass.

#include <string>
#include <vector>

#include "ServerFixture.hpp"

namespace server_testing {
namespace {

// Sends the server requests it must turn down, as rows of one table, and compares status, reply
// and state() for each. The set-up provides three bound players, one listed genre, one reserve
// code and a category held by 5; the form builders start from valid values, so that an upload row
// can spoil just the field it is about. All rows run against one server, which works because no
// row may change what the next one finds. Two more tests cover the other side: reads that must not
// claim an id, and fields exactly at their limits.
std::string repeated(const std::string& unit, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += unit;
    return out;
}

// The stages are numbered from 1 without padding, and the line break after the last one adds no
// stage: stageLines(100) is accepted and counted as 100, stageLines(101) is refused.
std::string stageLines(int count) {
    std::string out;
    for (int i = 1; i <= count; ++i) out += std::to_string(i) + ",0:0:f:ア*1:0:e:リ\n";
    return out;
}

class RefusalsTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // A master line may name this genre by its first field, 言語, or by its second, 01_language.
        writeFile(files() / "genre/master.txt", "言語,01_language,1\n");
        writeFile(dir_.path() / "reserve_codes.txt", "SPRING24\n");
        for (const char* id : {"5", "6", "5_x"}) bind(id);
        // The key 5_x_y begins with "5_" and also with "5_x_", so it would fit either player by
        // its prefix. Player 5 holds it from here on, and the table checks that 5_x cannot take it
        // over.
        ASSERT_EQ(ask("upload_category", category("5", "5_x_y", "5_x_y,動物,言語,1,5,UPLOADED")), "QZ0000");
    }
    // An upload form by the id with its own pass.
    static FormFields category(const std::string& id, const std::string& key, const std::string& master,
                               const std::string& words = "いぬ;ねこ", const std::string& stages = "01,a",
                               const std::string& addWords = "") {
        // The order matters: FieldsAtTheirLimitsPass takes the master line out of the form as its
        // fourth field, index 3.
        return {{"id", id},       {"pw", "p" + id},       {"categoryKey", key}, {"master", master},
                {"words", words}, {"addWords", addWords}, {"stages", stages}};
    }
    // An upload by "5" of the key with a master line of these fields.
    static FormFields line(const std::string& key, const std::string& name, const std::string& genre,
                           const std::string& version, const std::string& creator, const std::string& state) {
        // The key goes into the form and into the master line, so the two agree. The creator is
        // free, while the poster stays 5: creator "6" gives a form sent by 5 in the name of 6.
        return category("5", key,
                        key + "," + name + "," + genre + "," + version + "," + creator + "," + state);
    }
};

TEST_F(RefusalsTest, EachRefusalAnswersItsCodeAndStoresNothing) {
    struct Case {
        const char* what;
        const char* endpoint;
        // Already encoded, so that a row can also hold text written by hand, such as the byte %FF
        // or a second id. It is a std::string because most bodies are built at run time; the other
        // texts are literals.
        std::string body;
        int status;
        const char* reply;
    };
    auto form = [](FormFields fields) { return platform::encodeForm(fields); };
    // No test step binds 77, so it stays unknown through the whole table.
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
    // Eleven kana of one unit each. The limit of ten counts what follows the "5_" of the key.
    const std::string eleven = "あいうえおかきくけこさ";
    // The replies fall into three groups. HTTP 200 carries the answer for a new player, QZ0404 for
    // an unknown id or QZ0009 for a wrong pass; 400 comes with QZ0400 for an unfit form, and 403
    // with QZ0403 for a category or creator that is not the poster's. Lengths are in UTF-16 units,
    // where 😀 takes two: with fifteen kana it makes 16 characters but 17 units. Other rows lie one
    // past a limit as well: version 2147483648, 101 stages, and word lists of 65,537 bytes.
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
        {"present with a line break", "send_present",
         form({{"fromUserId", "5"}, {"fromUserPw", "p5"}, {"toUserId", "6"}, {"present", "fa:5\nfa:5"}}), 400,
         "QZ0400"},
        // Reserve codes take the user's pass.
        {"reserve code without a pass", "reserve_code_authenticate",
         form({{"id", "5"}, {"code", "SPRING24"}}), 400, "QZ0400"},
        {"reserve code with a wrong pass", "reserve_code_authenticate",
         form({{"id", "5"}, {"code", "SPRING24"}, {"pw", "p6"}}), 200, "QZ0009"},
        // Keys.
        {"key with *", "upload_category", form(line("5_a*b", "n", "言語", "1", "5", "UPLOADED")), 400,
         "QZ0400"},
        {"key with .", "upload_category", form(line("5_.x", "n", "言語", "1", "5", "UPLOADED")), 400,
         "QZ0400"},
        {"key beginning with -", "upload_category", form(line("5_-x", "n", "言語", "1", "5", "UPLOADED")),
         400, "QZ0400"},
        {"key byte 0xFF", "upload_category",
         "id=5&pw=p5&categoryKey=5_%FF&master=5_%FF,n,言語,1,5,UPLOADED"
         "&words=a&addWords=&stages=s",
         400, "QZ0400"},
        {"key of 11 units", "upload_category", form(line("5_" + eleven, "n", "言語", "1", "5", "UPLOADED")),
         400, "QZ0400"},
        {"key of someone whose id ends in _x", "upload_category",
         form(category("5_x", "5_x_y", "5_x_y,奪,言語,9,5_x,UPLOADED")), 403, "QZ0403"},
        // Master line fields.
        {"name of 17 units", "upload_category",
         form(line("5_k", repeated("あ", 17), "言語", "1", "5", "UPLOADED")), 400, "QZ0400"},
        {"name of 17 units in 16 characters", "upload_category",
         form(line("5_k", "😀" + repeated("あ", 15), "言語", "1", "5", "UPLOADED")), 400, "QZ0400"},
        {"name with a tab", "upload_category", form(line("5_k", "a\tb", "言語", "1", "5", "UPLOADED")), 400,
         "QZ0400"},
        {"unlisted genre", "upload_category", form(line("5_k", "n", "生き物", "1", "5", "UPLOADED")), 400,
         "QZ0400"},
        {"empty genre", "upload_category", form(line("5_k", "n", "", "1", "5", "UPLOADED")), 400, "QZ0400"},
        {"version 0", "upload_category", form(line("5_k", "n", "言語", "0", "5", "UPLOADED")), 400, "QZ0400"},
        {"version -1", "upload_category", form(line("5_k", "n", "言語", "-1", "5", "UPLOADED")), 400,
         "QZ0400"},
        {"version 2^31", "upload_category", form(line("5_k", "n", "言語", "2147483648", "5", "UPLOADED")),
         400, "QZ0400"},
        {"version x", "upload_category", form(line("5_k", "n", "言語", "x", "5", "UPLOADED")), 400, "QZ0400"},
        {"unknown state", "upload_category", form(line("5_k", "n", "言語", "1", "5", "PUBLISHED")), 400,
         "QZ0400"},
        {"creator not the poster", "upload_category", form(line("5_k", "n", "言語", "1", "6", "UPLOADED")),
         403, "QZ0403"},
        {"seven fields", "upload_category", form(category("5", "5_k", "5_k,n,言語,1,5,UPLOADED,x")), 400,
         "QZ0400"},
        // Sizes.
        {"101 stages", "upload_category",
         form(category("5", "5_k", "5_k,n,言語,1,5,UPLOADED", "a", stageLines(101))), 400, "QZ0400"},
        {"a word list over 64 KiB", "upload_category",
         form(category("5", "5_k", "5_k,n,言語,1,5,UPLOADED", std::string(64 * 1024 + 1, 'w'))), 400,
         "QZ0400"},
        {"an added-word list over 64 KiB", "upload_category",
         form(category("5", "5_k", "5_k,n,言語,1,5,UPLOADED", "a", "01,a", std::string(64 * 1024 + 1, 'w'))),
         400, "QZ0400"},
        // A proxy reading the last id would act for another user than the server.
        {"a repeated id", "save_user_data", "id=5&pw=p5&savedata=NEW&id=6", 400, "QZ0400"},
        {"a repeated pass", "save_friend_data", "id=5&pw=p5&frienddata=F&pw=p6", 400, "QZ0400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each row, so that a row which did store something is not held against the
        // rows after it.
        const std::string before = state();
        // postBody() sends the text as it is and hands back any status, where ask() would count a
        // 400 or 403 as a failure.
        Answer a = postBody(c.endpoint, c.body);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.body, c.reply);
        EXPECT_EQ(state(), before);
    }
}

TEST_F(RefusalsTest, AReadOfAnUnknownIdLeavesItForTheFirstSave) {
    // The pass "first" is used by reads only. Had one of them bound 88 to it, the save with
    // "second" below would be refused.
    const FormFields reader{{"id", "88"}, {"pw", "first"}};
    ASSERT_EQ(ask("load_user_version", reader), "0");
    ASSERT_EQ(ask("load_user_data", reader), "");
    ASSERT_EQ(ask("receive_all_present", reader), "");
    EXPECT_EQ(ask("userid_check", {{"id", "88"}}), "QZ0000");
    EXPECT_EQ(ask("save_user_data", {{"id", "88"}, {"pw", "second"}, {"savedata", "MINE"}}), "QZ0000");
    // The save has bound 88 to "second", so the pass that could read before is now wrong.
    EXPECT_EQ(ask("load_user_data", reader), "QZ0009");
    EXPECT_EQ(ask("load_user_data", {{"id", "88"}, {"pw", "second"}}), "MINE");
}

TEST_F(RefusalsTest, FieldsAtTheirLimitsPass) {
    struct Case {
        const char* what;
        FormFields form;
    };
    // Each row sits on a limit or an allowed choice: ten units after "5_"; a name of 2 + 14 = 16
    // units; the highest version, 2147483647; 100 stages with both word lists at 65,536 bytes. The
    // three states UPLOADED, LOCAL and LOCAL_UPDATED pass. その他 and 99_Other pass too, although the
    // genre list written in SetUp() does not name them. The keys differ, so no row replaces the
    // category of another.
    const Case cases[] = {
        {"key of 10 units with kana and ー", line("5_あイーaZ09-_ぁ", "n", "言語", "1", "5", "UPLOADED")},
        {"name of 16 units", line("5_k1", "😀" + repeated("あ", 14), "言語", "1", "5", "UPLOADED")},
        {"English genre name", line("5_k2", "n", "01_language", "1", "5", "LOCAL")},
        {"fallback genre", line("5_k3", "n", "その他", "2147483647", "5", "LOCAL_UPDATED")},
        {"fallback genre in English", line("5_k4", "n", "99_Other", "1", "5", "UPLOADED")},
        {"100 stages and a word list of 64 KiB",
         category("5", "5_k5", "5_k5,n,言語,1,5,UPLOADED", std::string(64 * 1024, 'w'), stageLines(100),
                  std::string(64 * 1024, 'v'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ask("upload_category", c.form), "QZ0000");
        const std::string& master = c.form[3].second;
        // The line break in the search makes the match run to the end of the line, so nothing can
        // have been added after the state.
        EXPECT_NE(ask("cat_master_txt").find(master + "\n"), std::string::npos);
    }
    // Counts the stored file itself, to show that all 100 stages were written and not just
    // accepted.
    EXPECT_EQ(ask("get_line_count_files", {{"filePath", "category/5/5_k5/stages.txt"}}), "100");
}

}  // namespace
}  // namespace server_testing
