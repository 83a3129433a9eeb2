/*
 * Copies the current error message into the label, setting it only when the text differs because
 * refresh runs at every update.
 */
#include "userdata/NetworkNgDialog.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Label.hpp"
#include "shell/ViewParam.hpp"

namespace userdata {

void NetworkNgDialog::refresh() {
    if (!message) return;
    const std::string text = viewParam ? viewParam->networkNgDialogMessage.value_or("") : "";
    if (message->text() != text) message->setText(text);
}

void NetworkNgDialog::close() {
    gameObject().setActive(false);
}

}  // namespace userdata
