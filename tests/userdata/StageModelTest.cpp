// The generic stage model: category and genre lines, the escaping of fields,
// the stage lookup, the unlock chain, positions in a category and the frame
// of a best record.

#include <gtest/gtest.h>

#include "catalogue/StageFixtures.hpp"

#include <memory>
#include <string>
#include <vector>

#include "catalogue/AppStage.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/AppStageGenre.hpp"
#include "catalogue/LineStringables.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "framework/Exceptions.hpp"
#include "framework/SpriteLib.hpp"
#include "platform/engine/Log.hpp"
#include "userdata/User.hpp"

namespace T = framework::Tamvoks;
using catalogue::AppStage;
using catalogue::AppStageCategory;
using catalogue::AppStageCategoryPublishState;
using catalogue::AppStageGenre;
using catalogue::LineStringables;
using stagetest::StageModelTest;

namespace {

// A stage with nothing but an id: it belongs to no category and has no links until a test adds
// them.
std::shared_ptr<AppStage> bareStage(const std::string& id) {
    auto s = std::make_shared<AppStage>();
    s->stageId = id;
    return s;
}

// Four fields are enough: the creator then defaults to "official" and the state to UPLOADED. A
// fifth field that is present but blank stays blank, a version that is no number becomes 0, and
// fields after the sixth are dropped.
TEST_F(StageModelTest, CategoryLinesReadWithTheirDefaultsAndAreWrittenWithSixFields) {
    struct Case {
        std::string line;
        int version;
        std::string creator;
        const AppStageCategoryPublishState* state;
        std::string written;
    };
    // The state has to match exactly. Lower-case "local" is not recognised and falls back to
    // UPLOADED, which is also what gets written out again.
    const std::vector<Case> cases = {
        {"k,n,g,3", 3, "official", &AppStageCategoryPublishState::UPLOADED, "k,n,g,3,official,UPLOADED"},
        {"k,n,g,x,,LOCAL", 0, "", &AppStageCategoryPublishState::LOCAL, "k,n,g,0,,LOCAL"},
        {"k,n,g,2,77,local", 2, "77", &AppStageCategoryPublishState::UPLOADED, "k,n,g,2,77,UPLOADED"},
        {"k,n,g,2,77,LOCAL_UPDATED,more,fields", 2, "77", &AppStageCategoryPublishState::LOCAL_UPDATED,
         "k,n,g,2,77,LOCAL_UPDATED"},
        {"official_country,国名,地名,15,official,UPLOADED", 15, "official",
         &AppStageCategoryPublishState::UPLOADED, "official_country,国名,地名,15,official,UPLOADED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto category = catalogue::Tamvoks::toCategory(c.line);
        ASSERT_NE(category, nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<catalogue::CwStageCategory>(category), nullptr)
            << "the edition's category";
        EXPECT_EQ(category->categoryKey, T::split(c.line, ",")[0]);
        EXPECT_EQ(category->categoryVersion, c.version);
        EXPECT_EQ(category->creatorUserId, c.creator);
        EXPECT_EQ(category->publishState, c.state);
        // Both counts start at -1, which keeps a count that was never set apart from a real count
        // of 0.
        EXPECT_EQ(category->downloadCount, -1);
        EXPECT_EQ(category->clearedCount, -1);
        // The list exists from the start, though empty, so stages can be added without a null
        // check.
        ASSERT_NE(category->stages, nullptr);
        EXPECT_TRUE(category->stages->empty());
        EXPECT_EQ(category->toEscapedLineString(), c.written);
    }
}

// Reading does not undo the escaping. The full-width characters stay in the name, and since they
// are no separators themselves, writing the category again gives the same line.
TEST_F(StageModelTest, AFieldIsEscapedOnWritingAndReadsBackEscaped) {
    auto c =
        std::make_shared<AppStageCategory>("k", "a.b,c", "g;*", 1, "9", &AppStageCategoryPublishState::LOCAL);
    // Traced through the writing: "a.b,c" with "\r\nd" appended loses the line break and gets
    // full-width separators, which gives "a．b，cd". An unescaped comma would shift all the fields
    // behind it.
    c->categoryNameJpn += "\r\nd";
    const std::string line = c->toEscapedLineString();
    EXPECT_EQ(line, "k,a．b，cd,g；＊,1,9,LOCAL");
    auto back = catalogue::Tamvoks::toCategory(line);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->categoryNameJpn, "a．b，cd");
    EXPECT_EQ(back->toEscapedLineString(), line);
}

// A "\r\n" pair and a lone "\n" are removed, while a "\r" without a "\n" behind it stays:
// "x\r\ny\rz" becomes "xy\rz".
TEST_F(StageModelTest, EscapingTurnsSeparatorsFullWidthAndDropsLineBreaksButALoneReturn) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {".,;*", "．，；＊"}, {"x\r\ny\rz", "xy\rz"}, {"a\nb\n", "ab"},
        {"\r", "\r"},         {"かな", "かな"},       {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(LineStringables::escape(in), out) << in;
    // The overload for lists escapes each element by itself and keeps their number and order.
    EXPECT_EQ(LineStringables::escape(std::vector<std::string>{"a.b", "c"}),
              (std::vector<std::string>{"a．b", "c"}));
}

TEST_F(StageModelTest, ALineWithTooFewFieldsGivesNoCategoryAndALogLine) {
    // Capturing has to begin before the call whose message is checked.
    platform::LogCapture log;
    EXPECT_EQ(catalogue::Tamvoks::toCategory("k,n,g"), nullptr);
    EXPECT_TRUE(log.contains("category生成失敗 k,n,g"));
    // The constructor throws when the fourth field is missing. toCategory turns that into a null
    // result and a log line, so one bad line does not stop the reading of a catalogue.
    EXPECT_THROW(AppStageCategory("k,n,g"), framework::IndexOutOfRangeException);

    catalogue::AppStageCategoryList list;
    catalogue::Tamvoks::addIfKeyNotExistsTo(catalogue::Tamvoks::toCategory("k,n,g"), list);
    catalogue::Tamvoks::addIfKeyNotExistsTo(catalogue::Tamvoks::toCategory("k,n,g,1"), list);
    catalogue::Tamvoks::addIfKeyNotExistsTo(catalogue::Tamvoks::toCategory("k,other,g,2"), list);
    ASSERT_EQ(list.size(), 1u) << "null and a second category of the same key are not added";
    // The first category of a key wins: version 1 stays although the later line carries version 2.
    EXPECT_EQ(list[0]->categoryVersion, 1);
}

TEST_F(StageModelTest, GenreLinesAndTheGenreOfACategory) {
    AppStageGenre language("言語,01_language,1");
    EXPECT_EQ(language.genreNameJpn, "言語");
    EXPECT_EQ(language.genreNameEng, "01_language");
    EXPECT_EQ(language.version, 1);
    EXPECT_EQ(AppStageGenre("a,b,x,extra").version, 0) << "not a number";
    // A version that is no number is tolerated, but a version field that is missing altogether is
    // an error.
    EXPECT_THROW(AppStageGenre("a,b"), framework::IndexOutOfRangeException);

    auto geo = std::make_shared<AppStageGenre>("地名", "02_geo", 1);
    // The genres are static, so a category finds its genre among them by text, without holding a
    // reference to it.
    AppStageCategory::stageGenres = {std::make_shared<AppStageGenre>(language), geo};
    const std::vector<std::pair<std::string, std::shared_ptr<AppStageGenre>>> cases = {
        {"地名", geo},
        {"02_geo", geo},
        {"02_GEO", AppStageGenre::otherGenre()},
        {"", AppStageGenre::otherGenre()}};
    // Either the Japanese or the English name finds the genre, by exact match: "02_GEO" differs in
    // case and gives the other genre. The pointers are compared, so otherGenre has to return the
    // same object at each call.
    for (const auto& [text, genre] : cases) {
        AppStageCategory c("k", "n", text, 1, "official", nullptr);
        EXPECT_EQ(c.categoryGenre(), genre) << text;
    }
    EXPECT_EQ(AppStageGenre::otherGenre()->genreNameJpn, "その他");
    EXPECT_EQ(AppStageGenre::otherGenre()->genreNameEng, "99_Other");
}

// Only the beginning of the id counts, and its case matters: "official_2" passes, while
// "unofficial" contains the word without starting with it.
TEST_F(StageModelTest, OfficialMeansACreatorIdThatBeginsWithOfficial) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"official", true}, {"official_2", true}, {"unofficial", false}, {"Official", false}, {"", false}};
    for (const auto& [creator, official] : cases)
        EXPECT_EQ(AppStageCategory("k", "n", "g", 1, creator, nullptr).isOfficial(), official) << creator;
    AppStageCategory c("k", "n", "g", 1, "77", nullptr);
    // The paths are made of the creator id and the key, so two creators can use the same key
    // without sharing files.
    EXPECT_EQ(c.stagePath(), "category/77/k/stages.txt");
    EXPECT_EQ(c.downloadCountPath(), "category/77/k/downloaded.txt");
    EXPECT_EQ(c.clearedCountPath(), "category/77/k/cleared.txt");
}

TEST_F(StageModelTest, AStageIsFoundByItsExactIdInCatalogueOrder) {
    auto a = std::make_shared<AppStageCategory>();
    auto b = std::make_shared<AppStageCategory>();
    auto first = bareStage("k.1");
    auto twin = bareStage("k.1");
    a->stages->push_back(bareStage("k.0"));
    a->stages->push_back(first);
    b->stages->push_back(twin);
    // The order of the categories matters here: both hold a "k.1", and the search must return the
    // one from the first.
    stagetest::setCatalogue({a, b});
    EXPECT_EQ(catalogue::AppStages::toStage("k.1"), first);
    EXPECT_EQ(catalogue::AppStages::toStage("K.1"), nullptr);
    EXPECT_EQ(catalogue::AppStages::toStage("k.2"), nullptr);

    catalogue::CwResumeData record("7", "k.1");
    EXPECT_EQ(record.appStage(), first);
    // The record keeps only the stage id and looks the stage up at each call, which is why
    // removing the catalogue changes its answer.
    catalogue::AppStageCategory::stageCategories = nullptr;
    EXPECT_EQ(record.appStage(), nullptr) << "no catalogue: no stage, no error";
}

// A stage opens when its predecessor's id is among the cleared ones. Clearing k.1 opens k.2 but
// not k.3, which waits for k.2.
TEST_F(StageModelTest, TheChainOpensEachStageOnceTheOneBeforeIsCleared) {
    auto category = std::make_shared<AppStageCategory>();
    for (const char* id : {"k.1", "k.2", "k.3"}) category->stages->push_back(bareStage(id));
    catalogue::Tamvoks::createChain(*category->stages, category);
    const auto& s = *category->stages;
    // The stage refers to its category weakly. The category already owns its stages, and an owning
    // pointer back would keep both alive for good.
    for (const auto& stage : s) EXPECT_EQ(stage->category.lock(), category);

    userdata::User user;
    EXPECT_TRUE(s[0]->availableBy(user)) << "the first stage is always open";
    EXPECT_FALSE(s[1]->availableBy(user));
    user.appHistory.clearedStageIds = {"k.1"};
    EXPECT_TRUE(s[1]->availableBy(user));
    EXPECT_FALSE(s[2]->availableBy(user));
    EXPECT_EQ(category->clearStageCount(user), 1);
    EXPECT_FALSE(category->clearAllStage(user));
    EXPECT_TRUE(AppStageCategory().clearAllStage(user)) << "a category without stages counts as all cleared";
}

TEST_F(StageModelTest, ThePositionInTheCategoryIsThatOfTheVeryObject) {
    auto category = std::make_shared<AppStageCategory>();
    // Two stages share an id, which a search by id could not tell apart: it would report position
    // 0 for both.
    auto first = bareStage("same");
    auto second = bareStage("same");
    category->stages->push_back(first);
    category->stages->push_back(second);
    catalogue::Tamvoks::createChain(*category->stages, category);
    EXPECT_EQ(first->indexInCategory(), 0);
    EXPECT_EQ(second->indexInCategory(), 1) << "by identity, not by id";

    // The second stage was at position 1, in a list that now has one entry. A remembered position
    // would be out of range, so it must be checked against the list before it is used.
    category->stages->erase(category->stages->begin());
    EXPECT_EQ(second->indexInCategory(), 0) << "a list edited since is searched again";
    EXPECT_EQ(first->indexInCategory(), -1);
    // -1 also covers a stage that was never put into a category, so callers have to check the
    // result before indexing with it.
    EXPECT_EQ(bareStage("alone")->indexInCategory(), -1);
}

// Seven stages make one row of 0 to 4 and a second of 5 and 6. A column link leads five places on:
// 1 goes down to 6, while 2 would need a stage 7 and has no link.
TEST_F(StageModelTest, GridLinksJoinRowsOfFiveAndTheirColumns) {
    // The list has to stay alive for the checks, because the links between the stages are weak and
    // own nothing.
    catalogue::AppStageList s;
    for (int i = 0; i < 7; ++i) s.push_back(bareStage(std::to_string(i)));
    AppStage::horizontalChain(s);
    AppStage::verticalChain(s);
    EXPECT_EQ(s[0]->rightStage.lock(), s[1]);
    EXPECT_EQ(s[1]->leftStage.lock(), s[0]);
    EXPECT_EQ(s[4]->rightStage.lock(), nullptr) << "a row ends after five";
    EXPECT_EQ(s[5]->rightStage.lock(), s[6]);
    EXPECT_EQ(s[1]->downStage.lock(), s[6]);
    EXPECT_EQ(s[6]->upStage.lock(), s[1]);
    EXPECT_EQ(s[2]->downStage.lock(), nullptr);
}

TEST_F(StageModelTest, TheFrameOfABestRecordFollowsTheClearBorderTime) {
    framework::SpriteLib lib;
    // The sprites carry only a name, which is all the checks below need to tell the frames apart.
    auto named = [](const char* n) {
        auto s = std::make_shared<platform::Sprite>();
        s->name = n;
        return s;
    };
    lib.frameRainbow = named("rainbow");
    lib.frameGold = named("gold");
    lib.frameSilver = named("silver");
    lib.frameBronze = named("bronze");
    lib.frameNormal = named("normal");
    // With a border time of 100 the times read as percentages of it. 66 still earns bronze and 67
    // no longer does, which pins that limit closely; 30 is already too slow for rainbow.
    AppStage stage("s", framework::Lstrings::en("s", "s"), 100);
    const std::vector<std::pair<float, std::string>> cases = {
        {25, "rainbow"}, {30, "gold"}, {50, "silver"}, {66, "bronze"}, {67, "normal"}};
    for (const auto& [time, frame] : cases)
        EXPECT_EQ(stage.timeToFrameSprite(time, lib)->name, frame) << time;
}

TEST_F(StageModelTest, AResumeRecordEndsWhenClearedOrRetiredAndStampsItsClear) {
    catalogue::CwResumeData record("7", "k.1");
    EXPECT_FALSE(record.ended());
    record.retired = true;
    EXPECT_TRUE(record.ended());
    // Taken back, so that the following ended() can only come from the clear and not from the
    // retirement.
    record.retired = false;
    record.clearedYmdStamp();
    EXPECT_TRUE(record.cleared());
    EXPECT_TRUE(record.ended());
    // The stamp is 14 digits without separators. The length is asserted first, and the next check
    // then rules out any other character, such as padding by blanks.
    ASSERT_EQ(record.clearedYmd.size(), 14u);
    EXPECT_EQ(record.clearedYmd.find_first_not_of("0123456789"), std::string::npos);
}

}  // namespace
