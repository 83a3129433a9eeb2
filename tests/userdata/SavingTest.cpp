// Saving the user record against the real server on loopback: the saves the
// view manager's counters ask for, the 60-second device save, the server
// save's version rule, clashing ids, failures, the user deletion and the
// loading-tip index.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework/Json.hpp"
#include "framework/QodSystem.hpp"
#include "framework/Savables.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/crypto/CipherError.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/CurlHttpClient.hpp"
#include "platform/services/MemorySettings.hpp"
#include "platform/services/SystemReachability.hpp"
#include "server/ApiServer.hpp"
#include "shell/TutorialPhase.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/RankingDataForUser.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/ServerRoots.hpp"
#include "userdata/User.hpp"

using namespace userdata;
using namespace platform;
using namespace std::chrono_literals;

namespace {

class RecordingViewManager : public shell::ViewManager {
public:
    int versionOldDialogs = 0;
    std::vector<framework::Lstring> networkNgMessages;
    void openUserVersionOld_dialogDialog() override { ++versionOldDialogs; }
    void openNetworkNgDialog(const framework::Lstring& message) override {
        networkNgMessages.push_back(message);
    }
};

class CountingSaveManager : public SaveManager {
public:
    int loginDateUpdates = 0;
    Task updateLoginDate() override {
        ++loginDateUpdates;
        co_return;
    }
};

class SavingTest : public ::testing::Test {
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
        GameObject& view = scene.createObject("ViewManager");
        vm = &view.addComponent<RecordingViewManager>();
        vp = &view.addComponent<shell::ViewParam>();
        vp->viewManager = vm;
        vp->QOD = qod;
        vp->latestTipsKey = "Tips05";
        sm = &scene.createObject("SaveManager").addComponent<CountingSaveManager>();
        sm->QOD = qod;
        sm->viewParam = vp;
        scene.finishBuild();

        user = std::make_shared<User>();
        user->identity.userId = "4455607";
        user->identity.systemId = 7;
        user->history.currentTutorialPhase = &shell::TutorialPhase::PHASE_99_ALLDONE;
        user->localOnlySave->favorKeys = {"cat-a"};
        qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
        pw = SaveManagers::toAccessPassEncrypted(user->identity.accessPassBaseLong());
    }
    void TearDown() override {
        http.reset();
        api->stop();
        std::filesystem::remove_all(dataDir);
        RemoteProperty::reset();
        framework::Savables::QOD = {};
    }

    // Steps frames until the predicate holds; real time passes a little
    // each frame so the server's threads get to answer.
    bool stepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            driver.step();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    void run(Task t) {
        TaskHandle h = sm->startTask(std::move(t));
        ASSERT_TRUE(stepUntil([&] { return !h.running(); })) << "the task never ended";
    }
    // Raises a counter and steps until the save it starts has ended: the
    // device save writes the tip index last.
    void raiseAndWait(int64_t& counter) {
        settings.remove(SaveManager::TIPS_INDEX_SAVE_KEY);
        ++counter;
        ASSERT_TRUE(stepUntil([&] { return settings.has(SaveManager::TIPS_INDEX_SAVE_KEY); }));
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
    void setServerVersion(int v) {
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
    std::vector<std::string> appEndpoints() {
        std::vector<std::string> names;
        for (auto& name : api->receivedEndpoints())
            if (name != "get_remote_prop") names.push_back(name);
        return names;
    }

    std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                    ("crossword-saving-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<server::ApiServer> api;
    std::unique_ptr<CurlHttpClient> http = std::make_unique<CurlHttpClient>();
    SystemReachability reachability{"127.0.0.1"};
    MemorySettings settings;
    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    framework::QodSystem* qod = nullptr;
    RecordingViewManager* vm = nullptr;
    shell::ViewParam* vp = nullptr;
    CountingSaveManager* sm = nullptr;
    std::shared_ptr<User> user;
    std::string pw;
};

const std::vector<std::string> kServerSave = {"load_user_version", "save_user_data", "save_friend_data",
                                              "put_ranking_data_user", "save_user_version"};

TEST_F(SavingTest, NothingIsSavedBeforeTheRecordIsLoadedAndTheTutorialIsOver) {
    struct Case {
        bool loaded;
        const shell::TutorialPhase* phase;
    };
    for (Case c :
         {Case{false, &shell::TutorialPhase::PHASE_99_ALLDONE}, Case{true, &shell::TutorialPhase::PHASE_00},
          Case{false, &shell::TutorialPhase::PHASE_00}}) {
        SCOPED_TRACE(std::string("loaded ") + (c.loaded ? "yes" : "no") + ", " +
                     std::string(c.phase->name()));
        sm->playerdataLoaded = c.loaded;
        user->history.currentTutorialPhase = c.phase;
        raiseAndWait(vm->remoteAndLocalSaveCount);
        raiseAndWait(vm->localSaveCount);
        driver.run(60 * 30 + 10);  // past the periodic save
        EXPECT_TRUE(api->received().empty());
        EXPECT_FALSE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
        EXPECT_EQ(settings.getString(SaveManager::TIPS_INDEX_SAVE_KEY, ""), "Tips05");
        EXPECT_EQ(sm->loginDateUpdates, 0);
    }
}

TEST_F(SavingTest, LocalSaveCounterRereadsRemotePropertiesAndLoginDaysThenWritesTheDevice) {
    std::ofstream(dataDir / "remote_properties.txt") << "AD_WAIT_FRAME==>9\n";
    sm->playerdataLoaded = true;
    user->history.loginCount = 12;
    // Several raises within one frame give one save.
    vm->localSaveCount += 3;
    ASSERT_TRUE(stepUntil([&] { return settings.has(SaveManager::TIPS_INDEX_SAVE_KEY); }));

    EXPECT_EQ(api->receivedEndpoints(), std::vector<std::string>{"get_remote_prop"});
    EXPECT_EQ(RemoteProperty::adWaitFrame, 9);
    EXPECT_EQ(sm->loginDateUpdates, 1);
    User saved = deviceSave();
    EXPECT_EQ(saved.history.loginCount, 12);
    EXPECT_EQ(saved.identity.userId, "4455607");
    auto* cache = dynamic_cast<CwLocalOnlySave*>(saved.localOnlySave.get());
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->favorKeys, std::vector<std::string>{"cat-a"});
    EXPECT_EQ(settings.getString(SaveManager::TIPS_INDEX_SAVE_KEY, ""), "Tips05");
}

TEST_F(SavingTest, PeriodicDeviceSaveEverySixtySecondsWithoutThePrelude) {
    // The first check ran at creation, before the record was handed over.
    sm->playerdataLoaded = true;
    driver.run(60 * 30 - 30);
    EXPECT_FALSE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
    driver.run(40);
    ASSERT_TRUE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
    EXPECT_TRUE(api->received().empty());
    EXPECT_EQ(sm->loginDateUpdates, 0);

    settings.remove(SaveManager::USER_DATA_SAVE_KEY);
    driver.run(60 * 30 - 30);
    EXPECT_FALSE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
    driver.run(40);
    EXPECT_TRUE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
}

TEST_F(SavingTest, ServerSaveThenDeviceSave) {
    sm->playerdataLoaded = true;
    user->history.version = 4;
    setServerVersion(3);
    auto cache = user->localOnlySave;
    raiseAndWait(vm->remoteAndLocalSaveCount);

    EXPECT_EQ(appEndpoints(), kServerSave);
    // The server copy: an empty local-only save and the version before the raise.
    auto posted = api->received();
    User server = open(*posted[2].field("savedata"));
    auto* serverCache = dynamic_cast<CwLocalOnlySave*>(server.localOnlySave.get());
    ASSERT_NE(serverCache, nullptr);
    EXPECT_TRUE(serverCache->favorKeys.empty());
    EXPECT_EQ(server.history.version, 4);
    EXPECT_EQ(posted.back().field("version"), "5");
    EXPECT_EQ(posted[4].field("pw"), pw);
    EXPECT_EQ(posted[4].field("rankingData"), user->asRankingData().toCsvRecord());
    // The real cache is back in the record and in the device save, with the raised version.
    EXPECT_EQ(user->localOnlySave, cache);
    EXPECT_FALSE(SaveManager::localOnlySaveNoSerialize);
    EXPECT_EQ(user->history.version, 5);
    User device = deviceSave();
    EXPECT_EQ(device.history.version, 5);
    EXPECT_EQ(device.localOnlySave->favorKeys, std::vector<std::string>{"cat-a"});
    EXPECT_EQ(serverVersion(), "5");
    EXPECT_EQ(vm->versionOldDialogs, 0);
}

TEST_F(SavingTest, ServerSaveWritesOnlyWhenTheServerIsAtMostFourVersionsAhead) {
    struct Case {
        int server;
        bool openDialog;
        bool writes;
        int dialogs;
    };
    for (Case c : {Case{10, true, true, 0}, Case{11, true, false, 1}, Case{11, false, false, 0}}) {
        SCOPED_TRACE("server version " + std::to_string(c.server) +
                     (c.openDialog ? ", dialog" : ", no dialog"));
        sm->playerdataLoaded = true;
        user->history.version = 6;
        vm->versionOldDialogs = 0;
        setServerVersion(c.server);
        SaveManager::SaveOutcome outcome{};
        run(sm->remoteAndLocalSaveTask(c.openDialog, [&](SaveManager::SaveOutcome o) { outcome = o; }));
        if (c.writes) {
            EXPECT_EQ(appEndpoints(), kServerSave);
            EXPECT_EQ(outcome, SaveManager::SaveOutcome::Saved);
            EXPECT_EQ(user->history.version, 7);
            EXPECT_EQ(serverVersion(), "7");
        } else {
            EXPECT_EQ(appEndpoints(), std::vector<std::string>{"load_user_version"});
            EXPECT_EQ(outcome, SaveManager::SaveOutcome::VersionOld);
            EXPECT_EQ(user->history.version, 6);
        }
        EXPECT_EQ(deviceSave().history.version, user->history.version);
        EXPECT_EQ(vm->versionOldDialogs, c.dialogs);
    }
}

TEST_F(SavingTest, TemporaryUserIsNeverSavedOnTheServer) {
    sm->playerdataLoaded = true;
    user->identity.userId = SaveManager::USER_ID_DUMMY;
    raiseAndWait(vm->remoteAndLocalSaveCount);
    EXPECT_TRUE(appEndpoints().empty());
    EXPECT_EQ(deviceSave().identity.userId, "999");
}

TEST_F(SavingTest, ClashingUserIdMovesToTheNextIdAfterTheDeviceSave) {
    struct Case {
        std::string id, next;
    };
    for (const Case& c : {Case{"12345", "12346"}, Case{"12345+", "12345++"}}) {
        SCOPED_TRACE(c.id);
        sm->playerdataLoaded = true;
        user->identity.userId = c.id;
        api->clearHooks();
        api->answer("load_user_version", "QZ0009");
        SaveManager::SaveOutcome outcome{};
        run(sm->remoteAndLocalSaveTask(true, [&](SaveManager::SaveOutcome o) { outcome = o; }));
        EXPECT_EQ(outcome, SaveManager::SaveOutcome::DuplicateId);
        EXPECT_EQ(appEndpoints(), std::vector<std::string>{"load_user_version"});
        EXPECT_EQ(user->identity.userId, c.next);
        // The device save was made before the change; the next save writes it.
        EXPECT_EQ(deviceSave().identity.userId, c.id);
    }
}

TEST_F(SavingTest, IdTakenByAnotherInstallationIsAClash) {
    const std::string otherPw = SaveManagers::toAccessPassEncrypted(12345 - 99);
    ASSERT_EQ(serverPost("save_user_version", {{"id", "12345"}, {"pw", otherPw}, {"version", "1"}}),
              "QZ0000");
    sm->playerdataLoaded = true;
    user->identity.userId = "12345";
    run(sm->remoteAndLocalSaveTask(true));
    EXPECT_EQ(user->identity.userId, "12346");
}

TEST_F(SavingTest, FailedRecordPostRaisesNoVersionAndReportsFailure) {
    sm->playerdataLoaded = true;
    user->history.version = 2;
    setServerVersion(2);
    api->failWith("save_user_data", 500);
    SaveManager::SaveOutcome outcome{};
    run(sm->remoteAndLocalSaveTask(false, [&](SaveManager::SaveOutcome o) { outcome = o; }));
    EXPECT_EQ(outcome, SaveManager::SaveOutcome::Failed);
    EXPECT_EQ(appEndpoints(), (std::vector<std::string>{"load_user_version", "save_user_data"}));
    EXPECT_EQ(user->history.version, 2);
    api->clearHooks();
    EXPECT_EQ(serverVersion(), "2");
    // The device save still ran.
    EXPECT_EQ(deviceSave().history.version, 2);
}

TEST_F(SavingTest, UnansweredVersionQueryEndsTheServerSaveQuietly) {
    sm->playerdataLoaded = true;
    api->failWith("load_user_version", 503);
    SaveManager::SaveOutcome outcome{};
    run(sm->remoteAndLocalSaveTask(true, [&](SaveManager::SaveOutcome o) { outcome = o; }));
    EXPECT_EQ(outcome, SaveManager::SaveOutcome::Failed);
    EXPECT_EQ(appEndpoints(), std::vector<std::string>{"load_user_version"});
    EXPECT_EQ(user->identity.userId, "4455607");
    EXPECT_EQ(vm->versionOldDialogs, 0);
    EXPECT_TRUE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
}

TEST_F(SavingTest, DeviceSaveIsFreshlyEncipheredAndNeedsThePassword) {
    sm->playerdataLoaded = true;
    run(sm->localSave(false));
    std::string first = settings.getString(SaveManager::USER_DATA_SAVE_KEY, "");
    run(sm->localSave(false));
    std::string second = settings.getString(SaveManager::USER_DATA_SAVE_KEY, "");
    EXPECT_NE(first, second);
    EXPECT_EQ(TextCipher::decrypt(first, AppConfiguration::passwordChars()),
              TextCipher::decrypt(second, AppConfiguration::passwordChars()));
    EXPECT_THROW(TextCipher::decrypt(first, "another password"), CipherError);
}

TEST_F(SavingTest, UnreadableDeviceSaveIsKeptUnderBackupKeys) {
    settings.setString(SaveManager::USER_DATA_SAVE_KEY, "not a cipher text");
    sm->keepUnreadableDeviceSave();
    settings.setString(SaveManager::USER_DATA_SAVE_KEY, "second broken save");
    sm->keepUnreadableDeviceSave();
    EXPECT_EQ(settings.getString(std::string(SaveManager::USER_DATA_BACKUP_KEY_PREFIX) + "1", ""),
              "not a cipher text");
    EXPECT_EQ(settings.getString(std::string(SaveManager::USER_DATA_BACKUP_KEY_PREFIX) + "2", ""),
              "second broken save");
    // Nothing to keep when there is no save.
    settings.remove(SaveManager::USER_DATA_SAVE_KEY);
    sm->keepUnreadableDeviceSave();
    EXPECT_FALSE(settings.has(std::string(SaveManager::USER_DATA_BACKUP_KEY_PREFIX) + "3"));
}

TEST_F(SavingTest, UserDeletionRemovesEverySettingAndEndsTheApp) {
    setServerVersion(3);
    settings.setString(SaveManager::USER_DATA_SAVE_KEY, "x");
    settings.setString("SOMETHING_ELSE", "y");
    run(sm->userDeleteTask());
    EXPECT_EQ(settings.size(), 0u);
    EXPECT_TRUE(scene.quitRequested());
    EXPECT_EQ(serverVersion(), "0");
}

TEST_F(SavingTest, FailedUserDeletionKeepsEverythingAndShowsTheNetworkError) {
    for (int status : {0, 500}) {
        SCOPED_TRACE(status);
        api->clearHooks();
        if (status)
            api->failWith("delete_user_data", status);
        else
            api->answer("delete_user_data", "QZ0010");
        vm->networkNgMessages.clear();
        settings.setString(SaveManager::USER_DATA_SAVE_KEY, "x");
        run(sm->userDeleteTask());
        EXPECT_EQ(settings.getString(SaveManager::USER_DATA_SAVE_KEY, ""), "x");
        EXPECT_FALSE(scene.quitRequested());
        ASSERT_EQ(vm->networkNgMessages.size(), 1u);
        EXPECT_EQ(framework::Lstring::jaOf(vm->networkNgMessages[0]),
                  "ユーザーの削除に失敗しました。ネットワーク状態をご確認ください");
        EXPECT_EQ(framework::Lstring::enOf(vm->networkNgMessages[0]), "");
    }
}

TEST_F(SavingTest, LoadingTipIndexDefaultsToTheFirstTip) {
    EXPECT_EQ(sm->loadTipsIndex(), "Tips01");
    sm->saveTipsIndex("Tips07");
    EXPECT_EQ(sm->loadTipsIndex(), "Tips07");
    sm->saveTipsIndex("");
    EXPECT_EQ(settings.getString(SaveManager::TIPS_INDEX_SAVE_KEY, "(none)"), "");
    EXPECT_EQ(sm->loadTipsIndex(), "Tips01");
}

TEST(SaveManagers, RecordCipherRoundTripsAndUnreadableTextsFailWithoutLoggingThem) {
    User record;
    record.identity.userId = "31337";
    record.history.loginCount = 4;
    std::string cipher = SaveManagers::encrypt(record);
    User back;
    ASSERT_TRUE(SaveManagers::decrypt(cipher, back));
    EXPECT_EQ(framework::toJson(back), framework::toJson(record));

    std::string otherPassword = TextCipher::encrypt(framework::toJson(record), "another password");
    std::string notAJson = TextCipher::encrypt("{ not json", AppConfiguration::passwordChars());
    for (const std::string& text :
         {std::string("not base64 !"), cipher.substr(0, 88), otherPassword, notAJson}) {
        LogCapture log;
        User target;
        target.identity.userId = "kept";
        EXPECT_FALSE(SaveManagers::decrypt(text, target));
        EXPECT_TRUE(log.contains("失敗: "));
        EXPECT_FALSE(log.contains(text));
    }
}

}  // namespace
