/*
 * Shows a transfer code that has just been issued and lets the player copy it. The code arrives in
 * viewParam->extendCode, which has to be filled before the page is enabled, because pageUpdate
 * copies it into the label at that moment. The copy button reads the label and not the view
 * parameters, so it copies what is on screen.
 */
#include "social/ExtendSaveCompletePage.hpp"

#include "framework/Lstring.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/Clipboard.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"

namespace social {

using framework::Lstrings;
using platform::UiBuilder;
using shell::shellButton;
using shell::shellLabel;
using shell::ShellStyle;

ExtendSaveCompletePage& ExtendSaveCompletePage::install(platform::Scene& scene, platform::GameObject& page,
                                                        framework::QodSystem* qod) {
    if (platform::GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    auto& d = page.addComponent<ExtendSaveCompletePage>();
    shellLabel(scene, &page, "Lead",
               Lstrings::en("引き継ぎコードを発行しました。<br>コードとパスワードを控えてください。",
                            "Your transfer code is ready.<br>Keep the code and the password."),
               {0, 140}, {860, 80}, 24);
    shellLabel(scene, &page, "CodeCaption", Lstrings::en("引き継ぎコード", "Transfer Code"), {0, 72},
               {400, 36}, 20, ShellStyle::mutedText);
    UiBuilder::panel(scene, &page, "CodeFrame", {0, 20}, {520, 64}, ShellStyle::panel);
    platform::Label& code =
        UiBuilder::label(scene, &page, "ExtendCode", "", {0, 20}, {500, 60}, 36, ShellStyle::bar);
    // The code must be read and typed exactly, so none of its characters may be taken as markup.
    code.richText = false;
    platform::markAsData(code);
    d.extendCode = &code;
    shellButton(scene, &page, "ClipboardButton", Lstrings::en("コピー", "Copy"), {0, -56}, {220, 52}, qod)
        .button.onClick.addListener([&d] { d.onClipboardButton(); });
    shellButton(scene, &page, "CompleteButton", Lstrings::en("完了", "Done"), {0, -136}, {260, 56}, qod)
        .button.onClick.addListener([&d] { d.onCompleteButton(); });
    return d;
}

const shell::VPT* ExtendSaveCompletePage::pageType() const {
    return &shell::VPT::EXTEND_SAVE_COMPLETE;
}

void ExtendSaveCompletePage::pageUpdate() {
    // With no code set the label is emptied, so a code from an earlier visit does not stay on
    // screen.
    if (extendCode && viewParam) extendCode->setText(viewParam->extendCode.value_or(""));
}

void ExtendSaveCompletePage::onCompleteButton() {
    if (viewManager) viewManager->goMainMenu();
}

void ExtendSaveCompletePage::onClipboardButton() {
    if (!extendCode) return;
    // The clipboard is an optional service of the scene. Without one the press is only logged, and
    // the code can still be copied by hand.
    if (auto* clipboard = scene().service<platform::Clipboard>())
        clipboard->setText(extendCode->text());
    else
        platform::Log::write("no clipboard to copy the code to");
}

}  // namespace social
