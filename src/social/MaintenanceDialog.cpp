/*
 * Builds the maintenance dialog, keeps its label in step with the view parameters and polls the
 * server. refresh only reads viewParam->maintenanceMessage; networkCheckTask is what clears it,
 * and its next round then hides the dialog.
 */
#include "social/MaintenanceDialog.hpp"

#include <string>

#include "framework/Lstring.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/SaveManager.hpp"

namespace social {

MaintenanceDialog& MaintenanceDialog::install(platform::Scene& scene, platform::GameObject& dialog,
                                              platform::GameObject& panel) {
    MaintenanceDialog& d = dialog.addComponent<MaintenanceDialog>();
    const platform::Vec2 size = panel.transform().size();
    d.maintenanceMessage = &platform::UiBuilder::label(
        scene, &panel, "Message", "", {0, -10}, {size.x - 60, size.y - 120}, 22, shell::ShellStyle::text);
    return d;
}

void MaintenanceDialog::refresh() {
    // Runs on every frame while the dialog is enabled, so the label is written only when its text
    // differs.
    if (!maintenanceMessage) return;
    std::string text = framework::Lstrings::en(DEFAULT_MESSAGE, DEFAULT_MESSAGE_EN).toString();
    if (viewParam && viewParam->maintenanceMessage) text = viewParam->maintenanceMessage->toString();
    if (maintenanceMessage->text() != text) maintenanceMessage->setText(text);
}

void MaintenanceDialog::pageUpdate() {
    refresh();
    startTask(networkCheckTask());
}

platform::Task MaintenanceDialog::networkCheckTask() {
    while (true) {
        // Tested before the wait, so a dialog without a message is hidden at once and not after
        // 300 s.
        if (!viewParam || !viewParam->maintenanceMessage) {
            gameObject().setActive(false);
            co_return;
        }
        co_await platform::waitSeconds(kCheckIntervalSeconds);
        // Made anew each round: without a save manager, or when the callback never runs, it stays
        // empty, does not begin with "0", and the message is kept for another round.
        std::string reply;
        if (userdata::SaveManager* sm = saveManager.get()) {
            platform::Task fetch = sm->getRemoteProperty([&](std::string r) { reply = std::move(r); });
            co_await fetch;
        }
        // viewParam is tested again because the task was suspended since the check above.
        if (reply.starts_with("0") && viewParam) viewParam->maintenanceMessage.reset();
    }
}

void MaintenanceDialog::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(maintenanceMessage);
}

}  // namespace social
