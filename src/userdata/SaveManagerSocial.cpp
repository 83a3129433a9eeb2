// Friend summaries, user-id searches and presents.

#include <algorithm>

#include "framework/Json.hpp"
#include "framework/QodSystem.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/engine/Log.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/Friend.hpp"
#include "userdata/Identity.hpp"
#include "userdata/PresentType.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/SaveManagerCalls.hpp"
#include "userdata/User.hpp"
#include "userdata/UserPhase.hpp"

namespace userdata {

using platform::Log;
using platform::Task;
using namespace calls;
namespace T = framework::Tamvoks;

// ---------------------------------------------------------------- friends

std::string SaveManager::adminPassword() {
    return AppConfiguration::get("AdminPassword", "");
}

std::vector<std::string> SaveManager::idLines(const std::string& reply) {
    std::vector<std::string> ids;
    for (const std::string& line : T::split(reply, "\n"))
        if (T::isLong(line) && std::find(ids.begin(), ids.end(), line) == ids.end()) ids.push_back(line);
    return ids;
}

Task SaveManager::friendLoad(std::vector<std::string> userIds,
                             std::function<void(std::shared_ptr<Friend>)> callback) {
    std::string joined;
    for (size_t i = 0; i < userIds.size(); ++i) joined += (i ? "," : "") + userIds[i];
    std::string reply;
    Task request = HttpPost(loadFriendDataUrl, fields({{"id", joined}}),
                            [&reply](std::string r) { reply = std::move(r); });
    co_await request;
    if (reply.empty()) co_return;
    const Lines replyLines = lines(reply, true);
    // The server answers one line per id asked, in order: a summary counts
    // only for the id of its line, so one that claims another user's id never
    // stands for that user. A reply whose lines do not line up with the ids
    // keeps only summaries of ids that were asked.
    const bool aligned = replyLines.size() == userIds.size();
    for (size_t i = 0; i < replyLines.size(); ++i) {
        const std::string& line = replyLines[i];
        if (line == "nodata") continue;
        try {
            auto summary = std::make_shared<Friend>();
            framework::fromJsonOverwrite(platform::TextCipher::decrypt(line, PasswordChars()), *summary);
            const std::string& claimed = summary->identity.userId;
            const bool asked = aligned ? claimed == userIds[i]
                                       : std::find(userIds.begin(), userIds.end(), claimed) != userIds.end();
            if (!asked) {
                Log::write("a friend summary names another user than the one asked: dropped");
                continue;
            }
            auto me = userOf(QOD);
            const std::string& id = summary->identity.userId;
            const auto& friends = me ? me->friendBox.friendIds : std::vector<std::string>{};
            summary->isFriend = (me && id == me->identity.userId) ||
                                std::find(friends.begin(), friends.end(), id) != friends.end();
            if (callback) callback(std::move(summary));
        } catch (const std::exception& e) {
            Log::write(std::string("a friend summary cannot be read: ") + e.what());
        }
    }
}

Task SaveManager::searchOtherUserIds(std::function<void(std::vector<std::string>)> callback) {
    std::string reply;
    Task request =
        HttpPost(searchOtherUserDataUrl, PostMap{}, [&reply](std::string r) { reply = std::move(r); });
    co_await request;
    if (callback) callback(idLines(reply));
}

Task SaveManager::searchAllUserIds(std::function<void(std::vector<std::string>)> callback) {
    std::string reply;
    Task request = HttpPost(searchAllUserDataUrl, fields({{"adminpw", adminPassword()}}),
                            [&reply](std::string r) { reply = std::move(r); });
    co_await request;
    if (callback) callback(idLines(reply));
}

Task SaveManager::loadAllUsers(std::function<void(std::vector<std::shared_ptr<User>>)> callback,
                               std::function<void(std::vector<std::string>)> jsoncallback) {
    std::string reply;
    Task request = HttpPost(loadAllUserDataUrl, fields({{"adminpw", adminPassword()}}),
                            [&reply](std::string r) { reply = std::move(r); });
    co_await request;
    std::vector<std::shared_ptr<User>> users;
    std::vector<std::string> texts;
    for (const std::string& line : lines(reply)) {
        try {
            std::string json = platform::TextCipher::decrypt(line, PasswordChars());
            auto user = std::make_shared<User>();
            framework::fromJsonOverwrite(json, *user);
            users.push_back(std::move(user));
            texts.push_back(std::move(json));
        } catch (const std::exception& e) {
            // The line is a player's record: the log names the error only.
            Log::write(std::string("失敗: ") + e.what());
        }
    }
    if (callback) callback(std::move(users));
    if (jsoncallback) jsoncallback(std::move(texts));
}

namespace {
// A pool search: the player's own id, the reply as it stands ("" after a failure).
Task poolSearch(SaveManager& sm, const std::string& url, std::function<void(std::string)> resultCallback) {
    auto me = userOf(sm.QOD);
    std::string reply;
    Task request = sm.HttpPost(url, fields({{"id", me ? me->identity.userId : ""}}),
                               [&reply](std::string r) { reply = std::move(r); });
    co_await request;
    if (resultCallback) resultCallback(reply);
}
}  // namespace

Task SaveManager::searchSomeonePool(std::function<void(std::string)> resultCallback) {
    Task t = poolSearch(*this, searchSomeonePoolUrl, std::move(resultCallback));
    co_await t;
}

Task SaveManager::searchFriendPool(std::function<void(std::string)> resultCallback) {
    Task t = poolSearch(*this, searchFriendPoolUrl, std::move(resultCallback));
    co_await t;
}

// ---------------------------------------------------------------- presents

Task SaveManager::receiveAllPresent(std::string userId, int64_t pwbase, std::function<void(Lines)> callback) {
    std::string reply;
    Task request = HttpPost(receiveAllPresentUrl,
                            fields({{"id", userId}, {"pw", SaveManagers::toAccessPassEncrypted(pwbase)}}),
                            [&reply](std::string r) { reply = std::move(r); });
    co_await request;
    if (callback) callback(lines(reply));
}

Task SaveManager::receivePresentComplete(std::string userId, int64_t pwbase) {
    Task request = HttpPost(receivePresentCompleteUrl,
                            fields({{"id", userId}, {"pw", SaveManagers::toAccessPassEncrypted(pwbase)}}),
                            [](std::string) {});
    co_await request;
}

Task SaveManager::serverPresentCheck() {
    auto user = userOf(QOD);
    if (!user) co_return;
    const std::string id = user->identity.userId;
    const int64_t pwbase = user->identity.accessPassBaseLong();
    Lines received;
    Task receive = receiveAllPresent(id, pwbase, [&received](Lines l) { received = std::move(l); });
    co_await receive;
    ServerPresent(received).receiveTo(QOD.get(), *user);
    // Acknowledged also after a failed receive.
    Task complete = receivePresentComplete(id, pwbase);
    co_await complete;
}

Task SaveManager::sendPresent(User& fromUser, std::string toUserId, const PresentUnit& presentUnit,
                              std::function<void(bool)> resultOkCallback) {
    Task send =
        sendPresent(fromUser.identity.userId, fromUser.identity.accessPassBaseLong(), std::move(toUserId),
                    presentUnit.toRequestLine(), std::move(resultOkCallback), false);
    co_await send;
}

Task SaveManager::resendPresent(ServerPresentFailData failData, std::function<void(bool)> resultOkCallback) {
    Task send = sendPresent(failData.fromUserId, failData.fromUserPwBase, failData.toUserId, failData.present,
                            std::move(resultOkCallback), true);
    co_await send;
}

Task SaveManager::sendPresent(std::string fromUserId, int64_t fromUserPwBase, std::string toUserId,
                              std::string present, std::function<void(bool)> resultOkCallback,
                              bool resendFlag) {
    if (present.empty()) co_return;
    std::string reply;
    Task request = HttpPost(sendPresentUrl,
                            fields({{"fromUserId", fromUserId},
                                    {"fromUserPw", SaveManagers::toAccessPassEncrypted(fromUserPwBase)},
                                    {"toUserId", toUserId},
                                    {"present", present}}),
                            [&reply](std::string r) { reply = std::move(r); });
    co_await request;
    const bool ok = reply == "QZ0000";
    if (!ok && !resendFlag) {
        if (auto me = userOf(QOD))
            me->appServerPresent.sendFailPresents.emplace_back(fromUserId, fromUserPwBase, toUserId, present);
    }
    if (resultOkCallback) resultOkCallback(ok);
}

Task SaveManager::pollingTask() {
    long long tick = 0;
    while (true) {
        if (!QOD || !QOD->menuDataLoadComplete()) {
            co_await platform::waitRealSeconds(1);
            continue;
        }
        ++tick;
        auto user = userOf(QOD);
        if (tick % 5 == 0 && user && !user->appServerPresent.sendFailPresents.empty()) {
            bool ok = false;
            Task resend =
                resendPresent(user->appServerPresent.sendFailPresents.front(), [&ok](bool r) { ok = r; });
            co_await resend;
            auto& kept = user->appServerPresent.sendFailPresents;
            if (ok && !kept.empty()) kept.erase(kept.begin());
        }
        const UserPhase* phase = viewParam ? viewParam->currentUserPhase() : &UserPhase::LOCAL;
        if (viewParam) {
            if (phase->pollingOn)
                viewParam->openPollingDialog();
            else
                viewParam->closePollingDialog();
        }
        if (phase->pollingIntervalSecond > 0 && tick % phase->pollingIntervalSecond == 0) {
            Task check = serverPresentCheck();
            co_await check;
        }
        if (tick % 30 == 0) {
            Task askDate = getServerDate([](std::string) {});
            co_await askDate;
        }
        co_await platform::waitRealSeconds(1);
    }
}

}  // namespace userdata
