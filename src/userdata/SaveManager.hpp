#pragma once
// The server client and saver: the app's only client of the web API. Every
// server call is a stepped task of this component that presets its result,
// posts through the one transport and hands the result to its callback once:
// the parsed reply on success, the preset result after a failure or a
// time-out. The transport calls back only on success (and, for pictures,
// with null on a reported failure); a request that runs past the 10-second
// watcher is left running and its late reply is dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Lstring.hpp"
#include "framework/Map.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "platform/engine/Texture.hpp"
#include "platform/services/Random.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/DayOfTheWeek.hpp"
#include "userdata/SaveWriter.hpp"
#include "userdata/ShellRequests.hpp"

namespace framework {
class QodSystem;
class JsonRecord;
}  // namespace framework

namespace userdata {

class User;
class CategoryUpload;
class ExtendData;
class Friend;
class History;
class PresentUnit;
class ServerPresentFailData;

class SaveManager : public platform::Component {
public:
    enum class ResponseType { OK = 0, DUPL = 1, NG = 2, NOT_EXISTS = 3 };
    // Field name -> value, posted in the order they were added.
    using PostMap = framework::Map<std::string, std::string>;
    using Lines = std::vector<std::string>;

    static constexpr double kTimeOutSeconds = 10;
    // True only while the JSON of a server save is made: the local-only
    // save's hooks then do nothing.
    static inline bool localOnlySaveNoSerialize = false;

    // The web root (only the remote properties live under it).
    static std::string WEB_API_ROOT();

    // One address per endpoint, made from the configured roots when the
    // component is made; a remote APP_SERVER_API_ROOT moves none of them.
    std::string loadUserVersionUrl, loadUrl, saveUrl, saveFriendDataUrl, putRankingDataUserUrl,
        saveUserVersionUrl, useridCheckUrl, deleteUserDataUrl, getServerDateUrl, getServerDayOfTheWeekUrl,
        saveExtendDataUrl, loadExtendDataUrl, loadFriendDataUrl, searchOtherUserDataUrl, searchAllUserDataUrl,
        loadAllUserDataUrl, searchSomeonePoolUrl, searchFriendPoolUrl, receiveAllPresentUrl,
        receivePresentCompleteUrl, sendPresentUrl, searchAllRankingDataUserUrl, searchAllRankingDataUpsUrl,
        putRankingResultUserUrl, putRankingResultUpsAllUrl, getRankingResultUserUrl,
        getRankingResultUpsAllUrl, registRankingLastUpdatedDayUrl, getRankingTop10Url, getExceptUsersUrl,
        remotePropGetUrl, getNewsCsvUrl, confirmMaintenanceUrl, getFileUrl, getFileBulkUrl,
        getDirectoryListUrl, catMasterTxtUrl, putLineToFileUrl, getLineCountFilesUrl, uploadCategoryUrl,
        reserveCodeAuthenticateUrl, getEventBattleCsvUrl, hostSustainUrl;

    // The category master as last fetched; emptied in place by the network reload.
    Lines catMaster;

    SaveManager();

    // ---- the transport
    // Posts the form; on success only, callback gets the reply text.
    platform::Task HttpPost(std::string url, PostMap post, std::function<void(std::string)> callback);
    // Posts the form for a picture: callback gets it on success, null after a
    // reported failure, and nothing after a time-out.
    platform::Task HttpPostTexture(std::string url, PostMap post,
                                   std::function<void(std::shared_ptr<platform::Texture>)> callback);
    // Watches one request until it is done or the time-out has passed.
    struct Request;
    platform::Task CheckTimeOut(std::shared_ptr<Request> request, double seconds);

    // ---- remote properties
    // Calls back with the reply of get_remote_prop, "" after a failure.
    platform::Task getRemoteProperty(std::function<void(std::string)> callback);
    // Applies the remote properties, then sets the parallel-start limit.
    virtual platform::Task loadRemoteProperties();
    // Applies "KEY==>value" lines (a reply beginning with "QZ0404" is ignored).
    static void applyRemoteProperties(const std::string& reply);

    // ---- server files of the stage model
    platform::Task getRemoteText(std::function<void(Lines)> callback, std::string filePath,
                                 std::function<std::string(const std::string&)> wholeConverter = {});
    platform::Task getRemoteTextBulk(std::function<void(framework::Map<std::string, Lines>)> callback,
                                     std::vector<std::string> filePaths,
                                     std::function<std::string(const std::string&)> wholeConverter = {});
    platform::Task getRemoteImage(std::function<void(ResponseType)> resCallback,
                                  std::function<void(std::shared_ptr<platform::Texture>)> callback,
                                  std::string filePath);
    platform::Task getRemoteDirList(std::function<void(Lines)> callback, std::string dirPath);
    // The category master: a copy of the cache when it holds lines, else fetched.
    platform::Task catMasterText(std::function<void(Lines)> callback);
    platform::Task putLineToFile(std::function<void(ResponseType)> callback, User& user, std::string filePath,
                                 std::string putText, bool duplCheck);
    platform::Task getLineCountFiles(std::function<void(std::vector<int>)> callback, std::string filePath);
    // reply, when given, also hears the server's code ("" when there was no reply).
    platform::Task uploadCategory(std::function<void(ResponseType)> callback, User& user,
                                  const CategoryUpload& category,
                                  std::function<void(const std::string&)> reply = {});

    // ---- other calls
    // Posts the user's id and access pass with the code; callback gets the reply.
    platform::Task reserveCodeAuthenticate(User& user, std::string code,
                                           std::function<void(std::string)> callback);
    platform::Task confirmMaintenance(std::function<void(std::string)> callback);
    platform::Task getEventBattleCsv(std::function<void(Lines)> callback);
    // The news lines, empty lines dropped; an empty list after a failure.
    platform::Task getNewsCsv(std::function<void(Lines)> callback);
    platform::Task hostSustain(std::string userId, std::function<void(std::string)> callback);

    // ---- loading or creating the record
    // How many ids a new player's id search tries before it settles for the temporary id.
    static constexpr int kUserIdTries = 100;
    // The save manager's randomness (the random part of new ids); seedable.
    platform::Random random;

    // Calls back once with the record from the device, or with a new one; then
    // the record counts as handed over.
    virtual platform::Task loadOrInitUser(std::function<void(std::shared_ptr<User>)> callback);
    // Calls back with the device's record (or null), then waits a frame.
    platform::Task load(std::function<void(std::shared_ptr<User>)> callback);
    // The record of the device save; null when there is none or it cannot be
    // read (an unreadable one is first kept under a backup key, and
    // deviceSaveNotice tells the player where).
    std::shared_ptr<User> localLoad();
    // What the player must be told about the device save read at start-up;
    // the shell shows it once its first page is up.
    std::optional<framework::Lstring> deviceSaveNotice;
    // Calls back once with a free id made from the server date, or "999".
    platform::Task generateUserId(std::function<void(std::string)> callback, std::string dateStr);
    platform::Task useridCheck(std::function<void(ResponseType)> callback, std::string userId);
    // The server copy of a record with the server's version, or null; no
    // callback at all when the version cannot be had.
    platform::Task remoteLoad(std::string userId, int64_t pwbase,
                              std::function<void(std::shared_ptr<User>)> callback);
    platform::Task remoteLoad(User& user, std::function<void(std::shared_ptr<User>)> callback);
    platform::Task remoteLoad(const ExtendData& extendData,
                              std::function<void(std::shared_ptr<User>)> callback);

    // ---- account takeover
    // Registers a takeover record of the current record under the code;
    // callback gets the server's reply, "none" when there was none. The
    // password also goes as "extendpw", which the server keeps as a digest.
    platform::Task saveExtendData(std::string extendCode, std::string extendPw,
                                  std::function<void(std::string)> callback);
    // Fetches the takeover record of the code for the password. errorcodecallback
    // gets "QZ0099" (no reply), "QZ0404" (unknown code), "QZ0009" (the server
    // refused the password), "QZ0000" (a reply, then callback gets the record,
    // null when it cannot be read) or "QZ9999" (a callback failed).
    platform::Task loadExtendData(std::string extendCode, std::string extendPw,
                                  std::function<void(std::string)> errorcodecallback,
                                  std::function<void(std::shared_ptr<ExtendData>)> callback);
    // A new id from a server date and a random number below 1000: "{date number}{random:00}".
    static std::string userIdOf(const std::string& dateStr, int randomPart);
    // The id tried after a taken one: the number plus one, else the id with "+".
    static std::string nextUserId(const std::string& userId);

    // ---- server date and login days
    // Calls back with the server time "yyyyMMddHHmmss"; "" after a failure and
    // for a reply that is not such a time.
    platform::Task getServerDate(std::function<void(std::string)> callback);
    // The login-day bookkeeping of the current record; calls back with the
    // server time, or "" (then the record is unchanged).
    virtual platform::Task getServerDateAndLoginCountChange(std::function<void(std::string)> callback);
    // The reset of a new game day on the current record.
    void dailyReset();
    static void dailyReset(History& history);
    // The game day "yyyyMMdd" of a server time: its date four hours earlier;
    // none for a text that is not a server time.
    static std::optional<std::string> gameDayOf(const std::string& serverTime);
    // Calls back with the server's day of the week, or null.
    virtual platform::Task getServerDayOfTheWeek(std::function<void(const userdata::DayOfTheWeek*)> callback);

    // ---- friends
    // Calls back once per readable summary of the reply, in its order.
    platform::Task friendLoad(std::vector<std::string> userIds,
                              std::function<void(std::shared_ptr<Friend>)> callback);
    platform::Task searchOtherUserIds(std::function<void(std::vector<std::string>)> callback);
    platform::Task searchAllUserIds(std::function<void(std::vector<std::string>)> callback);
    platform::Task loadAllUsers(std::function<void(std::vector<std::shared_ptr<User>>)> callback,
                                std::function<void(std::vector<std::string>)> jsoncallback);
    platform::Task searchSomeonePool(std::function<void(std::string)> resultCallback);
    platform::Task searchFriendPool(std::function<void(std::string)> resultCallback);
    // The ids of an id-list reply: lines that are 64-bit integers, each text once.
    static std::vector<std::string> idLines(const std::string& reply);
    // The administrator password (key "AdminPassword" of the app's configuration; none by default).
    static std::string adminPassword();

    // ---- rankings
    // Each calls back once with the parsed reply, or with its preset after a
    // failure or a time-out, and says beside it whether the request was
    // answered (an empty reply counts).
    using LinesCallback = std::function<void(Lines, bool answered)>;
    // Posts a kind's ranking result; done, when given, hears whether it was answered.
    platform::Task saveRankingResultForUser(std::string rankingType, std::string rankingResultData,
                                            std::function<void(bool answered)> done = {});
    // The stored result of the kind: its lines, empty ones dropped; none on failure.
    platform::Task getRankingResultForUser(std::string rankingType, LinesCallback callback);
    platform::Task registRankingLastUpdatedDay();
    // The top-10 file's non-empty lines; none on failure.
    platform::Task getRankingTop10(LinesCallback callback);
    // The excluded ids: lines that are 64-bit integers, each text once, as
    // written; none on failure.
    platform::Task getExceptUsers(LinesCallback callback);
    // Every user's ranking record line, empty lines kept; one empty line on failure.
    platform::Task searchAllRankingDataForUser(LinesCallback callback);
    platform::Task saveRankingResultForUpsAll(std::string rankingType, std::string rankingResultData,
                                              std::function<void(bool answered)> done = {});
    platform::Task searchAllRankingDataForUps(LinesCallback callback);

    // ---- presents
    platform::Task receiveAllPresent(std::string userId, int64_t pwbase, std::function<void(Lines)> callback);
    platform::Task receivePresentComplete(std::string userId, int64_t pwbase);
    // Receives, applies and acknowledges the current record's presents.
    platform::Task serverPresentCheck();
    // Calls back true when the server took the present; a refused one is kept
    // in the record for resending.
    platform::Task sendPresent(User& fromUser, std::string toUserId, const PresentUnit& presentUnit,
                               std::function<void(bool)> resultOkCallback);
    // Resends kept presents and checks the inbox, for ever; nothing starts it in this edition.
    platform::Task pollingTask();

    // ---- saving the record
    // How a requested server save ended.
    enum class SaveOutcome { Saved, Skipped, VersionOld, DuplicateId, Failed };

    static constexpr const char* USER_DATA_SAVE_KEY = "USER_DATA";
    static constexpr const char* TIPS_INDEX_SAVE_KEY = "TIPS_INDEX";
    static constexpr const char* USER_ID_DUMMY = "999";
    // Where a device save that cannot be read is kept before a new record replaces it.
    static constexpr const char* USER_DATA_BACKUP_KEY_PREFIX = "USER_DATA_UNREADABLE_";
    // The cipher password, from the app's configuration.
    static std::string PasswordChars() { return AppConfiguration::passwordChars(); }

    // Set when the record has been handed to the user library; never cleared.
    bool playerdataLoaded = false;
    // The last seen values of the view manager's save counters.
    int64_t localSaveCount = 0;
    int64_t remoteAndLocalSaveCount = 0;
    platform::Ref<framework::QodSystem> QOD;
    // The page shell's cross-page state, as what the saves ask of the shell.
    platform::InterfaceRef<ShellRequests> viewParam;
    // Server saves (with their device save) under way.
    int remoteAndLocalSavesRunning = 0;
    // Set when the user was deleted and the app quits: nothing may be saved then.
    bool quitWithoutSave = false;
    // The saves' thread. With writesFinishEachFrame (the default, for headless
    // runs and tests) each frame ends once what it asked for is written, so
    // runs are the same every time; a windowed app turns it off.
    SaveWriter writer;
    bool writesFinishEachFrame = true;
    // Set while the last device save failed: the device's copy is behind.
    bool deviceSaveBehind = false;
    // The failure's dialog is shown once until a device save works again.
    bool deviceSaveFailureShown = false;
    // The record as it would be written now, its hooks run, for the writer
    // (the server's copy with an empty local-only save).
    static std::shared_ptr<User> writableCopyOf(User& user, bool forServer);

    // The save of a quitting app: starts the saves asked for and not yet
    // noticed, waits while a server save is under way, until none is or
    // timeUp() holds, then runs the device save.
    platform::Task quitSave(std::function<bool()> timeUp);
    // Starts a device save or a server save when the view's counter for it moved.
    void followSaveCounters();
    // The device save every 60 seconds of game time, without the prelude.
    platform::Task scheduledRemoteAndLocalSave();
    // A device save (when the record is loaded and the tutorial over), then the tip index.
    platform::Task localSave(bool updateLoginDate);
    platform::Task remoteSave(std::function<void(bool)> versionOldCallback,
                              std::function<void(bool)> userIdDuplicateCallback,
                              std::function<void(SaveOutcome)> outcome = {});
    // A server save, then a device save; the outcome is the server save's.
    platform::Task remoteAndLocalSaveTask(bool openDialogFlag, std::function<void(SaveOutcome)> outcome = {});
    platform::Task save(bool remote, bool updateLoginDateFlag,
                        std::function<void(bool)> versionOldFlagCallback,
                        std::function<void(bool)> duplicateUserIdCallback,
                        std::function<void(SaveOutcome)> outcome = {});
    platform::Task deleteUser(User& user, std::function<void(ResponseType)> callback);
    // Deletes the user on the server; on success every stored setting goes and the app ends.
    platform::Task userDeleteTask();
    // Raises the record's version on the server by that much.
    platform::Task raiseServerVersion(int by);
    // The login-day bookkeeping a requested save runs first; a temporary
    // user gets a real id when the server date came.
    virtual platform::Task updateLoginDate();

    std::string loadTipsIndex();
    void saveTipsIndex(const std::string& key);
    // Keeps the current device save under a backup key (when there is one),
    // so a record that replaces an unreadable save loses nothing: a key of
    // its own for each distinct text, the key that holds it already for a
    // text kept before. Gives that key, "" when there is nothing to keep.
    std::string keepUnreadableDeviceSave();

    // The reply split at "\n"; empty entries dropped unless kept.
    static Lines lines(const std::string& reply, bool keepEmpty = false);

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    void deviceSaveFailed(const std::string& why);
    platform::Task resendPresent(ServerPresentFailData failData, std::function<void(bool)> resultOkCallback);
    platform::Task sendPresent(std::string fromUserId, int64_t fromUserPwBase, std::string toUserId,
                               std::string present, std::function<void(bool)> resultOkCallback,
                               bool resendFlag);
    platform::Task transport(std::string url, PostMap post, std::function<void(std::string)> onText,
                             std::function<void(std::shared_ptr<platform::Texture>)> onTexture, bool texture);
};

}  // namespace userdata
