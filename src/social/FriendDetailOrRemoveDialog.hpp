#pragma once
// The detail of one user, opened from a friend row: a friend can be removed,
// anyone else applied to. It always shows the view parameters' selected
// friend. A removal asks for a device save; its completion shows once the
// dialog has closed.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "platform/ui/Label.hpp"
#include "shell/ConfirmDialogPrefab.hpp"
#include "shell/FriendDetailPrefab.hpp"
#include "shell/VelmoraPage.hpp"
#include "social/FriendAppliable.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}

namespace social {

class FriendDetailOrRemoveDialog : public shell::VelmoraPage, public FriendAppliable {
public:
    platform::Ref<platform::GameObject> applyButton;
    platform::Ref<shell::ConfirmDialogPrefab> applyCompleteDialog;
    platform::Ref<platform::GameObject> applyConfirmDialog;
    platform::Ref<platform::GameObject> deleteButton;
    platform::Ref<shell::FriendDetailPrefab> friendDetailPrefab;
    platform::Ref<platform::Label> friendOrOther;
    platform::Ref<platform::Label> id;
    platform::Ref<shell::ConfirmDialogPrefab> removeCompleteDialog;
    platform::Ref<shell::ConfirmDialogPrefab> removeConfirmDialog;

    // Adds the dialog to its frame (the backdrop object and its panel); the
    // removal's completion goes under completionParent, beside the dialog.
    static FriendDetailOrRemoveDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                               platform::GameObject& panel,
                                               platform::GameObject& completionParent,
                                               framework::QodSystem* qod);

    // Redraws from the view parameters' selected friend.
    void pageUpdate() override;
    void onConfirmApply();
    void onCompleteApply();
    void onConfirmRemove();
    void onCompleteRemove();
    void close();

    platform::GameObject* _applyDialogGo() override { return applyConfirmDialog.get(); }
    shell::ConfirmDialogPrefab* _applyCompleteDialog() override { return applyCompleteDialog.get(); }
    shell::VelmoraPage& page() override { return *this; }

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    platform::Task removeTask();
    void runLoading(platform::Task task);
};

}  // namespace social
