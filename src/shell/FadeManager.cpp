#include "shell/FadeManager.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/ui/ScreenFade.hpp"
#include "shell/PersistentView.hpp"

namespace shell {

platform::Task FadeManager::fadeAction(std::function<void()> action, double time) {
    if (!fade) {
        if (action) action();
        co_return;
    }
    // The fade only marks its covered moment; the action runs here, so the
    // fade's own task, which outlives this one, holds no state of ours.
    const uint64_t ticket = ++fadeRequests_;
    fade->startFade(time, [this, ticket] { coveredTicket_ = std::max(coveredTicket_, ticket); });
    auto covered = platform::waitUntil([this, ticket] { return coveredTicket_ >= ticket; });
    co_await covered;
    if (action) action();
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
    v(avatarSelectDialog);
}

}  // namespace shell
