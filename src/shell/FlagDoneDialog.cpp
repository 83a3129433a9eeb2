/*
 * Works through the view param's flagDoneMessages as a queue whose front is the message on screen.
 * Enabling the dialog runs pageUpdate, which shows the front or, with nothing queued, closes the
 * dialog. The OK button runs onClose, which alone removes messages.
 */
#include "shell/FlagDoneDialog.hpp"

#include "framework/Lstring.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"

namespace shell {

FlagDoneDialog& FlagDoneDialog::install(platform::Scene& scene, platform::GameObject& dialog,
                                        platform::GameObject& panel, framework::QodSystem* qod) {
    auto& d = dialog.addComponent<FlagDoneDialog>();
    d.message =
        &platform::UiBuilder::label(scene, &panel, "Message", "", {0, 20}, {580, 160}, 24, ShellStyle::text);
    shellButton(scene, &panel, "CloseButton", framework::Lstrings::en("OK", "OK"), {0, -154}, {180, 52}, qod)
        .button.onClick.addListener([&d] { d.onClose(); });
    return d;
}

void FlagDoneDialog::pageUpdate() {
    if (!viewParam || viewParam->flagDoneMessages.empty()) {
        if (viewManager) viewManager->closeFlagDoneDialog();
        return;
    }
    if (message) message->setText(viewParam->flagDoneMessages.front());
}

void FlagDoneDialog::onClose() {
    // With A and B queued this leaves B in front for pageUpdate to show; with only A the queue is
    // empty and the dialog closes below.
    if (viewParam && !viewParam->flagDoneMessages.empty())
        viewParam->flagDoneMessages.erase(viewParam->flagDoneMessages.begin());
    if (viewParam && !viewParam->flagDoneMessages.empty()) {
        pageUpdate();
        return;
    }
    if (viewManager) {
        viewManager->closeFlagDoneDialog();
        // Raised only when the player closes the last message, not when pageUpdate closes an empty
        // dialog.
        viewManager->pageUpdateCount += 1;
    }
}

void FlagDoneDialog::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(message);
}

}  // namespace shell
