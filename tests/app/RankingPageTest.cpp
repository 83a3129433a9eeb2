// The ranking page against the real server in process: the load under the
// overlay and its redraws, the page index, the ranking date, the panel with
// its rows, the own row and the failure text, a row's tap, and the page in
// both languages (scripts/screens keeps its frames).

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/BuiltAppFixture.hpp"
#include "app/LayoutChecks.hpp"
#include "framework/Locale.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/services/CurlHttpClient.hpp"
#include "server/ApiServer.hpp"
#include "shell/RankingFriendDetailPrefab.hpp"
#include "shell/RankingResultPrefab.hpp"
#include "social/ProfilePage.hpp"
#include "stages/AppRankingPage.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/Friend.hpp"
#include "userdata/RankingDataForUser.hpp"
#include "userdata/RankingTypeForUser.hpp"
#include "userdata/ServerRoots.hpp"

namespace builtapp {
namespace {

using namespace std::chrono_literals;
using shell::RankingFriendDetailPrefab;
using shell::RankingResultPrefab;
using stages::AppRankingPage;

// Runs a server on a folder of its own for one test and points the app's roots at it. The tests
// steer it through the server's hooks: answer() fixes a reply, failWith() a status, hold() keeps a
// request waiting until release(), and received() lists what came in.
class RankingServer {
public:
    RankingServer() {
        std::filesystem::remove_all(dir);
        api = std::make_unique<server::ApiServer>(server::ServerOptions{dir});
        api->start();
        // Recording starts before the app learns the server's address, so the counts made by
        // received() miss none of its requests.
        api->recordRequests(true);
        userdata::ServerRoots::setAppRoot(api->appRoot());
        userdata::ServerRoots::setWebRoot(api->webRoot());
    }
    // The server stops before the roots go back and its folder is removed. The removal reports
    // through an error_code, since an exception leaving a destructor would end the process.
    ~RankingServer() {
        api->stop();
        userdata::ServerRoots::setAppRoot(savedApp);
        userdata::ServerRoots::setWebRoot(savedWeb);
        userdata::RemoteProperty::reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    // Read while the members are initialised, before the constructor's body replaces both roots;
    // the destructor needs the earlier values.
    std::string savedApp = userdata::ServerRoots::appRoot(), savedWeb = userdata::ServerRoots::webRoot();
    // The process id and the test's name keep runs and tests apart. GoogleTest has a current test
    // only while one is running, so this class can be constructed only inside a test.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("ranking-page-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<server::ApiServer> api;
    platform::CurlHttpClient curl;
};

// A player's summary as the server hands it out.
std::string summaryLine(const std::string& id, const std::string& name, const std::string& comment) {
    userdata::Friend f;
    f.identity.userId = id;
    f.identity.name = name;
    f.comment = comment;
    // One summary becomes one encrypted text. Callers join several with a line break, and the
    // order of the lines need not follow the ranking.
    return platform::TextCipher::encrypt(framework::toJson(f), userdata::AppConfiguration::passwordChars());
}

// RankingServer must stay the first base: it is constructed before the fixture builds the scene,
// and destroyed after it, so the scene's pointer to curl stays valid for as long as the scene
// lives.
class RankingPageTest : public RankingServer, public BuiltAppFixture {
public:
    RankingPageTest() {
        scene.setService<platform::HttpClient>(&curl);
        scene.addInputPhase([this] { curl.poll(); });
        // The tests count on this player having the id 4455607: the record and the summary with
        // that id are what fill the own row.
        user = setUser(true);
        user->config.tutorialOpened = true;
        vp->loadAfterUserLoaded();
        completeMenuData();
    }
    AppRankingPage& page() { return component<AppRankingPage>(vm->clRanking); }
    RankingResultPrefab& panel() { return *page().rankingResultPrefabs.at(0); }
    // The stored result and the summaries the server hands out.
    void script(const std::string& stored, const std::string& summaries) {
        // Stored records have one line each, as place, id, points and a last number: "3,13,70,0"
        // is place 3 for player 13 with 70 points.
        api->answer("get_ranking_result_user", stored);
        api->answer("load_friend_data", summaries);
    }
    // Game time stands still while a request is out, unless the server holds it.
    void serve() {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        // A held request stays pending until it is released, so waiting for zero would use up the
        // whole 30 seconds. With one request pending and that one held, 1 > 1 is false and the
        // loop ends at once.
        for (curl.poll(); curl.pendingCount() > api->heldCount() && std::chrono::steady_clock::now() < giveUp;
             curl.poll())
            std::this_thread::sleep_for(1ms);
    }
    bool loadEnded() {
        // Requests are served before the page is asked, so an answer that has just come in counts
        // in the same check. False means the load was still going when the step limit ran out.
        return stepUntil(
            [&] {
                serve();
                return !page().loading();
            },
            1000);
    }
    // ASSERT_TRUE in a helper leaves only the helper: after a failed load the test is marked
    // failed but goes on with its next line.
    void openPage() {
        showPage(&shell::VPT::APP_RANKING);
        ASSERT_TRUE(loadEnded());
        driver.run(2);
    }
    size_t received(const std::string& endpoint) {
        size_t n = 0;
        for (const auto& r : api->received()) n += r.endpoint == endpoint;
        return n;
    }
    std::vector<std::string> rowTexts(const char* label) {
        std::vector<std::string> out;
        for (auto& row : panel().itemPrefabs) {
            // Compared as a std::string, since == on two char pointers would compare addresses. A
            // label other than "rankingNum" reads the name, and a row without that text gives
            // "(none)" instead of a crash.
            auto* l = label == std::string("rankingNum") ? row->rankingNum.get() : row->friendName.get();
            out.push_back(l ? l->text() : "(none)");
        }
        return out;
    }

    std::shared_ptr<userdata::User> user;
};

TEST_F(RankingPageTest, RedrawsDuringALoadStartNothingAndTheMainPartStaysHidden) {
    // Must be set before the page is shown, or the request could be answered before the redraws
    // below take place.
    api->hold("search_all_ranking_data_user");
    showPage(&shell::VPT::APP_RANKING);
    // Steps until the server really holds the request; redraws made earlier might fall before the
    // load has begun and would prove nothing.
    ASSERT_TRUE(stepUntil([&] {
        serve();
        return api->heldCount("search_all_ranking_data_user") == 1;
    }));
    for (int i = 0; i < 3; ++i) redraw();
    EXPECT_TRUE(page().loading());
    EXPECT_FALSE(page().rankingMain->activeSelf());
    EXPECT_TRUE(pv->loadingWindow->activeSelf());
    // Until this release the load cannot end, so the checks above see the page in the middle of
    // it.
    api->release("search_all_ranking_data_user");
    ASSERT_TRUE(loadEnded());
    // One request despite three redraws: a redraw that started a load of its own would raise this
    // count.
    EXPECT_EQ(received("search_all_ranking_data_user"), 1u);
    EXPECT_EQ(received("put_ranking_result_user"), 1u);
    EXPECT_EQ(received("get_ranking_result_user"), 2u) << "the previous result, then the top list, once each";
    EXPECT_TRUE(page().rankingMain->activeSelf()) << "the empty ranking is still shown";
}

TEST_F(RankingPageTest, ThePageIndexIsClampedAndAPanelWithoutAKindIsSwitchedOff) {
    // Set before the page opens, since the clamping shows in the load. With one kind in the
    // ranking the highest index is 0, so 5 comes back as 0.
    vp->rankingPageIndex.set("USER", 5);
    // A second panel stands past the last kind.
    page().rankingResultPrefabs.emplace_back(&RankingResultPrefab::build(scene, page().rankingMain.get()));
    openPage();
    EXPECT_EQ(vp->rankingPageIndex.get("USER"), 0);
    EXPECT_TRUE(page().rankingResultPrefabs[0]->gameObject().activeSelf());
    EXPECT_EQ(page().rankingResultPrefabs[0]->rankingTypeTitle->text(), "得点ランキング");
    EXPECT_FALSE(page().rankingResultPrefabs[1]->gameObject().activeSelf());
}

TEST_F(RankingPageTest, ANewRankingDateEmptiesTheDateTextAndBecomesTheConfirmedDate) {
    // Both the stored date and the text get a known old value, so that "left alone" and "emptied"
    // can be told apart below.
    user->history.lastRankingConfirmDate = "20240101";
    page().lastUpdatedDate->setText("old");
    // With the result refused no ranking gets stored, and the page has no date to take over; the
    // load itself must still come to an end.
    api->failWith("put_ranking_result_user", 500);
    openPage();
    EXPECT_EQ(user->history.lastRankingConfirmDate, "20240101") << "no ranking stored: no date";
    EXPECT_EQ(page().lastUpdatedDate->text(), "old");

    // Takes the failure away before the second load, which would otherwise run into it again.
    api->clearHooks();
    api->recordRequests(true);
    // The first line of the answer is the ranking date, the lines after it the entries by kind.
    // 20240315 differs from the stored 20240101, and that is what makes the page treat it as new.
    api->answer("get_ranking_top10", "20240315\nUSER,WORLD_POINT:1,4455607,0,0");
    redraw();
    ASSERT_TRUE(loadEnded());
    EXPECT_EQ(user->history.lastRankingConfirmDate, "20240315");
    EXPECT_EQ(page().lastUpdatedDate->text(), "");
}

TEST_F(RankingPageTest, RowsPairEachRecordWithItsOwnSummaryInPlaceOrderPacked) {
    // The summaries come in another order than the records, 13 before 11, so rows paired by
    // position instead of by id would show the wrong names.
    script("1,11,90,0\n2,12,80,0\n3,13,70,0\n4,4455607,60,0", summaryLine("13", "Cora", "third") + "\n" +
                                                                  summaryLine("11", "Abe", "first") + "\n" +
                                                                  summaryLine("4455607", "Hanako", ""));
    openPage();
    auto& p = panel();
    EXPECT_EQ(rowTexts("friendName"), (std::vector<std::string>{"Abe", "Cora", "Hanako"}))
        << "12 has no summary: its row is left out and the rows after it move up";
    EXPECT_EQ(rowTexts("rankingNum"), (std::vector<std::string>{"1位", "3位", "4位"}));
    ASSERT_EQ(p.itemPrefabs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& t = p.itemPrefabs[i]->transform();
        // The place in the list counts the rows shown, not the ranking: y is 39, -64 and -167 for
        // i = 0, 1 and 2, with no gap where player 12 is missing.
        EXPECT_EQ(t.anchoredPosition, (platform::Vec2{203, 39 - 103 * static_cast<float>(i)})) << i;
        EXPECT_EQ(t.localScale, (platform::Vec3{0.7f, 0.7f, 0})) << i;
        EXPECT_EQ(p.itemPrefabs[i]->gameObject().parent(), p.itemListScalerGo.get());
    }
    // 103 for each row shown plus a fixed 100, here 409; the record without a summary adds
    // nothing.
    EXPECT_EQ(p.itemListGo->transform().size().y, 103 * 3 + 100);
    EXPECT_EQ(p.itemPrefabs[1]->rankingDataText->text(), "70点");
    EXPECT_EQ(p.itemPrefabs[1]->comment->text(), "third");
    EXPECT_FALSE(p.rankingGetFailureText->activeSelf());
    // The own row: the player's own summary with the own record.
    EXPECT_TRUE(p.selfRankingFriendDetailPrefab->gameObject().activeSelf());
    EXPECT_FALSE(p.dataNotExistsText->activeSelf());
    EXPECT_EQ(p.selfRankingFriendDetailPrefab->rankingNum->text(), "4位");
    EXPECT_EQ(p.selfRankingFriendDetailPrefab->friendName->text(), "Hanako");

    // Markup in a name or a comment is shown as typed.
    EXPECT_FALSE(p.itemPrefabs[0]->friendName->richText);
    EXPECT_FALSE(p.itemPrefabs[0]->comment->richText);

    // A tapped row opens that player's profile popup.
    clickButton(*p.itemListScalerGo, "RankingRow2");
    auto& popup = dynamic_cast<social::ProfilePage&>(*pv->profileDialog.get());
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.userIdValue->text(), "13");
}

TEST_F(RankingPageTest, ThePanelIsBoundOnceForEachArrivingSummaryWithTheListsSoFar) {
    script("1,11,90,0\n2,12,80,0", summaryLine("11", "Abe", "") + "\n" + summaryLine("12", "Bo", ""));
    std::vector<size_t> rowsSeen;
    // The page's own load has to be over first: the panel then holds both rows, and the run below
    // starts from a filled list.
    openPage();
    // The page's own action, observed through a second run of the same task.
    auto* manager = vm->rankingManager.get();
    // Repeats the load with an action that first calls the page's own one and then notes the
    // number of rows. The handle is kept because page().loading() belongs to the page's own load.
    platform::TaskHandle h = vm->startTask(manager->searchUserRankingDataBest30andMe(
        qod, &userdata::RankingTypeForUser::WORLD_POINT, platform::Ref<platform::Component>(&panel()),
        [&](platform::Ref<platform::Component> p, const userdata::RankingTypeForUser* kind,
            const userdata::RankingManager::Records& top, const userdata::RankingManager::Friends& friends,
            std::shared_ptr<userdata::RankingDataForUser> own) {
            page().rankingUpdateAction(p, kind, top, friends, own);
            rowsSeen.push_back(panel().itemPrefabs.size());
        }));
    // The action holds rowsSeen by reference, so the task has to finish before the test reads the
    // list or leaves this scope.
    ASSERT_TRUE(stepUntil([&] {
        serve();
        return !h.running();
    }));
    // The first call brings one summary and the second both. The rows are replaced at each call,
    // not added to: adding would give larger numbers, as two rows stood there already.
    EXPECT_EQ(rowsSeen, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(rowTexts("friendName"), (std::vector<std::string>{"Abe", "Bo"}));
}

TEST_F(RankingPageTest, AFailedTopListShowsTheFailureTextAndAPlayerWithoutARecordTheNoDataText) {
    // The previous result and the top list come from the same endpoint, so both requests fail
    // here.
    api->failWith("get_ranking_result_user", 500);
    openPage();
    auto& p = panel();
    EXPECT_TRUE(page().rankingMain->activeSelf());
    EXPECT_TRUE(p.rankingGetFailureText->activeSelf());
    EXPECT_TRUE(p.itemPrefabs.empty());
    // The fixed part of the height alone: 103 * 0 + 100.
    EXPECT_EQ(p.itemListGo->transform().size().y, 100);
    EXPECT_TRUE(p.dataNotExistsText->activeSelf());
    EXPECT_FALSE(p.selfRankingFriendDetailPrefab->gameObject().activeSelf());
}

TEST_F(RankingPageTest, TheSkipButtonLeadsToTheMainMenu) {
    openPage();
    clickButton(*vm->clRanking, "SkipButton");
    // The change of page takes several steps, so the menu is waited for; the ranking page must be
    // off by the time the menu is on.
    ASSERT_TRUE(stepUntil([&] { return vm->mainmenu->activeSelf(); }, 120));
    EXPECT_FALSE(vm->clRanking->activeSelf());
}

TEST_F(RankingPageTest, PlacesAndPointsReadInEachLanguage) {
    struct Case {
        int place;
        const char *ja, *en;
    };
    // 11, 12 and 13 are the exceptions to the English endings: they take "th", while 21 and 22 go
    // back to "st" and "nd". A rule that looked at the last digit alone would give 11st.
    const Case cases[] = {{1, "1位", "1st"},    {2, "2位", "2nd"},    {3, "3位", "3rd"},
                          {11, "11位", "11th"}, {12, "12位", "12th"}, {13, "13位", "13th"},
                          {21, "21位", "21st"}, {22, "22位", "22nd"}};
    // The row is bound directly, without opening the page or asking the server. One row serves all
    // the cases, so each binding must replace the texts of the one before.
    RankingFriendDetailPrefab& row = *panel().selfRankingFriendDetailPrefab;
    auto summary = std::make_shared<userdata::Friend>();
    for (const framework::Locale* locale : {&framework::Locale::JA, &framework::Locale::EN}) {
        // Set before the rows are bound, because the texts are made while binding; a row bound
        // earlier would keep the other language.
        framework::Const::setLocale(locale);
        for (const Case& c : cases) {
            auto record = std::make_shared<userdata::RankingDataForUser>(c.place, "9", 40, 0);
            row.bindRankingData(&page(), &userdata::RankingTypeForUser::WORLD_POINT, summary, record);
            EXPECT_EQ(row.rankingNum->text(), locale == &framework::Locale::JA ? c.ja : c.en);
            EXPECT_EQ(row.rankingDataText->text(), locale == &framework::Locale::JA ? "40点" : "40pt");
        }
    }
}

// The filled page with the own row and the empty one with its failure text,
// in each language: laid out without faults; scripts/screens keeps the
// frames as ranking-ja.png ... ranking-empty-en.png.
class RankingInLanguageTest : public RankingPageTest, public ::testing::WithParamInterface<bool> {
public:
    // Runs after the base has built the app but before a test opens the page, so the load and its
    // texts already meet the chosen language. The parameter is true for English.
    RankingInLanguageTest() {
        framework::Const::setSystemLanguage(GetParam() ? platform::SystemLanguage::English
                                                       : platform::SystemLanguage::Japanese);
    }
};

TEST_P(RankingInLanguageTest, TheFilledPageAndTheEmptyOne) {
    const std::string lang = GetParam() ? "en" : "ja";
    std::string stored, summaries;
    const char* names[] = {"Sakura", "Kenta", "Hanako", "Ren", "Aoi"};
    const char* comments[] = {"Crosswords every day", "", "Hello!", "Country names are my thing", ""};
    for (int i = 0; i < 5; ++i) {
        // The third player is the user, so the own row is filled as well. The ids are 101, 102,
        // 4455607, 104 and 105, with points falling from 1200 to 600 in steps of 150.
        const std::string id = i == 2 ? "4455607" : std::to_string(101 + i);
        stored += std::to_string(i + 1) + "," + id + "," + std::to_string(1200 - 150 * i) + ",0\n";
        summaries += summaryLine(id, names[i], comments[i]) + "\n";
    }
    // The user's own name and comment are made equal to the summary for that id, so the page shows
    // one and the same player in the list and in the own row.
    user->identity.name = "Hanako";
    user->config.comment = "Hello!";
    script(stored, summaries);
    openPage();
    driver.run(10);
    ASSERT_EQ(panel().itemPrefabs.size(), 5u);
    // Each fault becomes a failure of its own and the test goes on, so one run reports all of them
    // and still reaches the screenshot.
    for (const std::string& fault : LayoutChecks::faults(*vm->clRanking)) ADD_FAILURE() << fault;
    screenshotIfAsked("ranking-" + lang);

    // The scripted answers go first and the failure is set afterwards; in the other order clearing
    // the hooks would take the failure away too.
    api->clearHooks();
    api->failWith("get_ranking_result_user", 500);
    // No load is running now, so this redraw starts a new one, unlike a redraw made during a load.
    redraw();
    ASSERT_TRUE(loadEnded());
    driver.run(10);
    EXPECT_TRUE(panel().rankingGetFailureText->activeSelf());
    for (const std::string& fault : LayoutChecks::faults(*vm->clRanking)) ADD_FAILURE() << fault;
    screenshotIfAsked("ranking-empty-" + lang);
}

// The generator turns the parameter into the last part of the test's name, so a failure reads as
// Japanese or English and not as 0 or 1. GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(Languages, RankingInLanguageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

}  // namespace
}  // namespace builtapp
