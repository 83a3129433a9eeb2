/*
 * Gathers the handles of the dialogs, waiting windows and popups that live outside the pages, so
 * that they can be reached through one component. It has no logic beyond listing its handles to a
 * visitor: nothing here sets, opens or closes them.
 */
#pragma once
// The overlays that page changes leave alone.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "shell/ProfileView.hpp"

namespace stages {
// Named without its header, because the stages layer sits above the shell and a handle is all that
// is held here.
class AppAvatarSelectDialog;
}

namespace shell {

class PersistentView : public platform::Component {
public:
    platform::Ref<platform::GameObject> battleEndDialog;
    platform::Ref<platform::GameObject> battleResultDialog;
    platform::Ref<platform::GameObject> battleStartDialog;
    platform::Ref<platform::GameObject> flagDoneDialog;
    platform::Ref<platform::GameObject> friendBoxExpanDialog;
    platform::Ref<platform::GameObject> loadingWindow;
    platform::Ref<platform::GameObject> maintenanceDialog;
    platform::Ref<platform::GameObject> networkNgDialog;
    platform::Ref<platform::GameObject> pollingWindow;
    platform::Ref<platform::GameObject> userVersionOld_dialog;
    platform::Ref<platform::GameObject> userVersionUpdateNg_dialog;
    platform::Ref<platform::GameObject> userVersionUpdateOk_dialog;
    platform::Ref<platform::GameObject> backupResumeDialog;
    platform::Ref<platform::GameObject> preReviewWindow;
    platform::Ref<platform::GameObject> netConnectingEffect;
    // The profile popup, set by the app.
    platform::InterfaceRef<ProfileView> profileDialog;
    // The avatar chooser that the profile opens, set by the app.
    platform::Ref<stages::AppAvatarSelectDialog> avatarSelectDialog;

protected:
    // A handle added above needs a matching line in this override, or visitors will not reach it.
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
