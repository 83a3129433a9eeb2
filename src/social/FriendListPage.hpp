#pragma once
// The friend list page, three tabs in windows of their own: the player's
// friends (sortable, a row opens the friend's detail dialog), the
// applications from other users (accept or deny) and a search by user id,
// from which the player applies. Every redraw, and every change of order,
// shows the list tab. Each change of the friend box asks for a device save.

#include <memory>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Label.hpp"
#include "shell/ConfirmDialogPrefab.hpp"
#include "shell/FriendDetailPrefab.hpp"
#include "shell/VelmoraPage.hpp"
#include "social/FriendAppliable.hpp"
#include "social/FriendRows.hpp"
#include "social/SortChangeable.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}
namespace userdata {
class Friend;
}

namespace social {

class FriendListPage : public shell::VelmoraPage, public FriendAppliable, public SortChangeable {
public:
    static constexpr platform::Vec3 ITEM_LT = kFriendItemLt;
    static constexpr float ITEM_INTERVAL = kFriendItemInterval;

    platform::Ref<shell::ConfirmDialogPrefab> applyCompleteDialog;
    platform::Ref<platform::GameObject> applyDialogGo;
    platform::Ref<platform::GameObject> applyEmptyMessageGo;
    platform::Ref<shell::FriendDetailPrefab> applyFriendDetail;
    std::vector<platform::Ref<shell::FriendDetailPrefab>> applyFriendPrefabs;
    platform::Ref<platform::GameObject> applyItemListGo;
    platform::Ref<platform::GameObject> applyItemListScalerGo;
    platform::Ref<platform::GameObject> applyWindowGo;
    platform::Ref<platform::GameObject> confirmDialogGo;
    platform::Ref<shell::FriendDetailPrefab> confirmFriendDetail;
    platform::Ref<platform::GameObject> emptyMessageGo;
    platform::Ref<platform::Label> friendNumText;
    std::vector<platform::Ref<shell::FriendDetailPrefab>> friendPrefabs;
    platform::Ref<platform::GameObject> itemListGo;
    platform::Ref<platform::GameObject> itemListScalerGo;
    platform::Ref<platform::GameObject> listWindowGo;
    platform::Ref<shell::ConfirmDialogPrefab> rejectConfirmDialog;
    platform::Ref<platform::GameObject> searchNgDialogGo;
    platform::Ref<platform::Label> searchNgMessage;
    platform::Ref<platform::GameObject> searchWindowGo;
    platform::Ref<platform::Label> sortButtonText;
    platform::Ref<platform::InputField> userIdInputText;

    // Builds the page's windows, tabs and dialogs under the page object.
    static FriendListPage& install(platform::Scene& scene, platform::GameObject& page,
                                   framework::QodSystem* qod);

    const shell::VPT* pageType() const override;
    // The list tab, under the loading wrapper.
    void pageUpdate() override;

    void onListTabClick();
    void onApplyTabClick();
    void onSearchTabClick();
    void sortChangeAction() override;
    // Shows the applicant dialog for the record; nothing for the player's own.
    void onAcceptConfirm(std::shared_ptr<userdata::Friend> friendData);
    void onAcceptComplete();
    void onAcceptDenyConfirm();
    // Drops the applicant's id from the device's applications; nothing is sent.
    void onAcceptDenyComplete();
    void onSearchUserId();
    void onApply();
    void onNotApply();

    platform::GameObject* _applyDialogGo() override { return applyDialogGo.get(); }
    shell::ConfirmDialogPrefab* _applyCompleteDialog() override { return applyCompleteDialog.get(); }
    shell::VelmoraPage& page() override { return *this; }
    platform::Label* _sortButtonText() override { return sortButtonText.get(); }

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    platform::Task listModePrepare();
    platform::Task applyModePrepare();
    platform::Task searchModePrepare();
    platform::Task acceptTask();
    platform::Task searchUserId();
    void runLoading(platform::Task task);
    void hideDialogs();
};

}  // namespace social
