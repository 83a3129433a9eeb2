// The profile: the main menu's card, the PROFILE page and the popup; own and
// other players' summaries, the name and comment edits, the avatar button and
// the search of the player's published categories with its cache, failures
// and a rebind mid-search; screenshots of the page and the popup.

#include "app/BuiltAppFixture.hpp"
#include "app/LayoutChecks.hpp"
#include "catalogue/SortTypes.hpp"
#include "platform/ui/DataText.hpp"
#include "shell/MainMenuPage.hpp"
#include "social/ProfilePage.hpp"
#include "stages/AppAvatarSelectDialog.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "stages/AppStageDetailPrefab.hpp"
#include "stages/AppStageSelect.hpp"
#include "userdata/AppAvatar.hpp"
#include "userdata/Friend.hpp"
#include "userdata/SaveManager.hpp"

namespace builtapp {
namespace {

using catalogue::AppStageCategory;
using catalogue::CategoryViewType;
using shell::VPT;
using social::ProfilePage;

// The colour of the length hint once a typed text has been refused.
const platform::Color kRed{1, 0, 0, 1};

// Sets up a loaded player with complete menu data. The configuration is filled in before
// loadAfterUserLoaded(), so what that call shows can already use it. The cache of searched
// categories is static and outlives a test, so it is emptied both before and after; otherwise one
// test's categories would answer another's search.
class ProfilePageTest : public BuiltAppFixture {
public:
    ProfilePageTest() {
        user = setUser(true);
        user->config.tutorialOpened = true;
        user->config.comment = "よろしく";
        vp->loadAfterUserLoaded();
        completeMenuData();
        AppStageCategory::searchedCategoriesCache.clear();
    }
    ~ProfilePageTest() override { AppStageCategory::searchedCategoriesCache.clear(); }

    shell::MainMenuPage& menu() { return component<shell::MainMenuPage>(vm->mainmenu); }
    // A cast to a reference: a dialog of another type throws at once and does not hand back null.
    ProfilePage& popup() { return dynamic_cast<ProfilePage&>(*pv->profileDialog.get()); }
    ProfilePage& profilePage() { return *component<social::ProfileScreenPage>(vm->profile).profile; }
    // A summary of another player with distinct numbers, so a label bound to the wrong field shows
    // up. The comment carries markup on purpose, to check that it is displayed as typed.
    static userdata::Friend other(std::string id, std::string name) {
        userdata::Friend f;
        f.identity.userId = std::move(id);
        f.identity.name = std::move(name);
        f.comment = "<b>hi</b>";
        f.answerPoint = 30;
        f.downloadPoint = 12;
        f.clearedStageNum = 7;
        f.publishedCategoryNum = 2;
        f.avatarString = "OVIX_GORVIN_R";
        return f;
    }
    // Opens the popup over the main menu for `summary`.
    void openPopup(const userdata::Friend& summary) {
        // The menu has to be showing first, because it is passed to the dialog as the page that
        // opened it.
        showPage(&VPT::MAIN_MENU);
        vm->openProfileDialog(&menu(), summary);
        driver.step();
    }
    // The search counts as running while the message contains 読込中. The finished text and the text
    // for an empty result both lack it. The result is false if the message does not change before
    // stepUntil gives up, so callers assert it.
    bool searchEnded(ProfilePage& p) {
        return stepUntil([&] {
            const std::string& m = p.createdCategoryMessage->text();
            return m.find("読込中") == std::string::npos;
        });
    }
    // The keys in the order in which the search lists them, so comparing them checks the order as
    // well as the content.
    static std::vector<std::string> keys(const ProfilePage& p) {
        std::vector<std::string> out;
        for (auto& c : p.searchedCategories) out.push_back(c->categoryKey);
        return out;
    }

    std::shared_ptr<userdata::User> user;
};

TEST_F(ProfilePageTest, OwnProfileShowsEditsAndAnotherUsersNeverDoes) {
    struct Case {
        const char* what;
        userdata::Friend summary;
        bool own;
    };
    // Taken from the user itself, so its id is the player's own and the popup must recognise it.
    userdata::Friend self = user->asFriendData();
    // The third case shares the player's name but not the id: ownership has to go by the id, or
    // two players of the same name could edit each other's profile.
    const Case cases[] = {
        {"own", self, true},
        {"another user", other("98765", "Taro"), false},
        {"the same name, another id", other("44556070", user->identity.name), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openPopup(c.summary);
        ProfilePage& p = popup();
        ASSERT_TRUE(p.gameObject().activeInHierarchy());
        EXPECT_EQ(p.onlyMe->activeSelf(), c.own);
        EXPECT_EQ(p.userNameValue->text(), c.summary.identity.name);
        EXPECT_EQ(p.userIdValue->text(), c.summary.identity.userId);
        EXPECT_EQ(p.commentValue->text(), c.summary.comment);
        EXPECT_EQ(p.page(), &menu());
        // Closing belongs to the loop, so the next case opens the popup from a closed state.
        p.onClose();
        EXPECT_FALSE(p.gameObject().activeSelf());
    }

    // The numbers, and typed texts shown as typed, never as markup.
    openPopup(other("98765", "<color=red>Taro</color>"));
    ProfilePage& p = popup();
    // 30 + 12 = 42; the two parts are checked separately below.
    EXPECT_EQ(p.pointValue->text(), "42") << "answer plus download points";
    EXPECT_EQ(p.pointAnsValue->text(), "30");
    EXPECT_EQ(p.pointPubValue->text(), "12");
    EXPECT_EQ(p.clearedStageValue->text(), "7");
    EXPECT_EQ(p.publishedCategoryValue->text(), "2");
    // These three labels show text from players. Rich text must be off, or a name such as the one
    // above would colour itself red and lose its tags.
    for (platform::Label* l : {p.userNameValue.get(), p.commentValue.get(), p.userIdValue.get()}) {
        EXPECT_FALSE(l->richText) << l->gameObject().name();
        EXPECT_TRUE(platform::isData(*l)) << l->gameObject().name();
    }
    EXPECT_EQ(p.userNameValue->text(), "<color=red>Taro</color>");
    EXPECT_EQ(p.avatarImage->sprite, userdata::AppAvatar::OVIX_GORVIN_R.imageSprite(qod));
    EXPECT_FALSE(p.showGoButton());
    EXPECT_TRUE(p.showDlPubButton());
}

TEST_F(ProfilePageTest, TheCardAndThePageShowTheOwnSummary) {
    // Changed before the menu is shown, so the card picks it up when it binds.
    user->config.avatarString = "OVIX_GORVIN_R";
    showPage(&VPT::MAIN_MENU);
    // The card is a ProfilePage too, the same class as the popup and the page, with its search
    // mode off.
    auto& card = dynamic_cast<ProfilePage&>(*menu().profile.get());
    EXPECT_EQ(card.userNameValue->text(), "Hanako");
    EXPECT_EQ(card.avatarImage->sprite, userdata::AppAvatar::OVIX_GORVIN_R.imageSprite(qod));
    EXPECT_FALSE(card.createMode) << "the card searches nothing";
    clickButton(*vm->mainmenu, "ProfileButton");
    // Waits for both halves of the page change, the new page on and the old one off, before
    // reading from the new page.
    ASSERT_TRUE(stepUntil([&] { return vm->profile->activeSelf() && !vm->mainmenu->activeSelf(); }));
    driver.step();
    ProfilePage& p = profilePage();
    EXPECT_EQ(p.userNameValue->text(), "Hanako");
    EXPECT_EQ(p.commentValue->text(), "よろしく");
    EXPECT_TRUE(p.onlyMe->activeInHierarchy());

    // A bind before the menu data is complete does nothing.
    qod->loadingProcessTree->completed = false;
    // The old name staying on the label shows that the bind returned early; had it run, "Later"
    // would be there.
    user->identity.name = "Later";
    redraw();
    EXPECT_EQ(p.userNameValue->text(), "Hanako");
}

// Names may have 1 to 12 units and comments 1 to 30. Units are UTF-16 ones, not bytes: twelve kana
// take 36 bytes in UTF-8 and are accepted, while eleven letters and an emoji make 11 + 2 = 13 and
// are refused.
TEST_F(ProfilePageTest, NameAndCommentEditsTakeOnlyTheirLengths) {
    struct Case {
        const char* typed;
        bool comment;
        bool accepted;
    };
    const std::string twelve = "あいうえおかきくけこさし";
    const std::string thirty(30, 'a');
    // The table stores plain pointers into twelve and thirty, so both strings have to be declared
    // first and outlive it.
    const Case cases[] = {
        {"a", false, true},
        {twelve.c_str(), false, true},
        {"", false, false},
        {"あいうえおかきくけこさしす", false, false},
        {"abcdefghijk\xF0\x9F\x98\x80", false, false},  // 11 letters and an emoji: 13 units
        {"c", true, true},
        {thirty.c_str(), true, true},
        {"", true, false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", true, false},
    };
    showPage(&VPT::PROFILE);
    ProfilePage& p = profilePage();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.comment ? "comment " : "name ") + c.typed);
        redraw();
        // Both edits follow the same steps on their own widgets; these references pick the name's
        // or the comment's set for the rest of the loop.
        auto& dialog = c.comment ? p.commentEditDialogGo : p.userNameEditDialogGo;
        auto& input = c.comment ? p.commentEditInputText : p.userNameEditInputText;
        auto& allert = c.comment ? p.commentEditLengthAllert : p.userNameEditLengthAllert;
        auto& confirmMode = c.comment ? p.commentEditConfirmModeGo : p.userNameEditConfirmModeGo;
        // Read before the edit starts, because an accepted text must leave the hint in whatever
        // colour it had.
        const platform::Color before = allert->color;
        clickButton(*vm->profile, c.comment ? "CommentEditButton" : "UserNameEditButton");
        ASSERT_TRUE(dialog->activeSelf());
        input->setText(c.typed);
        clickButton(*dialog, "ConfirmButton");
        EXPECT_EQ(confirmMode->activeSelf(), c.accepted);
        EXPECT_EQ(allert->color, c.accepted ? before : kRed);
        if (!c.accepted) {
            // A second try with the same text: the refusal must repeat and not switch the colour
            // back.
            clickButton(*dialog, "ConfirmButton");
            EXPECT_EQ(allert->color, kRed) << "the hint stays red";
            clickButton(*dialog, "CloseButton");
            EXPECT_FALSE(dialog->activeSelf());
            continue;
        }
        EXPECT_EQ((c.comment ? p.commentEditConfirmText : p.userNameEditConfirmText)->text(), c.typed);
        // Completing the edit must cause exactly one redraw, so the counter is taken right before
        // the click.
        const int64_t count = vm->pageUpdateCount;
        clickButton(*dialog, "CompleteButton");
        EXPECT_FALSE(dialog->activeSelf());
        EXPECT_EQ(vm->pageUpdateCount, count + 1);
        // The saved value is checked before the next step, which shows that it is stored by the
        // click itself and not by the redraw.
        EXPECT_EQ(c.comment ? user->config.comment : user->identity.name, c.typed);
        driver.step();
        EXPECT_EQ((c.comment ? p.commentValue : p.userNameValue)->text(), c.typed) << "the page binds anew";
    }
    // The header shows the new name.
    showPage(&VPT::MAIN_MENU);
    // The last accepted name was the one of twelve kana; the refused ones after it must not have
    // reached the user.
    EXPECT_EQ(vp->userNameText->text(), twelve);
}

TEST_F(ProfilePageTest, TheAvatarButtonOpensTheChooserForTheOpener) {
    showPage(&VPT::PROFILE);
    auto& page = component<social::ProfileScreenPage>(vm->profile);
    clickButton(*vm->profile, "AvatarEditButton");
    ASSERT_TRUE(pv->avatarSelectDialog->gameObject().activeSelf());
    // The chooser has to know the page that opened it, so that it works for that page.
    EXPECT_EQ(pv->avatarSelectDialog->page.get(), &page);
    pv->avatarSelectDialog->close();
    driver.step();
    EXPECT_FALSE(pv->avatarSelectDialog->gameObject().activeSelf());
}

// Adds a category list with near misses. For user 12, "112_xyz" and "x12_abd" contain the text
// "12_" but do not begin with it, and "12_broken" begins rightly but lacks the other fields.
class ProfileSearchTest : public ProfilePageTest {
public:
    ProfileSearchTest() {
        http.answers["cat_master_txt"] =
            "12_abc,どうぶつ,動物,1,12,UPLOADED\n112_xyz,さかな,動物,1,112,UPLOADED\n"
            "x12_abd,とり,動物,1,5,UPLOADED\n12_broken\n12_def,はな,動物,2,12,UPLOADED\n";
        // Puts the stages of 12_abc into the shared map, for the test that opens this card. The
        // map is static, so the destructor removes the entry again.
        AppStageCategory::stageLineMap.set(kStagePath, {"01,0:0:f:イ"});
    }
    ~ProfileSearchTest() override { AppStageCategory::stageLineMap.remove(kStagePath); }
    static constexpr const char* kStagePath = "category/12/12_abc/stages.txt";
};

TEST_F(ProfileSearchTest, FindsOnlyTheUsersOwnKeysAndCachesEveryLine) {
    openPopup(other("12", "Twelve"));
    ProfilePage& p = popup();
    // Read right after opening, while the search is still under way.
    EXPECT_EQ(p.createdCategoryMessage->text(), "作成した問題集(読込中...)");
    ASSERT_TRUE(searchEnded(p));
    EXPECT_EQ(p.createdCategoryMessage->text(), "作成した問題集(読込済)");
    EXPECT_EQ(keys(p), (std::vector<std::string>{"12_abc", "12_def"}));
    auto& cache = AppStageCategory::searchedCategoriesCache;
    // The two checks belong together: get() giving null could also mean an unknown key, and
    // containsKey() tells a load that was tried and failed from one not tried.
    EXPECT_TRUE(cache.containsKey("12_broken"));
    EXPECT_EQ(cache.get("12_broken"), nullptr) << "a failed load is cached as none";
    // A line that does not belong to the user is skipped before loading, so it leaves no entry.
    EXPECT_FALSE(cache.containsKey("x12_abd"));

    // The layouts: card positions and the list's height.
    struct Layout {
        const CategoryViewType* type;
        std::vector<platform::Vec2> at;
        float height;
    };
    // ICON_LIST puts the two cards in one row 150 apart. DETAIL_VIEW stacks them 143 apart, from
    // -436 to -579, and its height is 2 * 143 + 100 = 386.
    const Layout layouts[] = {
        {&CategoryViewType::ICON_LIST, {{265, -436}, {415, -436}}, 250},
        {&CategoryViewType::DETAIL_VIEW, {{265, -436}, {265, -579}}, 386},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.type->name());
        user->appHistory.categoryViewType = l.type;
        p.updateCreateCategory();
        // Lets the cards of the previous layout go before the children are counted; leftovers
        // would make more than two.
        driver.step();
        // Asserted, because the loop below indexes two cards.
        ASSERT_EQ(p.c_itemPrefabs.size(), 2u);
        EXPECT_EQ(p.c_itemListScalerGo->childCount(), 2u);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(p.c_itemPrefabs[i]->gameObject().transform().anchoredPosition, l.at[i]);
        EXPECT_EQ(p.c_itemListGo->transform().size().y, l.height);
    }

    // User 112 gets only its own; lines loaded before cost no request.
    openPopup(other("112", "OneTwelve"));
    ASSERT_TRUE(searchEnded(popup()));
    EXPECT_EQ(keys(popup()), std::vector<std::string>{"112_xyz"});
    // Counted after both users have been searched once, so any request from here on is a repeated
    // one.
    const size_t asked = http.asked.size();
    // Opens directly and not through openPopup(), which would show the menu page again first.
    vm->openProfileDialog(&menu(), other("12", "Twelve"));
    ASSERT_TRUE(searchEnded(popup()));
    EXPECT_EQ(keys(popup()), (std::vector<std::string>{"12_abc", "12_def"}));
    // This includes 12_broken: its cached null counts as an answer and is not tried again.
    EXPECT_EQ(http.asked.size(), asked) << "every line came from the cache";

    // The layout button switches the player's layout and redraws the pages;
    // the cards keep theirs until the next search draws them.
    ASSERT_EQ(user->appHistory.categoryViewType, &CategoryViewType::DETAIL_VIEW);
    const int64_t count = vm->pageUpdateCount;
    clickButton(popup().gameObject(), "ChangeViewModeButton");
    EXPECT_EQ(user->appHistory.categoryViewType, &CategoryViewType::ICON_LIST);
    EXPECT_EQ(vm->pageUpdateCount, count + 1);
    // In the icon layout this second card would sit at (415, -436), so the old position proves
    // that it was not moved.
    EXPECT_EQ(popup().c_itemPrefabs.at(1)->gameObject().transform().anchoredPosition,
              (platform::Vec2{265, -579}))
        << "as the last search drew it, in the detail layout";

    // A card opens the stage select without the go button, with the download button.
    popup().c_itemPrefabs.at(0)->onGoButton();
    driver.step();
    auto* select = popup().stageSelectDialog();
    ASSERT_TRUE(select->gameObject().activeInHierarchy());
    // The popup's choice of buttons travels with the opened category to the stage select through
    // these two flags.
    EXPECT_FALSE(vp->stagePageGoButtonShow);
    EXPECT_TRUE(vp->stagePageDlPubButtonShow);
    EXPECT_EQ(vp->selectedAppStageCategory->categoryKey, "12_abc");
    EXPECT_EQ(select->stageDetailPrefab->dlPubButtonText->text(), "この問題集をダウンロード");
}

TEST_F(ProfileSearchTest, ARebindMidSearchShowsOnlyTheSecondUsersCards) {
    openPopup(other("12", "Twelve"));
    // Makes sure the first search is really under way; otherwise the rebind below would not
    // interrupt anything.
    EXPECT_EQ(popup().createdCategoryMessage->text(), "作成した問題集(読込中...)");
    // No step in between, so the second search starts while the first still has work left.
    vm->openProfileDialog(&menu(), other("112", "OneTwelve"));
    ASSERT_TRUE(searchEnded(popup()));
    EXPECT_EQ(keys(popup()), std::vector<std::string>{"112_xyz"});
    EXPECT_EQ(popup().c_itemPrefabs.size(), 1u);
    // Thirty more frames give a first search that was not stopped the time to add its cards to the
    // second user's list.
    driver.run(30);
    EXPECT_EQ(keys(popup()), std::vector<std::string>{"112_xyz"}) << "the first search went on";
}

TEST_F(ProfilePageTest, WithoutCategoriesOrServerTheListIsEmpty) {
    struct Case {
        const char* what;
        const char* master;
    };
    // In the first case the list holds a category of user 99 only. A null master means that no
    // answer is registered at all.
    const Case cases[] = {{"no categories", "99_abc,どうぶつ,動物,1,99,UPLOADED\n"},
                          {"server down", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stored list and the previous answer are dropped first, so the second case cannot
        // live on what the first one left behind.
        built.saveManager->catMaster.clear();
        http.answers.erase("cat_master_txt");
        if (c.master) http.answers["cat_master_txt"] = c.master;
        for (const CategoryViewType* type : CategoryViewType::values()) {
            user->appHistory.categoryViewType = type;
            openPopup(other("12", "Twelve"));
            ASSERT_TRUE(searchEnded(popup()));
            EXPECT_EQ(popup().createdCategoryMessage->text(), "作成した問題集はありません");
            EXPECT_TRUE(popup().c_itemPrefabs.empty());
            // An empty list keeps the height of a single row, intervalY + 100, in either layout.
            EXPECT_EQ(popup().c_itemListGo->transform().size().y, static_cast<float>(type->intervalY + 100));
        }
    }
}

// The PROFILE page with the name edit open, and another user's popup with
// cards, in each language: laid out without faults; scripts/screens keeps
// the frames as profile-edit-ja.png ... profile-other-en.png.
class ProfileInLanguageTest : public ProfileSearchTest, public ::testing::WithParamInterface<bool> {
public:
    // The parameter is true for English. The language is set before the test body shows its first
    // page, so the pages bind their texts in it.
    ProfileInLanguageTest() {
        framework::Const::setSystemLanguage(GetParam() ? platform::SystemLanguage::English
                                                       : platform::SystemLanguage::Japanese);
    }
};

TEST_P(ProfileInLanguageTest, ThePageWithAnEditAndAnotherUsersPopup) {
    const std::string lang = GetParam() ? "en" : "ja";
    showPage(&VPT::PROFILE);
    // A few frames let the page settle before its layout is judged.
    driver.run(10);
    // ADD_FAILURE does not stop the test, so the faults are reported together and the screenshot
    // is still taken.
    for (const std::string& fault : LayoutChecks::faults(*vm->profile)) ADD_FAILURE() << fault;
    clickButton(*vm->profile, "UserNameEditButton");
    ProfilePage& p = profilePage();
    // An empty name is refused, so the frame shows the edit dialog with its red hint.
    p.userNameEditInputText->setText("");
    clickButton(*p.userNameEditDialogGo, "ConfirmButton");
    driver.run(5);
    for (const std::string& fault : LayoutChecks::faults(*p.userNameEditDialogGo)) ADD_FAILURE() << fault;
    screenshotIfAsked("profile-edit-" + lang);
    // Closes the edit before the popup opens, so the second frame does not start with a dialog
    // left open.
    p.close_userNameEdit();

    openPopup(other("12", "Twelve"));
    ASSERT_TRUE(searchEnded(popup()));
    driver.run(10);
    // Checks the popup once its search has ended, with whatever cards it then holds laid out.
    for (const std::string& fault : LayoutChecks::faults(popup().gameObject())) ADD_FAILURE() << fault;
    screenshotIfAsked("profile-other-" + lang);
}

INSTANTIATE_TEST_SUITE_P(Languages, ProfileInLanguageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

}  // namespace
}  // namespace builtapp
