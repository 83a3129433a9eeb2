// The ranking endpoints.

#include "userdata/SaveManager.hpp"
#include "userdata/SaveManagerCalls.hpp"

namespace userdata {

using platform::Task;
using namespace calls;

namespace {

// Posts the form; answered tells whether the reply came.
Task post(SaveManager& sm, const std::string& url, SaveManager::PostMap form, std::string& reply,
          bool& answered) {
    // url, reply and answered are references into the awaiting caller's frame, so the caller has
    // to keep them alive until this task ends. If the handler does not run, answered stays false
    // and reply unchanged.
    Task request = sm.HttpPost(url, std::move(form), [&](std::string r) {
        reply = std::move(r);
        answered = true;
    });
    co_await request;
}

Task postLines(SaveManager& sm, const std::string& url, SaveManager::LinesCallback callback,
               SaveManager::Lines preset, bool keepEmpty) {
    std::string reply;
    bool answered = false;
    Task request = post(sm, url, SaveManager::PostMap{}, reply, answered);
    co_await request;
    // preset is used up only when no reply came; the flag lets the callback tell it from lines the
    // server sent.
    if (callback) callback(answered ? SaveManager::lines(reply, keepEmpty) : std::move(preset), answered);
}

// done hears whether a reply came, not what it said: the text is not examined.
Task postResult(SaveManager& sm, const std::string& url, std::string rankingType, std::string data,
                std::function<void(bool)> done) {
    std::string reply;
    bool answered = false;
    Task request =
        post(sm, url, fields({{"rankingType", rankingType}, {"rankingResultData", data}}), reply, answered);
    co_await request;
    if (done) done(answered);
}

}  // namespace

Task SaveManager::saveRankingResultForUser(std::string rankingType, std::string rankingResultData,
                                           std::function<void(bool)> done) {
    Task t = postResult(*this, putRankingResultUserUrl, std::move(rankingType), std::move(rankingResultData),
                        std::move(done));
    co_await t;
}

// postLines sends an empty form, so this request, which needs rankingType, goes through post
// directly. Without a reply the callback gets an empty list and false.
Task SaveManager::getRankingResultForUser(std::string rankingType, LinesCallback callback) {
    std::string reply;
    bool answered = false;
    Task request =
        post(*this, getRankingResultUserUrl, fields({{"rankingType", rankingType}}), reply, answered);
    co_await request;
    if (callback) callback(answered ? lines(reply) : Lines{}, answered);
}

// post needs both variables although nothing here reads them; the caller learns only that the
// request has ended.
Task SaveManager::registRankingLastUpdatedDay() {
    std::string reply;
    bool answered = false;
    Task request = post(*this, registRankingLastUpdatedDayUrl, PostMap{}, reply, answered);
    co_await request;
}

Task SaveManager::getRankingTop10(LinesCallback callback) {
    Task t = postLines(*this, getRankingTop10Url, std::move(callback), {}, false);
    co_await t;
}

// The reply is split by idLines instead of lines, so postLines does not serve here.
Task SaveManager::getExceptUsers(LinesCallback callback) {
    std::string reply;
    bool answered = false;
    Task request = post(*this, getExceptUsersUrl, PostMap{}, reply, answered);
    co_await request;
    if (callback) callback(answered ? idLines(reply) : Lines{}, answered);
}

// Unlike getRankingTop10, this passes true for keepEmpty and presets one empty line, so without a
// reply the callback gets a list of one entry, not an empty list.
Task SaveManager::searchAllRankingDataForUser(LinesCallback callback) {
    Task t = postLines(*this, searchAllRankingDataUserUrl, std::move(callback), Lines{""}, true);
    co_await t;
}

Task SaveManager::saveRankingResultForUpsAll(std::string rankingType, std::string rankingResultData,
                                             std::function<void(bool)> done) {
    Task t = postResult(*this, putRankingResultUpsAllUrl, std::move(rankingType),
                        std::move(rankingResultData), std::move(done));
    co_await t;
}

Task SaveManager::searchAllRankingDataForUps(LinesCallback callback) {
    Task t = postLines(*this, searchAllRankingDataUpsUrl, std::move(callback), Lines{""}, true);
    co_await t;
}

}  // namespace userdata
