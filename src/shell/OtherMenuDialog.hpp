#pragma once
// The other-menu dialog: the notices, and the reserve bonus whose code came
// with the app's opening link.

#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "shell/VelmoraPage.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace shell {

class OtherMenuDialog : public VelmoraPage {
public:
    platform::Ref<platform::GameObject> confirmDialog, ngDialogQZ0001, ngDialogQZ0002, reserveReceiveButton;
    // Moved to the middle when it is the only button.
    platform::Ref<platform::GameObject> newsButton;

    static OtherMenuDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                    platform::GameObject& panel, framework::QodSystem* qod);

    void pageUpdate() override;
    void confirm();
    // Sends the reserve code under the loading overlay.
    void receiveReserve();
    platform::Task reserveTask();

protected:
    void onEnable() override;
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
