// The edition settings: the built-in rows the catalogue falls back on, the
// hooks that make crossword objects and score them, and the views of the
// catalogue.

#include <gtest/gtest.h>

#include "catalogue/StageFixtures.hpp"

#include <set>
#include <string>

#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageGenre.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "framework/Exceptions.hpp"
#include "framework/SystemRootScene.hpp"
#include "framework/UserLibrary.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/CwLocalOnlySave.hpp"
#include "userdata/User.hpp"

namespace T = framework::Tamvoks;
using catalogue::AppSettings;
using stagetest::StageModelTest;

namespace {

// The switch is static and shared by the whole test program, so the test first checks the starting
// values, then turns it off and on again, which leaves it as it was found.
TEST_F(StageModelTest, TheEditionStartsWithJapaneseForcedAndNoWaitingLoadAndTheLocaleKeepsTheSwitch) {
    EXPECT_TRUE(AppSettings::forceJPN);
    EXPECT_FALSE(AppSettings::WaitingWhenLoad);
    AppSettings::forceJPN = false;
    EXPECT_FALSE(framework::Locales::forceJPN) << "one switch, kept by the locale";
    AppSettings::forceJPN = true;
    EXPECT_TRUE(framework::Locales::forceJPN);
}

// Reads the built-in rows through the catalogue's own readers: the genre row, the category row,
// then the words and stage lines looked up by the category key. The words go into the category
// before the stages are checked, since the word check reads them from there.
TEST_F(StageModelTest, TheBuiltInRowsAreOneGenreOneCategoryTenStagesAnd197Words) {
    ASSERT_EQ(AppSettings::builtInGenreMaster().size(), 1u);
    catalogue::AppStageGenre genre(AppSettings::builtInGenreMaster()[0]);
    EXPECT_EQ(genre.genreNameJpn, "言語");
    EXPECT_EQ(genre.genreNameEng, "01_language");

    ASSERT_EQ(AppSettings::builtInCategoryMaster().size(), 1u);
    // The reader returns the base type. The cast proves that the row gave a crossword category,
    // and the test stops on null because the pointer is used from here on.
    auto category = std::dynamic_pointer_cast<catalogue::CwStageCategory>(
        catalogue::Tamvoks::toCategory(AppSettings::builtInCategoryMaster()[0]));
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->categoryKey, "official_country");
    EXPECT_EQ(category->categoryVersion, 15);
    EXPECT_TRUE(category->isOfficial());

    const auto words = AppSettings::builtInWords().get("official_country");
    // Stops the test on a wrong count, since front, back and index 1 are read next.
    ASSERT_EQ(words.size(), 197u);
    EXPECT_EQ(words.front(), "ユーエーイー");
    EXPECT_EQ(words[1], "アイスランド");
    EXPECT_EQ(words.back(), "にっぽん");
    // A set drops repeats, so it keeps the size 197 only if no two names are equal.
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 197u) << "no name twice";
    // An unknown key gives an empty list, not an exception.
    EXPECT_TRUE(AppSettings::builtInWords().get("other").empty());
    // Two built-in stages hold the run コンゴ, which the list has only in its long forms.
    category->words = T::joining(words, ";") + ";コンゴ";

    const auto lines = AppSettings::builtInStages().get("official_country");
    ASSERT_EQ(lines.size(), 10u);
    *category->stages = catalogue::Tamvoks::toStages(lines, category);
    // Guards the loop below, which takes the stage at the same index as its line.
    ASSERT_EQ(category->stages->size(), 10u) << "every built-in line reads";
    for (size_t i = 0; i < lines.size(); ++i) {
        auto stage = std::dynamic_pointer_cast<catalogue::CwStage>((*category->stages)[i]);
        ASSERT_NE(stage, nullptr);
        // Stage numbers have two digits: index 0 gives "01", index 8 gives "09" and index 9 gives
        // "10".
        const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
        EXPECT_EQ(stage->stageId, "official_country." + number);
        // Reading and writing must be exact opposites: a cell lost or put in another order by the
        // reader would show up here as a different line.
        EXPECT_EQ(stage->toEscapedLineString(), lines[i]) << "written back as read";
        EXPECT_GT(stage->crossWordGroupCount, 2);
        // Looks the runs up in category->words, so it depends on the コンゴ added above. Without that
        // addition the two stages holding it would not pass.
        EXPECT_TRUE(catalogue::CwExtentions::wordExistsCheck(*stage->wordFrames(), category.get()))
            << "every run of " << stage->stageId << " is a country name";
    }
}

TEST_F(StageModelTest, TheHooksMakeCrosswordObjectsAndAreTheSameOnEveryRead) {
    // Compares addresses, not results: the accessor must hand out one lasting object, not a fresh
    // copy per call.
    EXPECT_EQ(&AppSettings::categorySupplyFromLine(), &AppSettings::categorySupplyFromLine());
    EXPECT_EQ(&AppSettings::stageSupplyFromCategoryAndLine(), &AppSettings::stageSupplyFromCategoryAndLine());
    auto category = AppSettings::categorySupplyFromLine()("k,n,g,1");
    EXPECT_NE(std::dynamic_pointer_cast<catalogue::CwStageCategory>(category), nullptr);
    // The part before the first comma is the stage number, and "*" separates the two cells. Only
    // one of them counts for the point checked at the end.
    auto stage = AppSettings::stageSupplyFromCategoryAndLine()(category, "01,0:0:f:ア*1:0:e:イ");
    EXPECT_NE(std::dynamic_pointer_cast<catalogue::CwStage>(stage), nullptr);

    auto a = userdata::CatalogueLoader::emptyLocalOnlySaveSupplier();
    EXPECT_NE(std::dynamic_pointer_cast<userdata::CwLocalOnlySave>(a), nullptr);
    // Two calls must give two objects, or two users would write into one cache.
    EXPECT_NE(a, userdata::CatalogueLoader::emptyLocalOnlySaveSupplier()) << "a new save each time";

    // The default point rule is the crossword's: one closed cell, no bonus.
    category->creatorUserId = "official";
    // The category was given the creator "official" just before, and the stage holds on to that
    // category. With the factor 1.0 the one closed cell gives 1 point.
    EXPECT_EQ(AppSettings::pointCalculation(stage, 1.0f), 1);
}

// Goes from no category, to a category without stages, to one stage. The first two must both
// throw, so having a category is not enough for a first stage to exist.
TEST_F(StageModelTest, TheFirstSelectedStageIsAnErrorOnAnEmptyCatalogue) {
    EXPECT_THROW(AppSettings::firstSelectedStage(), framework::IndexOutOfRangeException);
    auto empty = stagetest::cwCategory("empty");
    stagetest::setCatalogue({empty});
    EXPECT_THROW(AppSettings::firstSelectedStage(), framework::IndexOutOfRangeException);
    auto stage = stagetest::addStage(empty, "01,0:0:f:ア");
    // Pointers are compared: the very stage that was added comes back, not a copy of it.
    EXPECT_EQ(AppSettings::firstSelectedStage(), stage);
    EXPECT_EQ(AppSettings::categories(), catalogue::AppStageCategory::stageCategories);
}

// Fills five maps for the keys "a" and "b", reports a new version of "a" and checks that just the
// entries of "a" are gone.
TEST_F(StageModelTest, AVersionUpdateDropsTheMainUsersCacheOfThatCategoryOnly) {
    testscene::SystemRootScene root;
    auto user = std::make_shared<userdata::User>();
    // The update is given only the system and a category key, so the user whose cache is dropped
    // has to be registered here first.
    root.qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
    auto save = std::dynamic_pointer_cast<userdata::CwLocalOnlySave>(user->localOnlySave);
    ASSERT_NE(save, nullptr);
    for (const char* key : {"a", "b"}) {
        save->category2categoryLines.set(key, "line");
        save->category2stages.set(key, "stages");
        save->category2words.set(key, "words");
        save->category2addWords.set(key, "added");
        // A null texture is enough, since the checks below ask only whether the key is there.
        save->textureMap.set(key, nullptr);
    }
    userdata::CatalogueLoader::CATEGORY_VERSION_UPDATED(root.qod, "a");
    // These four maps hold text and share one type, so they can go through one loop. The texture
    // map is checked on its own after it.
    for (const auto* map : {&save->category2categoryLines, &save->category2stages, &save->category2words,
                            &save->category2addWords}) {
        EXPECT_FALSE(map->containsKey("a"));
        EXPECT_TRUE(map->containsKey("b"));
    }
    EXPECT_FALSE(save->textureMap.containsKey("a"));
    // Nothing is checked after this call: the test passes if it returns without a crash.
    userdata::CatalogueLoader::CATEGORY_VERSION_UPDATED(nullptr, "b");  // no system root: nothing to drop
}

}  // namespace
