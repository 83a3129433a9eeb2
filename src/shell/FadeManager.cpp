#include "shell/FadeManager.hpp"

#include <memory>

#include "platform/ui/ScreenFade.hpp"
#include "shell/PersistentView.hpp"
#include "userdata/ProfilePage.hpp"

namespace shell {

platform::Task FadeManager::fadeAction(std::function<void()> action, double time) {
    if (!fade) {
        if (action) action();
        co_return;
    }
    // Shared with the fade's own task, which may outlive this one.
    auto covered = std::make_shared<bool>(false);
    fade->startFade(time, [covered, action = std::move(action)] {
        if (action) action();
        *covered = true;
    });
    // Built apart from the co_await: GCC 12 destroys a temporary awaiter twice,
    // which would release the shared flag twice.
    auto coveredWait = platform::waitUntil([covered] { return *covered; });
    co_await coveredWait;
}

void FadeManager::visitRefs(platform::RefVisitor& v) {
    v(fade);
}

void PersistentView::visitRefs(platform::RefVisitor& v) {
    v(battleEndDialog);
    v(battleResultDialog);
    v(battleStartDialog);
    v(flagDoneDialog);
    v(friendBoxExpanDialog);
    v(loadingWindow);
    v(maintenanceDialog);
    v(networkNgDialog);
    v(pollingWindow);
    v(userVersionOld_dialog);
    v(userVersionUpdateNg_dialog);
    v(userVersionUpdateOk_dialog);
    v(backupResumeDialog);
    v(preReviewWindow);
    v(netConnectingEffect);
    v(profileDialog);
}

}  // namespace shell
