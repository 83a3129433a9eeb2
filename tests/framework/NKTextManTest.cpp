// The text-file reader and writer under the data directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/InOutManagerFP.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/SocialShare.hpp"

namespace {

using framework::NKTextMan;

// Gives each test its own temporary directory with a data folder inside, and a scene whose
// NKTextMan component works on that folder. The constructor registers the paths service before it
// creates the component and finishes the build. The tests then call the component through text and
// check the files, the return values and the captured log together. The destructor deletes the
// whole directory.
class NKTextManTest : public ::testing::Test {
protected:
    NKTextManTest() {
        dir = std::filesystem::temp_directory_path() /
              ("nktextman-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same name may have left, so each test starts without
        // files.
        std::filesystem::remove_all(dir);
        // The data folder sits one level down, which leaves room beside it for a file that is
        // outside the data directory but still removed with the rest.
        std::filesystem::create_directories(dir / "data");
        paths.persistentDataPath = dir / "data";
        scene.setService<platform::DataPaths>(&paths);
        text = &scene.createObject("io").addComponent<NKTextMan>();
        scene.finishBuild();
    }
    ~NKTextManTest() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    // Declared before scene, so it is destroyed after it and the pointer handed to setService
    // stays valid for the scene's lifetime.
    platform::DataPaths paths;
    platform::Scene scene;
    NKTextMan* text = nullptr;
    platform::LogCapture log;
};

TEST_F(NKTextManTest, WritesAppendsAndReadsBack) {
    EXPECT_TRUE(text->saveText("notes.txt", "一行目\n", false));
    EXPECT_TRUE(text->saveText("notes.txt", "second\n", true));
    EXPECT_EQ(text->readText("notes.txt"), "一行目\nsecond\n");
    EXPECT_TRUE(text->saveText("notes.txt", "replaced", false));
    EXPECT_EQ(text->readText("notes.txt"), "replaced");
    EXPECT_TRUE(text->saveText("empty.txt", "", false));
    EXPECT_EQ(text->readText("empty.txt"), "");
    // A failed read also returns "", so the empty log is what shows that reading empty.txt
    // succeeded.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(NKTextManTest, FailuresGiveFalseOrNothingAndALogLine) {
    // The file really exists, so an empty result for it comes from the path being refused and not
    // from a missing file.
    std::ofstream(dir / "outside.txt") << "secret";
    struct Case {
        const char* path;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"missing.txt", "missing.txt"},
        {"no-such-folder/a.txt", "no-such-folder"},
        {"../outside.txt", "leaves the data directory"},
        {"sub/../../outside.txt", "leaves the data directory"},
        {"", "not relative"},
    };
    const std::string absolute = (dir / "outside.txt").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case must produce its own line; without this, one left by the previous case could
        // satisfy the check.
        log.clear();
        EXPECT_EQ(text->readText(c.path), "");
        EXPECT_TRUE(log.contains(c.logged));
    }
    log.clear();
    EXPECT_EQ(text->readText(absolute), "");
    EXPECT_TRUE(log.contains("not relative"));

    for (const Case& c : std::vector<Case>{{"no-such-folder/a.txt", "no-such-folder"},
                                           {"../outside.txt", "leaves the data directory"},
                                           {"", "not relative"}}) {
        SCOPED_TRACE(c.path);
        log.clear();
        EXPECT_FALSE(text->saveText(c.path, "x", false));
        EXPECT_TRUE(log.contains(c.logged));
    }
    log.clear();
    EXPECT_FALSE(text->saveText(absolute, "overwritten", false));
    EXPECT_TRUE(log.contains("not relative"));
    std::ifstream in(dir / "outside.txt");
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "secret") << "nothing outside the data directory was touched";
}

TEST_F(NKTextManTest, WithoutADataDirectoryNothingIsWritten) {
    // This scene has no DataPaths service, so both calls fail with a log line and without an
    // exception.
    platform::Scene bare;
    auto& alone = bare.createObject("io").addComponent<NKTextMan>();
    bare.finishBuild();
    EXPECT_FALSE(alone.saveText("a.txt", "x", false));
    EXPECT_EQ(alone.readText("a.txt"), "");
    EXPECT_TRUE(log.contains("no data directory"));
}

}  // namespace
