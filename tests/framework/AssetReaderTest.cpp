// The packaged-asset reader: texts by path with their cache, the forms built
// on them, the image cache and the virtual file lists.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/InOutManagerFP.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/AssetStore.hpp"
#include "platform/services/ImageCodec.hpp"

using namespace framework;
using namespace platform;

namespace {

// A directory of packaged files for one test, removed afterwards.
struct AssetDir {
    // The process id and the test's name go into the path, so test programs running side by side
    // and tests within one program each get a directory of their own.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("crossword-assets-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    AssetDir() { std::filesystem::create_directories(root); }
    // Deletes the whole tree, including subfolders made by the helpers below.
    ~AssetDir() { std::filesystem::remove_all(root); }
    // Writes below the assets root, making missing parent folders first. Binary mode keeps "\r\n"
    // and "\n" exactly as given, which the line-splitting tests rely on. The temporary stream
    // closes at the end of its statement, so the file is complete when the helper returns.
    void text(const std::string& rel, const std::string& content) const {
        auto p = root / LoadTypeExt::ASSETS_ROOT / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    void picture(const std::string& rel, int w, int h, Color c = Color(1, 0, 0)) const {
        auto p = root / LoadTypeExt::ASSETS_ROOT / rel;
        std::filesystem::create_directories(p.parent_path());
        Texture t(w, h);
        t.fill(c);
        // A failed save is recorded as a failure but only leaves this helper, because a fatal
        // assertion returns from the function it stands in. The calling test goes on.
        ASSERT_TRUE(ImageCodec::savePng(t, p));
    }
};

class AssetReaderTest : public ::testing::Test {
protected:
    // The store is registered and its poll added as an input phase before any component exists and
    // before the build is finished, so a read started by a test finds both in place.
    void SetUp() override {
        scene.setService<AssetStore>(&store);
        scene.addInputPhase([this] { store.poll(); });
        io = &scene.createObject("QodSystem").addComponent<InOutManagerFP>();
        scene.finishBuild();
    }
    // Runs a read to its end and gives the frames it took.
    int run(Task t, int limit = 2000) {
        // Taken before the task starts, so a read that ends inside startTask counts as 0 frames.
        uint64_t start = scene.frameCount();
        TaskHandle h = io->startTask(std::move(t));
        while (h.running() && limit-- > 0) driver.step();
        // The loop also ends when the limit is used up, so a stuck task fails here and does not
        // hang the program. The default limit has to stay above InOutManagerFP::kReadChecks, or
        // the missing-text test would be stopped before its read gives up.
        EXPECT_FALSE(h.running());
        return static_cast<int>(scene.frameCount() - start);
    }
    // The order of these members matters: the store is built from dir.root, and the scene and
    // driver take the clock's address. Destruction runs in reverse, so the scene goes before the
    // store it points to, and the directory is deleted last.
    AssetDir dir;
    AssetStore store{dir.root};
    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    InOutManagerFP* io = nullptr;
};

TEST_F(AssetReaderTest, AFreshTextArrivesAfterAFrameAndTheCachedOneAtOnce) {
    dir.text("texts/sample.txt", "k1:red\n\n k2 : blue \r\n");
    std::vector<std::string> lines;
    int frames = run(io->readData(LoadType::ASSETS, "texts/sample.txt", [&](auto l) { lines = l; }));
    EXPECT_EQ(frames, 1);
    // Lines are split at "\n" alone: the "\r" stays on its line, blanks around the text are kept,
    // and the three line feeds give four entries, the last one empty.
    EXPECT_EQ(lines, (std::vector<std::string>{"k1:red", "", " k2 : blue \r", ""}));
    // The cache key is the path with its "assets/" prefix, not the path passed to readData, and
    // the value is the text before splitting.
    EXPECT_EQ(io->txtFileMap.get("assets/texts/sample.txt"), "k1:red\n\n k2 : blue \r\n");

    // Emptied so that the four lines checked below can only come from the second read.
    lines.clear();
    // Started directly and not through run(), so no frame is stepped between the start and the
    // check.
    TaskHandle h =
        io->startTask(io->readData(LoadType::ASSETS, "texts/sample.txt", [&](auto l) { lines = l; }));
    EXPECT_TRUE(h.finished()) << "served from the cache within the same step";
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(AssetReaderTest, AMissingTextGivesUpAtTheThousandAndFirstCheck) {
    LogCapture log;
    bool called = false;
    // Starts with an entry, so an empty list afterwards proves that the callback delivered one.
    std::vector<std::string> lines{"unchanged"};
    int frames = run(io->readData(LoadType::ASSETS, "texts/none.txt", [&](auto l) {
        called = true;
        lines = l;
    }));
    // The read makes one check a frame, so the frames taken equal the number of checks. The
    // callback still runs after the timeout, which means a caller gets an empty list and is not
    // left waiting.
    EXPECT_EQ(frames, InOutManagerFP::kReadChecks);
    EXPECT_TRUE(called);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(log.contains("タイムアウト: assets/texts/none.txt"));
}

TEST_F(AssetReaderTest, FormsBuiltOnTheLines) {
    dir.text("t/ab.txt", "a\nb");
    // Covers a blank line, blanks around key and value, a carriage return before the line feed,
    // and a second ":" in one text.
    dir.text("t/map.txt", "k1:red\n\n k2 : blue \r\nk3:x:y\n");
    dir.text("t/notes.txt", "x * y\n\n   \n");
    dir.text("t/bad.txt", "a:1\nno separator here\nb:2\n");
    dir.text("t/blankfirst.txt", "\nkey:v");
    // The "?" tells an empty key that was delivered from a callback that never ran.
    std::string withBr, joined, firstKey = "?", blankKey = "?";
    TextMap map, bad;
    std::vector<std::vector<std::string>> notes;
    run(io->readDataWithBR(LoadType::ASSETS, "t/ab.txt", [&](std::string s) { withBr = s; }));
    run(io->readDataTostring(LoadType::ASSETS, "t/ab.txt", [&](std::string s) { joined = s; }));
    run(io->makeMap(LoadType::ASSETS, "t/map.txt", [&](TextMap m) { map = m; }));
    run(io->noteload(LoadType::ASSETS, "t/notes.txt", [&](auto n) { notes = n; }));
    run(io->extractMapFirstKey(LoadType::ASSETS, "t/map.txt", [&](std::string k) { firstKey = k; }));
    run(io->extractMapFirstKey(LoadType::ASSETS, "t/blankfirst.txt", [&](std::string k) { blankKey = k; }));
    // Capturing starts just before the bad map is read, so the message checked at the end cannot
    // stem from the earlier reads.
    LogCapture log;
    run(io->makeMap(LoadType::ASSETS, "t/bad.txt", [&](TextMap m) { bad = m; }));

    // The break goes between lines only; none follows the last one.
    EXPECT_EQ(withBr, "a\r\nb");
    EXPECT_EQ(joined, "ab");
    // Keys come back trimmed and in file order, and the blank line adds no entry.
    EXPECT_EQ(map.keys(), (std::vector<std::string>{"k1", "k2", "k3"}));
    // Trimming the value " blue \r" removes the carriage return as well as the blanks.
    EXPECT_EQ(map.get("k2"), "blue");
    EXPECT_EQ(map.get("k3"), "x") << "text after a second \":\" is dropped";
    // The text splits into "x * y", an empty line, a line of three blanks and a final empty line.
    // The first gives two trimmed parts, and the other three together leave a single entry holding
    // one empty string.
    EXPECT_EQ(notes, (std::vector<std::vector<std::string>>{{"x", "y"}, {""}}));
    EXPECT_EQ(firstKey, "k1");
    EXPECT_EQ(blankKey, "") << "a blank first line gives the empty key";
    EXPECT_EQ(bad.keys(), (std::vector<std::string>{"a", "b"})) << "one bad line does not lose the map";
    EXPECT_TRUE(log.contains("no separator here"));
}

TEST_F(AssetReaderTest, ExistenceAndListingsComeFromTheVirtualLists) {
    // Both lists start empty, so nothing exists yet and a listing is empty rather than an error.
    EXPECT_FALSE(io->existsInAssets("property/loadingTips.txt"));
    EXPECT_TRUE(io->dirlistAssetsPathRecursive("property/", "txt").empty());
    // These paths are never written to disk; the answers below rest on the lists alone.
    io->files = {"assets/property/a.txt", "assets/property/sub/b.TXT", "assets/property/sub/c.txt",
                 "assets/graphic/x.png"};
    io->directories = {"assets/property", "assets/property/sub", "assets/property/sub/deeper"};
    EXPECT_TRUE(io->existsInAssets("property/a.txt"));
    // A directory is found although the query ends in "/" and the listed entry does not.
    EXPECT_TRUE(io->existsInAssets("property/sub/"));
    // The extension is matched by case, so b.TXT is left out, and results lose the "assets/"
    // prefix. They can therefore be passed back to calls that take a path relative to the assets.
    EXPECT_EQ(io->dirlistAssetsPathRecursive("property/", "txt"),
              (std::vector<std::string>{"property/a.txt", "property/sub/c.txt"}));
    // FILENAME_ONLY removes both folder and extension. The files in "sub" do not appear.
    EXPECT_EQ(io->dirlist("property", "txt", true, InOutManagerFP::PathType::FILENAME_ONLY),
              (std::vector<std::string>{"a"}));
    EXPECT_EQ(io->dirlistAssetsPath("property/sub", "txt"), (std::vector<std::string>{"property/sub/c.txt"}));
    // Only direct children are listed, by their bare name: "sub/deeper" is one level too far down.
    EXPECT_EQ(io->ggetFolderList("property"), (std::vector<std::string>{"sub"}));
    EXPECT_EQ(LoadTypeExt::path(LoadType::SAVEDATA), "Savedata/");
    EXPECT_EQ(io->filePath(LoadType::SAVEDATA, "x.txt"), "Savedata/x.txt");
    // Gives every parent folder from the outermost inwards, without the file itself, which is the
    // order needed to create them one by one. A bare file name has no parents.
    EXPECT_EQ(LoadTypeExt::resolveDirectories("a/b/c/file.txt"),
              (std::vector<std::string>{"a", "a/b", "a/b/c"}));
    EXPECT_TRUE(LoadTypeExt::resolveDirectories("file.txt").empty());
}

TEST_F(AssetReaderTest, TheStartUpStepEmptiesTheTextCache) {
    io->txtFileMap.set("assets/x", "y");
    run(io->load());
    EXPECT_TRUE(io->txtFileMap.empty());
}

TEST(AssetStore, RefusesPathsThatLeaveItsRoot) {
    AssetStore store("/tmp/somewhere");
    EXPECT_FALSE(store.resolve("../etc/passwd"));
    // Starts inside the root, but the first ".." cancels "assets" and the second climbs out, so
    // looking only at the start of the path would not be enough.
    EXPECT_FALSE(store.resolve("assets/../../x"));
    EXPECT_FALSE(store.resolve("/etc/passwd"));
    EXPECT_FALSE(store.resolve(""));
    EXPECT_EQ(store.resolve("assets/a.txt"), std::filesystem::path("/tmp/somewhere/assets/a.txt"));
}

}  // namespace
