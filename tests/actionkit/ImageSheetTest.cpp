// Image sheets: the texture, the section and sequence side files with their
// defaults, the shared-texture mode and a texture that never arrives.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "actionkit/QodImageFP.hpp"
#include "actionkit/SectionProp.hpp"
#include "framework/InOutManagerFP.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/AssetStore.hpp"
#include "platform/services/ImageCodec.hpp"

using namespace actionkit;
using namespace platform;
using framework::InOutManagerFP;

namespace {

// Writes small pictures and side files into a temporary folder, loads them as image sheets and
// checks the sections, sequences and sprites that result. picture() and sideFile() have to run
// before sheet(), which starts the load as a task on the reader and steps the driver until the
// task ends. The scene polls the asset store as part of its frames. The reader keeps loaded sheets
// by path, and QodImageFP has static settings that TearDown() clears.
struct Section {
    int indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY;
};
// Copies the eight numbers into a plain struct, so that the tests can write expected sections as
// brace lists and compare them.
Section of(const actionkit::SectionProp& s) {
    return {s.indX, s.indY, s.wid, s.hei, s.ctrX, s.ctrY, s.tpfX, s.tpfY};
}
bool operator==(const Section& a, const Section& b) {
    return a.indX == b.indX && a.indY == b.indY && a.wid == b.wid && a.hei == b.hei && a.ctrX == b.ctrX &&
           a.ctrY == b.ctrY && a.tpfX == b.tpfX && a.tpfY == b.tpfY;
}

class ImageSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "assets" / "graphic");
        scene.setService<AssetStore>(&store);
        // Ties the store to the frame loop: stepping the driver also polls the store, so no test
        // has to do it.
        scene.addInputPhase([this] { store.poll(); });
        io = &scene.createObject("io").addComponent<InOutManagerFP>();
        scene.finishBuild();
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        // These are static and outlive the fixture. A launch mode left set, or a texture kept from
        // this test, would change what the sheets of the next test show.
        QodImageFP::launchMode.clear();
        QodImageFP::firstLoaded = false;
        QodImageFP::testTexture.reset();
    }
    void picture(const std::string& rel, int w, int h, Color c = Color(1, 0, 0)) {
        Texture t(w, h);
        t.fill(c);
        ASSERT_TRUE(ImageCodec::savePng(t, root / "assets" / rel));
    }
    // A side file, listed in the reader's virtual file list so that it is read.
    void sideFile(const std::string& rel, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before it is listed. Binary mode keeps the line ends as written.
        std::ofstream(root / "assets" / rel, std::ios::binary) << content;
        io->files.insert("assets/" + rel);
    }
    std::shared_ptr<QodImageFP> sheet(const std::string& rel, bool middle = false, double rate = 1.0) {
        std::shared_ptr<QodImageFP> out;
        // The sheet arrives through the callback, not as a result of the task, so it is null here
        // if the callback has not run.
        TaskHandle h = io->startTask(QodImageFP::imageIO(
            *io, [&](auto i) { out = i; }, rel, nullptr, middle, rate));
        // The bound keeps a load that does not end from hanging the test run.
        for (int i = 0; i < 3000 && h.running(); ++i) driver.step();
        return out;
    }

    // The process id and the test's name keep runs and tests in parallel out of each other's
    // folders.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("crossword-sheets-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The declaration order matters, since members are built from top to bottom: the store needs
    // root, the scene needs the clock, and the driver needs both scene and clock.
    AssetStore store{root};
    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    InOutManagerFP* io = nullptr;
};

TEST_F(ImageSheetTest, WithoutSideFilesOneMainSectionOverTheWholePicture) {
    struct Case {
        int w, h;
        bool middle;
        Section expected;
    };
    // With middle set, the centre is half the size, rounded down: 64 x 32 gives 32, 16 and 5 x 3
    // gives 2, 1. The last two numbers are then the centre x and the centre y less 1, so 15 and 0;
    // without middle the same rule gives 0 and -1.
    std::vector<Case> cases = {
        {64, 32, false, {0, 0, 64, 32, 0, 0, 0, -1}},
        {64, 32, true, {0, 0, 64, 32, 32, 16, 32, 15}},
        {5, 3, true, {0, 0, 5, 3, 2, 1, 2, 0}},
    };
    int n = 0;
    for (auto& c : cases) {
        // A new name for each case, because the reader would hand back the cached sheet for a path
        // it has already loaded.
        std::string rel = "graphic/p" + std::to_string(n++) + ".png";
        picture(rel, c.w, c.h);
        auto s = sheet(rel, c.middle);
        ASSERT_TRUE(s && s->texture);
        EXPECT_EQ(s->mainSecKey, "main");
        ASSERT_EQ(s->sepaPropMap->count(), 1u);
        EXPECT_TRUE(of(s->sepaPropMap->get("main")) == c.expected) << rel;
        EXPECT_EQ(s->decideSectionKey(0), "main");
        EXPECT_EQ(s->decideSectionKey(7), "main") << "four frames, repeating";
        ASSERT_TRUE(s->defaultSpriteWithOption());
        EXPECT_EQ(s->defaultSprite()->rect.w, c.w);
    }
}

TEST_F(ImageSheetTest, SectionAndSequenceFilesAreRead) {
    picture("graphic/hero.png", 256, 256);
    // A line is the section's name, a colon and its eight numbers in the order of the Section
    // struct.
    sideFile("graphic/hero_sec.txt", "stand:10,21,30,41,5,7,5,6\nwalk:0,0,64,32,0,0,0,-1\n");
    // A line is a section's name and the number of frames it shows; the space before the 3 is
    // accepted.
    sideFile("graphic/hero_seq.txt", "walk,2\nstand, 3\n");
    auto s = sheet("graphic/hero.png", false, 0.5);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->mainSecKey, "stand") << "the first line names the main section";
    // The rate of 0.5 scales all eight numbers and cuts the fraction: 21 becomes 10, 41 becomes 20
    // and 7 becomes 3.
    EXPECT_TRUE(of(s->sepaPropMap->get("stand")) == (Section{5, 10, 15, 20, 2, 3, 2, 3}));
    // Two frames of walk and three of stand make a cycle of 5: frames 0 and 1 show walk, 2 to 4
    // stand, and 5 starts over with walk. The sequence is independent of the main section, which
    // is stand.
    EXPECT_EQ(s->decideSectionKey(0), "walk");
    EXPECT_EQ(s->decideSectionKey(2), "stand");
    EXPECT_EQ(s->decideSectionKey(5), "walk");
    EXPECT_EQ(s->sprites.count(), 2u);
}

TEST_F(ImageSheetTest, WithoutASequenceFileTheKeysInOrderFourFramesEach) {
    picture("graphic/ab.png", 32, 32);
    sideFile("graphic/ab_sec.txt", "b:0,0,16,16,0,0,0,-1\na:16,0,16,16,0,0,0,-1\n");
    auto s = sheet("graphic/ab.png");
    ASSERT_TRUE(s);
    // The file lists b first, but the default sequence goes by key order: a in frames 0 to 3, b in
    // 4 to 7, and a again from 8.
    for (int f : {0, 3, 8}) EXPECT_EQ(s->decideSectionKey(f), "a") << f;
    for (int f : {4, 7}) EXPECT_EQ(s->decideSectionKey(f), "b") << f;
}

TEST_F(ImageSheetTest, BadSideFileLinesAreSkippedWithALogLine) {
    picture("graphic/odd.png", 32, 32);
    // One line has too few numbers and one has words in place of numbers. Each is dropped by
    // itself, and the line before them is kept.
    sideFile("graphic/odd_sec.txt", "good:0,0,16,16,0,0,0,-1\nshort:1,2,3\nword:a,b,c,d,e,f,g,h\n");
    sideFile("graphic/odd_seq.txt", "good,2\nno count\ngood,x\n\n");
    // Has to exist before the load, since the messages are written while the side files are read.
    LogCapture log;
    auto s = sheet("graphic/odd.png");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sepaPropMap->keys(), (std::vector<std::string>{"good"}));
    EXPECT_TRUE(log.contains("short"));
    EXPECT_TRUE(log.contains("word"));
    EXPECT_TRUE(log.contains("no count"));
    EXPECT_EQ(s->decideSectionKey(1), "good");
}

TEST_F(ImageSheetTest, SharedTextureModeShowsTheFirstSheetsPicture) {
    // Set before the first load, so that the first sheet supplies the texture the second one
    // shares.
    QodImageFP::launchMode = "one_texture";
    picture("graphic/first.png", 8, 8, Color(1, 0, 0));
    picture("graphic/second.png", 4, 4, Color(0, 0, 1));
    auto a = sheet("graphic/first.png");
    auto b = sheet("graphic/second.png");
    ASSERT_TRUE(a && b && a->texture && b->texture);
    EXPECT_EQ(b->texture, a->texture);
    // The width follows the shared texture, 8, and not the second picture's own 4.
    EXPECT_EQ(b->wid(), 8);
}

TEST_F(ImageSheetTest, ATextureThatNeverArrivesEndsTheWaitAfterItsBound) {
    LogCapture log;
    // No picture of that name is written, so the load can end only through its bound. The
    // difference in frame counts shows that it waits one frame per check.
    uint64_t start = scene.frameCount();
    auto s = sheet("graphic/missing.png");
    ASSERT_TRUE(s) << "the sheet is still handed over";
    EXPECT_EQ(scene.frameCount() - start, static_cast<uint64_t>(QodImageFP::kTextureChecks));
    EXPECT_FALSE(s->texture);
    EXPECT_TRUE(log.contains("タイムアウト: assets/graphic/missing.png"));
    // A sheet without a texture has no sprite, so callers test the option before they use it.
    EXPECT_FALSE(s->defaultSpriteWithOption());
}

TEST_F(ImageSheetTest, ResetSectionTakesTheCallersMapItself) {
    picture("graphic/r.png", 16, 16);
    auto s = sheet("graphic/r.png");
    auto mine = std::make_shared<SectionMap>();
    mine->set("main", actionkit::SectionProp(0, 0, 8, 8, 0, 0, 0, -1));
    s->resetSection(mine);
    // The pointers are compared: the sheet shares the map with the caller and makes no copy, so a
    // later change to the map is seen by both.
    EXPECT_EQ(s->sepaPropMap, mine);
    // The sprite follows the new section, 8 wide, although the picture is 16 wide.
    EXPECT_EQ(s->defaultSprite()->rect.w, 8);
    EXPECT_EQ(QodImageFP::sectionFileOf("graphic/x.jpg"), "graphic/x_sec.txt");
    EXPECT_EQ(QodImageFP::sequenceFileOf("graphic/x.jpg"), "graphic/x_seq.txt");
}

TEST_F(ImageSheetTest, TheReadersImageCacheKeysByPathAndSectionMap) {
    picture("graphic/p.png", 16, 8);
    std::shared_ptr<QodImageFP> a, b, c, d;
    // Like sheet(), but passes a section map along and requires the task to have ended, so that a
    // null result cannot come from a load still under way.
    auto load = [&](std::shared_ptr<QodImageFP>& out, std::shared_ptr<SectionMap> wanted) {
        TaskHandle h = io->startTask(QodImageFP::imageIO(
            *io, [&](auto i) { out = i; }, "graphic/p.png", std::move(wanted), false, 1.0));
        for (int i = 0; i < 3000 && h.running(); ++i) driver.step();
        EXPECT_FALSE(h.running());
    };
    load(a, nullptr);
    load(b, nullptr);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b) << "without a section map the oldest sheet of the path";
    EXPECT_EQ(a->wid(), 16);

    auto wanted = std::make_shared<SectionMap>();
    wanted->set("main", SectionProp(0, 0, 8, 8, 4, 4, 4, 3));
    load(c, wanted);
    ASSERT_TRUE(c);
    EXPECT_NE(c, a) << "no cached sheet has those sections: a new one is made";
    EXPECT_EQ(c->sepaPropMap, wanted) << "the new sheet takes the caller's map itself";
    // A separate map with the same content: the lookup has to compare the sections, since the
    // pointers differ.
    auto same = std::make_shared<SectionMap>();
    same->set("main", SectionProp(0, 0, 8, 8, 4, 4, 4, 3));
    load(d, same);
    EXPECT_EQ(d, c) << "an equal section map finds the sheet";
    // Four loads leave two sheets under the path, the plain one and the one with the wanted
    // sections; the other two loads reused these.
    EXPECT_EQ(io->loadedImageMap.get("graphic/p.png")->size(), 2u);
}

}  // namespace
