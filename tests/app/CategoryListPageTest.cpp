// The category list page: tabs, genre and sort, both card layouts with their
// placement, the cards' frames, progress, favourites and counts, and opening
// the stage select; with screenshots of both layouts.

#include <filesystem>
#include <set>

#include "app/BuiltAppFixture.hpp"
#include "catalogue/AppStageCategoryTabType.hpp"
#include "catalogue/AppStageGenre.hpp"
#include "catalogue/SortTypes.hpp"
#include "framework/SpriteLib.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/ui/UiTree.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "stages/AppStageCategoryListPage.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/SelectOneMenuPrefab.hpp"
#include "stages/SelectOneMenuUnitPrefab.hpp"
#include "userdata/AppLocalOnlySave.hpp"

namespace builtapp {
namespace {

using catalogue::AppStageCategory;
using catalogue::AppStageCategoryTabType;
using catalogue::CategoryViewType;
using shell::VPT;
using stages::AppStageCategoryDetailPrefab;

// Stage ids are the key plus a number from 1, so category("off", 2) holds "off.1" and "off.2";
// clear() relies on that form. An empty name becomes "名前" plus the key. The creator decides the
// tab a card falls under: "official", the main user's own id, or another id such as "777" for a
// downloaded one. A count of 0 leaves the stage list empty, not null.
std::shared_ptr<AppStageCategory> category(const std::string& key, int stageCount,
                                           std::string creator = "official", std::string name = "",
                                           std::string genre = "国") {
    auto c = std::make_shared<AppStageCategory>(key, name.empty() ? "名前" + key : name, genre, 1, creator,
                                                &catalogue::AppStageCategoryPublishState::UPLOADED);
    for (int i = 1; i <= stageCount; ++i) {
        auto s = std::make_shared<catalogue::AppStage>(
            key + "." + std::to_string(i),
            framework::Lstrings::en("ステージ" + std::to_string(i), "Stage " + std::to_string(i)), 100);
        s->categoryKey = key;
        s->category = c;
        c->stages->push_back(s);
    }
    return c;
}

// Starts each test with a user past the tutorial, the loading tree completed and three known
// genres, but with no page shown. A test installs its catalogue, shows the page, and then reads
// the cards the page has built.
class CategoryListPageTest : public BuiltAppFixture {
protected:
    CategoryListPageTest() {
        // The app's user library holds this same object, so what a test changes through `user` is
        // what the pages read.
        user = setUser(true);
        user->config.tutorialOpened = true;
        qod->loadingProcessTree->completed = true;
        // The order matters: 動物, 国, then the catch-all genre. The genre sort and the rows of the
        // genre menu are both expected in this order.
        AppStageCategory::stageGenres = {std::make_shared<catalogue::AppStageGenre>("動物", "01_Animal", 1),
                                         std::make_shared<catalogue::AppStageGenre>("国", "02_Country", 1),
                                         catalogue::AppStageGenre::otherGenre()};
    }
    // The genre list is static and outlives the scene. The base destructor resets the categories
    // but not the genres, so without this line they would leak into later tests.
    ~CategoryListPageTest() override { AppStageCategory::stageGenres.clear(); }

    stages::AppStageCategoryListPage& page() {
        return component<stages::AppStageCategoryListPage>(vm->clStageCategorySel);
    }
    // Replaces the whole shared catalogue but redraws nothing, so a showPage() or redraw() has to
    // follow before the cards are read. Inside the class this method shares its name with the
    // namespace; `catalogue::` still works because a name before `::` is looked up only among
    // namespaces and types.
    void catalogue(std::vector<std::shared_ptr<AppStageCategory>> list) {
        AppStageCategory::stageCategories = std::make_shared<catalogue::AppStageCategoryList>(list);
    }
    // n official categories "c0".."c{n-1}" of one stage each.
    void officialCategories(int n) {
        std::vector<std::shared_ptr<AppStageCategory>> list;
        for (int i = 0; i < n; ++i) list.push_back(category("c" + std::to_string(i), 1));
        catalogue(list);
    }
    // Gives the keys in card order, so comparing the result checks sorting as well as filtering.
    // It reads the cards as last built, which may lag behind the catalogue or the favourites until
    // a redraw.
    std::vector<std::string> shownKeys() {
        std::vector<std::string> out;
        for (auto& card : page().itemPrefabs) out.push_back(card->category->categoryKey);
        return out;
    }
    // The reference is good only until the page rebuilds its list, which destroys the old cards.
    // Call this again after a tab, layout or page change.
    AppStageCategoryDetailPrefab& card(size_t i) { return *page().itemPrefabs.at(i); }
    // Records a stage as cleared by its id, for instance "off.1". It neither checks for duplicates
    // nor redraws.
    void clear(const std::string& stageId) { user->appHistory.clearedStageIds.push_back(stageId); }
    // Draws the scene as it stands without stepping a frame, so pending changes need a
    // driver.step() first.
    std::shared_ptr<platform::Texture> render() {
        auto r = platform::SdlRenderer::offscreen(960, 540);
        platform::DrawList list;
        platform::uitree::draw(scene, list, r->mapping(), fonts);
        r->render(list);
        return r->readPixels();
    }
    // Writes into the test framework's temporary folder on every run, unlike screenshotIfAsked(),
    // which waits for an environment variable. A failed ASSERT here leaves this helper only; the
    // calling test carries on.
    void screenshot(const std::string& name) {
        auto px = render();
        ASSERT_TRUE(px);
        ASSERT_TRUE(platform::ImageCodec::savePng(*px, std::filesystem::path(::testing::TempDir()) / name));
    }

    std::shared_ptr<userdata::User> user;
};

TEST_F(CategoryListPageTest, BothLayoutsPlaceTheCardsFromTheTopLeftPointWithTheirStep) {
    // Icon cards go three to a row with a step of 150 both ways: card 6 is column 0 of row 2, so x
    // is 265 and y is -436 - 2 * 150 = -736. Detail cards form one column with a step of 143. The
    // list height is 100 plus the rows: 100 + 3 * 150 = 550 for seven icons, 100 + 3 * 143 = 529
    // for three details. An empty icon list still has the height of one row, 250, while an empty
    // detail list shrinks to 100.
    struct Case {
        const CategoryViewType* layout;
        int count;
        float height;
        std::vector<platform::Vec2> positions;
    } cases[] = {
        {&CategoryViewType::ICON_LIST, 0, 250, {}},
        {&CategoryViewType::DETAIL_VIEW, 0, 100, {}},
        {&CategoryViewType::ICON_LIST, 1, 250, {{265, -436}}},
        {&CategoryViewType::DETAIL_VIEW, 1, 243, {{265, -436}}},
        {&CategoryViewType::ICON_LIST,
         7,
         550,
         {{265, -436}, {415, -436}, {565, -436}, {265, -586}, {415, -586}, {565, -586}, {265, -736}}},
        {&CategoryViewType::DETAIL_VIEW, 3, 529, {{265, -436}, {265, -579}, {265, -722}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout->name()) + " x" + std::to_string(c.count));
        user->appHistory.categoryViewType = c.layout;
        officialCategories(c.count);
        showPage(&VPT::APP_STAGE_CATEGORY_SEL);
        // showPage() has already drawn the page once. After this second redraw of the same data,
        // the size check below would also catch cards left over from the first build.
        redraw();
        // An ASSERT, because the loop below indexes the cards by the expected count.
        ASSERT_EQ(page().itemPrefabs.size(), c.positions.size());
        for (size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_EQ(card(i).transform().anchoredPosition, c.positions[i]) << i;
            // The two templates are told apart by the width of their base: only the icon template
            // is expected to have kIconSize.x.
            const bool iconCard = card(i).gameObject().findChild("cardBase")->transform().size().x ==
                                  AppStageCategoryDetailPrefab::kIconSize.x;
            EXPECT_EQ(iconCard, c.layout == &CategoryViewType::ICON_LIST) << "the layout's own template";
        }
        EXPECT_EQ(page().itemListGo->transform().size().y, c.height);
        EXPECT_EQ(page().emptyMessageGo->activeSelf(), c.count == 0);
    }
}

TEST_F(CategoryListPageTest, TheLayoutButtonSwitchesLayoutsAndRebuildsTheCards) {
    officialCategories(2);
    showPage(&VPT::APP_STAGE_CATEGORY_SEL);
    // A copy of the page's handles, kept past the rebuild. A handle tests false once its object is
    // destroyed, which is what the loop below checks.
    const auto before = page().itemPrefabs;
    clickButton(*vm->clStageCategorySel, "LayoutButton");
    driver.step();
    EXPECT_EQ(user->appHistory.categoryViewType, &CategoryViewType::DETAIL_VIEW);
    ASSERT_EQ(page().itemPrefabs.size(), 2u);
    for (auto& old : before) EXPECT_FALSE(old) << "the old cards are destroyed";
    // Two detail rows of 143 plus the fixed 100, so 386.
    EXPECT_EQ(page().itemListGo->transform().size().y, 2 * 143 + 100);
}

TEST_F(CategoryListPageTest, TabsFilterTheCatalogueAndTintTheList) {
    // Only "theirs" is a favourite, so the favourites tab must show it although it is also a
    // downloaded category.
    user->localOnlySave->favorKeys = {"theirs"};
    // One category per kind of creator. "off" has two stages and only "off.1" gets cleared, which
    // makes it in progress but not cleared; that is why the cleared tab is expected to be empty.
    catalogue({category("off", 2), category("theirs", 1, "777"), category("mine", 1, user->identity.userId)});
    clear("off.1");
    showPage(&VPT::APP_STAGE_CATEGORY_SEL);
    EXPECT_EQ(shownKeys(), (std::vector<std::string>{"off"})) << "the official tab first";
    struct Case {
        const char* tabObject;
        const AppStageCategoryTabType* tab;
        std::vector<std::string> keys;
    } cases[] = {
        {"Tab_DOWNLOADED", &AppStageCategoryTabType::DOWNLOADED, {"theirs"}},
        {"Tab_SELF_MADE", &AppStageCategoryTabType::SELF_MADE, {"mine"}},
        {"Tab_FAVOR", &AppStageCategoryTabType::FAVOR, {"theirs"}},
        {"Tab_IN_PROGRESS", &AppStageCategoryTabType::IN_PROGRESS, {"off"}},
        {"Tab_CLEARED", &AppStageCategoryTabType::CLEARED, {}},
        {"Tab_OFFICIAL", &AppStageCategoryTabType::OFFICIAL, {"off"}},
    };
    // The clicks build on each other, each starting from the tab before it. The last case returns
    // to the official tab, which the check after the loop depends on.
    for (const Case& c : cases) {
        clickButton(*vm->clStageCategorySel, c.tabObject);
        EXPECT_EQ(vp->selectedAppStageCategoryTab, c.tab);
        EXPECT_EQ(shownKeys(), c.keys) << c.tabObject;
        EXPECT_EQ(page().mainImage->color, c.tab->color);
    }
    redraw();
    EXPECT_EQ(shownKeys(), (std::vector<std::string>{"off"})) << "tabs are wired once: one redraw per click";
}

TEST_F(CategoryListPageTest, TheSortButtonCyclesTheOrderAndNamesIt) {
    // The three orders differ for this data. By genre it is 動物, 国, then the unknown 不明, giving c,
    // a, b. By name it is あひる, いぬ, さかな, giving b, c, a. The newest-first label goes with a, b, c,
    // the same order as the catalogue.
    catalogue({category("a", 1, "official", "さかな", "国"), category("b", 1, "official", "あひる", "不明"),
               category("c", 1, "official", "いぬ", "動物")});
    showPage(&VPT::APP_STAGE_CATEGORY_SEL);
    EXPECT_EQ(shownKeys(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(page().sortButtonText->text(), "並び替え: ジャンル");
    struct Step {
        std::vector<std::string> keys;
        const char* label;
    } steps[] = {{{"b", "c", "a"}, "並び替え: 名前"},
                 {{"a", "b", "c"}, "並び替え: 新着順"},
                 {{"c", "a", "b"}, "並び替え: ジャンル"}};
    // Three clicks go once round the cycle and end on the genre order the page opened with.
    for (const Step& s : steps) {
        clickButton(*vm->clStageCategorySel, "SortButton");
        EXPECT_EQ(shownKeys(), s.keys) << s.label;
        EXPECT_EQ(page().sortButtonText->text(), s.label);
    }
    // The label is checked after a redraw in the new locale. The base destructor sets the Japanese
    // locale again, so the change does not reach the next test.
    framework::Const::setLocale(&framework::Locale::EN);
    redraw();
    EXPECT_EQ(page().sortButtonText->text(), "Sort: Genre");
}

TEST_F(CategoryListPageTest, TheGenreMenuFiltersByGenreObjectsAndUnknownGenresFallUnderOther) {
    // "a" names its genre in Japanese and "b" by the other string of the same genre, so both must
    // match the one 国 row. The 不明 of "c" is in no listed genre and goes to その他.
    catalogue({category("a", 1, "official", "", "国"), category("b", 1, "official", "", "02_Country"),
               category("c", 1, "official", "", "不明"), category("d", 1, "official", "", "動物")});
    showPage(&VPT::APP_STAGE_CATEGORY_SEL);
    EXPECT_EQ(page().genreSelectButtonText->text(), "全ジャンル");
    clickButton(*vm->clStageCategorySel, "GenreSelectButton");
    auto& menu = *page().genreSelectDialog;
    ASSERT_TRUE(menu.gameObject().activeSelf());
    std::vector<std::string> rows;
    for (auto& r : menu.itemPrefabs) rows.push_back(r->textField->text());
    EXPECT_EQ(rows, (std::vector<std::string>{"全ジャンル", "動物", "国", "その他"}));
    EXPECT_EQ(menu.itemListGo->transform().size().y, 400);
    EXPECT_EQ(menu.itemPrefabs[2]->transform().anchoredPosition, (platform::Vec2{230, -347}));

    // Row 0 stands for all genres and the genres follow in list order from row 1, so row 2 is 国
    // and row 3 the catch-all.
    struct Case {
        size_t row;
        std::set<std::string> keys;
        const char* label;
    } cases[] = {{2, {"a", "b"}, "ジャンル: 国"},
                 {3, {"c"}, "ジャンル: その他"},
                 {0, {"a", "b", "c", "d"}, "全ジャンル"}};
    for (const Case& c : cases) {
        // Picking a row closes the menu, so each case opens it again.
        page().genreSelectButton();
        menu.itemPrefabs.at(c.row)->onClick();
        EXPECT_FALSE(menu.gameObject().activeSelf()) << "a row closes its menu";
        // Compared as a set, because the sort order also affects the cards and is not what this
        // test checks.
        const auto shown = shownKeys();
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), c.keys) << c.label;
        EXPECT_EQ(page().genreSelectButtonText->text(), c.label);
    }
    framework::Const::setLocale(&framework::Locale::EN);
    page().genreSelectButton();
    menu.itemPrefabs.at(2)->onClick();
    EXPECT_EQ(page().genreSelectButtonText->text(), "Genre: 国") << "the Japanese name in both locales";
}

TEST_F(CategoryListPageTest, TheFrameAndProgressFollowTheClearedShare) {
    // The cases bracket the frame limits: 3/3 is rainbow, 2/3 gold, 1/3 silver, 1/4 bronze and 0/3
    // plain. So silver must begin above 0.25 and no later than one third. The text follows a
    // coarser rule: all cleared, some cleared or none.
    struct Case {
        int stages, cleared;
        // A pointer to member, so a case names which sprite field it expects; the field is read
        // from the app's own sprite library at the check.
        std::shared_ptr<platform::Sprite> framework::SpriteLib::*frame;
        const char* progress;
        bool checked;
    } cases[] = {
        {3, 3, &framework::SpriteLib::frameRainbow, "クリア済み", true},
        {3, 2, &framework::SpriteLib::frameGold, "挑戦中", false},
        {3, 1, &framework::SpriteLib::frameSilver, "挑戦中", false},
        {4, 1, &framework::SpriteLib::frameBronze, "挑戦中", false},
        {3, 0, &framework::SpriteLib::frameNormalBlue, "挑戦前", false},
        // No stages: no share to compute, the plain frame, and counted as all cleared.
        {0, 0, &framework::SpriteLib::frameNormalBlue, "クリア済み", true},
    };
    vp->selectedAppStageCategoryTab = &AppStageCategoryTabType::OFFICIAL;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cleared) + "/" + std::to_string(c.stages));
        catalogue({category("k", c.stages)});
        // Every case reuses the key "k". Without this reset the three clears of the first case
        // would still count in the second, and 2/3 would look like 3/3.
        user->appHistory.clearedStageIds.clear();
        for (int i = 1; i <= c.cleared; ++i) clear("k." + std::to_string(i));
        showPage(&VPT::APP_STAGE_CATEGORY_SEL);
        ASSERT_EQ(page().itemPrefabs.size(), 1u);
        EXPECT_EQ(card(0).categoryImageFrame->sprite, qod->spriteLib.get()->*c.frame);
        EXPECT_EQ(card(0).checkboxText->text(), c.progress);
        EXPECT_EQ(card(0).checkboxPrefab->isChecked(), c.checked);
    }
}

TEST_F(CategoryListPageTest, CardsShowCountsPointsPictureAndPublishState) {
    auto official = category("off", 1);
    // A count of -1 is expected to show as "?" rather than as a number.
    official->downloadCount = -1;
    official->clearedCount = 4;
    // The library's no-image sprite counts as having no picture, so the card must switch to its
    // imageOff layout even though the sprite is set.
    official->imageSprite = qod->spriteLib->noImage;
    auto mine = category("mine", 0, user->identity.userId);
    mine->publishState = &catalogue::AppStageCategoryPublishState::LOCAL;
    mine->downloadCount = 2;
    mine->imageSprite = qod->spriteLib->frameGold;
    catalogue({official, mine});
    user->appHistory.categoryViewType = &CategoryViewType::DETAIL_VIEW;
    vp->selectedAppStageCategoryTab = &AppStageCategoryTabType::OFFICIAL;
    showPage(&VPT::APP_STAGE_CATEGORY_SEL);
    auto& o = card(0);
    EXPECT_EQ(o.downloadCountText->text(), "?");
    EXPECT_EQ(o.clearCountText->text(), "4");
    EXPECT_FALSE(o.imageOn->activeSelf()) << "the no-picture layout";
    EXPECT_TRUE(o.imageOff->activeSelf());
    EXPECT_FALSE(o.notOfficialOnly->activeSelf());
    EXPECT_FALSE(o.publishIcon->gameObject().activeSelf());
    EXPECT_EQ(o.stageCategoryNameTextNoImage->text(), "名前off");
    EXPECT_EQ(o.categoryIdText->text(), "off");
    EXPECT_EQ(o.genreText->text(), "国");

    // The tab change rebuilds the cards at once, without a frame step. `o` belongs to the old list
    // from here on, and `m` is fetched afresh.
    page().tabChangeTo(&AppStageCategoryTabType::SELF_MADE);
    auto& m = card(0);
    EXPECT_EQ(m.downloadCountText->text(), "2");
    EXPECT_TRUE(m.imageOn->activeSelf());
    EXPECT_TRUE(m.notOfficialOnly->activeSelf());
    EXPECT_TRUE(m.publishIcon->gameObject().activeSelf());
    EXPECT_EQ(m.publishText->text(), "未公開");
    EXPECT_EQ(m.publishIcon->color, catalogue::AppStageCategoryPublishState::LOCAL.color);
    EXPECT_EQ(m.pointText->text(),
              "ダウンロード人数が5人以上になると<br>ポイントがゲットできるようになります")
        << "no points without five downloads";

    // A card bound to no category shows the failure look.
    m.bind(&page(), nullptr, nullptr);
    EXPECT_EQ(m.stageCategoryNameText->text(), "読み込み失敗...");
    EXPECT_EQ(m.stageCategoryNameTextNoImage->text(), "読み込み失敗...");
    EXPECT_EQ(m.pointText->text(), "");
    EXPECT_FALSE(m.categoryImage->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(m.favorStarText->color.a, 0.25f);
}

TEST_F(CategoryListPageTest, TheFavouriteButtonTogglesTheKeyInTheRecordAndRedrawsOnlyTheCard) {
    catalogue({category("a", 1), category("b", 1)});
    user->localOnlySave->favorKeys = {"b", "x"};
    showPage(&VPT::APP_STAGE_CATEGORY_SEL);
    // The sum of both counters, so a request for either kind of save would show up in the
    // comparison at the end.
    const auto save = vm->remoteAndLocalSaveCount + vm->localSaveCount;
    // The star's alpha carries the state: 0.25 for a category that is not a favourite, 1 for one
    // that is.
    EXPECT_FLOAT_EQ(card(0).favorStarText->color.a, 0.25f);
    EXPECT_FLOAT_EQ(card(1).favorStarText->color.a, 1.f);
    clickButton(card(0).gameObject(), "favorButton");
    EXPECT_EQ(user->localOnlySave->favorKeys, (std::vector<std::string>{"b", "x", "a"}));
    EXPECT_FLOAT_EQ(card(0).favorStarText->color.a, 1.f);
    card(0).favorChange();
    EXPECT_EQ(user->localOnlySave->favorKeys, (std::vector<std::string>{"b", "x"})) << "twice: unchanged";
    // On a favourite: the key moves to the end.
    card(1).favorChange();
    // The first call removes "b" and leaves {"x"}; this one appends it again, giving {"x", "b"}.
    // The order of the favourites is therefore not kept across two toggles.
    card(1).favorChange();
    EXPECT_EQ(user->localOnlySave->favorKeys, (std::vector<std::string>{"x", "b"}));
    EXPECT_EQ(vm->remoteAndLocalSaveCount + vm->localSaveCount, save) << "no save is asked for";

    // Under the favourites tab a removed card stays until the next redraw.
    page().tabChangeTo(&AppStageCategoryTabType::FAVOR);
    // "x" is still among the favourites but has no category in the catalogue, so it gets no card.
    ASSERT_EQ(shownKeys(), (std::vector<std::string>{"b"}));
    card(0).favorChange();
    // The toggle changes the record and the card's own star but does not filter the list again;
    // that waits for the redraw below.
    EXPECT_EQ(shownKeys(), (std::vector<std::string>{"b"}));
    redraw();
    EXPECT_TRUE(shownKeys().empty());
}

TEST_F(CategoryListPageTest, TheGoButtonOpensTheStageSelectForACategoryWithStagesOnly) {
    catalogue({category("empty", 0), category("full", 2)});
    showPage(&VPT::APP_STAGE_CATEGORY_SEL);
    GameObject& dialog = page()._stageSelectDialog->gameObject();
    // Called directly rather than clicked, so the check covers the handler's own refusal: the
    // dialog stays closed and no category is selected.
    card(0).onGoButton();
    EXPECT_FALSE(dialog.activeSelf()) << "nothing for a category without stages";
    EXPECT_EQ(vp->selectedAppStageCategory, nullptr);

    // Set to true beforehand so that the false expected below shows that opening the dialog from
    // this page clears it.
    vp->stagePageDlPubButtonShow = true;
    clickButton(card(1).gameObject(), "cardBase");
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_EQ(vp->selectedAppStageCategory, card(1).category);
    EXPECT_TRUE(vp->stagePageGoButtonShow);
    EXPECT_FALSE(vp->stagePageDlPubButtonShow);
}

TEST_F(CategoryListPageTest, ScreenshotsOfBothLayouts) {
    auto animals = category("animals", 3, "official", "どうぶつ", "動物");
    auto countries = category("countries", 4, "official", "せかいの国", "国");
    auto capitals = category("capitals", 2, "official", "首都めぐり", "国");
    auto fish = category("fish", 5, "official", "さかなの名前", "動物");
    auto empty = category("soon", 0, "official", "準備中", "不明");
    // The braces copy the shared pointers, not the categories, so the counts land in the objects
    // the catalogue will hold.
    for (auto& c : {animals, countries, capitals, fish, empty}) {
        c->downloadCount = 12;
        c->clearedCount = 3;
    }
    catalogue({animals, countries, capitals, fish, empty});
    // Gives the pictures different states: "animals" is cleared in full, "countries" 1 of 4,
    // "capitals" 1 of 2, and "fish" not at all.
    for (const char* id : {"animals.1", "animals.2", "animals.3", "countries.1", "capitals.1"}) clear(id);
    user->localOnlySave->favorKeys = {"countries"};
    showPage(&VPT::APP_STAGE_CATEGORY_SEL);
    vp->commonUpdates();
    driver.step();
    screenshot("category-list-icon.png");
    // The page opens in the icon layout, so one change leads to the detail layout for the second
    // picture.
    vm->categoryViewTypeChange();
    driver.step();
    screenshot("category-list-detail.png");
    // Only the number of cards is checked; the pictures are saved but not compared with anything.
    EXPECT_EQ(page().itemPrefabs.size(), 5u);
}

}  // namespace
}  // namespace builtapp
