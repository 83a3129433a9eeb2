#pragma once
// A built scene with the system root, the page shell as the user data sees
// it, and a save manager, talking to the real server on loopback; the main
// user record is a player past the tutorial whose record is not handed over
// yet.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "framework/Json.hpp"
#include "framework/QodSystem.hpp"
#include "framework/Savables.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/CurlHttpClient.hpp"
#include "platform/services/MemorySettings.hpp"
#include "platform/services/SystemReachability.hpp"
#include "server/ApiServer.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/FakeShell.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/ServerRoots.hpp"
#include "userdata/TutorialPhase.hpp"
#include "userdata/User.hpp"

namespace livetest {

using namespace userdata;
using namespace platform;
using namespace std::chrono_literals;

// Polls the transport until every request it has under way is answered or
// held by the server. Called between frames, it keeps game time still while
// the server works, so only a held request meets the client's 10-second
// time-out. The patience only turns a hang into a failure.
inline void awaitServer(HttpClient& http, const server::ApiServer& api) {
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (true) {
        http.poll();
        if (http.pendingCount() <= api.heldCount()) return;
        if (std::chrono::steady_clock::now() > giveUp) {
            ADD_FAILURE() << "the server never answered";
            return;
        }
        std::this_thread::sleep_for(1ms);
    }
}

class CountingSaveManager : public SaveManager {
public:
    int loginDateUpdates = 0;
    Task updateLoginDate() override {
        ++loginDateUpdates;
        Task real = SaveManager::updateLoginDate();
        co_await real;
    }
};

class LiveServerTest : public ::testing::Test {
public:
    void SetUp() override {
        std::filesystem::create_directories(dataDir);
        api = std::make_unique<server::ApiServer>(server::ServerOptions{dataDir});
        api->start();
        api->recordRequests(true);
        ServerRoots::setAppRoot(api->appRoot());
        ServerRoots::setWebRoot(api->webRoot());
        RemoteProperty::reset();
        scene.setService<HttpClient>(http.get());
        scene.setService<Reachability>(&reachability);
        scene.setService<StoredSettings>(&settings);
        scene.addInputPhase([this] {
            if (http) http->poll();
        });
        qod = &scene.createObject("QodSystem").addComponent<framework::QodSystem>();
        shell = &scene.createObject("ViewParam").addComponent<FakeShell>();
        sm = &scene.createObject("SaveManager").addComponent<CountingSaveManager>();
        sm->QOD = qod;
        sm->viewParam = shell;
        shell->saves = sm;
        scene.finishBuild();

        user = std::make_shared<User>();
        user->identity.userId = "4455607";
        user->identity.systemId = 7;
        user->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
        user->localOnlySave->favorKeys = {"cat-a"};
        qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
        shell->player = user;
        pw = SaveManagers::toAccessPassEncrypted(user->identity.accessPassBaseLong());
    }
    void TearDown() override {
        http.reset();
        api->stop();
        std::filesystem::remove_all(dataDir);
        RemoteProperty::reset();
        framework::Savables::QOD = {};
    }

    // Steps frames until the predicate holds, letting the server answer
    // after each one.
    bool stepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            driver.step();
            awaitServer(*http, *api);
        }
        return done();
    }
    void run(Task t) {
        TaskHandle h = sm->startTask(std::move(t));
        ASSERT_TRUE(stepUntil([&] { return !h.running(); })) << "the task never ended";
    }
    // Raises a counter and steps until the save it starts has ended: a
    // device save writes the tip index last, and a server save is counted
    // while it runs.
    void raiseAndWait(int64_t& counter) {
        settings.remove(SaveManager::TIPS_INDEX_SAVE_KEY);
        ++counter;
        ASSERT_TRUE(stepUntil([&] {
            return settings.has(SaveManager::TIPS_INDEX_SAVE_KEY) && sm->remoteAndLocalSavesRunning == 0;
        }));
    }
    std::string serverPost(const std::string& endpoint, SaveManager::PostMap fields) {
        std::string reply = "(no reply)";
        run(sm->HttpPost(api->appRoot() + endpoint, std::move(fields),
                         [&](std::string r) { reply = std::move(r); }));
        return reply;
    }
    std::string serverVersion() {
        return serverPost("load_user_version", {{"id", user->identity.userId}, {"pw", pw}});
    }
    // A new server over the same data folder and port, which reads what it
    // reads at start (the category master) again; hooks and the request
    // record start over.
    void restartServer() {
        const int port = api->port();
        api->stop();
        api = std::make_unique<server::ApiServer>(server::ServerOptions{dataDir, "127.0.0.1", port});
        api->start();
        api->recordRequests(true);
    }
    // Binds the id to the pass as the game's first server save does, with an
    // empty record, which reads back as no record.
    void bindOnServer(const std::string& id, const std::string& pass) {
        ASSERT_EQ(serverPost("save_user_data", {{"id", id}, {"pw", pass}, {"savedata", ""}}), "QZ0000") << id;
    }
    // Binds the user's id first unless a save has bound it.
    void setServerVersion(int v) {
        if (serverPost("userid_check", {{"id", user->identity.userId}}) != "QZ0010")
            bindOnServer(user->identity.userId, pw);
        ASSERT_EQ(serverPost("save_user_version",
                             {{"id", user->identity.userId}, {"pw", pw}, {"version", std::to_string(v)}}),
                  "QZ0000");
        api->clearHooks();
    }
    // The record a cipher text holds.
    static User open(const std::string& cipher) {
        User read;
        framework::fromJsonOverwrite(TextCipher::decrypt(cipher, AppConfiguration::passwordChars()), read);
        return read;
    }
    User deviceSave() { return open(settings.getString(SaveManager::USER_DATA_SAVE_KEY, "")); }
    // The last request that reached the endpoint.
    server::ApiServer::Received request(const std::string& endpoint) {
        auto all = api->received();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->endpoint == endpoint) return *it;
        ADD_FAILURE() << "no request reached " << endpoint;
        return {};
    }
    std::vector<std::string> appEndpoints() {
        std::vector<std::string> names;
        for (auto& name : api->receivedEndpoints())
            if (name != "get_remote_prop" && name != "get_server_date") names.push_back(name);
        return names;
    }

    std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                    ("crossword-live-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<server::ApiServer> api;
    std::unique_ptr<CurlHttpClient> http = std::make_unique<CurlHttpClient>();
    SystemReachability reachability{"127.0.0.1"};
    MemorySettings settings;
    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    framework::QodSystem* qod = nullptr;
    FakeShell* shell = nullptr;
    CountingSaveManager* sm = nullptr;
    std::shared_ptr<User> user;
    std::string pw;
};

}  // namespace livetest
