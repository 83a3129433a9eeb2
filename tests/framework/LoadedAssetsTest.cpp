// The asset-library base: elements made in parallel, stored as they complete
// under their keys, a later element of a key replacing the earlier one, and a
// file whose element cannot be made left out.

#include <gtest/gtest.h>

#include "framework/LoadedAssets.hpp"
#include "framework/SystemRootScene.hpp"
#include "platform/engine/Log.hpp"

using namespace framework;

namespace {

// Elements are the file paths; "slow" files take two frames, "bad" ones fail.
struct PathAssets : LoadedAssets<PathAssets, std::shared_ptr<std::string>> {
    platform::Task CreateInstance(std::string fileFullPath, ElementCallback callback) override {
        if (fileFullPath.find("slow") != std::string::npos) {
            co_await platform::nextFrame();
            co_await platform::nextFrame();
        }
        if (fileFullPath.find("bad") != std::string::npos)
            throw ArgumentException("cannot make " + fileFullPath);
        callback(std::make_shared<std::string>(fileFullPath));
    }
    std::string ggetAssetPath() override { return "paths/"; }
    ExtenType ggetExtenType() override { return ExtenType::TXT; }
};

class LoadedAssetsTest : public ::testing::Test, protected testscene::SystemRootScene {};

TEST_F(LoadedAssetsTest, ElementsAreStoredAsTheyCompleteAndTheLastOfAKeyWins) {
    auto& lib = TreeLoaderExt::AddComponentWithQOD<PathAssets>(*qod, qod);
    lib.recursiveLoadMode = true;
    qod->io->files = {"assets/paths/a.txt", "assets/paths/bad.txt", "assets/paths/c.txt",
                      "assets/paths/slow/a.txt"};
    platform::LogCapture log;
    ASSERT_TRUE(run(lib, lib.loadAndLoadChildren(), 20));
    EXPECT_TRUE(lib.iisLoaded());
    EXPECT_EQ(lib.map.keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(*lib.get("a"), "paths/slow/a.txt") << "the later element of the key replaces the earlier";
    EXPECT_FALSE(lib.contains("bad"));
    EXPECT_TRUE(log.contains("cannot make paths/bad.txt"));
}

}  // namespace
