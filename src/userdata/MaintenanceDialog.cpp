/*
 * Picks the maintenance text again at each refresh, so a changed message or locale appears while
 * the dialog is open.
 */
#include "userdata/MaintenanceDialog.hpp"

#include "platform/ui/Label.hpp"
#include "shell/ViewParam.hpp"

namespace userdata {

void MaintenanceDialog::refresh() {
    if (!message) return;
    std::string text = DEFAULT_MESSAGE;
    if (viewParam && viewParam->maintenanceMessage) text = viewParam->maintenanceMessage->toString();
    if (message->text() != text) message->setText(text);
}

}  // namespace userdata
