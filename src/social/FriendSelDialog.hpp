#pragma once
// The friend selection: the player's friends and up to five other users in
// the current friend order; the chosen one is handed on with onClickComplete.
// Before the tutorial ends, and when no row is made, it goes straight on with
// no user. FriendSelDialog hands the choice to the main menu's battle
// preparation.

#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "platform/ui/Label.hpp"
#include "shell/FriendDetailPrefab.hpp"
#include "shell/VelmoraPage.hpp"
#include "social/FriendRows.hpp"
#include "social/SortChangeable.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}
namespace shell {
class MainMenuPage;
}
namespace userdata {
class Friend;
}

namespace social {

class AbstractFriendSelDialog : public shell::VelmoraPage, public SortChangeable {
public:
    static constexpr platform::Vec3 ITEM_LT = kFriendItemLt;
    static constexpr float ITEM_INTERVAL = kFriendItemInterval;

    platform::Ref<platform::GameObject> confirmDialog;
    platform::Ref<shell::FriendDetailPrefab> confirmFriend;
    std::vector<platform::Ref<shell::FriendDetailPrefab>> friendPrefabs;
    platform::Ref<platform::GameObject> itemListGo;
    platform::Ref<platform::GameObject> itemListScalerGo;
    platform::Ref<platform::GameObject> loadingGo;
    platform::Ref<platform::Label> sortButtonText;

    // Nothing until the system root's menu data are complete; then the rows
    // are made again under the loading wrapper.
    void pageUpdate() override;
    platform::Label* _sortButtonText() override { return sortButtonText.get(); }
    void sortChangeAction() override;
    virtual shell::FriendDetailPrefab::FriendDetailTextType friendDetailTextType() const = 0;
    virtual void onClickComplete() = 0;
    void onClickFriend(std::shared_ptr<userdata::Friend> friendData);
    void onClickBack();

protected:
    // Builds the dialog's list, sort button, loading mark and confirmation in
    // a dialog frame (the backdrop object and its panel).
    void build(platform::Scene& scene, platform::GameObject& dialog, platform::GameObject& panel,
               framework::QodSystem* qod);
    void visitRefs(platform::RefVisitor& v) override;

private:
    platform::Task prepareComponent();
};

class FriendSelDialog : public AbstractFriendSelDialog {
public:
    platform::Ref<shell::MainMenuPage> mainMenuPage;

    static FriendSelDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                    platform::GameObject& panel, framework::QodSystem* qod);

    shell::FriendDetailPrefab::FriendDetailTextType friendDetailTextType() const override {
        return shell::FriendDetailPrefab::FriendDetailTextType::LAST_LOGIN;
    }
    // The chosen user (none without rows) to the battle preparation.
    void onClickComplete() override;

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace social
