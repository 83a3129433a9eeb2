// The file area: reads, bulk reads, line counts, pictures, the download list
// and category uploads, all confined to the data folder.

#include "ServerFixture.hpp"

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/services/ImageCodec.hpp"
#include "server/DataFolder.hpp"
#include "server/OfficialCatalogue.hpp"

namespace server_testing {
namespace {

namespace fs = std::filesystem;

// Paths that try to reach outside the file area, each in its own way.
const std::vector<std::string>& escapingPaths() {
    static const std::vector<std::string> paths = {
        "../outside.txt",
        "../../outside.txt",
        "category/../../outside.txt",
        "/etc/passwd",
        "category\\..\\..\\outside.txt",
        std::string("category/a\0/../../outside.txt", 29),
        "./outside.txt",
        "category//x.txt",
        "link/outside.txt",
    };
    return paths;
}

class FilesTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // A link inside the area that leads out of it.
        fs::create_directories(files());
        fs::create_directory_symlink(dir_.path(), files() / "link");
        writeFile(files() / "genre/master.txt", "生き物,02_animal,1\n");
    }
    Answer putLine(const std::string& id, const std::string& path, const std::string& line,
                   const std::string& duplCheck = "1", const std::string& pass = "") {
        return post("put_line_to_file", {{"id", id},
                                         {"pw", pass.empty() ? "p" + id : pass},
                                         {"filePath", path},
                                         {"putText", line},
                                         {"duplCheck", duplCheck}});
    }
    Answer upload(const std::string& id, const std::string& key, const std::string& master,
                  const std::string& words = "いぬ;ねこ", const std::string& stages = "01,a\n02,b",
                  const std::string& pass = "") {
        return post("upload_category", {{"id", id},
                                        {"pw", pass.empty() ? "p" + id : pass},
                                        {"categoryKey", key},
                                        {"master", master},
                                        {"words", words},
                                        {"addWords", "イヌ"},
                                        {"stages", stages}});
    }
    // Every file under the data folder, to show that a refusal wrote nothing.
    std::vector<fs::path> allFiles() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::recursive_directory_iterator(dir_.path()))
            if (e.is_regular_file() && e.path().filename().string().find("sqlite3") == std::string::npos)
                found.push_back(e.path());
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(FilesTest, TextFilesAreServedAsTheyAreAndMissingOnesAsEmpty) {
    writeFile(files() / "genre/master.txt", "言語,01_language,1\r\n\nx\n");
    Answer a = post("get_file", {{"path", "genre/master.txt"}});
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, "言語,01_language,1\r\n\nx\n");
    EXPECT_EQ(ask("get_file", {{"path", "genre/none.txt"}}), "");
    EXPECT_EQ(ask("get_file", {{"path", "genre"}}), "") << "a folder is no file";
}

TEST_F(FilesTest, PicturesAreServedByteExactAndAMissingOneIsEightPixelsWide) {
    platform::Texture picture(16, 4);
    picture.fill(platform::Color::rgb8(10, 20, 30, 255));
    std::vector<uint8_t> png = platform::ImageCodec::encodePng(picture);
    ASSERT_FALSE(png.empty());
    writeFile(files() / "category/official/official_country/image.png", std::string(png.begin(), png.end()));

    Answer seeded = post("get_file", {{"path", "category/official/official_country/image.png"}});
    EXPECT_EQ(seeded.status, 200);
    EXPECT_EQ(seeded.contentType, "image/png");
    EXPECT_EQ(seeded.body, std::string(png.begin(), png.end()));

    for (const char* missing : {"category/1/1_x/image.png", "avatar/none.jpg", "category/1/1_x/IMAGE.PNG"}) {
        Answer a = post("get_file", {{"path", missing}});
        EXPECT_EQ(a.status, 200) << missing;
        auto texture = platform::ImageCodec::decode(std::string_view(a.body));
        ASSERT_TRUE(texture) << missing;
        EXPECT_EQ(texture->width(), 8) << missing;
    }
    auto real = platform::ImageCodec::decode(std::string_view(seeded.body));
    ASSERT_TRUE(real);
    EXPECT_EQ(real->width(), 16);
}

TEST_F(FilesTest, EveryEscapingPathIsRefusedAndWritesNothing) {
    writeFile(dir_.path() / "outside.txt", "secret\n");
    writeFile(files() / "category/5/5_k/stages.txt", "s\n");
    auto before = allFiles();
    for (const std::string& path : escapingPaths()) {
        SCOPED_TRACE(path);
        Answer read = post("get_file", {{"path", path}});
        EXPECT_EQ(read.status, 400);
        EXPECT_EQ(read.body.find("secret"), std::string::npos);
        EXPECT_EQ(putLine("5", path, "5").status, 400);
        EXPECT_EQ(putLine("5", path + "/downloaded.txt", "5").status, 400);
    }
    for (const std::string& key : std::vector<std::string>{"5_a/../../../outside", "..", "5_a\\b",
                                                           std::string("5_a\0b", 5), "5_a/b"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(upload("5", key, key + ",n,g,1,5,UPLOADED").status, 400);
    }
    EXPECT_EQ(allFiles(), before);
    EXPECT_EQ(readFile(dir_.path() / "outside.txt"), "secret\n");
}

TEST_F(FilesTest, BulkReadsAndCountsStayAlignedAroundBadPaths) {
    writeFile(files() / "a.txt", "x\ny\n");
    writeFile(files() / "b.txt", "z\r\n\nw\nv");
    for (const std::string& bad : escapingPaths()) {
        if (bad.find(',') != std::string::npos) continue;
        SCOPED_TRACE(bad);
        EXPECT_EQ(ask("get_file_bulk", {{"paths", "a.txt," + bad + ",missing.txt,b.txt"}}),
                  "x\ny\n--Qel----Qel----Qel--z\r\n\nw\nv");
        EXPECT_EQ(ask("get_line_count_files", {{"filePath", "a.txt," + bad + ",missing.txt,b.txt"}}),
                  "2\n0\n0\n3");
    }
    EXPECT_EQ(ask("get_file_bulk", {{"paths", "a.txt"}}), "x\ny\n");
    EXPECT_EQ(ask("get_line_count_files", {{"filePath", "b.txt"}}), "3");
}

TEST_F(FilesTest, TheDownloadListTakesTheDownloadersOwnIdOnce) {
    const std::string list = "category/7/7_k/downloaded.txt";
    writeFile(files() / "category/7/7_k/stages.txt", "s\n");
    bind("9");
    bind("8");
    EXPECT_EQ(putLine("9", list, "9").body, "QZ0000");
    EXPECT_EQ(putLine("9", list, "9").body, "QZ0010");
    EXPECT_EQ(putLine("8", list, "8").body, "QZ0000");
    EXPECT_EQ(ask("get_line_count_files", {{"filePath", list}}), "2");
    EXPECT_EQ(putLine("9", list, "9", "0").body, "QZ0000") << "without the check the line goes in again";
    EXPECT_EQ(readFile(files() / list), "9\n8\n9\n");

    struct Case {
        std::string id, path, line, duplCheck;
    };
    const Case refusals[] = {
        {"9", list, "10", "1"},                        // someone else's id
        {"9", "category/7/7_k/stages.txt", "9", "1"},  // not a download list
        {"9", "category/7/7_k/cleared.txt", "9", "1"},
        {"9", "genre/master.txt", "9", "1"},
        {"9", "category/7/downloaded.txt", "9", "1"},
        {"9", "category/7/7_none/downloaded.txt", "9", "1"},  // no such category
        {"9", list, "9", "yes"},
        {"9", list, "9\n10", "1"},
    };
    for (const Case& c : refusals) {
        Answer a = putLine(c.id, c.path, c.line, c.duplCheck);
        EXPECT_NE(a.body, "QZ0000") << c.path << " " << c.line;
        EXPECT_NE(a.status, 200) << c.path << " " << c.line;
    }
    EXPECT_EQ(readFile(files() / list), "9\n8\n9\n");
    EXPECT_FALSE(fs::exists(files() / "category/7/7_k/cleared.txt"));
    EXPECT_FALSE(fs::exists(files() / "category/7/7_none"));
}

TEST_F(FilesTest, UploadWritesTheCategoryAndReplacesItsMasterLine) {
    writeFile(
        dir_.path() / "category_master.txt",
        "official_country,国名,地名,15,official,UPLOADED\nofficial_food,食べ物,生活,3,official,UPLOADED\n");
    restart();
    bind("5");
    const std::string key = "5_どうぶつ";
    EXPECT_EQ(upload("5", key, key + ",動物,生き物,1,5,UPLOADED").body, "QZ0000");
    EXPECT_EQ(
        ask("cat_master_txt"),
        "official_country,国名,地名,15,official,UPLOADED\nofficial_food,食べ物,生活,3,official,UPLOADED\n" +
            key + ",動物,生き物,1,5,UPLOADED\n");
    fs::path folder = files() / "category/5" / key;
    EXPECT_EQ(readFile(folder / "stages.txt"), "01,a\n02,b\n");
    EXPECT_EQ(readFile(folder / "words.txt"), "いぬ\nねこ\n");
    EXPECT_EQ(readFile(folder / "addWords.txt"), "イヌ\n");

    // A re-upload replaces the line where it stands and the files whole.
    EXPECT_EQ(upload("5", "5_other", "5_other,他,生き物,1,5,UPLOADED").body, "QZ0000");
    EXPECT_EQ(upload("5", key, key + ",動物,生き物,2,5,UPLOADED", "さる\nきじ\n", "01,c").body, "QZ0000");
    EXPECT_EQ(
        ask("cat_master_txt"),
        "official_country,国名,地名,15,official,UPLOADED\nofficial_food,食べ物,生活,3,official,UPLOADED\n" +
            key + ",動物,生き物,2,5,UPLOADED\n5_other,他,生き物,1,5,UPLOADED\n");
    EXPECT_EQ(readFile(folder / "stages.txt"), "01,c\n");
    EXPECT_EQ(readFile(folder / "words.txt"), "さる\nきじ\n");
    EXPECT_EQ(ask("get_file", {{"path", "category/5/" + key + "/words.txt"}}), "さる\nきじ\n");
}

TEST_F(FilesTest, UploadsRefusedByTheirKeyOrMasterLineChangeNothing) {
    writeFile(dir_.path() / "category_master.txt", "official_country,国名,地名,15,official,UPLOADED\n");
    restart();
    bind("5");
    auto before = allFiles();
    struct Case {
        std::string key, master;
        int status;
    };
    const Case cases[] = {
        {"6_cat", "6_cat,n,生き物,1,6,UPLOADED", 403},  // another user's key
        {"official_country", "official_country,n,生き物,1,5,UPLOADED", 403},
        {"5", "5,n,生き物,1,5,UPLOADED", 403},          // the id alone is no key
        {"5_cat", "5_cat,n,生き物,1,6,UPLOADED", 403},  // another creator
        {"5_cat", "5_cat,n,生き物,1,official,UPLOADED", 403},
        {"5_cat", "5_dog,n,生き物,1,5,UPLOADED", 400},  // the line is another category's
        {"5_cat", "5_cat,n,生き物,1", 400},             // no creator field
        {"5_cat", "5_cat,n,生き物,1,5,UPLOADED\n6_x,n,生き物,1,6,UPLOADED", 400},
        {"5_c,at", "5_c,at,n,生き物,1,5,UPLOADED", 400},
        {"", ",n,生き物,1,5,UPLOADED", 400},
    };
    for (const Case& c : cases) {
        Answer a = upload("5", c.key, c.master);
        EXPECT_EQ(a.status, c.status) << c.key << " | " << c.master;
        EXPECT_NE(a.body, "QZ0000");
    }
    EXPECT_EQ(upload("5", "5_cat", "5_cat,n,生き物,1,5,UPLOADED", "w", "s", "wrong-pass").body, "QZ0009");
    EXPECT_EQ(allFiles(), before);
    EXPECT_EQ(ask("cat_master_txt"), "official_country,国名,地名,15,official,UPLOADED\n");
}

TEST_F(FilesTest, TheLargestRealUploadPassesAndAFarLargerFormIsRefused) {
    std::string stages, words;
    for (int s = 1; s <= 100; ++s) {
        stages += std::to_string(s) + "," + std::string(400, 'a') + ",ア;イ;ウ;エ;オ;カ;キ;ク\n";
    }
    for (int w = 0; w < 1000; ++w) words += "ことばことば" + std::to_string(w) + ";";
    ASSERT_GT(stages.size() + words.size(), 8192u * 4);
    bind("5");
    EXPECT_EQ(upload("5", "5_big", "5_big,大,生き物,1,5,UPLOADED", words, stages).body, "QZ0000");
    EXPECT_EQ(
        ask("get_line_count_files", {{"filePath", "category/5/5_big/stages.txt,category/5/5_big/words.txt"}}),
        "100\n1000");

    Answer huge =
        upload("5", "5_huge", "5_huge,大,生き物,1,5,UPLOADED", words, std::string(5 * 1024 * 1024, 's'));
    EXPECT_EQ(huge.status, 413);
    EXPECT_FALSE(fs::exists(files() / "category/5/5_huge"));
}

TEST_F(FilesTest, TheMasterIsServedAsItsFileHoldsIt) {
    const fs::path master = dir_.path() / "category_master.txt";
    writeFile(
        master,
        "official_country,国名,地名,15,official,UPLOADED\r\nofficial_food,食べ物,生活,3,official,UPLOADED");
    restart();
    EXPECT_EQ(ask("cat_master_txt"), readFile(master));
    bind("5");
    ASSERT_EQ(upload("5", "5_k", "5_k,n,生き物,1,5,UPLOADED").body, "QZ0000");
    EXPECT_EQ(ask("cat_master_txt"), readFile(master));
    EXPECT_NE(readFile(master).find("5_k,n,生き物,1,5,UPLOADED\n"), std::string::npos);
    ASSERT_EQ(ask("delete_user_data", {{"id", "5"}, {"pw", "p5"}}), "QZ0000");
    EXPECT_EQ(ask("cat_master_txt"), readFile(master));
    EXPECT_EQ(readFile(master).find("5_k"), std::string::npos);
    restart();
    EXPECT_EQ(ask("cat_master_txt"), readFile(master));
}

fs::perms modeOf(const fs::path& p) {
    return fs::status(p).permissions() & fs::perms::all;
}

TEST(ServerFiles, WhatTheServerMakesIsItsOwnersAlone) {
    const fs::perms folder = fs::perms::owner_all;
    const fs::perms file = fs::perms::owner_read | fs::perms::owner_write;
    testing_support::TempDirectory top;
    const fs::path dir = top.path() / "data";
    server::OfficialCatalogue::seed(server::DataFolder(dir));
    auto run = [&](const std::function<void(httplib::Client&)>& requests) {
        server::ApiServer api(server::ServerOptions{dir});
        httplib::Client client("127.0.0.1", api.start());
        requests(client);
        api.stop();
    };
    auto post = [](httplib::Client& client, const std::string& endpoint, const FormFields& fields) {
        auto res = client.Post("/wp/wp-json/cw/" + endpoint, platform::encodeForm(fields),
                               "application/x-www-form-urlencoded");
        return res ? res->body : "(no reply)";
    };
    const fs::path db = dir / "server.sqlite3";
    run([&](httplib::Client& client) {
        ASSERT_EQ(post(client, "save_user_data", {{"id", "5"}, {"pw", "p5"}, {"savedata", "D"}}), "QZ0000");
        ASSERT_EQ(post(client, "upload_category",
                       {{"id", "5"},
                        {"pw", "p5"},
                        {"categoryKey", "5_k"},
                        {"master", "5_k,n,言語,1,5,UPLOADED"},
                        {"words", "w"},
                        {"addWords", ""},
                        {"stages", "s"}}),
                  "QZ0000");
        ASSERT_EQ(post(client, "put_line_to_file",
                       {{"id", "5"},
                        {"pw", "p5"},
                        {"filePath", "category/5/5_k/downloaded.txt"},
                        {"putText", "5"},
                        {"duplCheck", "1"}}),
                  "QZ0000");
        // The journals exist while the database is open.
        for (const char* journal : {"-wal", "-shm"}) {
            fs::path p = db;
            p += journal;
            ASSERT_TRUE(fs::exists(p)) << journal;
            EXPECT_EQ(modeOf(p), file) << journal;
        }
    });
    for (const fs::path& p : {dir, dir / "files", dir / "files/genre", dir / "files/category/official",
                              dir / "files/category/5", dir / "files/category/5/5_k"})
        EXPECT_EQ(modeOf(p), folder) << p;
    for (const fs::path& p :
         {db, dir / "category_master.txt", dir / "files/genre/master.txt",
          dir / "files/category/5/5_k/stages.txt", dir / "files/category/5/5_k/downloaded.txt"})
        EXPECT_EQ(modeOf(p), file) << p;

    // A database left readable to others by an earlier server is closed to them at the next start.
    fs::permissions(
        db, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    run([&](httplib::Client& client) {
        EXPECT_EQ(post(client, "load_user_data", {{"id", "5"}, {"pw", "p5"}}), "D");
        EXPECT_EQ(modeOf(db), file);
    });
}

}  // namespace
}  // namespace server_testing
