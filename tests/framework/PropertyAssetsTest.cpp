// The property library: listing "property/" through the reader, one property
// per text file keyed by its path below the folder, its named entries, and
// the file-kind texts.

#include <gtest/gtest.h>

#include "framework/ExtenType.hpp"
#include "framework/PropertyAssets.hpp"
#include "framework/SystemRootScene.hpp"

using namespace framework;

namespace {

// Runs the property library inside the shared system root scene, which supplies the root object,
// its reader and the run helper. A test sets the reader's file list, drives loadAndLoadChildren to
// its end and then looks at the library's map, where each property stands under its key. The key
// and extension texts are checked directly, without loading.
class PropertyAssetsTest : public ::testing::Test, protected testscene::SystemRootScene {
protected:
    PropertyAssets& lib() { return *qod->propertyAssets; }
};

TEST_F(PropertyAssetsTest, WithNoListedFileItEndsLoadedAndEmpty) {
    ASSERT_NE(qod->propertyAssets, nullptr) << "the system root adds the library when it is created";
    // Loading counts as incomplete until the task has run, even when there is nothing to load.
    EXPECT_FALSE(qod->propertyLoadComplete());
    ASSERT_TRUE(run(lib(), lib().loadAndLoadChildren(), 10));
    EXPECT_TRUE(lib().iisLoaded());
    EXPECT_TRUE(qod->propertyLoadComplete());
    EXPECT_TRUE(lib().map.empty());
    // A named property that was not loaded reads as a null pointer, so callers have to check
    // before using it.
    EXPECT_EQ(lib().loadingTips(), nullptr);
    EXPECT_EQ(lib().totalBonuses(), nullptr);
}

TEST_F(PropertyAssetsTest, LoadsEveryListedTextFileBelowTheFolderThroughTheReader) {
    qod->io->files = {
        "assets/property/loadingTips.txt",
        "assets/property/loginBonus_total.txt",  // listed but not packaged: the read times out
        "assets/property/sub/note.txt",         "assets/property/picture.png", "assets/graphic/elsewhere.txt",
    };
    ASSERT_TRUE(run(lib(), lib().loadAndLoadChildren(), 1500));

    // loginBonus_total is listed second but stored last, because its read ends only when it times
    // out.
    EXPECT_EQ(lib().map.keys(), (std::vector<std::string>{"loadingTips", "sub/note", "loginBonus_total"}))
        << "only text files below the folder, at any depth; stored as they complete";

    auto tips = lib().loadingTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->fileFullPath, "property/loadingTips.txt");
    EXPECT_EQ(tips->props.keys(), (std::vector<std::string>{"TipsA", "TipsB", "TipsC"}));
    EXPECT_EQ(tips->get("TipsC"), "x#y#z#w");
    EXPECT_EQ(tips->nextKeyOf.get("TipsC"), "TipsA") << "the loaded file is chained";
    EXPECT_EQ(tips->previousKeyOf.get("TipsA"), "TipsC");
    TipsMap map = tips->toTipsMap();
    // TipsB is left out because its text does not have the four fields that a tip needs; TipsC has
    // them in "x#y#z#w".
    EXPECT_EQ(map.keys(), (std::vector<std::string>{"TipsA", "TipsC"}));
    EXPECT_EQ(map.get("TipsA"), Tips(Lstrings::en("見出し", "Title"), Lstrings::en("内容", "Content")));

    auto note = lib().get("sub/note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->get("greeting"), "hello");
    // With a single entry the ring closes on that entry itself.
    EXPECT_EQ(note->nextKeyOf.get("greeting"), "greeting");

    auto bonuses = lib().totalBonuses();
    ASSERT_NE(bonuses, nullptr) << "a file that cannot be read still gives its property";
    EXPECT_TRUE(bonuses->props.empty());
    EXPECT_TRUE(bonuses->nextKeyOf.empty());
}

TEST_F(PropertyAssetsTest, KeysArePathsBelowTheFolderWithoutTheExtension) {
    struct Case {
        const char* path;
        const char* key;
    };
    // The key loses the folder and the last extension only, so "v1.2.txt" becomes "v1.2". Spaces
    // around the name are trimmed, and subfolders stay in the key.
    for (const Case& c : std::vector<Case>{
             {"property/loadingTips.txt", "loadingTips"},
             {"property/sub/a.txt", "sub/a"},
             {"property/sub/deeper/b.txt", "sub/deeper/b"},
             {"property/ spaced .txt", "spaced"},
             {"property/v1.2.txt", "v1.2"},
         })
        EXPECT_EQ(lib().keyOf(c.path), c.key) << c.path;
    // A path outside the property folder has no key, so it throws and does not return a made-up
    // one.
    EXPECT_THROW(lib().keyOf("graphic/a.txt"), ArgumentException);
}

TEST(ExtenTypesTest, TheExtensionTexts) {
    EXPECT_EQ(ExtenTypes::name(ExtenType::TXT), "txt");
    EXPECT_EQ(ExtenTypes::name(ExtenType::PNG), "png");
    // A value that matches no enumerator gives an empty text instead of failing.
    EXPECT_EQ(ExtenTypes::name(static_cast<ExtenType>(99)), "");
}

}  // namespace
