/*
 * Aggregates every fetched ranking record into one sorted list per kind, uploads the results, and
 * reads stored results back for display. loadAllUserData guards aggregate with a flag; aggregate
 * asks the SaveManager for its inputs one after another, fills rankingResultForUser and then calls
 * saveRankingResult, which reads that map. The two query methods do not touch the map: they fetch
 * stored lines, pick out the player's own record and report through callbacks. Without a
 * SaveManager no request is made.
 */
#include "userdata/RankingManager.hpp"

#include <algorithm>

#include "framework/QodSystem.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "userdata/Friend.hpp"
#include "userdata/RankingTypeForUser.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"
#include "userdata/UserRankings.hpp"

namespace userdata {

using platform::Task;
namespace T = framework::Tamvoks;

namespace {
std::string playerIdOf(const framework::QodSystem* QOD) {
    auto user = QOD ? QOD->usr() : nullptr;
    return user ? user->identity.userId : std::string();
}
}  // namespace

// Callers that arrive during a run return once the flag falls, even if that run ended early and
// uploaded nothing.
Task RankingManager::loadAllUserData() {
    if (aggregating_) {
        // The running aggregation's result stands for this one too.
        co_await platform::waitUntil([this] { return !aggregating_; });
        co_return;
    }
    aggregating_ = true;
    // The destructor lowers the flag on every way out, an exception included. Were it to stay
    // raised, the waiting callers would never resume and no later aggregation could start.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{aggregating_};
    Task run = aggregate();
    co_await run;
}

Task RankingManager::aggregate() {
    SaveManager* sm = saveManager.get();
    if (!sm) co_return;
    std::vector<std::string> exceptUsers;
    // The excluded ids come first because the callback of the next request filters by them. The
    // lambdas here capture locals by reference, so each task is awaited before the next step uses
    // what it filled.
    Task askExcluded =
        sm->getExceptUsers([&](SaveManager::Lines ids, bool) { exceptUsers = std::move(ids); });
    co_await askExcluded;

    framework::Map<std::string, std::shared_ptr<RankingDataForUser>> latestDataForUserMap;
    Task askPrevious = sm->getRankingResultForUser(
        std::string(RankingTypeForUser::WORLD_POINT.name()), [&](SaveManager::Lines lines, bool) {
            for (auto& record : UserRankings::parseAll(lines)) {
                const bool excluded =
                    std::find(exceptUsers.begin(), exceptUsers.end(), record->userId) != exceptUsers.end();
                // A user listed twice keeps the first place.
                if (!excluded && !latestDataForUserMap.containsKey(record->userId))
                    latestDataForUserMap.set(record->userId, record);
            }
        });
    co_await askPrevious;

    Records all;
    // Stays false unless the callback reports an answer, so a request whose callback never runs
    // also counts as failed.
    bool fetched = false;
    Task askAll = sm->searchAllRankingDataForUser([&](SaveManager::Lines lines, bool answered) {
        fetched = answered;
        for (auto& record : UserRankings::parseAll(lines))
            all.push_back(
                std::make_shared<RankingDataForUser>(record->calcDiffDataFromMap(latestDataForUserMap)));
    });
    co_await askAll;
    // Without the records an upload would replace every stored ranking with an empty one.
    if (!fetched) co_return;

    // Each kind sorts its own copy of the pointer list; the records themselves are shared between
    // the lists. Excluded users are still in these lists and are left out when the result text is
    // made.
    for (const RankingTypeForUser* kind : RankingTypeForUser::values()) {
        Records sorted = all;
        // The stable sort keeps records that the kind does not order in the sequence they were
        // fetched.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [kind](const auto& a, const auto& b) { return kind->comparison(*a, *b); });
        rankingResultForUser.set(kind, std::move(sorted));
    }
    // The map must be complete by now, since saveRankingResult takes its lists from there and not
    // from an argument.
    Task upload = saveRankingResult(exceptUsers);
    co_await upload;
}

Task RankingManager::saveRankingResult(std::vector<std::string> exceptUsers) {
    SaveManager* sm = saveManager.get();
    if (!sm) co_return;
    // A copy: a later aggregation may replace the lists while this one posts.
    auto lists = rankingResultForUser;
    for (const auto& [kind, sorted] : lists) {
        Task post = sm->saveRankingResultForUser(std::string(kind->name()),
                                                 UserRankings::rankingResultText(sorted, exceptUsers));
        co_await post;
    }
    // Comes after all posts have been awaited, so the update day is not registered ahead of the
    // results it describes.
    Task day = sm->registRankingLastUpdatedDay();
    co_await day;
}

std::shared_ptr<RankingDataForUser> RankingManager::ownRecordOf(const std::vector<std::string>& lines,
                                                                const std::string& userId) {
    // Without this check a record with an empty id would be taken for a player whose id is not
    // known.
    if (userId.empty()) return nullptr;
    for (const std::string& line : lines)
        if (auto record = UserRankings::parseRankingDataForUser(line); record && record->userId == userId)
            return record;
    return nullptr;
}

Task RankingManager::searchUserRankingDataBest30andMe(const framework::QodSystem* QOD,
                                                      const RankingTypeForUser* rankingTypeForUser,
                                                      platform::Ref<platform::Component> panel,
                                                      RankingUpdateAction rankingUpdateAction) {
    SaveManager* sm = saveManager.get();
    if (!sm || !rankingTypeForUser) co_return;
    Records top;
    Friends friends;
    std::shared_ptr<RankingDataForUser> own;
    // Read before the first await, so QOD is not used after the coroutine has been suspended.
    const std::string playerId = playerIdOf(QOD);
    Task ask = sm->getRankingResultForUser(
        std::string(rankingTypeForUser->name()), [&](SaveManager::Lines lines, bool) {
            // With 500 lines n is 31, with 12 lines it is 12, so the end iterator stays within the
            // list.
            const size_t n = std::min(kTopLines, lines.size());
            top = UserRankings::parseAll({lines.begin(), lines.begin() + n});
            // Searches all the lines and not just the top ones: a player in place 400 still gets
            // an own record although it is not in top.
            own = ownRecordOf(lines, playerId);
        });
    co_await ask;

    std::vector<std::string> ids;
    for (const auto& record : top) ids.push_back(record->userId);
    if (!ids.empty()) {
        Task load = sm->friendLoad(ids, [&](std::shared_ptr<Friend> summary) {
            friends.push_back(std::move(summary));
            // Runs once per summary with the list grown so far: three arrivals give calls with 1,
            // 2 and 3 friends. top and friends are locals of this coroutine, so an action that
            // needs them later has to copy them.
            if (rankingUpdateAction) rankingUpdateAction(panel, rankingTypeForUser, top, friends, own);
        });
        co_await load;
    }
    // With no summary the panel still shows what there is: the failure text or the own row.
    if (friends.empty() && rankingUpdateAction)
        rankingUpdateAction(panel, rankingTypeForUser, top, friends, own);
}

// Both callbacks, when set, run even if there is no SaveManager or no line arrived; they then get
// an empty date and an empty map.
Task RankingManager::myRankCheckOfAllRankingType(
    const framework::QodSystem* QOD, std::function<void(std::string)> updatedDateCallback,
    std::function<void(framework::Map<const RankingTypeForUser*, std::shared_ptr<RankingDataForUser>>)>
        myRankingMapUserCallBack,
    std::string) {
    framework::Map<const RankingTypeForUser*, std::shared_ptr<RankingDataForUser>> mine;
    std::vector<std::string> lines;
    if (SaveManager* sm = saveManager.get()) {
        Task ask = sm->getRankingTop10([&](SaveManager::Lines l, bool) { lines = std::move(l); });
        co_await ask;
    }
    if (updatedDateCallback)
        updatedDateCallback(!lines.empty() && T::isInteger(lines[0]) ? lines[0] : std::string());

    // QOD is first read after the await above, so it has to stay valid until then.
    const std::string playerId = playerIdOf(QOD);
    // A matching line looks like "USER,WORLD_POINT:12,u7,340,5". The part before ":" gives the
    // head "USER" and the kind, the rest is the record with the id "u7" as its second piece. A
    // date line such as "20" has no ":" and is skipped as having fewer than two halves.
    for (const std::string& line : lines) {
        std::vector<std::string> halves = T::trim(T::split(line, ":"));
        if (halves.size() < 2) continue;
        std::vector<std::string> head = T::trim(T::split(halves[0], ","));
        if (head.size() < 2) continue;
        std::vector<std::string> recordPieces = T::trim(T::split(halves[1], ","));
        // Skipping empty ids also means that an unknown player, whose playerId is empty, matches
        // no line.
        if (recordPieces.size() < 2 || recordPieces[1].empty()) continue;
        if (recordPieces[1] != playerId || head[0] != "USER") continue;
        const RankingTypeForUser* kind = RankingTypeForUser::valueOf(head[1]);
        if (!kind) continue;
        if (auto record = UserRankings::parseRankingDataForUser(halves[1])) mine.set(kind, record);
    }
    if (myRankingMapUserCallBack) myRankingMapUserCallBack(std::move(mine));
}

}  // namespace userdata
