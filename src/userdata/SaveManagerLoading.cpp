// Loading or creating the user record, the server date and login days.

#include "framework/Const.hpp"
#include "framework/Exceptions.hpp"
#include "framework/Json.hpp"
#include "framework/Savables.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/StoredSettings.hpp"
#include "userdata/ExtendData.hpp"
#include "userdata/Identity.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/SaveManagerCalls.hpp"
#include "userdata/User.hpp"

namespace userdata {

using platform::Log;
using platform::Task;
using namespace calls;
namespace T = framework::Tamvoks;

namespace {

// The record of a cipher text; null, with a log line that never holds the
// text, when it cannot be deciphered or read.
std::shared_ptr<User> readRecord(const std::string& cipherText) {
    try {
        std::string json = platform::TextCipher::decrypt(cipherText, SaveManager::PasswordChars());
        auto user = std::make_shared<User>();
        framework::fromJsonOverwrite(json, *user);
        return user;
    } catch (const std::exception& e) {
        Log::write(std::string("the user record cannot be read: ") + e.what());
        return nullptr;
    }
}

// A server time has fourteen characters, such as "20240615123456"; a status code like "QZ0009"
// falls out by its length before toDateTime is tried.
bool isServerTime(const std::string& text) {
    if (text.size() != 14) return false;
    try {
        (void)T::toDateTime(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// ---------------------------------------------------------------- the record

Task SaveManager::loadOrInitUser(std::function<void(std::shared_ptr<User>)> callback) {
    // Reads the device record, finds an id where one is missing and hands the result to the
    // callback. Without a server date or a free id the user goes on under USER_ID_DUMMY, and
    // updateLoginDate tries again later.
    std::shared_ptr<User> read;
    // The lambda writes into a local of this frame, which outlives the awaited task. Task and
    // co_await stay separate statements, since GCC 12 can destroy the captures of a lambda made
    // inside a co_await expression twice.
    Task loading = load([&read](std::shared_ptr<User> u) { read = std::move(u); });
    co_await loading;
    // A record without an id of its own gets one as a new player does: the
    // constructor's id would be one id shared by every such device.
    const bool needsId = !read || read->identity.userId.empty() || read->identity.userId == Identity().userId;
    std::string id = USER_ID_DUMMY;
    if (needsId) {
        std::string date;
        Task askDate = getServerDate([&date](std::string d) { date = std::move(d); });
        co_await askDate;
        if (!date.empty()) {
            Task makeId = generateUserId([&id](std::string made) { id = std::move(made); }, date);
            co_await makeId;
        }
    }
    std::shared_ptr<User> user = read;
    if (!user)  // not written here: the first save after the tutorial writes it
        user = User::initialUser(QOD.get(), id, id == USER_ID_DUMMY ? User::TEMPORARY_NAME : id);
    else if (needsId)
        user->identity.userId = id;
    if (callback) callback(user);
    // localSave and remoteSave skip the record while this is false, so it is set only after the
    // callback has received the user.
    playerdataLoaded = true;
}

Task SaveManager::load(std::function<void(std::shared_ptr<User>)> callback) {
    if (callback) callback(localLoad());
    co_await platform::nextFrame();
}

// A missing settings service, no stored text and the code "QZ0009" give null without a notice; a
// failed read or a text that cannot be deciphered also sets deviceSaveNotice.
std::shared_ptr<User> SaveManager::localLoad() {
    framework::Savables::QOD = QOD;
    auto* settings = scene().service<platform::StoredSettings>();
    if (!settings) return nullptr;
    const framework::Lstring notKept =
        framework::Lstrings::en("保存データを読み込めず、控えを残すこともできませんでした。",
                                "Your saved data could not be read, and no copy of it could be kept.");
    std::string text;
    try {
        text = settings->getString(USER_DATA_SAVE_KEY, "");
    } catch (const std::exception& e) {
        Log::error(std::string("the device save cannot be read: ") + e.what());
        deviceSaveNotice = notKept;
        return nullptr;
    }
    if (text.empty() || text == "QZ0009") return nullptr;
    auto user = readRecord(text);
    if (!user) {
        // A new record will replace it; the player's old one is kept aside.
        std::string key;
        // Keeping the copy can throw or return an empty key. Both leave key empty, and the notice
        // then says that no copy exists instead of naming one.
        try {
            key = keepUnreadableDeviceSave();
        } catch (const std::exception& e) {
            Log::error(std::string("the unreadable device save could not be kept: ") + e.what());
        }
        if (key.empty())
            deviceSaveNotice = notKept;
        else
            deviceSaveNotice = framework::Lstrings::en(
                                   "保存データを読み込めませんでした。<br>"
                                   "元のデータは {0} の {1} に残してあります。",
                                   "Your saved data could not be read.<br>"
                                   "It is kept in {0} under the key {1}.")
                                   .format(settings->location(), key);
    }
    return user;
}

// The date digits are taken as one number, so "20240615123456" gives 40615123456 / 900000 = 45127,
// the fraction dropped. A random part of 7 is padded to "07" and the id is "4512707"; three digits
// or more are appended as they are. Nearby times share the date part, so ids can collide and
// generateUserId has each one checked.
std::string SaveManager::userIdOf(const std::string& dateStr, int randomPart) {
    const int64_t datePart = (T::toLong(dateStr) - 20200000000000LL) / 900000;
    std::string tail = std::to_string(randomPart);
    if (tail.size() < 2) tail.insert(0, 2 - tail.size(), '0');
    return std::to_string(datePart) + tail;
}

// "4512707" becomes "4512708". A text id, or 2147483647, where adding one would overflow an int,
// gets a plus sign instead: "official" becomes "official+".
std::string SaveManager::nextUserId(const std::string& userId) {
    if (T::isInteger(userId) && T::toInt(userId) < 2147483647) return std::to_string(T::toInt(userId) + 1);
    return userId + "+";
}

// Proposes an id and asks the server whether it is free. Only DUPL leads to another try with the
// following id; NG, which also covers an empty reply, ends the loop at once. Failure reaches the
// callback as USER_ID_DUMMY, so callers must compare with that value.
Task SaveManager::generateUserId(std::function<void(std::string)> callback, std::string dateStr) {
    std::string id =
        framework::Const::IS_ADMIN ? std::string("official") : userIdOf(dateStr, random.range(0, 1000));
    // Bounded, so a server that never agrees leaves the temporary id instead of a hang.
    for (int tries = 0; tries < kUserIdTries; ++tries) {
        ResponseType result = ResponseType::NG;
        Task check = useridCheck([&result](ResponseType r) { result = r; }, id);
        co_await check;
        if (result == ResponseType::OK) {
            if (callback) callback(id);
            co_return;
        }
        if (result != ResponseType::DUPL) break;
        id = nextUserId(id);
    }
    if (callback) callback(USER_ID_DUMMY);
}

Task SaveManager::useridCheck(std::function<void(ResponseType)> callback, std::string userId) {
    std::string reply;
    Task request =
        HttpPost(useridCheckUrl, fields({{"id", userId}}), [&reply](std::string r) { reply = std::move(r); });
    co_await request;
    if (callback) callback(verdict(reply, true));
}

// The version is asked for first, then the record, both with the same id and pass. Without an
// integer version the record is not requested.
Task SaveManager::remoteLoad(std::string userId, int64_t pwbase,
                             std::function<void(std::shared_ptr<User>)> callback) {
    framework::Savables::QOD = QOD;
    const std::string pw = SaveManagers::toAccessPassEncrypted(pwbase);
    std::string version;
    Task askVersion = HttpPost(loadUserVersionUrl, fields({{"id", userId}, {"pw", pw}}),
                               [&version](std::string r) { version = std::move(r); });
    co_await askVersion;
    if (!T::isInteger(version)) co_return;
    std::string data;
    Task askData = HttpPost(loadUrl, fields({{"id", userId}, {"pw", pw}}),
                            [&data](std::string r) { data = std::move(r); });
    co_await askData;
    std::shared_ptr<User> user;
    if (!data.empty() && data != "QZ0009") user = readRecord(data);
    // The server's version replaces the one inside the record, because save enciphers the record
    // before it raises the version. A record enciphered at version 7 is posted first and 8 is
    // stored after it; keeping 7 would make this device look one step behind.
    if (user) user->history.version = T::toInt(version);
    if (callback) callback(user);
}

Task SaveManager::remoteLoad(User& user, std::function<void(std::shared_ptr<User>)> callback) {
    Task t = remoteLoad(user.identity.userId, user.identity.accessPassBaseLong(), std::move(callback));
    co_await t;
}

Task SaveManager::remoteLoad(const ExtendData& extendData,
                             std::function<void(std::shared_ptr<User>)> callback) {
    Task t = remoteLoad(extendData.userId, extendData.userPwBase, std::move(callback));
    co_await t;
}

// ---------------------------------------------------------------- account takeover

Task SaveManager::saveExtendData(std::string extendCode, std::string extendPw,
                                 std::function<void(std::string)> callback) {
    framework::Savables::QOD = QOD;
    // "none" reaches the callback when nothing was posted, either for lack of a user or because
    // the record could not be enciphered.
    std::string reply = "none";
    if (auto user = userOf(QOD)) {
        const int64_t base = user->identity.accessPassBaseLong();
        ExtendData record(user->identity.userId, user->identity.name, base, extendCode, extendPw);
        std::string cipher;
        try {
            cipher = SaveManagers::encrypt(record);
        } catch (const std::exception& e) {
            Log::write(std::string("the takeover record cannot be enciphered: ") + e.what());
        }
        if (!cipher.empty()) {
            Task request = HttpPost(saveExtendDataUrl,
                                    fields({{"extendcode", extendCode},
                                            {"id", user->identity.userId},
                                            {"pw", SaveManagers::toAccessPassEncrypted(base)},
                                            {"extenddata", cipher},
                                            {"extendpw", extendPw}}),
                                    [&reply](std::string r) { reply = std::move(r); });
            co_await request;
        }
    }
    if (callback) callback(reply);
}

Task SaveManager::loadExtendData(std::string extendCode, std::string extendPw,
                                 std::function<void(std::string)> errorcodecallback,
                                 std::function<void(std::shared_ptr<ExtendData>)> callback) {
    framework::Savables::QOD = QOD;
    std::string reply;
    Task request = HttpPost(loadExtendDataUrl, fields({{"extendcode", extendCode}, {"extendpw", extendPw}}),
                            [&reply](std::string r) { reply = std::move(r); });
    co_await request;
    auto tell = [&](const char* code) {
        if (errorcodecallback) errorcodecallback(code);
    };
    // An empty reply is reported as "QZ0099", the two server codes as they came. The error code is
    // told first, then callback gets a null record.
    if (reply.empty() || reply == "QZ0404" || reply == "QZ0009") {
        tell(reply.empty() ? "QZ0099" : reply.c_str());
        if (callback) callback(nullptr);
        co_return;
    }
    try {
        auto record = std::make_shared<ExtendData>();
        if (!SaveManagers::decrypt(reply, *record)) record.reset();
        tell("QZ0000");
        if (callback) callback(record);
    } catch (const std::exception& e) {
        Log::write(std::string("the takeover record was not taken: ") + e.what());
        tell("QZ9999");
    }
}

// ---------------------------------------------------------------- server date and login days

Task SaveManager::getServerDate(std::function<void(std::string)> callback) {
    std::string reply;
    Task request = HttpPost(getServerDateUrl, PostMap{}, [&reply](std::string r) { reply = std::move(r); });
    co_await request;
    // Callers tell success by a non-empty text alone, so anything that is not a time is cleared
    // here and never reaches the date arithmetic in userIdOf.
    if (!reply.empty() && !isServerTime(reply)) {
        Log::write("the server date is not a time: " + reply.substr(0, 32));
        reply.clear();
    }
    if (callback) callback(reply);
}

// A game day begins at 04:00 server time: "20240615033000" goes back four hours to 23:30 of the
// day before and counts as 20240614, while "20240615040000" counts as 20240615.
std::optional<std::string> SaveManager::gameDayOf(const std::string& serverTime) {
    if (!isServerTime(serverTime)) return std::nullopt;
    try {
        return T::toyyyyMMdd(T::toDateTime(serverTime).addHours(-4));
    } catch (const std::exception&) {
        return std::nullopt;  // before the first representable day
    }
}

Task SaveManager::getServerDateAndLoginCountChange(std::function<void(std::string)> callback) {
    std::string reply;
    Task askDate = getServerDate([&reply](std::string d) { reply = std::move(d); });
    co_await askDate;
    auto user = userOf(QOD);
    if (!reply.empty() && user) {
        History& history = user->history;
        std::optional<std::string> today = gameDayOf(reply);
        std::optional<std::string> last =
            history.lastLoginDateTime ? gameDayOf(*history.lastLoginDateTime) : std::nullopt;
        history.todayAlreadyLogined = today == last;
        // A missing or unreadable last login is an empty optional, which differs from a real day,
        // so a first login counts as a new day. After a last login at 20240614230000, a call at
        // 20240615033000 resets nothing, and one at 20240615040000 does.
        if (today != last) dailyReset(history);
        // Must follow the comparison, which needs the old value. The full time is stored, since
        // gameDayOf accepts nothing shorter.
        history.lastLoginDateTime = reply;
    }
    if (callback) callback(reply);
}

void SaveManager::dailyReset() {
    if (auto user = userOf(QOD)) dailyReset(user->history);
}

// Does not look at the date, so each call counts one more login; getServerDateAndLoginCountChange
// calls it only when the game day has changed.
void SaveManager::dailyReset(History& history) {
    history.loginCount += 1;
    history.dailyAlreadyAquired = false;
    history.totalAlreadyAquired = false;
    history.movieTodayCount = 0;
    history.todayAlreadyLogined = true;
    history.newsAlreadyChecked = false;
    history.rankingAlreadyChecked = false;
    history.fpGetUserIds.clear();
}

// Login day first, then the id for a user still under USER_ID_DUMMY. When save is asked to update
// the login date, it awaits this before copying the record, so the copy already holds the new id.
Task SaveManager::updateLoginDate() {
    std::string date;
    Task bookkeeping = getServerDateAndLoginCountChange([&date](std::string d) { date = std::move(d); });
    co_await bookkeeping;
    auto user = userOf(QOD);
    if (date.empty() || !user || user->identity.userId != USER_ID_DUMMY) co_return;
    Task makeId = generateUserId([&user](std::string id) { user->identity.userId = std::move(id); }, date);
    co_await makeId;
    // A failed attempt hands back USER_ID_DUMMY and leaves the name alone; a name other than
    // TEMPORARY_NAME also stays.
    if (user->identity.userId != USER_ID_DUMMY && user->identity.name == User::TEMPORARY_NAME)
        user->identity.name = user->identity.userId;
}

Task SaveManager::getServerDayOfTheWeek(std::function<void(const userdata::DayOfTheWeek*)> callback) {
    std::string reply;
    Task request =
        HttpPost(getServerDayOfTheWeekUrl, PostMap{}, [&reply](std::string r) { reply = std::move(r); });
    co_await request;
    // Without a reply the lookup is given an empty text, and the callback still runs.
    if (callback) callback(userdata::DayOfTheWeeks::toDayOfTheWeek(reply));
}

}  // namespace userdata
