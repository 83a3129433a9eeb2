// Loading the catalogue against the in-process server: the genres, the
// category master merged with the device cache, each category's stages,
// picture and counts, the parallel limit of the stage loads, the forced load
// of one category and the edition's reload tasks.

#include <gtest/gtest.h>

#include "catalogue/StageFixtures.hpp"
#include "userdata/LiveServerTest.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/AppStageGenre.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/SpriteLib.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/ui/Label.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/CwCategoryUpload.hpp"
#include "userdata/CwLocalOnlySave.hpp"

namespace {

using catalogue::AppSettings;
using catalogue::AppStageCategory;
using Lines = std::vector<std::string>;

// The loader's built-in category row is expected to equal this line, so the tests without a
// reachable master compare with it. The fourth field is the version, here 15, and the fifth the
// creator, which names the folder under category/ on the server.
constexpr const char* kCountryLine = "official_country,国名,地名,15,official,UPLOADED";

// Two crossword stage lines; "01" and "02" give the stage ids KEY.01, KEY.02.
const std::string kStage1 = "01,0:0:f:ア*1:0:e:リ";
const std::string kStage2 = "02,0:0:f:ト*1:0:e:リ";

// Each test puts files on the server or lines in the device cache, runs a loader task on the
// system root and then compares the static catalogue, the cache, the requests the server received
// and the text of the log label.
class CatalogueLoadTest : public livetest::LiveServerTest {
protected:
    // The base goes first because scene, qod, api, user and sm are inherited from it and used
    // right below.
    void SetUp() override {
        LiveServerTest::SetUp();
        auto& lib = scene.createObject("SpriteLib").addComponent<framework::SpriteLib>();
        // A sprite of its own, so that tests can tell by comparing pointers whether a category was
        // given the placeholder or a picture.
        lib.noImage = platform::Sprite::whole(std::make_shared<platform::Texture>(4, 4));
        qod->spriteLib = &lib;
        qod->text = scene.createObject("log").addComponent<platform::Label>();
        qod->saveManager = sm;
        // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so tests
        // may use cache without a null check.
        cache = std::dynamic_pointer_cast<userdata::CwLocalOnlySave>(user->localOnlySave);
        ASSERT_NE(cache, nullptr);
        std::filesystem::create_directories(api->dataDir() / "files");
    }
    // The catalogue, genres, master lines, searched categories and parallel limit are static and
    // outlive the fixture. Without this reset one test's categories would be visible to the next
    // one in the same process.
    void TearDown() override {
        AppStageCategory::stageCategories = nullptr;
        AppStageCategory::stageGenres.clear();
        AppStageCategory::stageCategoryMasterFileLines.clear();
        AppStageCategory::searchedCategoriesCache.clear();
        AppStageCategory::stageLineMap.clear();
        framework::TreeLoaderExt::PARALLEL_MAX_COUNT = savedLimit;
        LiveServerTest::TearDown();
    }

    // Creates the folders on the way and replaces a file that is already there. Binary mode keeps
    // the bytes as given, which the PNG data needs and which keeps line ends at a single "\n" on
    // every platform.
    void serverFile(const std::string& path, const std::string& content) {
        auto file = api->dataDir() / "files" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // The height is always 6, as the tests tell pictures apart by their width.
    void serverPicture(const std::string& path, int width) {
        auto png = platform::ImageCodec::encodePng(platform::Texture(width, 6));
        serverFile(path, std::string(png.begin(), png.end()));
    }
    // The server reads its category master at start.
    void master(const Lines& lines) {
        {
            // The inner block closes the stream, and so flushes it, before the restart. Otherwise
            // the server could read a master that is still partly in the buffer.
            std::ofstream out(api->dataDir() / "category_master.txt");
            for (const auto& l : lines) out << l << "\n";
        }
        restartServer();
    }
    // Runs the task on the system root, then lets the loads it started end.
    void runOnRoot(platform::Task t) {
        // An assertion that fails in here returns from this helper alone. The calling test goes
        // on, so its own checks may then fail as well.
        platform::TaskHandle h = qod->startTask(std::move(t));
        ASSERT_TRUE(stepUntil([&] { return !h.running(); })) << "the task never ended";
        settle();
    }
    // Steps until no request has been pending for a stretch of frames.
    void settle() {
        // One frame without requests is not enough, because a finished load may start the next one
        // a little later. A pending request sets the count back: with pending counts 0, 0, 1, 0 it
        // goes 1, 2, 0, 1 and has to climb to 10 again.
        int quiet = 0;
        ASSERT_TRUE(stepUntil([&] {
            quiet = http->pendingCount() == 0 ? quiet + 1 : 0;
            return quiet >= 10;
        }));
    }
    // The posted field of every request that reached the endpoint.
    Lines asked(const std::string& endpoint, const std::string& field) {
        // Keeps the order in which the server lists the requests. A request without the field
        // still gives an entry, "(none)", so the size of the result is the number of requests.
        Lines out;
        for (const auto& r : api->received())
            if (r.endpoint == endpoint) out.push_back(r.field(field).value_or("(none)"));
        return out;
    }
    // Pictures, words and genres go through get_file too, so the path's ending picks out the stage
    // files. Stages fetched in bulk use another endpoint and do not show up here.
    Lines stageFilesAsked() {
        Lines out;
        for (const auto& p : asked("get_file", "path"))
            if (p.ends_with("stages.txt")) out.push_back(p);
        return out;
    }
    // Needs a catalogue to be set, as the list pointer is dereferenced unchecked. The order is
    // that of the catalogue, which several tests compare.
    static Lines keys() {
        Lines out;
        for (const auto& c : *AppStageCategory::stageCategories) out.push_back(c->categoryKey);
        return out;
    }
    // Gives null for a key the catalogue lacks. Most callers dereference the result at once, so
    // check keys() first where a category may be absent.
    static std::shared_ptr<AppStageCategory> held(const std::string& key) {
        for (const auto& c : *AppStageCategory::stageCategories)
            if (c->categoryKey == key) return c;
        return nullptr;
    }
    // Null for a category of another type, and for a null pointer passed in.
    static std::shared_ptr<catalogue::CwStageCategory> cast(const std::shared_ptr<AppStageCategory>& c) {
        return std::dynamic_pointer_cast<catalogue::CwStageCategory>(c);
    }
    static Lines stageIds(const AppStageCategory& c) {
        Lines out;
        for (const auto& s : *c.stages) out.push_back(s->stageId);
        return out;
    }
    // Matches whole lines: "genre bad" is not found in a log that has "genre bad line". The
    // newline put in front lets the first line match, and the last line matches if the log ends it
    // with a newline.
    bool logged(const std::string& line) const {
        const std::string text = "\n" + qod->text->text();
        return text.find("\n" + line + "\n") != std::string::npos;
    }

    // The same object as the user's localOnlySave, not a copy, so lines set here by a test are
    // what the loader finds on the device.
    std::shared_ptr<userdata::CwLocalOnlySave> cache;
    // Initialised when the fixture is constructed, before the test body can change the limit;
    // TearDown writes it back.
    int savedLimit = framework::TreeLoaderExt::PARALLEL_MAX_COUNT;
};

// ------------------------------------------------------------------ genres

TEST_F(CatalogueLoadTest, GenresComeFromTheServerFileOrTheBuiltInRowWithOtherLast) {
    // fromServer covers two results: the value left in previousNetWorkCheckSuccess and which row
    // is expected in the log.
    struct Case {
        const char* name;
        const char* file;  // null: no genre file
        bool fail;
        Lines genres;
        bool fromServer;
    };
    // No file contains その他, so the loader adds it itself. The first file has four lines: the blank
    // one and "bad line" give no genre, which leaves two plus その他. A file of blank lines ends up
    // like no file at all, with the built-in 言語 row.
    const Case cases[] = {
        {"server file",
         "スポーツ,02_sports,1\n\nbad line\n言語,01_language,1\n",
         false,
         {"スポーツ", "言語", "その他"},
         true},
        {"file missing", nullptr, false, {"言語", "その他"}, false},
        {"file empty", "\n\n", false, {"言語", "その他"}, false},
        {"request fails", "スポーツ,02_sports,1\n", true, {"言語", "その他"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file of the case before would still be served otherwise, and "file missing" would
        // find a genre list.
        std::filesystem::remove(api->dataDir() / "files" / "genre" / "master.txt");
        if (c.file) serverFile("genre/master.txt", c.file);
        api->clearHooks();
        if (c.fail) api->failWith("get_file", 500);
        // Starts as true, so the three cases that expect false show that the loader itself cleared
        // it.
        shell->previousNetWorkCheckSuccess = true;
        // The label gathers text over all cases, so it is emptied to keep a line logged by an
        // earlier case from satisfying a later check.
        qod->text->setText("");

        runOnRoot(userdata::CatalogueLoader::genreLoad(qod));

        Lines names;
        for (const auto& g : AppStageCategory::stageGenres) names.push_back(g->genreNameJpn);
        EXPECT_EQ(names, c.genres);
        // Compares shared pointers: the last entry has to be the one shared object, not just a
        // genre with the same name.
        EXPECT_EQ(AppStageCategory::stageGenres.back(), catalogue::AppStageGenre::otherGenre());
        EXPECT_EQ(shell->previousNetWorkCheckSuccess, c.fromServer);
        EXPECT_TRUE(logged("genre01"));
        EXPECT_TRUE(
            logged("genre " + std::string(c.fromServer ? "スポーツ,02_sports,1" : "言語,01_language,1")));
        if (c.fromServer) {
            EXPECT_TRUE(logged("genre bad line")) << "logged, then skipped";
        }
    }
}

// ------------------------------------------------------------------ category master

TEST_F(CatalogueLoadTest, TheMasterAddsOfficialCategoriesAndOnlyRefreshesOthersHeldOnTheDevice) {
    // The device holds the official category and another player's category.
    cache->category2categoryLines.set("official_country", kCountryLine);
    // One stage is cached for each category while the server gets two for both, so the number of
    // stages after the load tells where they came from.
    cache->category2stages.set("official_country", kStage1);
    cache->category2categoryLines.set("777_a", "777_a,あ,言語,1,777,UPLOADED");
    cache->category2stages.set("777_a", kStage1);
    cache->category2words.set("777_a", "アリ;トリ");
    // The creators asked for are official and those with a category on the device, here 777. That
    // is why 777_b reaches the master lines below without being added, while 999_c does not appear
    // even there.
    master({kCountryLine,                                // same version: kept as held
            "777_a,あ,言語,2,777,UPLOADED",              // new version: replaced at the end
            "777_b,い,言語,1,777,UPLOADED",              // not held: never added
            "official_new,新,言語,3,official,UPLOADED",  // official: added
            "999_c,う,言語,1,999,UPLOADED"});            // creator not held: not even looked at
    serverFile("category/777/777_a/stages.txt", kStage1 + "\n" + kStage2 + "\n");
    serverFile("category/official/official_new/stages.txt", kStage2 + "\n");
    serverFile("category/official/official_country/stages.txt", kStage1 + "\n" + kStage2 + "\n");
    // A catalogue holding something from before is emptied first.
    stagetest::setCatalogue({stagetest::cwCategory("stale")});

    runOnRoot(userdata::CatalogueLoader::categoryLoad(qod));

    // Creator 777 is handled before official. The new 777_a therefore goes to the end of the list
    // first, behind official_country, and official_new follows it.
    EXPECT_EQ(keys(), (Lines{"official_country", "777_a", "official_new"}));
    EXPECT_EQ(held("777_a")->categoryVersion, 2);
    EXPECT_EQ(stageIds(*held("official_country")), (Lines{"official_country.01"})) << "the cached stages";
    EXPECT_EQ(stageIds(*held("777_a")), (Lines{"777_a.01", "777_a.02"})) << "fetched again";
    EXPECT_EQ(stageIds(*held("official_new")), (Lines{"official_new.02"}));
    EXPECT_EQ(AppStageCategory::stageCategoryMasterFileLines,
              (Lines{"777_a,あ,言語,2,777,UPLOADED", "777_b,い,言語,1,777,UPLOADED", kCountryLine,
                     "official_new,新,言語,3,official,UPLOADED"}))
        << "per creator id in ascending order";

    // The replaced category's cache went; the words were then fetched afresh.
    EXPECT_FALSE(cache->category2categoryLines.containsKey("777_a"));
    // Only the category with a new version loses its cached lines; the one with an equal version
    // keeps them.
    EXPECT_TRUE(cache->category2stages.containsKey("official_country"));
    EXPECT_TRUE(logged("CATEGORY_VERSION_UPDATED 777_a"));
    // The same message is logged for a category that was not held before, not just for a raised
    // version.
    EXPECT_TRUE(logged("CATEGORY_VERSION_UPDATED official_new"));
    EXPECT_FALSE(logged("CATEGORY_VERSION_UPDATED official_country"));
    // The device's line is logged as it was read, still with version 1, although the category ends
    // up with version 2.
    EXPECT_TRUE(logged("categoryLineLocal [777_a, 777_a,あ,言語,1,777,UPLOADED]"));

    // One bulk request for the two categories the cache has no stages of.
    EXPECT_EQ(asked("get_file_bulk", "paths"),
              (Lines{"category/777/777_a/stages.txt,category/official/official_new/stages.txt"}));
    EXPECT_TRUE(stageFilesAsked().empty()) << "no single fetch when the bulk result has lines";
    EXPECT_TRUE(AppStageCategory::stageLineMap.empty()) << "emptied at the end";
}

// A failing master takes nothing away: 777_a stays as cached although no master line speaks for
// it.
TEST_F(CatalogueLoadTest, AnUnreachableMasterGivesEveryCreatorTheBuiltInRow) {
    cache->category2categoryLines.set("777_a", "777_a,あ,言語,1,777,UPLOADED");
    cache->category2stages.set("777_a", kStage1);
    cache->category2categoryLines.set("official_country", "official_country,国名,地名,14,official,UPLOADED");
    cache->category2stages.set("official_country", kStage1);
    api->failWith("cat_master_txt", 500);

    runOnRoot(userdata::CatalogueLoader::categoryLoad(qod));

    // Two creators are asked, 777 and official, and each failed answer is replaced by the same
    // built-in row, so it is listed twice. The catalogue still gets official_country once, as the
    // check of the keys shows.
    EXPECT_EQ(AppStageCategory::stageCategoryMasterFileLines, (Lines{kCountryLine, kCountryLine}));
    // The held version 14 is replaced by the built-in row (version 15), whose
    // stages then come from the built-in rows as the server has none.
    EXPECT_EQ(keys(), (Lines{"777_a", "official_country"}));
    EXPECT_EQ(held("official_country")->categoryVersion, 15);
    EXPECT_EQ(held("official_country")->stages->size(), 10u);
}

// ------------------------------------------------------------------ stages

TEST_F(CatalogueLoadTest, StagesComeFromTheBulkResultThenASingleFetchThenTheBuiltInRows) {
    // Four categories for four outcomes: official_country and official_x have no stage file,
    // official_y has a good one with a blank line to skip, and official_z has one without a
    // readable stage.
    master({kCountryLine, "official_x,x,言語,1,official,UPLOADED", "official_y,y,言語,1,official,UPLOADED",
            "official_z,z,言語,1,official,UPLOADED"});
    serverFile("category/official/official_y/stages.txt", kStage1 + "\n\n" + kStage2 + "\n");
    serverFile("category/official/official_z/stages.txt", "not a stage\n");

    runOnRoot(userdata::CatalogueLoader::categoryLoad(qod));

    EXPECT_EQ(asked("get_file_bulk", "paths").size(), 1u) << "one bulk request";
    // The bulk result was empty (or unreadable) for three: each is fetched alone.
    Lines single = stageFilesAsked();
    // Sorted because the single fetches may run in parallel, so their order of arrival is not part
    // of the rule tested here.
    std::sort(single.begin(), single.end());
    EXPECT_EQ(single,
              (Lines{"category/official/official_country/stages.txt",
                     "category/official/official_x/stages.txt", "category/official/official_z/stages.txt"}));
    EXPECT_EQ(held("official_country")->stages->size(), 10u) << "the built-in stages";
    EXPECT_EQ(stageIds(*held("official_y")), (Lines{"official_y.01", "official_y.02"}));
    // Built-in stages exist for official_country but not for official_x, so a category can end a
    // load with an empty list. The list itself is still there, not null.
    EXPECT_TRUE(held("official_x")->stages->empty());
    EXPECT_TRUE(held("official_z")->stages->empty());
    // Chained: each stage is opened by the one before it, and knows its category.
    const auto& y = *held("official_y")->stages;
    EXPECT_TRUE(y[0]->availableFrom.empty());
    EXPECT_EQ(y[1]->availableFrom, (catalogue::AppStageList{y[0]}));
    // The stage refers to its category through a weak pointer, hence lock(). The category owns its
    // stages, and a shared pointer back would keep both alive for good.
    EXPECT_EQ(y[1]->category.lock(), held("official_y"));
}

TEST_F(CatalogueLoadTest, AForcedStageLoadReplacesTheCachedStagesAndKeepsThemWhenTheServerHasNone) {
    cache->category2stages.set("k", kStage1);
    // The third argument is the creator and decides the folder, here category/777/k.
    auto category = stagetest::cwCategory("k", "", "777");
    struct Case {
        const char* name;
        bool force;
        const char* file;
        Lines ids;
    };
    // The cases share one category and must stay in this order. The second leaves k.02 in it, so
    // the k.01 of the third comes from the device cache, which shows that the forced load before
    // did not overwrite the cached line.
    const Case cases[] = {
        {"cache", false, "02,0:0:f:ト*1:0:e:リ\n", {"k.01"}},
        {"forced", true, "02,0:0:f:ト*1:0:e:リ\n", {"k.02"}},
        {"forced, no file", true, nullptr, {"k.01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(api->dataDir() / "files" / "category/777/k/stages.txt");
        if (c.file) serverFile("category/777/k/stages.txt", c.file);
        runOnRoot(userdata::CatalogueLoader::stagesLoad(category, qod, c.force));
        EXPECT_EQ(stageIds(*category), c.ids);
    }
}

TEST_F(CatalogueLoadTest, StagesKeptFromBeforeAreNotChainedTwice) {
    auto category = stagetest::cwCategory("k", "", "777");
    serverFile("category/777/k/stages.txt", kStage1 + "\n" + kStage2 + "\n");
    runOnRoot(userdata::CatalogueLoader::stagesLoad(category, qod, false));
    std::filesystem::remove(api->dataDir() / "files" / "category/777/k/stages.txt");
    // With neither a file nor a cached line the second load finds nothing new and keeps the two
    // stages. Were they linked again, k.02 would list k.01 twice and the size below would be 2.
    runOnRoot(userdata::CatalogueLoader::stagesLoad(category, qod, false));
    ASSERT_EQ(stageIds(*category), (Lines{"k.01", "k.02"})) << "kept as they were";
    EXPECT_EQ((*category->stages)[1]->availableFrom.size(), 1u);
}

// ------------------------------------------------------------------ pictures

TEST_F(CatalogueLoadTest, ThePictureIsNoImageWhenMissingAndOnlyARealReplyIsRemembered) {
    const auto noImage = qod->spriteLib->noImage;
    struct Case {
        const char* name;
        int serverWidth;  // 0: no picture on the server
        bool fail;
        bool expectPicture;
        // Whether the cache has an entry for the key afterwards. The entry may hold null, which
        // stands for a category known to have no picture.
        bool remembered;
    };
    const Case cases[] = {
        {"picture", 16, false, true, true},
        {"missing on the server (NOT_EXISTS)", 0, false, false, true},
        {"8 pixels wide counts as none", 8, false, false, true},
        {"request fails (NG)", 16, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(api->dataDir() / "files" / "category/777/k/image.png");
        if (c.serverWidth) serverPicture("category/777/k/image.png", c.serverWidth);
        api->clearHooks();
        if (c.fail) api->failWith("get_file", 500);
        // The cache lives through all cases, and an entry for "k" from the case before would
        // answer this load without a request.
        cache->textureMap.clear();
        auto category = stagetest::cwCategory("k", "", "777");

        runOnRoot(userdata::CatalogueLoader::imageLoad(category, qod));

        // Exactly one request is expected per case, which relies on clearHooks() also emptying the
        // list of received requests.
        EXPECT_EQ(asked("get_file", "path"), (Lines{"category/777/k/image.png"}));
        ASSERT_NE(category->imageSprite, nullptr);
        if (c.expectPicture) {
            EXPECT_EQ(category->imageSprite->texture->width(), c.serverWidth);
            EXPECT_EQ(category->imageSprite->pivot.x, 0.f);
            EXPECT_EQ(category->imageSprite->pivot.y, 0.f);
        } else {
            EXPECT_EQ(category->imageSprite, noImage);
        }
        // Tested by key, not by value, because null is a valid entry. The failed request must
        // leave no entry, or the picture would not be asked for again.
        EXPECT_EQ(cache->textureMap.containsKey("k"), c.remembered);
        if (c.serverWidth == 0) {
            EXPECT_EQ(cache->textureMap.get("k"), nullptr) << "remembered as none";
        }

        // A second load takes what was remembered and asks nothing.
        api->clearHooks();
        // clearHooks() took the failure away as well, so it is set again; otherwise the second
        // load would get the 16 pixel picture.
        if (c.fail) api->failWith("get_file", 500);
        // A new category object, so its sprite comes from the second load and is not left over
        // from the first.
        auto again = stagetest::cwCategory("k", "", "777");
        runOnRoot(userdata::CatalogueLoader::imageLoad(again, qod));
        EXPECT_EQ(asked("get_file", "path").size(), c.remembered ? 0u : 1u);
        EXPECT_EQ(again->imageSprite == noImage, !c.expectPicture);
    }
}

// The placeholder comes from the sprite library, so without one there is nothing to put in place
// of the picture. Code that draws a category has to cope with a null sprite.
TEST_F(CatalogueLoadTest, WithoutASpriteLibraryAMissingPictureLeavesTheSpriteNull) {
    qod->spriteLib = nullptr;
    auto category = stagetest::cwCategory("k", "", "777");
    runOnRoot(userdata::CatalogueLoader::imageLoad(category, qod));
    EXPECT_EQ(category->imageSprite, nullptr);
}

// ------------------------------------------------------------------ counts

TEST_F(CatalogueLoadTest, CountsComeInOneRequestAndAreMinusOneForAllWhenShortOrFailed) {
    // The count is the number of lines, repeated ones included: "1\n1\n" gives 2 for b. It has no
    // cleared.txt, which gives 0 and not -1.
    serverFile("category/official/a/downloaded.txt", "1\n2\n3\n");
    serverFile("category/official/a/cleared.txt", "1\n");
    serverFile("category/777/b/downloaded.txt", "1\n1\n");
    struct Case {
        const char* name;
        const char* answer;  // null: the server counts
        bool fail;
        std::vector<int> expected;  // a down, a cleared, b down, b cleared
    };
    // The reply has one line per path, in the order asked. For "4\nx\n5\n6" the x becomes 0 and
    // the rest keep their places, giving 4, 0, 5, 6. With three lines for four paths no count is
    // used, not even for a, whose two lines are there.
    const Case cases[] = {
        {"counted", nullptr, false, {3, 1, 2, 0}},
        {"not a number counts 0", "4\nx\n5\n6", false, {4, 0, 5, 6}},
        {"short reply", "4\n5\n6", false, {-1, -1, -1, -1}},
        {"failed", nullptr, true, {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        api->clearHooks();
        if (c.answer) api->answer("get_line_count_files", c.answer);
        if (c.fail) api->failWith("get_line_count_files", 500);
        auto a = stagetest::cwCategory("a");
        auto b = stagetest::cwCategory("b", "", "777");
        // 99 is none of the expected values, so a count the load left untouched fails the check.
        a->downloadCount = a->clearedCount = b->downloadCount = b->clearedCount = 99;

        runOnRoot(userdata::CatalogueLoader::categoryDownloadClearCountLoad(qod, {a, b}));

        EXPECT_EQ((std::vector<int>{a->downloadCount, a->clearedCount, b->downloadCount, b->clearedCount}),
                  c.expected);
        // The paths are built per category, first downloaded and then cleared, and joined by
        // commas. The default creator of a test category is official, hence the folder of a.
        EXPECT_EQ(asked("get_line_count_files", "filePath"),
                  (Lines{"category/official/a/downloaded.txt,category/official/a/cleared.txt,"
                         "category/777/b/downloaded.txt,category/777/b/cleared.txt"}));
    }
}

// ------------------------------------------------------------------ parallel limit

TEST_F(CatalogueLoadTest, TheStageLoadsKeepToTheParallelLimit) {
    master({"official_a,a,言語,1,official,UPLOADED", "official_b,b,言語,1,official,UPLOADED",
            "official_c,c,言語,1,official,UPLOADED"});
    // The bulk request gives nothing, so every category fetches its own file.
    for (const char* key : {"official_a", "official_b", "official_c"})
        serverFile(std::string("category/official/") + key + "/stages.txt", kStage1 + "\n");
    struct Case {
        int limit;
        int mostRunning;
    };
    // With limit 1 the loads run one after another. With 20 the three categories are the bound, so
    // three run at once.
    for (const Case c : {Case{1, 1}, Case{20, 3}}) {
        SCOPED_TRACE(c.limit);
        // Cached categories or stages would make fetches needless, and the count of running loads
        // would then say nothing about the limit.
        cache->category2categoryLines.clear();
        cache->category2stages.clear();
        api->clearHooks();
        api->answer("get_file_bulk", "");
        framework::TreeLoaderExt::PARALLEL_MAX_COUNT = c.limit;
        int most = 0;
        // Started by hand instead of through runOnRoot(), because the running count has to be
        // sampled while the task is still at work.
        platform::TaskHandle h = qod->startTask(userdata::CatalogueLoader::categoryLoad(qod));
        ASSERT_TRUE(stepUntil([&] {
            most = std::max(most, framework::TreeLoaderExt::nowExecCount);
            return !h.running();
        }));
        settle();
        EXPECT_EQ(most, c.mostRunning);
        // A low limit delays loads but drops none: all three files are fetched in both cases.
        EXPECT_EQ(stageFilesAsked().size(), 3u);
        for (const char* key : {"official_a", "official_b", "official_c"})
            EXPECT_EQ(held(key)->stages->size(), 1u) << key;
    }
}

// ------------------------------------------------------------------ reload tasks

TEST_F(CatalogueLoadTest, TheReloadCopiesTheCatalogueIntoTheDeviceCacheForTheNextStart) {
    serverFile("genre/master.txt", "言語,01_language,1\n");
    master({kCountryLine});
    serverFile("category/official/official_country/stages.txt", kStage1 + "\n" + kStage2 + "\n");
    // The file has one word per line, while the category holds them joined by semicolons, as the
    // last check of this test shows.
    serverFile("category/official/official_country/words.txt", "アリ\nトリ\n");
    const int64_t before = shell->pageUpdateCount;

    runOnRoot(userdata::CatalogueLoader::STAGES_AND_CATEGORIES_INIT_UPDATE(qod));

    // One reload raises the counter by exactly one, however many categories were loaded.
    EXPECT_EQ(shell->pageUpdateCount, before + 1);
    EXPECT_EQ(cache->category2categoryLines.get("official_country"), kCountryLine);
    // The cache keeps the stage lines joined by semicolons and without the key in front, so the
    // ids become official_country.01 and .02 again on reading.
    EXPECT_EQ(cache->category2stages.get("official_country"), kStage1 + ";" + kStage2);
    EXPECT_TRUE(cache->textureMap.containsKey("official_country")) << "no picture, remembered as none";

    // The next start reads categories, stages and the picture from the device.
    api->clearHooks();
    runOnRoot(userdata::CatalogueLoader::STAGES_AND_CATEGORIES_INIT_UPDATE(qod));
    EXPECT_EQ(stageIds(*held("official_country")), (Lines{"official_country.01", "official_country.02"}));
    EXPECT_TRUE(asked("get_file_bulk", "paths").empty());
    // Genres and words may still be fetched on the second start; it is stages and pictures that
    // must come from the device.
    for (const auto& p : asked("get_file", "path"))
        EXPECT_FALSE(p.ends_with("stages.txt") || p.ends_with("image.png")) << p;
    EXPECT_EQ(cast(held("official_country"))->words, "アリ;トリ");
}

// One category without stages holds back the whole copy. official_country has its built-in stages,
// yet no line of it is written either.
TEST_F(CatalogueLoadTest, TheDeviceCacheIsNotCopiedWhileACategoryHasNoStages) {
    master({kCountryLine, "official_x,x,言語,1,official,UPLOADED"});
    runOnRoot(userdata::CatalogueLoader::STAGES_AND_CATEGORIES_INIT_UPDATE(qod));
    ASSERT_EQ(keys(), (Lines{"official_country", "official_x"}));
    ASSERT_TRUE(held("official_x")->stages->empty());
    EXPECT_TRUE(cache->category2categoryLines.empty());
    EXPECT_TRUE(cache->category2stages.empty());
}

TEST_F(CatalogueLoadTest, AFirstStartWithoutNetworkEndsWithTheBuiltInCatalogue) {
    // Nothing answers from here on, so all requests fail, unlike the tests in which one endpoint
    // returns status 500.
    api->stop();
    std::vector<bool> reported;

    runOnRoot(userdata::CatalogueLoader::NETWORK_RELOAD_TASK([&](bool ok) { reported.push_back(ok); }, qod));

    // The callback runs once and reports false, yet the task goes through to the end and leaves a
    // catalogue that can be used.
    EXPECT_EQ(reported, (std::vector<bool>{false}));
    EXPECT_FALSE(shell->previousNetWorkCheckSuccess);
    Lines genres;
    for (const auto& g : AppStageCategory::stageGenres) genres.push_back(g->genreNameJpn);
    EXPECT_EQ(genres, (Lines{"言語", "その他"}));
    ASSERT_EQ(keys(), (Lines{"official_country"}));
    const auto country = held("official_country");
    EXPECT_EQ(stageIds(*country).size(), 10u);
    EXPECT_EQ(stageIds(*country).front(), "official_country.01");
    EXPECT_EQ(country->imageSprite, qod->spriteLib->noImage);
    // This is what lets a later start with a network still get the picture: a null entry would
    // count as "has no picture".
    EXPECT_FALSE(cache->textureMap.containsKey("official_country")) << "a failed fetch is tried again";
    EXPECT_EQ(country->downloadCount, -1);
    EXPECT_EQ(country->clearedCount, -1);
}

TEST_F(CatalogueLoadTest, TheNetworkReloadEmptiesTheSearchedCacheAndTheMasterFirst) {
    ASSERT_TRUE(userdata::CatalogueLoader::NETWORK_RELOAD_TASK) << "the edition's reload is in place";
    serverFile("genre/master.txt", "言語,01_language,1\n");
    master({kCountryLine});
    AppStageCategory::searchedCategoriesCache.set("777_s,s,言語,1,777,UPLOADED",
                                                  stagetest::cwCategory("777_s"));
    // A master already held in the save manager would be used instead of a new request, so the
    // reload has to empty it. The key stale_key would show up in the catalogue if it did not.
    sm->catMaster = {"stale_key,古,言語,1,official,UPLOADED"};
    shell->previousNetWorkCheckSuccess = false;
    std::vector<bool> reported;

    runOnRoot(userdata::CatalogueLoader::NETWORK_RELOAD_TASK([&](bool ok) { reported.push_back(ok); }, qod));

    EXPECT_EQ(reported, (std::vector<bool>{true}));
    EXPECT_TRUE(AppStageCategory::searchedCategoriesCache.empty());
    EXPECT_EQ(asked("cat_master_txt", "path").size(), 1u) << "the master is fetched again";
    EXPECT_EQ(sm->catMaster, (Lines{kCountryLine}));
    EXPECT_EQ(keys(), (Lines{"official_country"})) << "the stale master line is gone";
}

// ------------------------------------------------------------------ forced load of one category

TEST_F(CatalogueLoadTest, AForcedLoadFetchesEverythingAfreshAndLeavesTheCatalogueAlone) {
    const std::string line = "777_a,あ,言語,2,777,UPLOADED";
    serverFile("category/777/777_a/stages.txt", kStage2 + "\n");
    serverFile("category/777/777_a/words.txt", "トリ\n");
    serverFile("category/777/777_a/downloaded.txt", "x\ny\n");
    serverPicture("category/777/777_a/image.png", 12);
    // Stages and words on the device differ from those on the server, so the results show which of
    // the two was used.
    cache->category2stages.set("777_a", kStage1);
    cache->category2words.set("777_a", "アリ");
    // An empty list instead of null, as the check at the end dereferences it.
    stagetest::setCatalogue({});
    std::vector<std::shared_ptr<AppStageCategory>> called;

    runOnRoot(userdata::CatalogueLoader::categoryForceLoadOne(
        qod, [&](std::shared_ptr<AppStageCategory> c) { called.push_back(c); }, line));

    ASSERT_EQ(called.size(), 1u);
    const auto c = cast(called[0]);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->categoryVersion, 2);
    EXPECT_EQ(stageIds(*c), (Lines{"777_a.02"}));
    EXPECT_EQ(c->words, "トリ") << "not the cached words";
    EXPECT_EQ(c->imageSprite->texture->width(), 12);
    // Two lines in downloaded.txt give 2; there is no cleared.txt, which gives 0.
    EXPECT_EQ(c->downloadCount, 2);
    EXPECT_EQ(c->clearedCount, 0);
    EXPECT_TRUE(AppStageCategory::stageCategories->empty()) << "the caller decides";

    called.clear();
    // Three fields where the readable rows have six. The callback is not run at all here, not even
    // with null, so a caller cannot wait for it.
    runOnRoot(userdata::CatalogueLoader::categoryForceLoadOne(
        qod, [&](std::shared_ptr<AppStageCategory> c) { called.push_back(c); }, std::string("only,three,x")));
    EXPECT_TRUE(called.empty()) << "a line that cannot be read ends without a call back";
}

TEST_F(CatalogueLoadTest, AForcedLoadOfAHeldCategoryUsesTheLastMasterLinesOfItsKey) {
    // The wanted line stands second, so taking the first line of the same creator would give the
    // wrong category.
    AppStageCategory::stageCategoryMasterFileLines = {"777_b,い,言語,1,777,UPLOADED",
                                                      "777_a,あ,言語,3,777,UPLOADED"};
    struct Case {
        const char* key;
        bool found;
    };
    // "777_" is the beginning of both keys in the master lines and must still not match: the key
    // is compared as a whole.
    for (const Case c : {Case{"777_a", true}, Case{"777_", false}, Case{"777_z", false}}) {
        SCOPED_TRACE(c.key);
        std::vector<std::shared_ptr<AppStageCategory>> called;
        runOnRoot(userdata::CatalogueLoader::categoryForceLoadOne(
            qod, [&](std::shared_ptr<AppStageCategory> r) { called.push_back(r); },
            std::shared_ptr<AppStageCategory>(stagetest::cwCategory(c.key, "", "777"))));
        // Unlike with an unreadable line, the callback does run for a key without a master line,
        // and gets null.
        ASSERT_EQ(called.size(), 1u);
        if (c.found) {
            ASSERT_NE(called[0], nullptr);
            EXPECT_EQ(called[0]->categoryVersion, 3);
        } else {
            EXPECT_EQ(called[0], nullptr);
        }
    }
}

TEST_F(CatalogueLoadTest, APublishedCategoryLoadsBackFromTheServerAsItWasSent) {
    bindOnServer(user->identity.userId, pw);
    auto mine = stagetest::cwCategory("4455607_fruits", "りんご;みかん", "4455607");
    mine->categoryNameJpn = "くだもの";
    mine->categoryGenreStr = "その他";
    mine->addWords = "いちご";
    mine->publishState = &catalogue::AppStageCategoryPublishState::UPLOADED;
    // The stages are added before the upload is built from the category below, so that it is built
    // from a category with both.
    stagetest::addStage(mine, kStage1);
    stagetest::addStage(mine, kStage2);
    using R = userdata::SaveManager::ResponseType;
    std::vector<R> results;
    const userdata::CwCategoryUpload upload(*mine);
    // The first attempt is refused and the same upload object is sent again, which shows that a
    // failed try does not use it up.
    api->failWith("upload_category", 500);
    run(sm->uploadCategory([&](R r) { results.push_back(r); }, *user, upload));
    api->clearHooks();
    run(sm->uploadCategory([&](R r) { results.push_back(r); }, *user, upload));
    EXPECT_EQ(results, (std::vector{R::NG, R::OK}));

    Lines masterLines;
    run(sm->catMasterText([&](Lines l) { masterLines = std::move(l); }));
    // A single line, although two uploads were tried: the refused one left no row in the master.
    EXPECT_EQ(masterLines, (Lines{mine->toEscapedLineString()}));
    std::shared_ptr<AppStageCategory> back;
    // The line goes in just as the master gave it, still escaped, so this also checks that the
    // loader reads what toEscapedLineString() writes.
    runOnRoot(userdata::CatalogueLoader::categoryForceLoadOne(
        qod, [&](std::shared_ptr<AppStageCategory> c) { back = std::move(c); }, masterLines.at(0)));
    ASSERT_NE(cast(back), nullptr);
    EXPECT_EQ(cast(back)->words, "りんご;みかん");
    EXPECT_EQ(cast(back)->addWords, "いちご");
    EXPECT_EQ(stageIds(*back), stageIds(*mine));
    // Compared by address, since a publish state is a pointer to one shared static object.
    EXPECT_EQ(back->publishState, &catalogue::AppStageCategoryPublishState::UPLOADED);
    ASSERT_EQ(back->stages->size(), 2u);
    // The second stage is compared because it is the one with a stage before it.
    EXPECT_EQ((*back->stages)[1]->toEscapedLineString(), (*mine->stages)[1]->toEscapedLineString());
}

}  // namespace
