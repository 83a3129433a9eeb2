/*
 * Builds the network-error dialog in a given frame and copies message and title from the view
 * parameters into its labels. install remembers the frame's own title, and refresh puts it back
 * whenever the view parameters name none, so a special title does not stick to the next error.
 */
#include "social/NetworkNgDialog.hpp"

#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewParam.hpp"

namespace social {

NetworkNgDialog& NetworkNgDialog::install(platform::Scene& scene, platform::GameObject& dialog,
                                          platform::GameObject& panel) {
    NetworkNgDialog& d = dialog.addComponent<NetworkNgDialog>();
    const platform::Vec2 size = panel.transform().size();
    // A frame without a "Title" child leaves title unset, and refresh then updates the message
    // alone.
    if (platform::GameObject* t = panel.findChild("Title")) {
        d.title = t->getComponent<platform::Label>();
        if (auto* b = t->getComponent<shell::BilingualLabel>()) d.defaultTitle = b->text;
    }
    d.allertMessage = &platform::UiBuilder::label(scene, &panel, "Message", "", {0, 10}, {size.x - 60, 140},
                                                  22, shell::ShellStyle::text);
    framework::QodSystem* qod = scene.findComponentWithTag<framework::QodSystem>("QodSystem");
    // The centre lies 46 above the panel's lower edge; with a height of 52 that leaves a margin of
    // 46 - 26 = 20.
    shell::shellButton(scene, &panel, "OkButton", framework::Lstrings::en("OK", "OK"), {0, -size.y / 2 + 46},
                       {180, 52}, qod)
        .button.onClick.addListener([&d] { d.onClose(); });
    return d;
}

void NetworkNgDialog::refresh() {
    if (!allertMessage) return;
    // No view parameters and no message both give an empty text, which clears an older message.
    const std::string text = viewParam ? viewParam->networkNgDialogMessage.value_or("") : "";
    if (allertMessage->text() != text) allertMessage->setText(text);
    if (!title) return;
    const framework::Lstring& wanted =
        viewParam && viewParam->networkNgDialogTitle ? *viewParam->networkNgDialogTitle : defaultTitle;
    // The bilingual text is compared as a whole, so apply runs only on a real change and not on
    // every frame.
    if (auto* b = title->gameObject().getComponent<shell::BilingualLabel>(); b && !(b->text == wanted)) {
        b->text = wanted;
        b->apply();
    }
}

void NetworkNgDialog::onClose() {
    gameObject().setActive(false);
}

void NetworkNgDialog::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(allertMessage);
    v(title);
}

}  // namespace social
