#pragma once
// The rankings, computed on the client from every user's ranking record and
// uploaded one result per kind, and read back for the ranking page: a kind's
// top list with the player's own record, and the player's own records of the
// top-10 file with the date of the last update. One aggregation runs at a
// time: asked for while one runs, it waits for that one and starts nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Map.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "userdata/RankingDataForUser.hpp"

namespace framework {
class QodSystem;
}

namespace userdata {

class Friend;
class RankingTypeForUser;
class SaveManager;

class RankingManager : public platform::Component {
public:
    using Records = std::vector<std::shared_ptr<RankingDataForUser>>;
    using Friends = std::vector<std::shared_ptr<Friend>>;
    // (panel, kind, top records, the top users' summaries so far, own record or null).
    using RankingUpdateAction = std::function<void(
        platform::Ref<platform::Component> panel, const RankingTypeForUser* kind, const Records& top,
        const Friends& friends, std::shared_ptr<RankingDataForUser> own)>;
    // How many lines of a stored result make the top list.
    static constexpr size_t kTopLines = 31;

    // Every parsed record sorted by each kind, replaced by each aggregation.
    framework::Map<const RankingTypeForUser*, Records> rankingResultForUser;
    platform::Ref<SaveManager> saveManager;

    // The aggregation and upload; nothing is posted when the records could
    // not be fetched.
    platform::Task loadAllUserData();
    // Numbers and posts the sorted lists without the excluded users, then
    // registers the update day.
    platform::Task saveRankingResult(std::vector<std::string> exceptUsers);
    // The kind's top list and the player's own record; the action hears each
    // arriving summary, or once with no summaries when none arrives.
    platform::Task searchUserRankingDataBest30andMe(const framework::QodSystem* QOD,
                                                    const RankingTypeForUser* rankingTypeForUser,
                                                    platform::Ref<platform::Component> panel,
                                                    RankingUpdateAction rankingUpdateAction);
    // The top-10 file: the date of the last update ("" when it gives none),
    // then the player's own record per kind. skipDate is not used.
    platform::Task myRankCheckOfAllRankingType(
        const framework::QodSystem* QOD, std::function<void(std::string)> updatedDateCallback,
        std::function<void(framework::Map<const RankingTypeForUser*, std::shared_ptr<RankingDataForUser>>)>
            myRankingMapUserCallBack,
        std::string skipDate);

    bool aggregating() const { return aggregating_; }

    // The own record of a stored result: the first line whose id is the player's.
    static std::shared_ptr<RankingDataForUser> ownRecordOf(const std::vector<std::string>& lines,
                                                           const std::string& userId);

protected:
    void visitRefs(platform::RefVisitor& v) override { v(saveManager); }

private:
    platform::Task aggregate();
    bool aggregating_ = false;
};

}  // namespace userdata
