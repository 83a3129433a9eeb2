#pragma once
// The ranking page. Each redraw, once the menu data is complete, runs under
// the loading overlay: the ranking recomputed from every player's record,
// the date of the last update (kept as the player's last confirmed ranking
// date), and the top list of the kind on the current page with the player's
// own record, which the panel fills in as the players' summaries arrive. A
// redraw while that runs starts nothing new: the running load binds its
// result when it ends. The skip button leads to the main menu.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "platform/ui/Label.hpp"
#include "shell/VelmoraPage.hpp"
#include "userdata/RankingManager.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}
namespace shell {
class RankingResultPrefab;
}

namespace stages {

class AppRankingPage : public shell::VelmoraPage {
public:
    // The mode whose page index the page keeps.
    static constexpr const char* kMode = "USER";

    platform::Ref<platform::GameObject> rankingMain;
    std::vector<platform::Ref<shell::RankingResultPrefab>> rankingResultPrefabs;
    platform::Ref<platform::Label> lastUpdatedDate, rankingTypeText;

    static AppRankingPage& install(platform::Scene& scene, platform::GameObject& page,
                                   framework::QodSystem* qod);

    const shell::VPT* pageType() const override;
    void pageUpdate() override;
    platform::Task rankingAllTask();
    platform::Task winningCheckTask();
    platform::Task rankingLoadTask();
    // Shows the panel with the lists as far as they came.
    void rankingUpdateAction(platform::Ref<platform::Component> panel,
                             const userdata::RankingTypeForUser* kind,
                             const userdata::RankingManager::Records& top,
                             const userdata::RankingManager::Friends& friends,
                             std::shared_ptr<userdata::RankingDataForUser> own);
    void onSkipButton();
    // Whether a load started by a redraw is still running.
    bool loading() const { return load_.running(); }

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    userdata::RankingManager* rankingManager() const;
    platform::TaskHandle load_;
};

}  // namespace stages
