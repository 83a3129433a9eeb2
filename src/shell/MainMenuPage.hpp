#pragma once
// The hub of the app: play, create, the other menu and the user delete. Each
// redraw also does the routine bookkeeping: a save request, the player's
// card, the login-day check, the presents of the server inbox or the queued
// flag-done messages, and the rules dialog until it has been seen.

#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "shell/ProfileView.hpp"
#include "shell/VelmoraPage.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class Image;
class Label;
class Scene;
}  // namespace platform

namespace shell {

class MainMenuPage : public VelmoraPage {
public:
    static constexpr int DELETE_CLICKS = 5;

    bool first = true;
    platform::Ref<platform::GameObject> battlePrepareDialog;
    platform::Ref<platform::GameObject> otherDialog;
    platform::Ref<platform::Image> ovixFightImage;
    // The profile card, set by the app (a screen of the social layer).
    platform::InterfaceRef<ProfileView> profile;
    platform::Ref<platform::GameObject> userDeleteDialog;
    platform::Ref<platform::Label> userDeleteDialogText;
    int deleteClickRestCnt = DELETE_CLICKS;

    static MainMenuPage& install(platform::Scene& scene, platform::GameObject& page,
                                 framework::QodSystem* qod);

    const VPT* pageType() const override;
    void pageUpdate() override;

    void goStage();
    void goCreate();
    void openOther();
    void closeOther();
    void openUserDeleteDialog();
    void clickUserDelete();
    void closeUserDeleteDialog();
    void openSomeoneBattlePrepare();
    void closeSomeoneBattlePrepare();
    void openFriendBattlePrepare();
    void onOkButtonClick();
    void closeItemExcessDialog() {}
    void setUpPinupWindowGo() {}
    void checkSecret() {}

    // Collects the presents of the server inbox once per visit to the title page.
    platform::Task inboxCheck();

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    void showDeleteCount();
};

}  // namespace shell
