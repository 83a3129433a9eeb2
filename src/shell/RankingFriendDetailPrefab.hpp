#pragma once
// One row of a ranking panel: a player's place, name, record, comment and
// avatar.

#include <memory>

#include "platform/engine/Component.hpp"

namespace userdata {
class Friend;
class RankingDataForUser;
class RankingTypeForUser;
}  // namespace userdata

namespace shell {

class VelmoraPage;

class RankingFriendDetailPrefab : public platform::Component {
public:
    // Switches the row on and shows the player's record.
    virtual void bindRankingData(VelmoraPage* page, const userdata::RankingTypeForUser* rankingType,
                                 std::shared_ptr<userdata::Friend> friendData,
                                 std::shared_ptr<userdata::RankingDataForUser> rankingData) {
        (void)page;
        (void)rankingType;
        (void)friendData;
        (void)rankingData;
    }
};

}  // namespace shell
