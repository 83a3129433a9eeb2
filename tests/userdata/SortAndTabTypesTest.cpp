// The tabs of the category list and the cycling sort orders, over a small
// fixture catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/AppStageCategoryTabType.hpp"
#include "catalogue/AppStageGenre.hpp"
#include "catalogue/SortTypes.hpp"
#include "catalogue/StageFixtures.hpp"
#include "userdata/AppLocalOnlySave.hpp"
#include "userdata/User.hpp"

namespace {

using catalogue::AppStageCategory;
using catalogue::AppStageCategoryList;
using catalogue::AppStageCategorySortType;
using catalogue::AppStageCategoryTabType;
using Tab = AppStageCategoryTabType;

// Builds a category whose stages are numbered from 1, so category("off", "official", 3) holds
// off.1, off.2 and off.3. The tests write cleared stage ids in that form by hand. Without a name,
// the key is used.
std::shared_ptr<AppStageCategory> category(const std::string& key, const std::string& creator, int stageCount,
                                           std::string name = "", std::string genre = "") {
    auto c = std::make_shared<AppStageCategory>(key, name.empty() ? key : name, genre, 1, creator,
                                                &catalogue::AppStageCategoryPublishState::UPLOADED);
    for (int i = 1; i <= stageCount; ++i) {
        auto s = std::make_shared<catalogue::AppStage>();
        s->stageId = key + "." + std::to_string(i);
        c->stages->push_back(s);
    }
    return c;
}

// Reduces a list to its keys in order, so that a failed comparison prints readable text and not
// pointers.
std::vector<std::string> keys(const AppStageCategoryList& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c->categoryKey);
    return out;
}

// Gives each test a user with id 12 and five categories, chosen so that every tab accepts at least
// one of them and rejects at least one.
class SortAndTabTypesTest : public stagetest::StageModelTest {
protected:
    SortAndTabTypesTest() {
        user.identity.userId = "12";
        // The tabs for favourites read this object, so it has to exist. One that the user already
        // has is kept.
        if (!user.localOnlySave) user.localOnlySave = std::make_shared<userdata::AppLocalOnlySave>();
        // official: 3 stages, 2 cleared; another player's: 3 of 3 cleared;
        // the player's own: none cleared; one without stages; a creator "1o2".
        catalogue = {category("off", "official", 3), category("theirs", "777", 3), category("mine", "12", 2),
                     category("empty", "official_b", 0), category("lookalike", "1o2", 1)};
        user.appHistory.clearedStageIds = {"off.1", "off.2", "theirs.1", "theirs.2", "theirs.3"};
        user.localOnlySave->favorKeys = {"theirs", "empty"};
    }
    userdata::User user;
    AppStageCategoryList catalogue;
};

// "off" has 2 of 3 cleared and is in progress; "mine" has none cleared and is in neither progress
// tab; "empty" has no stages and counts as cleared. A category may appear in several tabs, as
// "theirs" does in three.
TEST_F(SortAndTabTypesTest, EachTabKeepsWhatItsTestAcceptsInCatalogueOrder) {
    struct Case {
        const Tab* tab;
        std::vector<std::string> expected;
    } cases[] = {
        {&Tab::OFFICIAL, {"off", "empty"}},
        // "1o2" without its "o" is the player's id: in neither of the two next tabs.
        {&Tab::DOWNLOADED, {"theirs"}},
        {&Tab::SELF_MADE, {"mine"}},
        {&Tab::FAVOR, {"theirs", "empty"}},
        {&Tab::IN_PROGRESS, {"off"}},
        {&Tab::CLEARED, {"theirs", "empty"}},
    };
    for (const Case& c : cases) EXPECT_EQ(keys(c.tab->getList(user, catalogue)), c.expected) << c.tab->name();
    // getList must return a list of its own. One that filtered in place would leave the next tab
    // fewer categories to choose from.
    EXPECT_EQ(catalogue.size(), 5u) << "the base list is left as it was";
}

TEST_F(SortAndTabTypesTest, TabsHaveTheirNamesAndColoursInOrder) {
    struct Case {
        const Tab* tab;
        const char* name;
        platform::Color color;
    } cases[] = {
        {&Tab::OFFICIAL, "公式", {0.21f, 0.6f, 1, 0.38f}},
        {&Tab::DOWNLOADED, "ダウンロード済", {1, 0.7f, 0.5f, 0.38f}},
        {&Tab::SELF_MADE, "自作", {1, 0.7f, 1, 0.38f}},
        {&Tab::FAVOR, "お気に入り", {1, 1, 0.6f, 0.38f}},
        {&Tab::IN_PROGRESS, "挑戦中", {1, 0.4f, 0.4f, 0.38f}},
        {&Tab::CLEARED, "クリア済み", {0.5f, 1, 0.5f, 0.38f}},
    };
    // An assertion and not an expectation: with a different count the loop below would index past
    // the end of one of the two.
    ASSERT_EQ(Tab::values().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Compared by address, since each tab is a single shared object and the rest of the code
        // refers to tabs by pointer.
        EXPECT_EQ(Tab::values()[i], cases[i].tab);
        EXPECT_EQ(cases[i].tab->tabName, cases[i].name);
        EXPECT_EQ(cases[i].tab->color, cases[i].color) << cases[i].name;
    }
}

// In progress means some but not all stages cleared: 2 of 3 is, 0 of 3 and 3 of 3 are not. With 0
// of 0 nothing is left open, so the category counts as cleared.
TEST_F(SortAndTabTypesTest, ProgressTabsFollowTheClearedShare) {
    struct Case {
        int stages, cleared;
        bool inProgress, allCleared;
    } cases[] = {{0, 0, false, true}, {3, 0, false, false}, {3, 2, true, false}, {3, 3, false, true}};
    for (const Case& c : cases) {
        auto cat = category("p", "official", c.stages);
        // All rounds use the same "p." ids, so clears left from one round, or from the fixture,
        // would falsify the next.
        user.appHistory.clearedStageIds.clear();
        for (int i = 1; i <= c.cleared; ++i)
            user.appHistory.clearedStageIds.push_back("p." + std::to_string(i));
        EXPECT_EQ(Tab::IN_PROGRESS.includePred(user, *cat), c.inProgress) << c.stages << "/" << c.cleared;
        EXPECT_EQ(Tab::CLEARED.includePred(user, *cat), c.allCleared) << c.stages << "/" << c.cleared;
    }
}

// The downloaded test removes the "o" from the creator id before comparing it with the user's id.
// Creator "1o2" becomes "12", which differs from user "1o2", so his own category looks like
// someone else's. The self-made test compares the ids unchanged and accepts it as well.
TEST_F(SortAndTabTypesTest, DownloadedAndSelfMadeSplitTheOthersUnlessAnIdHoldsAnO) {
    // A user whose id holds an "o" sees his own categories in both tabs.
    user.identity.userId = "1o2";
    auto own = category("own", "1o2", 1);
    EXPECT_TRUE(Tab::SELF_MADE.includePred(user, *own));
    EXPECT_TRUE(Tab::DOWNLOADED.includePred(user, *own));
    // Without an "o", every non-official category is in exactly one of them.
    user.identity.userId = "12";
    for (const auto& c : catalogue) {
        // Official categories belong to neither tab. The creator "1o2" is left out because it
        // becomes "12" and so matches this user in one test but not in the other, which puts it in
        // neither tab. "theirs" and "mine" remain.
        if (c->isOfficial() || c->creatorUserId == "1o2") continue;
        EXPECT_NE(Tab::SELF_MADE.includePred(user, *c), Tab::DOWNLOADED.includePred(user, *c))
            << c->categoryKey;
    }
}

// nextType leads through all the orders and back to the first, three steps for categories and two
// for resumes, so repeated presses never reach an end.
TEST_F(SortAndTabTypesTest, SortTypesCycleAndNameThemselves) {
    using S = AppStageCategorySortType;
    EXPECT_EQ(S::GENRE.nextType(), &S::NAME);
    EXPECT_EQ(S::NAME.nextType(), &S::NEW);
    EXPECT_EQ(S::NEW.nextType(), &S::GENRE);
    EXPECT_EQ(S::GENRE.sortName(), framework::Lstrings::en("ジャンル", "Genre"));
    EXPECT_EQ(S::NAME.sortName(), framework::Lstrings::en("名前", "Name"));
    EXPECT_EQ(S::NEW.sortName(), framework::Lstrings::en("新着順", "New"));
    using R = catalogue::AppResumeSortType;
    EXPECT_EQ(R::DATE.nextType(), &R::STAGE);
    EXPECT_EQ(R::STAGE.nextType(), &R::DATE);
    EXPECT_EQ(R::DATE.sortName(), framework::Lstrings::en("保存日付", "Save Date"));
    EXPECT_EQ(R::STAGE.sortName(), framework::Lstrings::en("ステージ順", "Stage"));
    const std::vector<int> resumes{3, 1, 2};
    // The stage order hands the list back in the order given: 3, 1, 2 is not sorted by value.
    // Plain numbers are enough to show it, because the elements are not looked at.
    EXPECT_EQ(R::STAGE.sortAndGetNewList(resumes), resumes);
}

TEST_F(SortAndTabTypesTest, SortingMakesANewListByTheTypesOrder) {
    // The genre list is a static of the category class, and the genre order depends on it: a
    // category holds only a text, which is looked up here.
    catalogue::AppStageCategory::stageGenres = {
        std::make_shared<catalogue::AppStageGenre>("動物", "01_Animal", 1),
        std::make_shared<catalogue::AppStageGenre>("国", "02_Country", 1),
        catalogue::AppStageGenre::otherGenre()};
    // "a" names its genre in Japanese and "b" names the same one in English, so both must resolve
    // to the country genre. The genre of "c" is in no entry and falls back to the other genre.
    const AppStageCategoryList base = {
        category("a", "official", 1, "さかな", "国"),
        category("b", "official", 1, "いぬ", "02_Country"),
        category("c", "official", 1, "うま", "不明"),
        category("d", "official", 1, "あひる", "動物"),
    };
    using S = AppStageCategorySortType;
    // The names sort in kana order, あひる, いぬ, うま, さかな, which gives d, b, c, a.
    EXPECT_EQ(keys(S::NAME.sortAndGetNewList(nullptr, base)), (std::vector<std::string>{"d", "b", "c", "a"}));
    // The order for new entries leaves the list as it comes, so the catalogue's own order decides.
    EXPECT_EQ(keys(S::NEW.sortAndGetNewList(nullptr, base)), keys(base));
    // By genre: the animal first, the two countries in either order (the sort
    // is not stable), the unknown genre ("99_Other") last.
    const auto byGenre = keys(S::GENRE.sortAndGetNewList(nullptr, base));
    // Has to stop the test on failure, because the checks below read the front, the back and two
    // fixed positions.
    ASSERT_EQ(byGenre.size(), 4u);
    EXPECT_EQ(byGenre.front(), "d");
    // Compared as a set, which accepts the two equal genres in either order.
    EXPECT_EQ((std::set<std::string>{byGenre[1], byGenre[2]}), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(byGenre.back(), "c");
    EXPECT_EQ(keys(base), (std::vector<std::string>{"a", "b", "c", "d"})) << "the base list is not changed";
    // Each order has to cope with an empty list and return an empty one.
    for (const S* s : S::values()) EXPECT_TRUE(s->sortAndGetNewList(nullptr, {}).empty());
}

}  // namespace
