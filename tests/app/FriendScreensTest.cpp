// The friend list page and the friend dialogs in the built scene, over a
// stand-in server that answers summaries per id asked and takes, refuses or
// never answers presents.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/BuiltAppFixture.hpp"
#include "app/LayoutChecks.hpp"
#include "app/QueuedHttp.hpp"
#include "framework/Json.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/services/StoredSettings.hpp"
#include "platform/ui/ScreenFade.hpp"
#include "shell/FadeManager.hpp"
#include "shell/MainMenuPage.hpp"
#include "social/FriendBoxDialogs.hpp"
#include "social/FriendDetailOrRemoveDialog.hpp"
#include "social/FriendListPage.hpp"
#include "social/FriendSelDialog.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/Friend.hpp"
#include "userdata/FriendSortType.hpp"
#include "userdata/RefusingSettings.hpp"
#include "userdata/SaveManager.hpp"

namespace builtapp {
namespace {

using shell::VPT;
using social::FriendListPage;
using userdata::Friend;
using userdata::FriendSortType;
using Ids = std::vector<std::string>;

// Drives the friend pages and dialogs of the built scene against a server kept in memory. A test
// fills `net` with encrypted summaries and the user's friend box with ids, opens a page, presses
// buttons or calls handlers, then reads the widgets, the box and the posted presents. Replies
// arrive while the scene steps, so results of a request are read after `settle`. The locale is
// global state: a test that switches to English switches back before it ends, because the expected
// texts are Japanese by default.
const std::string kMe = "4455607";
const char* const kNumbersJa = "ユーザーIDは<br>数字で入力してください";
const char* const kNotFoundJa =
    "ユーザーが見つかりませんでした。<br>通信環境をご確認いただき、<br>正しいユーザーIDを入力下さい";

// Summaries by id, one reply line per id asked; presents taken, refused or
// left unanswered; every other request fails.
class FriendsHttp : public testing_support::QueuedHttp {
public:
    // Take answers a present with QZ0000 and Refuse with QZ0009. Silent gives no result at all, so
    // the sender has to stop waiting by itself.
    enum class Send { Take, Refuse, Silent };
    std::map<std::string, std::string> summaries;
    // The ids that a search for other users returns, one to a line.
    Ids others;
    // Fixed replies of other endpoints.
    std::map<std::string, std::string> answers;
    // Read at the moment a present is posted, so a test can change it between two sends.
    Send send = Send::Take;

    // The presents posted, as "to:line".
    Ids presents() const {
        // `asked` and `forms` are read by the same index, one endpoint and one form per request.
        // The filter looks at the endpoint only and not at the reply, and the order is that of
        // posting, so `back()` is the latest present. An application from the user to 2002 reads
        // "2002:fa:4455607".
        Ids out;
        for (size_t i = 0; i < asked.size(); ++i)
            if (asked[i] == "send_present")
                out.push_back(field(forms[i], "toUserId") + ":" + field(forms[i], "present"));
        return out;
    }
    // Returns the first field of that name, or an empty text if there is none.
    static std::string field(const platform::FormFields& fields, const std::string& name) {
        for (const auto& [k, v] : fields)
            if (k == name) return v;
        return "";
    }

protected:
    // Gives the request its result as soon as it is posted. The silent case has to leave first:
    // the later send_present branch answers anything but Take with QZ0009, so a silent send would
    // otherwise count as refused.
    void posted(Request& r) override {
        if (r.endpoint == "send_present" && send == Send::Silent) return;
        if (r.endpoint == "load_friend_data") {
            std::string ids = field(r.fields, "id"), body;
            // Splits the ids at the commas and keeps their order. For "1001,1002" the first pass
            // finds the comma at 4 and takes "1001"; the second starts at 5, finds no comma, takes
            // the rest as "1002" and ends. An empty id field still makes one pass.
            for (size_t start = 0;;) {
                const size_t comma = ids.find(',', start);
                const std::string id = ids.substr(start, comma - start);
                // The line break goes in front of each line but the first, where `start` is 0. An
                // id without a summary still gets its own line, "nodata", so the reply has as many
                // lines as ids were asked.
                body += (start ? "\n" : "") + (summaries.count(id) ? summaries[id] : std::string("nodata"));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            r.result = ok(body);
        } else if (r.endpoint == "send_present") {
            r.result = ok(send == Send::Take ? "QZ0000" : "QZ0009");
        } else if (r.endpoint == "search_other_user_data") {
            std::string body;
            // Here the last id is followed by a line break too, unlike the summaries above.
            for (const auto& id : others) body += id + "\n";
            r.result = ok(body);
        } else if (auto it = answers.find(r.endpoint); it != answers.end()) {
            r.result = ok(it->second);
        } else {
            r.result = failed(503, "");
        }
    }
    // Only a silent send is left without a result: it is never answered.
    std::optional<platform::HttpResult> answer(const Request&) override { return std::nullopt; }
};

class FriendScreensTest : public BuiltAppFixture {
public:
    FriendScreensTest() {
        scene.setService<platform::HttpClient>(&net);
        scene.addInputPhase([this] { net.poll(); });
        me = setUser(true);
        me->config.tutorialOpened = true;
        completeMenuData();
    }

    // A user's summary on the server.
    void publish(const std::string& id, const std::string& name, int rank = 1,
                 framework::OptText lastLogin = "20261229120000") {
        // Stores the record as the server would send it: JSON encrypted with the app's own
        // password characters. Publishing an id again replaces its summary, and leaving an id out
        // makes the server answer "nodata" for it.
        Friend f;
        f.identity.userId = id;
        f.identity.name = name;
        f.growth.rank = rank;
        f.lastLogin = std::move(lastLogin);
        // The tags are there on purpose: they let a test tell a comment shown as typed from one
        // drawn as rich text.
        f.comment = "<b>" + name + "</b>";
        net.summaries[id] =
            platform::TextCipher::encrypt(framework::toJson(f), userdata::AppConfiguration::passwordChars());
    }
    std::shared_ptr<Friend> summary(const std::string& id, bool isFriend) {
        // Builds a record without the server, for handing straight to a handler. The caller sets
        // `isFriend`, which decides whether the detail dialog offers removing or applying.
        auto f = std::make_shared<Friend>();
        f->identity.userId = id;
        f->identity.name = "Player" + id;
        f->isFriend = isFriend;
        return f;
    }
    userdata::FriendBox& box() { return me->friendBox; }
    FriendListPage& page() { return component<FriendListPage>(vm->friendList); }
    social::FriendDetailOrRemoveDialog& detail() {
        return component<social::FriendDetailOrRemoveDialog>(vm->friendDetailOrRemoveDialog);
    }
    // Steps until no wrapped task runs and no request is out.
    void settle(int frames = 400) {
        // Both conditions are needed, since either a task or a request alone may still change the
        // page. The assertion ends only this helper; the calling test goes on after a failure.
        ASSERT_TRUE(stepUntil([&] { return vm->loadingTaskNum == 0 && net.pendingCount() == 0; }, frames));
    }
    void openList() {
        showPage(&VPT::FRIEND_LIST);
        settle();
    }
    // Lists the user ids in row order, so one comparison checks both content and sorting. A row
    // with no record shows as "-" instead of being dropped.
    static Ids namesOf(const std::vector<platform::Ref<shell::FriendDetailPrefab>>& rows) {
        Ids out;
        for (const auto& r : rows) out.push_back(r->friend_ ? r->friend_->identity.userId : "-");
        return out;
    }
    // Looks at the whole chain of parents, so an object that is active itself but lies in a hidden
    // window counts as not shown. A null reference counts as not shown too.
    static bool shown(const platform::Ref<platform::GameObject>& g) { return g && g->activeInHierarchy(); }
    // Calls the handler directly instead of pressing the button, and closes nothing first, so the
    // handler has to swap the dialog of an earlier search for its own.
    void search(const std::string& typed) {
        page().userIdInputText->setText(typed);
        page().onSearchUserId();
        settle();
    }

    FriendsHttp net;
    // The same object the pages read, so a change made to it by a test shows at the next redraw.
    std::shared_ptr<userdata::User> me;
};

// ---------------------------------------------------------------- the list tab

TEST_F(FriendScreensTest, TheListTabCountsIdsAndShowsTheLoadedRecords) {
    struct Case {
        const char* what;
        int ids, published, limit;
        const char* header;
    };
    // The header counts the ids in the box and not the rows: three ids with two summaries still
    // read 3. A limit of 20 is printed as 30, and the count turns from #FFF to #FAA once it is
    // above the limit, as with 31 over 30.
    const Case cases[] = {
        {"no friends", 0, 0, 20, "<color=#FFF>0</color>/30"},
        {"31 ids over a limit of 30", 31, 31, 30, "<color=#FAA>31</color>/30"},
        {"a friend whose summary did not load", 3, 2, 30, "<color=#FFF>3</color>/30"},
        {"n rows", 4, 4, 30, "<color=#FFF>4</color>/30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        net.summaries.clear();
        // A fresh box keeps the ids of the previous case from adding up.
        box() = userdata::FriendBox{};
        box().friendNumMax = c.limit;
        for (int i = 0; i < c.ids; ++i) {
            const std::string id = std::to_string(1000 + i);
            box().friendIds.push_back(id);
            // The first ids get a summary and the rest do not. With three ids and two published,
            // 1000 and 1001 load while 1002 comes back as "nodata" and makes no row.
            if (i < c.published) publish(id, "P" + id);
        }
        openList();
        EXPECT_EQ(page().friendNumText->text(), c.header);
        ASSERT_EQ(page().friendPrefabs.size(), static_cast<size_t>(c.published));
        EXPECT_EQ(shown(page().emptyMessageGo), c.published == 0);
        // The scroll area takes 180 per row made: two rows give 360, and no rows give 0.
        EXPECT_EQ(page().itemListGo->transform().size().y, 180.0f * static_cast<float>(c.published));
        for (size_t i = 0; i < page().friendPrefabs.size(); ++i) {
            const platform::Vec2 at = page().friendPrefabs[i]->transform().anchoredPosition;
            EXPECT_EQ(at.x, 220);
            // Rows hang downwards from -10 in steps of 180, so the first three lie at -10, -190
            // and -370.
            EXPECT_EQ(at.y, -10 - 180.0f * static_cast<float>(i));
        }
        // Leaves the page so that the next case opens it anew with its own box.
        showPage(&VPT::MAIN_MENU);
    }
}

TEST_F(FriendScreensTest, SortingCyclesThroughTheOrdersWithTheCaptionInBothLanguages) {
    publish("1001", "A", 5, "20261201000000");
    publish("1002", "B", 9, "");
    publish("1003", "C", 7, "20261228000000");
    box().friendIds = {"1001", "1002", "1003"};
    openList();
    struct Step {
        const FriendSortType* type;
        Ids rows;
        const char *ja, *en;
    };
    // Rank runs from high to low, 9, 7, 5, and login from the newest to the oldest, with the empty
    // login of 1002 last. Date gives the order of the ids in the box. The fourth step repeats the
    // first to show that the cycle closes.
    const Step steps[] = {
        {&FriendSortType::DATE, {"1001", "1002", "1003"}, "並び替え: 日付順", "Sort: Date"},
        {&FriendSortType::RANK, {"1002", "1003", "1001"}, "並び替え: ランク順", "Sort: Rank"},
        {&FriendSortType::LAST_LOGIN, {"1003", "1001", "1002"}, "並び替え: ログイン", "Sort: Login"},
        {&FriendSortType::DATE, {"1001", "1002", "1003"}, "並び替え: 日付順", "Sort: Date"},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(i);
        // The checks come before the click, so the first pass sees the order a new user starts
        // with, which no line here has set.
        EXPECT_EQ(me->history.friendSortType, s.type);
        EXPECT_EQ(namesOf(page().friendPrefabs), s.rows);
        EXPECT_EQ(page().sortButtonText->text(), s.ja);
        framework::Const::setLocale(&framework::Locale::EN);
        // A change of locale alone does not redraw anything here; the caption is read again after
        // a page update.
        page().pageUpdate();
        settle();
        EXPECT_EQ(page().sortButtonText->text(), s.en);
        // Japanese is restored before the click, because the next pass first expects the Japanese
        // caption.
        framework::Const::setLocale(&framework::Locale::JA);
        clickButton(*page().listWindowGo, "SortButton");
        settle();
    }
}

TEST_F(FriendScreensTest, ApplicationsKeepTheBoxOrderAndEachTabHidesTheOthers) {
    showPage(&VPT::MAIN_MENU);
    settle();
    clickButton(*vm->mainmenu, "FriendsButton");
    // The fade takes every press until it has ended.
    ASSERT_TRUE(stepUntil([&] {
        return vm->currentPage == &VPT::FRIEND_LIST && !vm->fadeManager->fade->fading() &&
               vm->loadingTaskNum == 0;
    }));
    ASSERT_TRUE(shown(page().listWindowGo));
    clickButton(*vm->friendList, "ApplyTabButton");
    settle();
    EXPECT_TRUE(shown(page().applyEmptyMessageGo));
    // With no applications the list has no height, and the message takes its place.
    EXPECT_EQ(page().applyItemListGo->transform().size().y, 0);

    publish("1001", "A", 1);
    publish("1002", "B", 9);
    publish("1003", "C", 5);
    box().friendApplyIds = {"1001", "1002", "1003"};
    // Sorting by rank would give 1002, 1003, 1001. Setting it here makes the unchanged order below
    // proof that applications ignore the setting.
    me->history.friendSortType = &FriendSortType::RANK;
    clickButton(*vm->friendList, "ApplyTabButton");
    settle();
    EXPECT_EQ(namesOf(page().applyFriendPrefabs), (Ids{"1001", "1002", "1003"})) << "never sorted";
    EXPECT_FALSE(shown(page().applyEmptyMessageGo));
    // Three rows of 180.
    EXPECT_EQ(page().applyItemListGo->transform().size().y, 540);
    for (const auto& row : page().applyFriendPrefabs) EXPECT_FALSE(row->friend_->isFriend);

    // Pairs the handler of a tab with the window it opens, through member pointers, so one loop
    // can test them all alike.
    struct Tab {
        const char* name;
        void (FriendListPage::*open)();
        platform::Ref<platform::GameObject> FriendListPage::*window;
    };
    const Tab tabs[] = {{"list", &FriendListPage::onListTabClick, &FriendListPage::listWindowGo},
                        {"applications", &FriendListPage::onApplyTabClick, &FriendListPage::applyWindowGo},
                        {"search", &FriendListPage::onSearchTabClick, &FriendListPage::searchWindowGo}};
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.name);
        // Both confirmation dialogs are opened before each tab change; otherwise the checks that a
        // tab hides them would pass without testing anything.
        page().onAcceptConfirm(summary("1001", false));
        page().onAcceptDenyConfirm();
        (page().*t.open)();
        settle();
        // True is expected only where both loops stand on the same entry, so each of the three
        // handlers is checked against all three windows.
        for (const Tab& other : tabs) EXPECT_EQ(shown(page().*other.window), &other == &t) << other.name;
        EXPECT_FALSE(shown(page().confirmDialogGo));
        EXPECT_FALSE(page().rejectConfirmDialog->gameObject().activeSelf());
    }
    // The loop ended on the search tab, so the redraw really has to change the window.
    redraw();
    settle();
    EXPECT_TRUE(shown(page().listWindowGo)) << "a redraw shows the list tab";
    EXPECT_FALSE(shown(page().searchWindowGo));
}

// ---------------------------------------------------------------- search and applying

TEST_F(FriendScreensTest, TheSearchOffersAnyUserFoundAndTellsWhyNoneWas) {
    publish("2002", "Bee");
    publish(kMe, "Hanako");
    publish("3003", "Friend");
    box().friendIds = {"3003"};
    openList();
    clickButton(*vm->friendList, "SearchTabButton");
    settle();
    struct Case {
        const char* typed;
        const char* message;  // null: the apply dialog
    };
    // Texts that are not numbers are turned down before a request goes out; 777 is asked for and
    // not found. A stranger, the user's own id and an existing friend all open the apply dialog,
    // so the search itself does not sort them out.
    const Case cases[] = {
        {"12a", kNumbersJa}, {"", kNumbersJa},       {"777", kNotFoundJa},
        {"2002", nullptr},   {kMe.c_str(), nullptr}, {"3003", nullptr},
    };
    page().userIdInputText->setText("12a");
    // Pressed once to show that the button is wired; the cases below call its handler directly.
    clickButton(*page().searchWindowGo, "SearchButton");
    settle();
    EXPECT_TRUE(shown(page().searchNgDialogGo)) << "the search button searches";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // Taken before the search, so the check further down sees the requests of this case alone.
        const size_t loads = net.count("load_friend_data");
        search(c.typed);
        EXPECT_EQ(shown(page().searchNgDialogGo), c.message != nullptr);
        EXPECT_EQ(shown(page().applyDialogGo), c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(page().searchNgMessage->text(), c.message);
        } else {
            ASSERT_TRUE(page().applyFriendDetail->friend_);
            EXPECT_EQ(page().applyFriendDetail->friend_->identity.userId, c.typed);
        }
        // The search for a character other than a digit also finds none in an empty text, so
        // emptiness is tested separately. "12a" and "" count as not numeric, "777" as numeric.
        const bool numeric =
            std::string(c.typed).find_first_not_of("0123456789") == std::string::npos && *c.typed != '\0';
        EXPECT_EQ(net.count("load_friend_data"), loads + (numeric ? 1 : 0)) << "no request for a non-number";
    }
    // The dialog still holds the last case, 3003, published under the name Friend.
    EXPECT_EQ(page().applyFriendDetail->comment->text(), "<b>Friend</b>");
    EXPECT_FALSE(page().applyFriendDetail->comment->richText) << "a comment is shown as typed";

    framework::Const::setLocale(&framework::Locale::EN);
    search("x1");
    EXPECT_EQ(page().searchNgMessage->text(), "Please enter the user ID<br> in numbers");
    framework::Const::setLocale(&framework::Locale::JA);

    // The id is typed but not searched, and the user then visits another tab: the text has to
    // outlive the change.
    page().userIdInputText->setText("2002");
    clickButton(*vm->friendList, "ListTabButton");
    settle();
    clickButton(*vm->friendList, "SearchTabButton");
    settle();
    EXPECT_EQ(page().userIdInputText->text(), "2002") << "the typed id stays";
    // A verbatim field does no romaji conversion, so the id stays exactly as typed.
    EXPECT_EQ(page().userIdInputText->kind, platform::InputKind::Verbatim);
    EXPECT_FALSE(page().userIdInputText->romajiActive());
}

TEST_F(FriendScreensTest, AnApplicationSentShowsItsCompletionAndAFailedOneItsError) {
    publish("2002", "Bee");
    openList();
    clickButton(*vm->friendList, "SearchTabButton");
    settle();
    search("2002");
    clickButton(*page().applyDialogGo, "ApplyButton");
    settle();
    // The receiver stands in front and the sender at the end: 2002 is told that kMe applies.
    EXPECT_EQ(net.presents(), Ids{"2002:fa:" + kMe});
    EXPECT_FALSE(shown(page().applyDialogGo));
    EXPECT_TRUE(page().applyCompleteDialog->gameObject().activeInHierarchy());
    // A send the server took leaves nothing among the failed presents.
    EXPECT_TRUE(me->appServerPresent.sendFailPresents.empty());
}

// Each refused or unanswered send: its error text in the current language and one kept send.
TEST_F(FriendScreensTest, FailedSendsShowTheirErrorAndAreKeptOnce) {
    publish("2002", "Bee");
    publish("3003", "Cee");
    // Holds the action as a function, so three different ways of sending share the checks below.
    // The lambdas capture the fixture and run only inside this test.
    struct Case {
        const char* what;
        std::function<void()> act;
        const char *ja, *en;
    };
    const Case cases[] = {
        {"application",
         [&] {
             // Binds the record by hand, as a finished search would, because `onApply` sends to
             // the friend bound here.
             page().applyFriendDetail->bindFriend(
                 &page(), summary("2002", false),
                 shell::FriendDetailPrefab::FriendDetailTextType::LAST_LOGIN);
             page().onApply();
         },
         "フレンド申請できませんでした。<br>ネットワーク状況をご確認ください。",
         "Friend application failed. <br> Please check the networking state"},
        {"acceptance",
         [&] {
             page().onAcceptConfirm(summary("3003", false));
             page().onAcceptComplete();
         },
         "フレンド承認できませんでした。<br>ネットワーク状況をご確認ください。",
         "Friend approval failed. <br> Please check the networking state"},
        {"removal",
         [&] {
             vm->openFriendDetailOrRemoveDialog(summary("2002", true));
             detail().onCompleteRemove();
         },
         "フレンド削除できませんでした。<br>ネットワーク状況をご確認ください。",
         "Failed to delete friend. <br> Please check the networking state"},
    };
    // Two kinds of failure, two languages and three actions make twelve runs.
    for (auto mode : {FriendsHttp::Send::Refuse, FriendsHttp::Send::Silent})
        for (bool english : {false, true})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) +
                             (mode == FriendsHttp::Send::Silent ? " timed out" : " refused") +
                             (english ? " en" : " ja"));
                framework::Const::setLocale(english ? &framework::Locale::EN : &framework::Locale::JA);
                // Each run starts from the same box and an empty list of failed sends, so the
                // single kept send counted below belongs to this run.
                box().friendIds = {"2002"};
                box().friendApplyIds = {"3003"};
                me->appServerPresent.sendFailPresents.clear();
                openList();
                // Cleared so that the text of an earlier run cannot satisfy the check.
                vp->networkNgDialogMessage.reset();
                net.send = mode;
                c.act();
                // Waits for the tasks only, not for open requests as `settle` does: what matters
                // here is that the sender finishes although no answer comes.
                ASSERT_TRUE(stepUntil([&] { return vm->loadingTaskNum == 0; }, 400));
                // Set back at once, so that only the action under test meets the failing server.
                net.send = FriendsHttp::Send::Take;
                EXPECT_EQ(vp->networkNgDialogMessage, english ? c.en : c.ja);
                // A failed send is kept exactly once, whether it was refused or never answered.
                EXPECT_EQ(me->appServerPresent.sendFailPresents.size(), 1u);
                EXPECT_EQ(box().friendIds, Ids{"2002"}) << "nothing removed or added";
                EXPECT_EQ(box().friendApplyIds, Ids{"3003"}) << "the application stays";
                vm->closeNetworkNgDialog();
                showPage(&VPT::MAIN_MENU);
                settle();
            }
    framework::Const::setLocale(&framework::Locale::JA);
}

// ---------------------------------------------------------------- accepting and denying

TEST_F(FriendScreensTest, AcceptingAddsTheApplicantOnceWhateverTheLimitAndAsksForASave) {
    struct Case {
        const char* what;
        int friends;
        bool alreadyFriend;
    };
    // The first case stands at its limit, 30 of 30, and accepting still adds a friend. In the
    // second the applicant is in the friend list already and must not appear twice.
    const Case cases[] = {{"30 friends, limit 30", 30, false}, {"already a friend", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box() = userdata::FriendBox{};
        box().friendNumMax = 30;
        for (int i = 0; i < c.friends; ++i) box().friendIds.push_back(std::to_string(5000 + i));
        // Makes three friends in all: 5000, 5001 and the applicant.
        if (c.alreadyFriend) box().friendIds.push_back("3003");
        publish("3003", "Cee");
        box().friendApplyIds = {"3003"};
        openList();
        clickButton(*vm->friendList, "ApplyTabButton");
        settle();
        ASSERT_EQ(page().applyFriendPrefabs.size(), 1u);
        // The page asks for a device save by raising this counter; comparing with the old value
        // shows that one acceptance asks once.
        const int64_t saves = vm->localSaveCount;
        // Uses the record loaded into the row, as a click on that row would.
        page().onAcceptConfirm(page().applyFriendPrefabs[0]->friend_);
        ASSERT_TRUE(shown(page().confirmDialogGo));
        clickButton(*page().confirmDialogGo, "AcceptButton");
        settle();
        EXPECT_EQ(std::count(box().friendIds.begin(), box().friendIds.end(), "3003"), 1);
        // One formula fits both cases: 30 friends grow to 31, while two friends and the applicant
        // stay at three.
        EXPECT_EQ(box().friendIds.size(), static_cast<size_t>(c.friends + 1));
        EXPECT_TRUE(box().friendApplyIds.empty());
        EXPECT_TRUE(page().applyFriendPrefabs.empty());
        EXPECT_TRUE(shown(page().applyEmptyMessageGo));
        EXPECT_FALSE(shown(page().confirmDialogGo));
        // The applicant is told by a present of kind "fok" that carries the user's own id.
        EXPECT_EQ(net.presents().back(), "3003:fok:" + kMe);
        EXPECT_EQ(vm->localSaveCount, saves + 1);
        showPage(&VPT::MAIN_MENU);
    }
}

TEST_F(FriendScreensTest, ADenialChangesTheDeviceOnlyAndTheOwnRecordOpensNothing) {
    publish("3003", "Cee");
    box().friendApplyIds = {"3003"};
    openList();
    // The user's own id is refused before any dialog opens, so nobody can accept themselves.
    page().onAcceptConfirm(summary(kMe, false));
    EXPECT_FALSE(shown(page().confirmDialogGo)) << "the own record";
    clickButton(*vm->friendList, "ApplyTabButton");
    settle();
    page().onAcceptConfirm(page().applyFriendPrefabs.at(0)->friend_);
    // Denying takes two steps: this button only opens a second question, and the application is
    // removed after its YesButton.
    clickButton(*page().confirmDialogGo, "DenyButton");
    ASSERT_TRUE(page().rejectConfirmDialog->gameObject().activeInHierarchy());
    // Read after the second question has opened, so the one extra save comes from the confirmed
    // denial.
    const int64_t saves = vm->localSaveCount;
    clickButton(page().rejectConfirmDialog->gameObject(), "YesButton");
    settle();
    EXPECT_TRUE(box().friendApplyIds.empty());
    EXPECT_TRUE(page().applyFriendPrefabs.empty());
    EXPECT_EQ(net.count("send_present"), 0u) << "the applicant is not told";
    EXPECT_EQ(vm->localSaveCount, saves + 1);
}

// ---------------------------------------------------------------- the detail dialog

TEST_F(FriendScreensTest, TheDetailDialogShowsTheRecordsKindAndItsOneAction) {
    struct Case {
        const char* what;
        std::shared_ptr<Friend> record;
        const char *ja, *en, *id;
        bool apply, remove;
    };
    // The flag in the record picks the caption and the button: a stranger can be applied to, a
    // friend removed. With no record both buttons are hidden and the id reads 0.
    const Case cases[] = {
        {"non-friend", summary("2002", false), "冒険者", "Adventurer", "ID: 2002", true, false},
        {"friend", summary("3003", true), "フレンド", "Friend", "ID: 3003", false, true},
        {"none", nullptr, "", "", "ID: 0", false, false},
    };
    for (bool english : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (english ? " en" : " ja"));
            framework::Const::setLocale(english ? &framework::Locale::EN : &framework::Locale::JA);
            if (c.record) {
                vm->openFriendDetailOrRemoveDialog(c.record);
            } else {
                // The usual opening call is given a record, so the empty state is built by hand:
                // the selection is cleared, the dialog shown and then redrawn.
                vp->selectedFriend.reset();
                vm->friendDetailOrRemoveDialog->setActive(true);
                detail().pageUpdate();
            }
            ASSERT_TRUE(vm->friendDetailOrRemoveDialog->activeSelf());
            EXPECT_EQ(detail().friendOrOther->text(), english ? c.en : c.ja);
            EXPECT_EQ(detail().id->text(), c.id);
            EXPECT_EQ(detail().applyButton->activeSelf(), c.apply);
            EXPECT_EQ(detail().deleteButton->activeSelf(), c.remove);
            detail().close();
        }
    framework::Const::setLocale(&framework::Locale::JA);
    // Marked as a friend on purpose: the id alone keeps the dialog shut. It was closed at the end
    // of the loop, so it would have to open to fail.
    vm->openFriendDetailOrRemoveDialog(summary(kMe, true));
    EXPECT_FALSE(vm->friendDetailOrRemoveDialog->activeSelf()) << "the own record opens nothing";
}

TEST_F(FriendScreensTest, ApplyingAndRemovingFromTheDetailDialog) {
    publish("3003", "Cee");
    box().friendIds = {"3003"};
    openList();
    ASSERT_EQ(page().friendPrefabs.size(), 1u);
    // A click on the row opens the dialog for its record.
    clickButton(*page().friendPrefabs[0]->frame, "card");
    ASSERT_TRUE(vm->friendDetailOrRemoveDialog->activeSelf());
    EXPECT_EQ(vp->selectedFriend->identity.userId, "3003");

    clickButton(*vm->friendDetailOrRemoveDialog, "DeleteButton");
    ASSERT_TRUE(detail().removeConfirmDialog->gameObject().activeSelf());
    // Both counters are read once the question is open, so their rise comes from the confirmed
    // removal.
    const int64_t redraws = vm->pageUpdateCount, saves = vm->localSaveCount;
    clickButton(detail().removeConfirmDialog->gameObject(), "YesButton");
    settle();
    EXPECT_TRUE(box().friendIds.empty());
    EXPECT_FALSE(vm->friendDetailOrRemoveDialog->activeSelf());
    // Being active in the hierarchy needs active parents too, so the completion message cannot
    // depend on the detail dialog that has just closed.
    EXPECT_TRUE(detail().removeCompleteDialog->gameObject().activeInHierarchy()) << "shown after the close";
    EXPECT_GT(vm->pageUpdateCount, redraws);
    EXPECT_EQ(vm->localSaveCount, saves + 1);
    // The former friend gets a present of kind "frmv" with the user's id, so the removal reaches
    // the other side as well.
    EXPECT_EQ(net.presents().back(), "3003:frmv:" + kMe);
    EXPECT_TRUE(page().friendPrefabs.empty()) << "the redraw dropped the row";

    // Applying: a success shows the completion, a failure the application's error.
    vm->openFriendDetailOrRemoveDialog(summary("2002", false));
    driver.step();
    clickButton(*vm->friendDetailOrRemoveDialog, "ApplyButton");
    ASSERT_TRUE(detail().applyConfirmDialog->activeSelf());
    clickButton(*detail().applyConfirmDialog, "YesButton");
    settle();
    EXPECT_FALSE(detail().applyConfirmDialog->activeSelf());
    EXPECT_TRUE(detail().applyCompleteDialog->gameObject().activeInHierarchy());
    EXPECT_EQ(net.presents().back(), "2002:fa:" + kMe);
    net.send = FriendsHttp::Send::Refuse;
    // Repeats the send without opening the question again, so only the server's reply differs from
    // the success above.
    detail().onCompleteApply();
    settle();
    EXPECT_EQ(vp->networkNgDialogMessage,
              "フレンド申請できませんでした。<br>ネットワーク状況をご確認ください。");
}

// ---------------------------------------------------------------- the friend box's dialogs

TEST_F(FriendScreensTest, TheExpansionRaisesTheLimitByFiveForOneElement) {
    struct Case {
        const char* what;
        int start, fee, free;
        const char* message;
        int after, feeAfter, freeAfter;
    };
    // The price is one element, and the paid one goes first: with one of each, the paid count
    // falls to 0 and the free count stays at 1. With no paid element, two free ones become one.
    const Case cases[] = {
        {"30, a paid element spent first", 30, 1, 1, "フレンドの上限を 5 拡張します<br>30 → 35", 35, 0, 1},
        {"20", 20, 0, 2, "フレンドの上限を 5 拡張します<br>20 → 25", 25, 0, 1},
        {"30, no element", 30, 0, 0, "フレンドの上限を 5 拡張します<br>30 → 35", 35, 0, 0},
    };
    showPage(&VPT::MAIN_MENU);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box().friendNumMax = c.start;
        me->asset.feeElement = c.fee;
        me->asset.freeElement = c.free;
        vm->openFriendBoxExpanDialog();
        // The message is read after a step, and shows the limit before and after: 20 → 25.
        driver.step();
        auto& dialog = component<social::FriendBoxExpanDialog>(pv->friendBoxExpanDialog);
        EXPECT_EQ(dialog.confirmMessage->text(), c.message);
        // Taken right before the press, so opening the dialog does not count as the save of the
        // spend.
        const int64_t saves = vm->localSaveCount;
        clickButton(*pv->friendBoxExpanDialog, "ExpandButton");
        EXPECT_FALSE(pv->friendBoxExpanDialog->activeSelf());
        EXPECT_EQ(box().friendNumMax, c.after);
        EXPECT_EQ(me->asset.feeElement, c.feeAfter);
        EXPECT_EQ(me->asset.freeElement, c.freeAfter);
        EXPECT_GT(vm->localSaveCount, saves) << "the spend is saved";
    }
    framework::Const::setLocale(&framework::Locale::EN);
    box().friendNumMax = 20;
    vm->openFriendBoxExpanDialog();
    driver.step();
    EXPECT_EQ(component<social::FriendBoxExpanDialog>(pv->friendBoxExpanDialog).confirmMessage->text(),
              "Increases the friend limit by 5<br>20 → 25");
    clickButton(*pv->friendBoxExpanDialog, "ExpandButton");
    framework::Const::setLocale(&framework::Locale::JA);
    openList();
    // The stored limit is 25 after this expansion, yet the header prints 30, the lowest limit it
    // shows.
    EXPECT_EQ(page().friendNumText->text(), "<color=#FFF>0</color>/30") << "the floor of the limit";
}

TEST_F(FriendScreensTest, TheExcessDialogShowsTheCountsAndTheMainMenuHidesIt) {
    box().friendIds = {"1", "2"};
    box().friendNumMax = 30;
    showPage(&VPT::MAIN_MENU);
    // The second pass opens the dialog again after the redraw of the first has hidden it, so each
    // language is drawn anew.
    for (bool english : {false, true}) {
        framework::Const::setLocale(english ? &framework::Locale::EN : &framework::Locale::JA);
        vm->openFriendBoxExcessDialog();
        driver.step();
        EXPECT_EQ(component<social::FriendExcessDialog>(vm->friendBoxExcessDialog).friendNumStr->text(),
                  english ? "Currently<color=red>2</color> / Max<color=yellow>30</color>"
                          : "現在<color=red>2</color>人 / 最大<color=yellow>30</color>人");
        // The main menu is the current page here, and its redraw closes the dialog.
        redraw();
        EXPECT_FALSE(vm->friendBoxExcessDialog->activeSelf()) << "the main menu's redraw hides it";
    }
    framework::Const::setLocale(&framework::Locale::JA);
}

// ---------------------------------------------------------------- the inbox

using testing_support::RefusingSettings;

TEST_F(FriendScreensTest, TheInboxIsAcknowledgedOnlyOnceTheDeviceHoldsWhatItBrought) {
    RefusingSettings disk;
    // Puts a device store that refuses writes in place of the usual one, so the save after the
    // inbox fails.
    scene.setService<platform::StoredSettings>(&disk);
    // This reply brings an application from 2002, which has to end up among the ids of the friend
    // box.
    net.answers["receive_all_present"] = "fa:2002:2002";
    net.answers["receive_present_complete"] = "QZ0000";
    showPage(&VPT::MAIN_MENU);
    settle();
    EXPECT_EQ(box().friendApplyIds, Ids{"2002"}) << "applied";
    // The application is already in memory, but the server is not told: an acknowledgement now
    // could lose it if the app stopped before a successful save.
    EXPECT_EQ(net.count("receive_present_complete"), 0u) << "the write failed: the presents come again";

    disk.refusing = false;
    // Emptied so that the id found later must come from the second delivery and not from the
    // first.
    box().friendApplyIds.clear();
    // The inbox was marked as checked on the first visit; without this reset the second visit
    // would not ask again.
    vp->serverInboxChecked = false;
    // The detour through the title makes the main menu open anew, which starts the inbox check.
    showPage(&VPT::TITLE);
    showPage(&VPT::MAIN_MENU);
    settle();
    EXPECT_EQ(net.count("receive_present_complete"), 1u);
    ASSERT_TRUE(disk.kept.has(userdata::SaveManager::USER_DATA_SAVE_KEY));
    // The store holds encrypted text, so it is decrypted with the same characters that are used to
    // publish summaries.
    const std::string stored =
        platform::TextCipher::decrypt(disk.kept.getString(userdata::SaveManager::USER_DATA_SAVE_KEY),
                                      userdata::AppConfiguration::passwordChars());
    // Searches the saved JSON itself, which shows that the application reached the device and not
    // just the user in memory.
    EXPECT_NE(stored.find("\"friendApplyIds\":[\"2002\"]"), std::string::npos)
        << "saved before the acknowledgement";
    // The service is held by pointer and `disk` ends with this test, so the fixture's own settings
    // go back in first.
    scene.setService<platform::StoredSettings>(&settings);
}

// ---------------------------------------------------------------- the selection dialog

class FriendSelectionTest : public FriendScreensTest {
public:
    // Looks the dialog up by its object name below the main menu, and can do so while it is
    // inactive.
    social::FriendSelDialog& sel() {
        return *find(*vm->mainmenu, "friendSelDialog")->getComponent<social::FriendSelDialog>();
    }
    shell::MainMenuPage& menu() { return component<shell::MainMenuPage>(vm->mainmenu); }
    // Stands in for an opener: the object is activated and the page update, which starts the load,
    // is called by hand.
    void open() {
        sel().gameObject().setActive(true);
        sel().pageUpdate();
    }
};

TEST_F(FriendSelectionTest, FriendsThenOthersInTheSharedOrderAndAChosenRowGoesOn) {
    EXPECT_EQ(sel().mainMenuPage.get(), &menu());
    EXPECT_FALSE(sel().gameObject().activeSelf()) << "nothing opens it";
    showPage(&VPT::MAIN_MENU);
    settle();
    publish("1001", "F1", 3);
    publish("1002", "F2", 8);
    // The others get ranks 1 to 4 in order of id, so sorting by rank has to reverse them.
    for (int i = 0; i < 4; ++i) publish(std::to_string(2001 + i), "O", 1 + i);
    box().friendIds = {"1001", "1002"};
    // The user's own id is among the answers, and no row may be made for it.
    net.others = {"2001", "2002", "2003", "2004", kMe};
    me->history.friendSortType = &FriendSortType::RANK;
    open();
    EXPECT_TRUE(sel().loadingGo->activeSelf()) << "shown during the load";
    settle();
    EXPECT_FALSE(sel().loadingGo->activeSelf());
    // The two groups are sorted separately: 2004 has rank 4 and still comes after the friend 1001
    // with rank 3.
    EXPECT_EQ(namesOf(sel().friendPrefabs), (Ids{"1002", "1001", "2004", "2003", "2002", "2001"}));
    // The third row lies two steps of 180 below the start, at -370.
    EXPECT_EQ(sel().friendPrefabs[2]->transform().anchoredPosition.y, -10 - 360);
    // Six rows of 180.
    EXPECT_EQ(sel().itemListGo->transform().size().y, 1080);
    EXPECT_EQ(sel().sortButtonText->text(), "並び替え: ランク順");
    EXPECT_FALSE(menu().battlePrepareDialog->activeSelf());

    clickButton(sel().gameObject(), "SortButton");
    settle();
    // The order is kept in the user's history, where the friend list reads it as well, so a change
    // made here carries over to that page.
    EXPECT_EQ(me->history.friendSortType, &FriendSortType::LAST_LOGIN) << "the shared order";

    sel().onClickFriend(sel().friendPrefabs[1]->friend_);
    ASSERT_TRUE(sel().confirmDialog->activeSelf());
    // Going back only closes the question; the same row is then chosen again and confirmed.
    clickButton(*sel().confirmDialog, "BackButton");
    EXPECT_FALSE(sel().confirmDialog->activeSelf());
    sel().onClickFriend(sel().friendPrefabs[1]->friend_);
    // The id is taken from the row and not written out, because all six summaries have the same
    // last login and the new order does not tell which friend stands second.
    const std::string chosen = sel().friendPrefabs[1]->friend_->identity.userId;
    clickButton(*sel().confirmDialog, "CompleteButton");
    ASSERT_TRUE(vp->selectedFriend);
    EXPECT_EQ(vp->selectedFriend->identity.userId, chosen);
    EXPECT_TRUE(menu().battlePrepareDialog->activeSelf());
}

TEST_F(FriendSelectionTest, WithoutMenuDataItWaitsAndWithoutRowsOrTutorialItGoesOnWithNoUser) {
    showPage(&VPT::MAIN_MENU);
    settle();
    // While the menu data is incomplete, opening the dialog must neither ask the server nor show
    // the loading sign.
    qod->loadingProcessTree->completed = false;
    open();
    driver.step();
    EXPECT_FALSE(sel().loadingGo->activeSelf());
    EXPECT_EQ(net.count("load_friend_data"), 0u) << "nothing before the menu data";
    qod->loadingProcessTree->completed = true;

    struct Case {
        const char* what;
        bool tutorialOver;
        bool published;
    };
    // The first case asks the server but gets "nodata" and so makes no row. The second has a
    // summary ready, yet the tutorial phase keeps the request from being sent.
    const Case cases[] = {{"no row made", true, false}, {"tutorial not over", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        net.summaries.clear();
        if (c.published) publish("1001", "F1");
        box() = userdata::FriendBox{};
        box().friendIds = {"1001"};
        me->history.currentTutorialPhase =
            c.tutorialOver ? &userdata::TutorialPhase::PHASE_99_ALLDONE : &userdata::TutorialPhase::PHASE_00;
        // Starts from the opposite of what is expected, a closed dialog and a chosen friend, so
        // the checks below prove that both were changed.
        menu().battlePrepareDialog->setActive(false);
        vp->selectedFriend = summary("9", true);
        const size_t loads = net.count("load_friend_data");
        open();
        settle();
        // A request goes out exactly when the tutorial is over.
        EXPECT_EQ(net.count("load_friend_data") > loads, c.tutorialOver);
        EXPECT_TRUE(sel().friendPrefabs.empty());
        EXPECT_FALSE(sel().confirmFriend->friend_);
        // The earlier choice, user 9, must be dropped; otherwise the prepare dialog would go on
        // with a friend nobody picked.
        EXPECT_FALSE(vp->selectedFriend);
        EXPECT_TRUE(menu().battlePrepareDialog->activeSelf());
    }
}

// ---------------------------------------------------------------- in both languages

class FriendScreensInLanguageTest : public FriendScreensTest, public ::testing::WithParamInterface<bool> {
public:
    // The parameter is already available in the constructor, so the language is set before the
    // test body opens any page.
    FriendScreensInLanguageTest() {
        framework::Const::setSystemLanguage(GetParam() ? platform::SystemLanguage::English
                                                       : platform::SystemLanguage::Japanese);
    }
    // Each fault is added as a failure that does not stop the test, so one run reports the faults
    // of all screens.
    void check(platform::GameObject& root) {
        for (const std::string& fault : LayoutChecks::faults(root)) ADD_FAILURE() << fault;
    }
};

// Walks through the screens one after another in a single scene, checking the layout and offering
// a screenshot at each stop. A dialog is closed before the next one opens, so that none covers the
// following picture.
TEST_P(FriendScreensInLanguageTest, TheTabsAndDialogs) {
    const std::string lang = GetParam() ? "en" : "ja";
    publish("1001", "Taro", 12, "20261228093000");
    publish("1002", "Jiro", 4, "20261101180000");
    publish("2002", "Saburo", 7, "20261229101500");
    box().friendIds = {"1001", "1002"};
    box().friendApplyIds = {"2002"};
    openList();
    // A few frames pass before the layout is measured.
    driver.run(5);
    check(*vm->friendList);
    screenshotIfAsked("friends-list-" + lang);

    clickButton(*vm->friendList, "ApplyTabButton");
    settle();
    page().onAcceptConfirm(page().applyFriendPrefabs.at(0)->friend_);
    driver.run(5);
    check(*page().confirmDialogGo);
    screenshotIfAsked("friends-applicant-" + lang);
    page().onNotApply();
    // Hides the applicant's question without accepting or denying, so 2002 stays an applicant and
    // can still be searched for below.
    shell::ViewManagers::setActive(page().confirmDialogGo, false);

    clickButton(*vm->friendList, "SearchTabButton");
    settle();
    // No summary was published for 777, so this shows the message for a user not found.
    search("777");
    driver.run(5);
    check(*page().searchWindowGo);
    screenshotIfAsked("friends-search-notfound-" + lang);
    clickButton(*page().searchNgDialogGo, "CloseButton");
    search("2002");
    driver.run(5);
    check(*page().applyDialogGo);
    screenshotIfAsked("friends-search-apply-" + lang);
    page().onNotApply();

    clickButton(*vm->friendList, "ListTabButton");
    settle();
    vm->openFriendDetailOrRemoveDialog(page().friendPrefabs.at(0)->friend_);
    driver.run(5);
    check(*vm->friendDetailOrRemoveDialog);
    screenshotIfAsked("friend-detail-friend-" + lang);
    detail().close();
    // Uses the record that the search bound to the apply dialog, which is still there after that
    // dialog was left.
    vm->openFriendDetailOrRemoveDialog(page().applyFriendDetail->friend_);
    driver.run(5);
    check(*vm->friendDetailOrRemoveDialog);
    screenshotIfAsked("friend-detail-other-" + lang);
    detail().close();

    // Fixes the limit, so the pictures show 30 → 35 for the expansion and 30 as the maximum in the
    // excess dialog.
    box().friendNumMax = 30;
    vm->openFriendBoxExpanDialog();
    driver.run(5);
    check(*pv->friendBoxExpanDialog);
    screenshotIfAsked("friend-expansion-" + lang);
    vm->closeFriendBoxExpanDialog();
    vm->openFriendBoxExcessDialog();
    driver.run(5);
    check(*vm->friendBoxExcessDialog);
    screenshotIfAsked("friend-excess-" + lang);
}

// The generator turns the flag into a readable test name: false is Japanese and true is English.
INSTANTIATE_TEST_SUITE_P(Languages, FriendScreensInLanguageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

}  // namespace
}  // namespace builtapp
