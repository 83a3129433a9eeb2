// The graphic library: the pictures directly in "graphic/", each loaded as a
// named image through the reader and keyed by its file name.

#include <gtest/gtest.h>

#include "actionkit/GraphicAssets.hpp"
#include "actionkit/Scr.hpp"
#include "framework/SystemRootScene.hpp"
#include "framework/TreeLoaderExt.hpp"

using namespace framework;
using actionkit::GraphicAssets;

namespace {

// Runs the graphic library's load against a list of virtual files and checks which pictures it
// takes and under which keys. The scene base supplies the qod object that the library is attached
// to and that serves the files.
class GraphicAssetsTest : public ::testing::Test, protected testscene::SystemRootScene {
protected:
    GraphicAssets& lib = TreeLoaderExt::AddComponentWithQOD<GraphicAssets>(*qod, qod);
};

TEST_F(GraphicAssetsTest, LoadsThePicturesDirectlyInTheFolderUnderTheirFileNames) {
    // Only the first entry qualifies: the others lie in a subfolder, are no picture, or belong to
    // another folder.
    qod->io->files = {
        "assets/graphic/dot.png",
        "assets/graphic/sub/deeper.png",
        "assets/graphic/notes.txt",
        "assets/property/other.png",
    };
    ASSERT_TRUE(run(lib, lib.loadAndLoadChildren(), 100));
    EXPECT_TRUE(lib.iisLoaded());
    EXPECT_EQ(lib.map.keys(), std::vector<std::string>{"dot"});
    auto dot = lib.get("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->name, "graphic/dot.png");
    ASSERT_NE(dot->scr, nullptr);
    EXPECT_EQ(dot->scr->width, 3);
    EXPECT_EQ(dot->scr->height, 2);
}

TEST_F(GraphicAssetsTest, KeysAreBareFileNamesWithoutTheExtension) {
    // The folder is dropped, so pictures of the same name in two folders get the same key.
    EXPECT_EQ(lib.keyOf("graphic/btn.png"), "btn");
    EXPECT_EQ(lib.keyOf("graphic/sub/btn.png"), "btn");
    // The extension is cut at the last dot and the spaces around the name are trimmed, so the dot
    // inside "icon.v2" stays.
    EXPECT_EQ(lib.keyOf("graphic/ icon.v2 .png"), "icon.v2");
}

}  // namespace
