/*
 * Posts forms to the web API's endpoints and turns the replies into lines, counts, pictures or
 * verdicts. An endpoint method fills its fields and awaits HttpPost or HttpPostTexture; both go
 * through transport, which waits on the request by way of CheckTimeOut. The callback given to
 * transport only fills a local of the awaiting method, and the caller's callback runs after the
 * await, so it is reached even when transport stayed silent and the local still holds its starting
 * value. The calls share the endpoint addresses set once in the constructor and the catMaster
 * cache.
 */
#include "userdata/SaveManager.hpp"

#include "framework/Const.hpp"
#include "framework/QodSystem.hpp"
#include "framework/Savables.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/HttpClient.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/services/Reachability.hpp"
#include "platform/services/StoredSettings.hpp"
#include "userdata/CategoryUpload.hpp"
#include "userdata/Friend.hpp"
#include "userdata/Identity.hpp"
#include "userdata/RankingDataForUser.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManagerCalls.hpp"
#include "userdata/ServerRoots.hpp"
#include "userdata/User.hpp"

namespace userdata {

using platform::Log;
using platform::Task;
namespace T = framework::Tamvoks;
using namespace calls;

// Held through a shared_ptr by both transport and its HTTP callback, so the slot outlives a
// transport that gave up waiting. While done is false, result is only a default value and must not
// be read as a reply.
struct SaveManager::Request {
    bool done = false;
    platform::HttpResult result;
};

namespace {
// Words a status for the failure log in transport: 404 is logged as "404 Not Found", and a status
// without a case, such as 418, as "418 Error".
std::string statusPhrase(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "Error";
    }
}

}  // namespace

std::string SaveManager::WEB_API_ROOT() {
    return ServerRoots::webRoot();
}

SaveManager::SaveManager() {
    // The endpoint names are appended as they are, with no slash put between, so the root has to
    // end with its own separator.
    const std::string app = ServerRoots::appRoot();
    loadUserVersionUrl = app + "load_user_version";
    loadUrl = app + "load_user_data";
    saveUrl = app + "save_user_data";
    saveFriendDataUrl = app + "save_friend_data";
    putRankingDataUserUrl = app + "put_ranking_data_user";
    saveUserVersionUrl = app + "save_user_version";
    useridCheckUrl = app + "userid_check";
    deleteUserDataUrl = app + "delete_user_data";
    getServerDateUrl = app + "get_server_date";
    getServerDayOfTheWeekUrl = app + "get_server_day_of_the_week";
    saveExtendDataUrl = app + "save_extend_data";
    loadExtendDataUrl = app + "load_extend_data";
    loadFriendDataUrl = app + "load_friend_data";
    searchOtherUserDataUrl = app + "search_other_user_data";
    searchAllUserDataUrl = app + "search_all_user_data";
    loadAllUserDataUrl = app + "load_all_user_data";
    searchSomeonePoolUrl = app + "search_someone_pool";
    searchFriendPoolUrl = app + "search_friend_pool";
    receiveAllPresentUrl = app + "receive_all_present";
    receivePresentCompleteUrl = app + "receive_present_complete";
    sendPresentUrl = app + "send_present";
    searchAllRankingDataUserUrl = app + "search_all_ranking_data_user";
    searchAllRankingDataUpsUrl = app + "search_all_ranking_data_ups";
    putRankingResultUserUrl = app + "put_ranking_result_user";
    putRankingResultUpsAllUrl = app + "put_ranking_result_ups_all";
    getRankingResultUserUrl = app + "get_ranking_result_user";
    getRankingResultUpsAllUrl = app + "get_ranking_result_ups_all";
    registRankingLastUpdatedDayUrl = app + "regist_ranking_last_updated_day";
    getRankingTop10Url = app + "get_ranking_top10";
    getExceptUsersUrl = app + "get_except_users";
    remotePropGetUrl = WEB_API_ROOT() + "get_remote_prop";
    getNewsCsvUrl = app + "get_news_csv";
    confirmMaintenanceUrl = app + "confirm_maintenance";
    getFileUrl = app + "get_file";
    getFileBulkUrl = app + "get_file_bulk";
    getDirectoryListUrl = app + "get_directory_list";
    catMasterTxtUrl = app + "cat_master_txt";
    putLineToFileUrl = app + "put_line_to_file";
    getLineCountFilesUrl = app + "get_line_count_files";
    uploadCategoryUrl = app + "upload_category";
    reserveCodeAuthenticateUrl = app + "reserve_code_authenticate";
    getEventBattleCsvUrl = app + "get_event_battle_csv";
    hostSustainUrl = app + "host_sustain";
}

SaveManager::Lines SaveManager::lines(const std::string& reply, bool keepEmpty) {
    // Only entries that are wholly empty are dropped; a line holding just spaces stays. Dropping
    // shifts positions: "a\n\nb" gives two entries, or three with keepEmpty, so callers that match
    // entries by index must keep the empty ones.
    Lines out;
    for (auto& l : T::split(reply, "\n"))
        if (keepEmpty || !l.empty()) out.push_back(std::move(l));
    return out;
}

// ---------------------------------------------------------------- transport

Task SaveManager::CheckTimeOut(std::shared_ptr<Request> request, double seconds) {
    // Measured on the scene's clock and checked once a frame, so the wait ends on the first frame
    // at or after the limit, not exactly on it.
    const double start = scene().time();
    while (true) {
        // Checked before the clock, so a reply that is there on the very frame the limit is
        // reached still counts as answered. The task returns the same way in both cases; the
        // caller tells them apart by request->done.
        if (request->done) {
            // Waits a frame even if the reply was there at once, so transport does not go on to
            // its callbacks in the same step as the post.
            co_await platform::nextFrame();
            co_return;
        }
        // The small tolerance absorbs rounding in the summed frame times: with a limit of 10, an
        // elapsed 9.9999999999 already counts as 10 and does not cost another frame.
        if (scene().time() - start >= seconds - 1e-9) {
            Log::write("TimeOut");
            // A reply that lands during this last frame still sets done, and transport, which
            // looks at done afterwards, then handles it as answered although "TimeOut" was logged.
            co_await platform::nextFrame();
            co_return;
        }
        co_await platform::nextFrame();
    }
}

// The texture flag picks which of the two callbacks is used; the other is passed as null. The
// strings and the map are taken by value because the task needs them across its waits, when a
// caller's own copies may be gone.
Task SaveManager::transport(std::string url, PostMap post, std::function<void(std::string)> onText,
                            std::function<void(std::shared_ptr<platform::Texture>)> onTexture, bool texture) {
    auto* reach = scene().service<platform::Reachability>();
    auto* http = scene().service<platform::HttpClient>();
    // Without a Reachability service the network is taken to be there; without an HttpClient the
    // call fails like an unreachable network.
    if (!http || (reach && !reach->reachable())) {
        Log::write("HttpPost NG: NetworkReachability.NotReachable");
        // Picture callers hear null here, while text callers hear nothing and rely on the preset
        // value they hold.
        if (texture && onTexture) onTexture(nullptr);
        co_return;
    }
    platform::FormFields form;
    for (auto& [k, v] : post) form.emplace_back(k, v);
    auto request = std::make_shared<Request>();
    // The request only ever writes its own slot, so a reply after the
    // time-out touches nothing else.
    http->post(url, form, [request](const platform::HttpResult& r) {
        // The result is stored before done is set, so whoever sees done finds a complete result.
        request->result = r;
        request->done = true;
    });
    co_await CheckTimeOut(request, kTimeOutSeconds);
    // Both parts matter: an unanswered request also has ok unset or at its default, and must fall
    // through to the silent time-out exit below, not to this one, which reports null for pictures.
    if (request->done && !request->result.ok) {
        const auto& r = request->result;
        // Status 0 means there is no HTTP status to word, so the client's own error text is logged
        // instead.
        std::string error = r.status == 0 ? r.error : std::to_string(r.status) + " " + statusPhrase(r.status);
        Log::write("HttpPost NG: " + error);
        if (texture && onTexture) onTexture(nullptr);
        co_return;
    }
    if (!request->done) co_return;  // timed out: no callback
    // The reply itself is not logged: it can be a user's record.
    Log::write(framework::Const::IS_ADMIN ? "HttpPost OK" + url : "HttpPost OK");
    // Reached only with an answered, successful result. An empty body still counts as success and
    // is passed on, which is how getLineCountFiles can tell an empty reply from none.
    if (texture) {
        if (onTexture) onTexture(platform::ImageCodec::decode(request->result.body));
    } else if (onText) {
        onText(request->result.body);
    }
}

Task SaveManager::HttpPost(std::string url, PostMap post, std::function<void(std::string)> callback) {
    co_await transport(std::move(url), std::move(post), std::move(callback), nullptr, false);
}

Task SaveManager::HttpPostTexture(std::string url, PostMap post,
                                  std::function<void(std::shared_ptr<platform::Texture>)> callback) {
    co_await transport(std::move(url), std::move(post), nullptr, std::move(callback), true);
}

// ---------------------------------------------------------------- remote properties

Task SaveManager::getRemoteProperty(std::function<void(std::string)> callback) {
    // Stays "" when HttpPost does not call back, and that is then what the caller gets. The lambda
    // may hold it by reference because this task awaits the request before it ends, and a late
    // reply writes only to the Request slot.
    std::string result;
    platform::Task request =
        HttpPost(remotePropGetUrl, PostMap{}, [&](std::string r) { result = std::move(r); });
    co_await request;
    if (callback) callback(result);
}

void SaveManager::applyRemoteProperties(const std::string& reply) {
    if (reply.rfind("QZ0404", 0) == 0) return;
    // Line by line rather than through a map, so a key named twice loses
    // nothing else: the later line wins.
    for (auto& raw : T::split(reply, "\n")) {
        // Exactly two parts are required: " KEY ==> 5 " gives "KEY" and "5", while a blank line, a
        // line without the arrow, or "KEY==>1==>2" with its three parts is skipped.
        auto parts = T::split(T::trim(raw), "==>");
        if (parts.size() != 2) continue;
        // A name that yields no property is skipped, so one unknown key does not stop the lines
        // after it.
        if (const RemoteProperty* p = RemoteProperty::valueOf(T::trim(parts[0])))
            p->receiveAction(T::trim(parts[1]));
    }
}

Task SaveManager::loadRemoteProperties() {
    std::string reply;
    co_await getRemoteProperty([&](std::string r) { reply = std::move(r); });
    // Must come before the limit is read below, since a reply may change the property behind it.
    // After a failure the reply is "", nothing is applied, and the limit is set from the property
    // as it stands.
    applyRemoteProperties(reply);
    framework::TreeLoaderExt::PARALLEL_MAX_COUNT = RemoteProperty::parallelMax();
}

// ---------------------------------------------------------------- server files

Task SaveManager::getRemoteText(std::function<void(Lines)> callback, std::string filePath,
                                std::function<std::string(const std::string&)> wholeConverter) {
    std::string reply;
    // The converter sees the whole reply before it is split into lines, so it may change line
    // breaks too. It is not run when no reply came.
    platform::Task request = HttpPost(getFileUrl, fields({{"path", filePath}}), [&](std::string r) {
        reply = wholeConverter ? wholeConverter(r) : std::move(r);
    });
    co_await request;
    if (callback) callback(lines(reply));
}

Task SaveManager::getRemoteTextBulk(std::function<void(framework::Map<std::string, Lines>)> callback,
                                    std::vector<std::string> filePaths,
                                    std::function<std::string(const std::string&)> wholeConverter) {
    // The converter runs on the joined reply of all the files, so it has to leave the "--Qel--"
    // separators intact for the split below.
    std::string reply;
    platform::Task request =
        HttpPost(getFileBulkUrl, fields({{"paths", T::joining(filePaths, ",")}}),
                 [&](std::string r) { reply = wholeConverter ? wholeConverter(r) : std::move(r); });
    co_await request;
    framework::Map<std::string, Lines> byPath;
    // Parts are matched to paths by position alone, so the reply must keep the order asked for.
    // With three paths and two parts, the third path gets no entry in the map, and callers must
    // allow for a missing key.
    auto parts = T::split(reply, "--Qel--");
    // Parts beyond the paths asked for are ignored.
    for (size_t i = 0; i < parts.size() && i < filePaths.size(); ++i)
        byPath.set(filePaths[i], lines(parts[i]));
    if (callback) callback(std::move(byPath));
}

Task SaveManager::getRemoteImage(std::function<void(ResponseType)> resCallback,
                                 std::function<void(std::shared_ptr<platform::Texture>)> callback,
                                 std::string filePath) {
    // Null covers the unreachable network, the reported failure and the time-out alike, since the
    // last leaves it untouched.
    std::shared_ptr<platform::Texture> image;
    platform::Task request =
        HttpPostTexture(getFileUrl, fields({{"path", filePath}}),
                        [&](std::shared_ptr<platform::Texture> t) { image = std::move(t); });
    co_await request;
    // A picture 8 pixels wide is the mark for a file that does not exist, so a real picture of
    // that width would be reported as NOT_EXISTS too. The null test has to come first, because
    // width() is read through the pointer.
    ResponseType res = !image                ? ResponseType::NG
                       : image->width() == 8 ? ResponseType::NOT_EXISTS
                                             : ResponseType::OK;
    // The verdict is given before the picture, and the picture callback runs in every case, with
    // null unless the verdict is OK, so the marker picture is not handed out.
    if (resCallback) resCallback(res);
    if (callback) callback(res == ResponseType::OK ? image : nullptr);
}

Task SaveManager::getRemoteDirList(std::function<void(Lines)> callback, std::string dirPath) {
    std::string reply;
    platform::Task request = HttpPost(getDirectoryListUrl, fields({{"path", dirPath}}),
                                      [&](std::string r) { reply = std::move(r); });
    co_await request;
    // Empty entries are kept here, unlike in getRemoteText, so callers have to expect blank names
    // in the list.
    if (callback) callback(lines(reply, true));
}

Task SaveManager::catMasterText(std::function<void(Lines)> callback) {
    // An empty cache means "not fetched", so emptying catMaster is enough to force a new request.
    if (!catMaster.empty()) {
        if (callback) callback(catMaster);  // a copy: a reload that empties the cache cannot pull it away
        co_return;
    }
    std::string reply;
    platform::Task request =
        HttpPost(catMasterTxtUrl, PostMap{}, [&](std::string r) { reply = std::move(r); });
    co_await request;
    // Written only after the wait, so two calls started on an empty cache both fetch and the later
    // one to finish sets it. A failure or a reply without lines leaves it empty, and the next call
    // asks again.
    catMaster = lines(reply);
    if (callback) callback(catMaster);
}

Task SaveManager::putLineToFile(std::function<void(ResponseType)> callback, User& user, std::string filePath,
                                std::string putText, bool duplCheck) {
    // The id and pass are taken out of the user before the wait; nothing after the await touches
    // the user, so the record may change meanwhile without affecting this post.
    std::string id = user.identity.userId;
    std::string pw = SaveManagers::toAccessPassEncrypted(user.identity.accessPassBaseLong());
    std::string reply;
    platform::Task request = HttpPost(putLineToFileUrl,
                                      fields({{"id", id},
                                              {"pw", pw},
                                              {"filePath", filePath},
                                              {"putText", putText},
                                              {"duplCheck", std::string(duplCheck ? "1" : "0")}}),
                                      [&](std::string r) { reply = std::move(r); });
    co_await request;
    // The verdict is also asked for when no reply came; reply is then still "".
    if (callback) callback(verdict(reply, true));
}

Task SaveManager::getLineCountFiles(std::function<void(std::vector<int>)> callback, std::string filePath) {
    std::string reply;
    // Needed because an empty reply and no reply both leave reply as "", yet only the second must
    // give the preset count.
    bool answered = false;
    platform::Task request =
        HttpPost(getLineCountFilesUrl, fields({{"filePath", filePath}}), [&](std::string r) {
            reply = std::move(r);
            answered = true;
        });
    co_await request;
    std::vector<int> counts;
    if (!answered) {
        // Callers get one count of 0 after a failure, however many lines an answer would have had,
        // so the length of the list must not be taken as proof of an answer.
        counts.push_back(0);
    } else {
        // Empty lines are kept so that a count stays at the index of its line: "3\n\n5" gives
        // three entries, with 5 at index 2.
        for (auto& l : lines(reply, true)) counts.push_back(T::toInt(l));
    }
    if (callback) callback(std::move(counts));
}

Task SaveManager::uploadCategory(std::function<void(ResponseType)> callback, User& user,
                                 const CategoryUpload& category,
                                 std::function<void(const std::string&)> onReply) {
    std::string id = user.identity.userId;
    std::string pw = SaveManagers::toAccessPassEncrypted(user.identity.accessPassBaseLong());
    // Everything needed from the category is turned into text here, before the wait, so the task
    // does not read it again after the await.
    PostMap post = fields({{"id", id},
                           {"pw", pw},
                           {"categoryKey", category.escapedCategoryKey()},
                           {"master", category.toEscapedLineString()},
                           {"words", category.uploadWords()},
                           {"addWords", category.uploadAddWords()},
                           {"stages", T::joining(category.stageLines(), framework::Const::BR)}});
    std::string reply;
    platform::Task request =
        HttpPost(uploadCategoryUrl, std::move(post), [&](std::string r) { reply = std::move(r); });
    co_await request;
    // The raw code goes out before the verdict, so a caller can have the reason at hand when its
    // verdict callback runs.
    if (onReply) onReply(reply);
    // The whole reply must equal the code; "" after a failure, or the code followed by a line
    // break, gives NG. Finer reasons can only be learned through onReply.
    if (callback) callback(reply == "QZ0000" ? ResponseType::OK : ResponseType::NG);
}

// ---------------------------------------------------------------- other calls

Task SaveManager::reserveCodeAuthenticate(User& user, std::string code,
                                          std::function<void(std::string)> callback) {
    // Read before the wait, as in putLineToFile, so the user is not touched once the request is
    // under way.
    std::string id = user.identity.userId;
    std::string pw = SaveManagers::toAccessPassEncrypted(user.identity.accessPassBaseLong());
    std::string reply;
    platform::Task request =
        HttpPost(reserveCodeAuthenticateUrl, fields({{"id", id}, {"code", code}, {"pw", pw}}),
                 [&](std::string r) { reply = std::move(r); });
    co_await request;
    if (callback) callback(reply);
}

Task SaveManager::confirmMaintenance(std::function<void(std::string)> callback) {
    std::string reply;
    platform::Task request =
        HttpPost(confirmMaintenanceUrl, PostMap{}, [&](std::string r) { reply = std::move(r); });
    co_await request;
    // Gets "" both for an empty reply and for none, so this call alone cannot tell a caller which
    // of the two happened.
    if (callback) callback(reply);
}

Task SaveManager::getEventBattleCsv(std::function<void(Lines)> callback) {
    std::string reply;
    platform::Task request =
        HttpPost(getEventBattleCsvUrl, PostMap{}, [&](std::string r) { reply = std::move(r); });
    co_await request;
    // With empty lines dropped, a failure gives an empty list. The lines are passed on unparsed,
    // so splitting the columns is left to the caller.
    if (callback) callback(lines(reply));
}

Task SaveManager::getNewsCsv(std::function<void(Lines)> callback) {
    std::string reply;
    platform::Task request = HttpPost(getNewsCsvUrl, PostMap{}, [&](std::string r) { reply = std::move(r); });
    co_await request;
    if (callback) callback(lines(reply));
}

Task SaveManager::hostSustain(std::string userId, std::function<void(std::string)> callback) {
    std::string reply;
    platform::Task request =
        HttpPost(hostSustainUrl, fields({{"id", userId}}), [&](std::string r) { reply = std::move(r); });
    co_await request;
    // Runs after a failure or a time-out as well, then with "", so a caller that repeats the call
    // can go on from here whatever the outcome.
    if (callback) callback(reply);
}

}  // namespace userdata
