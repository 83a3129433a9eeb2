// The profile's search of published categories against the real server in
// process: the category master and the category files as the server keeps
// them, a creator id that is the tail of another (12 and 112), and the
// search once the server is gone.

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/BuiltAppFixture.hpp"
#include "platform/services/CurlHttpClient.hpp"
#include "server/ApiServer.hpp"
#include "server/DataFolder.hpp"
#include "server/FileArea.hpp"
#include "server/OfficialCatalogue.hpp"
#include "shell/MainMenuPage.hpp"
#include "social/ProfilePage.hpp"
#include "stages/AppStageCategoryDetailPrefab.hpp"
#include "userdata/Friend.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/ServerRoots.hpp"

namespace builtapp {
namespace {

using namespace std::chrono_literals;
using catalogue::AppStageCategory;
using social::ProfilePage;

// The server with two players' categories beside the official one, started
// and made the app's server before the scene (and its save manager) is built.
class LiveServer {
public:
    // The order matters: the old folder goes first, the files are written before the server
    // starts, and the app's roots are set last, from the running server. Members are initialised
    // before this body, so the roots in use until now are already saved.
    LiveServer() {
        std::filesystem::remove_all(dir);
        const server::DataFolder folder(dir);
        std::string master;
        struct Category {
            const char *creator, *key, *name;
        };
        // Both creators are chosen to catch a loose match: "12" is the tail of "112" and also
        // stands inside the key "112_b". The first master line reads 12_a,どうぶつ,動物,1,12,UPLOADED,
        // with the creator as its fifth field.
        for (const Category& c : {Category{"12", "12_a", "どうぶつ"}, Category{"112", "112_b", "さかな"}}) {
            master += std::string(c.key) + "," + c.name + ",動物,1," + c.creator + ",UPLOADED\n";
            const auto files = folder.files() / "category" / c.creator / c.key;
            server::FileArea::writeAtomically(files / "stages.txt", "01,0:0:f:イ*0:1:e:ヌ\n");
            server::FileArea::writeAtomically(files / "words.txt", "イヌ\nネコ\n");
        }
        server::FileArea::writeAtomically(folder.categoryMaster(), master);
        server::OfficialCatalogue::seed(folder);
        api = std::make_unique<server::ApiServer>(server::ServerOptions{dir});
        api->start();
        userdata::ServerRoots::setAppRoot(api->appRoot());
        userdata::ServerRoots::setWebRoot(api->webRoot());
    }
    // The test stops the server itself, so stop() runs a second time here. The error_code overload
    // keeps a failed removal from throwing out of a destructor, which would end the process.
    ~LiveServer() {
        api->stop();
        userdata::ServerRoots::setAppRoot(savedApp);
        userdata::ServerRoots::setWebRoot(savedWeb);
        userdata::RemoteProperty::reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::string savedApp = userdata::ServerRoots::appRoot(), savedWeb = userdata::ServerRoots::webRoot();
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("profile-search-" + std::to_string(::getpid()));
    std::unique_ptr<server::ApiServer> api;
    platform::CurlHttpClient curl;
};

// The order of the bases carries the set-up: LiveServer is constructed first, so the roots point
// at the server before the fixture builds the scene, and destroyed last, so curl outlives the
// scene that was given its address.
class ProfileSearchServerTest : public LiveServer, public BuiltAppFixture {
public:
    ProfileSearchServerTest() {
        scene.setService<platform::HttpClient>(&curl);
        scene.addInputPhase([this] { curl.poll(); });
        auto user = setUser(true);
        user->config.tutorialOpened = true;
        vp->loadAfterUserLoaded();
        completeMenuData();
        // The cache is static and outlives a test. It is emptied before and after, as a result
        // left in it could stand in for the server's answer.
        AppStageCategory::searchedCategoriesCache.clear();
    }
    ~ProfileSearchServerTest() override { AppStageCategory::searchedCategoriesCache.clear(); }

    ProfilePage& popup() { return dynamic_cast<ProfilePage&>(*pv->profileDialog.get()); }
    // Takes a single step after opening the dialog, so the caller can still see the loading text;
    // searchEnded() does the waiting.
    void bind(const std::string& id) {
        userdata::Friend f;
        f.identity.userId = id;
        f.identity.name = "Player" + id;
        showPage(&shell::VPT::MAIN_MENU);
        vm->openProfileDialog(&component<shell::MainMenuPage>(vm->mainmenu), f);
        driver.step();
    }
    // Game time stands still while a request is out, so only a request that
    // really goes unanswered meets its time-out.
    bool searchEnded() {
        // A limit in real time, fixed once and shared by all the steps below, beside the limit of
        // 1000 given to stepUntil().
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        return stepUntil(
            [&] {
                // Waits inside the condition, so no step is taken while a request is out. The poll
                // comes before the count is read, and the sleep is skipped once nothing is
                // pending.
                for (curl.poll(); curl.pendingCount() > 0 && std::chrono::steady_clock::now() < giveUp;
                     curl.poll())
                    std::this_thread::sleep_for(1ms);
                // The two texts differ in one character, 読込中 while loading and 読込済 when done, so
                // the search must be for the whole word.
                return popup().createdCategoryMessage->text().find("読込中") == std::string::npos;
            },
            1000);
    }
    std::vector<std::string> cards() {
        std::vector<std::string> out;
        for (auto& c : popup().c_itemPrefabs) out.push_back(c->category->categoryKey);
        return out;
    }
};

TEST_F(ProfileSearchServerTest, EachCreatorGetsOnlyItsOwnCategoriesAndNoneOnceTheServerIsGone) {
    bind("12");
    EXPECT_EQ(popup().createdCategoryMessage->text(), "作成した問題集(読込中...)");
    ASSERT_TRUE(searchEnded());
    EXPECT_EQ(popup().createdCategoryMessage->text(), "作成した問題集(読込済)");
    EXPECT_EQ(cards(), std::vector<std::string>{"12_a"}) << "112's key holds 12 too, but is not 12's";
    ASSERT_EQ(popup().searchedCategories.size(), 1u);
    EXPECT_EQ(popup().searchedCategories[0]->stages->size(), 1u) << "the stages came from the server";
    EXPECT_EQ(popup().c_itemListGo->transform().size().y, 250);

    bind("112");
    ASSERT_TRUE(searchEnded());
    EXPECT_EQ(popup().createdCategoryMessage->text(), "作成した問題集(読込済)");
    EXPECT_EQ(cards(), std::vector<std::string>{"112_b"});

    // Nothing cached and no server: the search finds nothing.
    api->stop();
    // The first search for "12" has filled both the save manager's master and the static cache;
    // with either left, the last search could still find 12_a.
    built.saveManager->catMaster.clear();
    AppStageCategory::searchedCategoriesCache.clear();
    bind("12");
    ASSERT_TRUE(searchEnded());
    EXPECT_EQ(popup().createdCategoryMessage->text(), "作成した問題集はありません");
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(popup().searchedCategories.empty());
}

}  // namespace
}  // namespace builtapp
