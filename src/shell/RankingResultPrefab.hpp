#pragma once
// The panel of one ranking kind: its title, the rows of the top players with
// a summary, the player's own row, and the texts for a ranking that could
// not be had and for a player without a record. Each top record is shown
// with the summary of the same user; a record whose summary did not come has
// no row, and the rows after it move up.

#include <memory>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Label.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}
namespace userdata {
class Friend;
class RankingDataForUser;
class RankingTypeForUser;
}  // namespace userdata

namespace shell {

class RankingFriendDetailPrefab;
class VelmoraPage;

class RankingResultPrefab : public platform::Component {
public:
    // The first row's anchor and the step between rows.
    static constexpr platform::Vec3 ITEM_LT{203, 39, 0};
    static constexpr float ITEM_INTERVAL = 103;
    // The scroll content's height beyond the rows.
    static constexpr float kListMargin = 100;

    platform::Ref<platform::Label> rankingTypeTitle;
    platform::Ref<RankingFriendDetailPrefab> selfRankingFriendDetailPrefab;
    platform::Ref<platform::GameObject> dataNotExistsText, rankingGetFailureText;
    platform::Ref<platform::GameObject> itemListGo, itemListScalerGo;
    // The rows made by the last bind, in place order.
    std::vector<platform::Ref<RankingFriendDetailPrefab>> itemPrefabs;

    // Shows the kind's top list as far as its summaries came, and the own record.
    void bindRankingData(VelmoraPage* page, const userdata::RankingTypeForUser* rankingType,
                         const std::vector<std::shared_ptr<userdata::RankingDataForUser>>& best10RankingData,
                         const std::vector<std::shared_ptr<userdata::Friend>>& best10FriendData,
                         std::shared_ptr<userdata::RankingDataForUser> meRankingData);

    // Builds the panel under parent, filling it.
    static RankingResultPrefab& build(platform::Scene& scene, platform::GameObject* parent);

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
