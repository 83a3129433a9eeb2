// The system root's whole start-up load with the real save manager and the
// app's start-up steps, against the server or against nothing at all.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/StartupLoad.hpp"
#include "framework/QodSystem.hpp"
#include "framework/Savables.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/AssetStore.hpp"
#include "platform/services/CurlHttpClient.hpp"
#include "platform/services/MemorySettings.hpp"
#include "platform/services/SystemReachability.hpp"
#include "server/ApiServer.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/DayOfTheWeek.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/ServerRoots.hpp"
#include "userdata/User.hpp"

namespace {

using namespace userdata;
using namespace platform;
using namespace std::chrono_literals;

// Builds a small scene by hand, runs QodSystem's load in it over real HTTP and checks the user and
// the values it leaves behind. The bool parameter picks the far end: true starts an ApiServer on
// its own directory, false points both roots at a dead port. SetUp wires the components to one
// another before the scene is finished, the test steps the driver and polls the client in turn,
// and TearDown puts back the static state the run touches.
class StartupAgainstServerTest : public ::testing::TestWithParam<bool> {
public:
    void SetUp() override {
        // The load changes this static limit as it goes, so its value is kept here for TearDown to
        // restore.
        savedLimit = framework::TreeLoaderExt::PARALLEL_MAX_COUNT;
        if (GetParam()) {
            std::filesystem::create_directories(dataDir);
            api = std::make_unique<server::ApiServer>(server::ServerOptions{dataDir});
            api->start();
            // The day this clock is set to is a Monday, which is why the server case expects
            // DayOfTheWeek::MONDAY.
            api->setClock("20240101120000");
            ServerRoots::setAppRoot(api->appRoot());
            ServerRoots::setWebRoot(api->webRoot());
        } else {
            // A port nothing listens on: every call fails at once.
            ServerRoots::setAppRoot("http://127.0.0.1:9/wp/wp-json/cw/");
            ServerRoots::setWebRoot("http://127.0.0.1:9/web/wp-json/cw/");
        }
        RemoteProperty::reset();
        scene.setService<HttpClient>(http.get());
        scene.setService<Reachability>(&reachability);
        scene.setService<StoredSettings>(&settings);
        scene.setService<AssetStore>(&store);
        // Answers and assets come in when polled, here once a frame. TearDown resets http while
        // the scene still holds this lambda, hence the null test.
        scene.addInputPhase([this] {
            store.poll();
            if (http) http->poll();
        });
        auto& rootObj = scene.createObject("QodSystem");
        rootObj.setTag("QodSystem");
        qod = &rootObj.addComponent<framework::QodSystem>();
        GameObject& view = scene.createObject("ViewManager");
        auto& vm = view.addComponent<shell::ViewManager>();
        vp = &view.addComponent<shell::ViewParam>();
        vp->viewManager = vm;
        vp->QOD = qod;
        qod->viewParam = *vp;
        auto& sm = scene.createObject("SaveManager").addComponent<SaveManager>();
        sm.QOD = qod;
        sm.viewParam = *vp;
        qod->saveManager = sm;
        auto& startup = rootObj.addComponent<app::StartupLoad>();
        startup.saveManager = sm;
        startup.viewParam = *vp;
        qod->startup = &startup;
        scene.finishBuild();
    }
    void TearDown() override {
        // The client goes before the server it talks to, and the directory goes after the server
        // that works in it. Without a server the directory was not made, and remove_all then just
        // returns zero.
        http.reset();
        if (api) api->stop();
        std::filesystem::remove_all(dataDir);
        RemoteProperty::reset();
        framework::Savables::QOD = {};
        framework::TreeLoaderExt::PARALLEL_MAX_COUNT = savedLimit;
        Log::setEnabled(true);
    }

    // The process id and the parameter (0 or 1) keep parallel runs and the two cases out of each
    // other's files.
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() /
        ("crossword-startup-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    std::unique_ptr<server::ApiServer> api;
    std::unique_ptr<CurlHttpClient> http = std::make_unique<CurlHttpClient>();
    SystemReachability reachability{"127.0.0.1"};
    MemorySettings settings;
    AssetStore store{std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "assets"};
    FakeClock clock;
    // Declared after the services and the clock it is given, so it is destroyed before them.
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    framework::QodSystem* qod = nullptr;
    shell::ViewParam* vp = nullptr;
    int savedLimit = 0;
};

TEST_P(StartupAgainstServerTest, TheStartUpLoadReachesItsEnd) {
    TaskHandle h = qod->startTask(qod->load());
    // Game time stands still while a request is out, so only a request that
    // really goes unanswered meets its time-out; the patience turns a hang
    // into a failure.
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    // Once the patience has run out the inner loop no longer waits, so frames go by with the
    // request still out, game time moves and its time-out can come. The 5000 frames bound a load
    // that keeps yielding without end.
    for (int i = 0; i < 5000 && h.running(); ++i) {
        driver.step();
        for (http->poll(); http->pendingCount() > 0 && std::chrono::steady_clock::now() < giveUp;
             http->poll())
            std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(h.running()) << "the start-up load never ended";
    EXPECT_TRUE(qod->hadInitialized);
    ASSERT_NE(qod->usr(), nullptr);
    EXPECT_TRUE(qod->saveManager->playerdataLoaded);
    if (GetParam()) {
        EXPECT_TRUE(qod->usr()->identity.userId.starts_with("44556"));
        EXPECT_EQ(qod->usr()->history.loginCount, 1);
        EXPECT_EQ(vp->lotteryDayOfTheWeek, &userdata::DayOfTheWeek::MONDAY);
    } else {
        // With no server the load still ends with a user, the one with the id 999, and counts no
        // login.
        EXPECT_EQ(qod->usr()->identity.userId, "999");
        EXPECT_EQ(qod->usr()->history.loginCount, 0);
        EXPECT_EQ(vp->lotteryDayOfTheWeek, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutServer, StartupAgainstServerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Server" : "NoServer"; });

}  // namespace
