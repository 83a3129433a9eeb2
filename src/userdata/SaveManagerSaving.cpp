#include "framework/Json.hpp"
#include "framework/Savables.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/StoredSettings.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/Friend.hpp"
#include "userdata/Identity.hpp"
#include "userdata/RankingDataForUser.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/SaveManagerCalls.hpp"
#include "userdata/User.hpp"

namespace userdata {

using platform::Task;
using namespace calls;
namespace T = framework::Tamvoks;

// ---------------------------------------------------------------- saving

void SaveManager::visitRefs(platform::RefVisitor& v) {
    v(QOD);
    v(viewParam);
}

void SaveManager::awake() {
    startTask(scheduledRemoteAndLocalSave());
}

void SaveManager::update() {
    followSaveCounters();
}

void SaveManager::lateUpdate() {
    if (writesFinishEachFrame) writer.waitIdle();
}

std::shared_ptr<User> SaveManager::writableCopyOf(User& user, bool forServer) {
    // The server copy carries an empty local-only save, and the flag that
    // silences its hooks is set only while the hooks run.
    std::shared_ptr<AppLocalOnlySave> kept = user.localOnlySave;
    struct Restore {
        User& u;
        std::shared_ptr<AppLocalOnlySave> kept;
        bool forServer;
        ~Restore() {
            if (forServer) u.localOnlySave = kept;
            localOnlySaveNoSerialize = false;
        }
    } restore{user, kept, forServer};
    localOnlySaveNoSerialize = forServer;
    if (forServer) user.localOnlySave = CatalogueLoader::emptyLocalOnlySaveSupplier();
    framework::JsonIO::runWriteHooks(user);
    return user.writableCopy();
}

void SaveManager::deviceSaveFailed(const std::string& why) {
    platform::Log::error("the device save could not be written: " + why);
    deviceSaveBehind = true;
    if (deviceSaveFailureShown || !viewParam) return;
    deviceSaveFailureShown = true;
    viewParam->openNetworkNgDialog(
        framework::Lstrings::en(
            "この端末にデータを保存できませんでした。空き容量と書き込み権限を確認してください。",
            "Your progress could not be saved on this device. Check free space and write "
            "permission.")
            .toString());
}

void SaveManager::followSaveCounters() {
    const auto counts = viewParam ? viewParam->saveCounts() : std::nullopt;
    if (!counts) return;
    if (counts->local != localSaveCount) {
        localSaveCount = counts->local;
        startTask(localSave(true));
    }
    if (counts->remoteAndLocal != remoteAndLocalSaveCount) {
        remoteAndLocalSaveCount = counts->remoteAndLocal;
        startTask(remoteAndLocalSaveTask(true));
    }
}

Task SaveManager::scheduledRemoteAndLocalSave() {
    while (true) {
        auto user = userOf(QOD);
        if (playerdataLoaded && user && user->tutorialEnded()) {
            Task t = localSave(false);
            co_await t;
        }
        co_await platform::waitSeconds(60);
    }
}

Task SaveManager::localSave(bool updateLoginDate) {
    auto user = userOf(QOD);
    if (playerdataLoaded && user && user->tutorialEnded()) {
        Task t = save(
            false, updateLoginDate, [](bool) {}, [](bool) {});
        co_await t;
    }
    saveTipsIndex(viewParam ? viewParam->tipsKeyToSave() : std::string());
}

Task SaveManager::remoteSave(std::function<void(bool)> versionOldCallback,
                             std::function<void(bool)> userIdDuplicateCallback,
                             std::function<void(SaveOutcome)> outcome) {
    auto user = userOf(QOD);
    if (!(playerdataLoaded && user && user->tutorialEnded())) {
        if (outcome) outcome(SaveOutcome::Skipped);
        co_return;
    }
    Task t = save(true, true, std::move(versionOldCallback), std::move(userIdDuplicateCallback),
                  std::move(outcome));
    co_await t;
}

Task SaveManager::quitSave(std::function<bool()> timeUp) {
    // A save asked for in the last frame has not been noticed yet.
    followSaveCounters();
    co_await platform::waitUntil(
        [this, &timeUp] { return remoteAndLocalSavesRunning == 0 || (timeUp && timeUp()); });
    Task local = localSave(false);
    co_await local;
}

Task SaveManager::remoteAndLocalSaveTask(bool openDialogFlag, std::function<void(SaveOutcome)> outcome) {
    // Counted while it runs, however it ends (a stopped task included), so a
    // quitting app knows whether to wait.
    struct Running {
        int& count;
        explicit Running(int& c) : count(c) { ++count; }
        ~Running() { --count; }
    } running{remoteAndLocalSavesRunning};
    bool versionOld = false, userIdDuplicate = false;
    SaveOutcome result = SaveOutcome::Skipped;
    // The device holds the record before the server does: were the app to end
    // between the server's save and the device's, the device's older copy
    // would be posted over the server's at the next start.
    Task first = localSave(false);
    co_await first;
    Task remote = remoteSave([&](bool v) { versionOld = v; }, [&](bool d) { userIdDuplicate = d; },
                             [&](SaveOutcome o) { result = o; });
    co_await remote;
    const bool deviceWasBehind = deviceSaveBehind;
    Task local = localSave(false);
    co_await local;
    // The device save failed right after the server took the record with a
    // step of one: the device's old copy would still be posted over it.
    if (result == SaveOutcome::Saved && deviceSaveBehind && !deviceWasBehind) {
        Task mark = raiseServerVersion(4);
        co_await mark;
    }
    if (versionOld && openDialogFlag && viewParam) viewParam->openUserVersionOldDialog();
    if (userIdDuplicate) {
        if (auto user = userOf(QOD)) {
            Identity& id = user->identity;
            id.userId = T::isInteger(id.userId) && T::toInt(id.userId) < 2147483647
                            ? std::to_string(T::toInt(id.userId) + 1)
                            : id.userId + "+";
        }
    }
    if (outcome) outcome(result);
}

Task SaveManager::save(bool remote, bool updateLoginDateFlag,
                       std::function<void(bool)> versionOldFlagCallback,
                       std::function<void(bool)> duplicateUserIdCallback,
                       std::function<void(SaveOutcome)> outcome) {
    auto finish = [&](SaveOutcome o) {
        if (outcome) outcome(o);
    };
    framework::Savables::QOD = QOD;
    if (updateLoginDateFlag) {
        Task props = loadRemoteProperties();
        co_await props;
        Task login = updateLoginDate();
        co_await login;
    }
    std::shared_ptr<User> user = userOf(QOD);
    if (!user) {
        finish(SaveOutcome::Skipped);
        co_return;
    }

    std::shared_ptr<User> copy = writableCopyOf(*user, remote);
    const std::string password = PasswordChars();

    if (!remote) {
        // After a user deletion nothing may write the record again.
        if (quitWithoutSave) {
            finish(SaveOutcome::Skipped);
            co_return;
        }
        SaveWriter::TicketPtr stored = writer.storeRecord(
            std::move(copy), scene().service<platform::StoredSettings>(), USER_DATA_SAVE_KEY, password);
        // The predicate captures a plain pointer: GCC 12 can destroy the captures
        // of a lambda made inside a co_await expression twice, and the frame
        // holds the ticket anyway.
        co_await platform::waitUntil([t = stored.get()] { return t->done(); });
        if (!stored->result().ok) {
            deviceSaveFailed(stored->result().error);
            finish(SaveOutcome::Failed);
            co_return;
        }
        deviceSaveBehind = false;
        deviceSaveFailureShown = false;
        finish(SaveOutcome::Saved);
        co_return;
    }

    // The summary is made now, from the record as it is; its texts are made with the record's.
    auto summary = std::make_shared<Friend>(user->asFriendData());
    framework::JsonIO::runWriteHooks(*summary);
    SaveWriter::TicketPtr texts = writer.encipherForServer(std::move(copy), summary, password);
    co_await platform::waitUntil([t = texts.get()] { return t->done(); });
    if (!texts->result().ok) {
        platform::Log::error("the server save could not be made: " + texts->result().error);
        finish(SaveOutcome::Failed);
        co_return;
    }
    const std::string& recordCipher = texts->result().recordCipher;
    const std::string& friendCipher = texts->result().friendCipher;

    if (versionOldFlagCallback) versionOldFlagCallback(false);
    if (user->identity.userId == USER_ID_DUMMY) {
        finish(SaveOutcome::Skipped);
        co_return;  // the temporary user is never saved on the server
    }
    const std::string id = user->identity.userId;
    const std::string pw = SaveManagers::toAccessPassEncrypted(user->identity.accessPassBaseLong());
    std::string versionReply;
    Task askVersion = HttpPost(loadUserVersionUrl, fields({{"id", id}, {"pw", pw}}),
                               [&](std::string r) { versionReply = std::move(r); });
    co_await askVersion;
    if (versionReply == "QZ0009") {
        if (duplicateUserIdCallback) duplicateUserIdCallback(true);
        finish(SaveOutcome::DuplicateId);
        co_return;
    }
    if (duplicateUserIdCallback) duplicateUserIdCallback(false);
    if (!T::isInteger(versionReply)) {
        finish(SaveOutcome::Failed);
        co_return;
    }
    const int serverVersion = T::toInt(versionReply);
    if (static_cast<long long>(user->history.version) + 4 < serverVersion) {
        if (versionOldFlagCallback) versionOldFlagCallback(true);
        finish(SaveOutcome::VersionOld);
        co_return;
    }

    // The record goes first; when it does not arrive, the version stays and
    // no newer version is claimed on the server.
    std::string saved;
    Task saveRecord = HttpPost(saveUrl, fields({{"id", id}, {"pw", pw}, {"savedata", recordCipher}}),
                               [&](std::string r) { saved = std::move(r); });
    co_await saveRecord;
    if (saved != "QZ0000") {
        finish(SaveOutcome::Failed);
        co_return;
    }
    Task saveFriend =
        HttpPost(saveFriendDataUrl, fields({{"id", id}, {"pw", pw}, {"frienddata", friendCipher}}),
                 [](std::string) {});
    co_await saveFriend;
    // The ranking record also carries the pass, so nobody else can post one for this id.
    Task saveRanking =
        HttpPost(putRankingDataUserUrl,
                 fields({{"userId", id}, {"rankingData", user->asRankingData().toCsvRecord()}, {"pw", pw}}),
                 [](std::string) {});
    co_await saveRanking;
    // A device that could not store the record is told apart by the version:
    // its copy is then too far behind to be posted over this one.
    user->history.version += deviceSaveBehind ? 5 : 1;
    Task saveVersion =
        HttpPost(saveUserVersionUrl,
                 fields({{"id", id}, {"pw", pw}, {"version", std::to_string(user->history.version)}}),
                 [](std::string) {});
    co_await saveVersion;
    finish(SaveOutcome::Saved);
}

Task SaveManager::raiseServerVersion(int by) {
    auto user = userOf(QOD);
    if (!user || user->identity.userId == USER_ID_DUMMY) co_return;
    const std::string pw = SaveManagers::toAccessPassEncrypted(user->identity.accessPassBaseLong());
    user->history.version += by;
    Task saveVersion = HttpPost(
        saveUserVersionUrl,
        fields(
            {{"id", user->identity.userId}, {"pw", pw}, {"version", std::to_string(user->history.version)}}),
        [](std::string) {});
    co_await saveVersion;
}

Task SaveManager::deleteUser(User& user, std::function<void(ResponseType)> callback) {
    const std::string id = user.identity.userId;
    const std::string pw = SaveManagers::toAccessPassEncrypted(user.identity.accessPassBaseLong());
    std::string reply;
    Task request = HttpPost(deleteUserDataUrl, fields({{"id", id}, {"pw", pw}}),
                            [&](std::string r) { reply = std::move(r); });
    co_await request;
    if (callback) callback(verdict(reply, true));
}

Task SaveManager::userDeleteTask() {
    ResponseType result = ResponseType::NG;
    if (auto user = userOf(QOD)) {
        Task t = deleteUser(*user, [&](ResponseType r) { result = r; });
        co_await t;
    }
    if (result == ResponseType::OK) {
        // No save may follow, and none still waiting may write the record back.
        quitWithoutSave = true;
        writer.dropWaitingDeviceSave();
        if (auto* settings = scene().service<platform::StoredSettings>()) {
            SaveWriter::TicketPtr removed = writer.run([settings] { settings->removeAll(); });
            co_await platform::waitUntil([t = removed.get()] { return t->done(); });
            if (!removed->result().ok)
                platform::Log::error("the settings could not be removed: " + removed->result().error);
        }
        scene().quit();
        co_return;
    }
    if (viewParam)
        viewParam->openNetworkNgDialog(
            framework::Lstrings::en("ユーザーの削除に失敗しました。ネットワーク状態をご確認ください",
                                    "The user could not be deleted. Please check the networking state")
                .toString());
}

std::string SaveManager::loadTipsIndex() {
    auto* settings = scene().service<platform::StoredSettings>();
    std::string key = settings ? settings->getString(TIPS_INDEX_SAVE_KEY, "") : std::string();
    return key.empty() ? "Tips01" : key;
}

void SaveManager::saveTipsIndex(const std::string& key) {
    if (auto* settings = scene().service<platform::StoredSettings>()) {
        try {
            settings->setString(TIPS_INDEX_SAVE_KEY, key);
        } catch (const std::exception& e) {
            platform::Log::error(std::string("the tip index could not be written: ") + e.what());
        }
    }
}

std::string SaveManager::keepUnreadableDeviceSave() {
    auto* settings = scene().service<platform::StoredSettings>();
    if (!settings) return "";
    std::string text = settings->getString(USER_DATA_SAVE_KEY, "");
    if (text.empty()) return "";
    // A key of its own for each kept text, so a second one never overwrites
    // the first; the same text, met again at every start, is kept once.
    for (int n = 1;; ++n) {
        std::string key = USER_DATA_BACKUP_KEY_PREFIX + std::to_string(n);
        if (!settings->has(key)) {
            settings->setString(key, text);
            return key;
        }
        if (settings->getString(key) == text) return key;
    }
}

}  // namespace userdata
