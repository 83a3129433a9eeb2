#pragma once
// One row of a ranking panel: a player's place, name, record, comment and
// avatar. A tap opens the player's profile popup.

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace platform {
class Scene;
}
namespace userdata {
class Friend;
class RankingDataForUser;
class RankingTypeForUser;
}  // namespace userdata

namespace shell {

class VelmoraPage;

class RankingFriendDetailPrefab : public platform::Component {
public:
    // Size of the row template, before the factory's scale.
    static constexpr platform::Vec2 kSize{760, 136};

    platform::Ref<VelmoraPage> page;
    platform::Ref<platform::Label> rankingNum, friendName, rankingDataText, comment;
    platform::Ref<platform::Image> avatar;
    // The player shown (`friend` is a keyword).
    std::shared_ptr<userdata::Friend> friend_;
    // The row's own button, whose listener this row set.
    platform::Ref<platform::Button> rowButton;

    // Switches the row on and shows the player's place, name, record, comment and avatar.
    virtual void bindRankingData(VelmoraPage* page, const userdata::RankingTypeForUser* rankingType,
                                 std::shared_ptr<userdata::Friend> friendData,
                                 std::shared_ptr<userdata::RankingDataForUser> rankingData);
    // Opens the shown player's profile popup; nothing before a bind.
    void onClick();

    // Builds the row under parent, anchored at the parent's centre.
    static RankingFriendDetailPrefab& buildTemplate(platform::Scene& scene, platform::GameObject* parent,
                                                    const char* name = "RankingFriendDetailPrefab");

protected:
    void awake() override { hook(); }
    void onDestroy() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    // A copied row carries its template's listener: it is replaced by this row's own.
    void hook();
    int listener_ = 0;
};

}  // namespace shell
