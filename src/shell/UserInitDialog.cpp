/*
 * Builds the name dialog and runs it as two panels, of which at most one is shown: one to type the
 * name, one to confirm it. Confirming checks the length and copies the text into the label of the
 * second panel. Completing takes the name from that label, not from the input field, stores it in
 * the user and hands over to the view manager. Install has to run first, since it creates the
 * nodes and sets the references that the click handlers use.
 */
#include "shell/UserInitDialog.hpp"

#include "framework/Lstring.hpp"
#include "framework/Utf16.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ScriptToggle.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"
#include "userdata/User.hpp"

namespace shell {

using framework::Lstrings;
using platform::Color;
using platform::UiBuilder;

// The button listeners hold a plain reference to the new dialog component, so it has to live as
// long as the buttons can be clicked.
UserInitDialog& UserInitDialog::install(platform::Scene& scene, platform::GameObject& dialog,
                                        platform::GameObject& panel, framework::QodSystem* qod) {
    auto& d = dialog.addComponent<UserInitDialog>();
    platform::GameObject& input = UiBuilder::node(scene, &panel, "InputMode", {0, -20}, {600, 320});
    shellLabel(scene, &input, "Prompt",
               Lstrings::en("あなたの名前を入力してください", "Please enter your name"), {0, 90}, {560, 40},
               24);
    auto field = UiBuilder::inputField(scene, &input, "UserNameInput", {0, 30}, {420, 56},
                                       Lstrings::en("なまえ", "Name").toString(), 26);
    // The limit is checked on confirming, so an overlong name can be seen and corrected.
    field.field.characterLimit = 0;
    // Tag-like characters in a typed name stay visible instead of being read as markup; the
    // confirm label below does the same.
    field.text.richText = false;
    ScriptToggle::build(scene, &input, field.field, {254, 30}, qod);
    field.placeholder.gameObject().addComponent<BilingualLabel>().text = Lstrings::en("なまえ", "Name");
    d.userNameInputText = &field.field;
    d.lengthAllert = &shellLabel(scene, &input, "LengthAllert",
                                 Lstrings::en("1〜12文字で入力してください", "1 to 12 characters"), {0, -26},
                                 {560, 32}, 20, ShellStyle::mutedText);
    shellButton(scene, &input, "ConfirmButton", Lstrings::en("決定", "OK"), {0, -100}, {200, 52}, qod)
        .button.onClick.addListener([&d] { d.onClickConfirmButton(); });
    d.inputModeGo = &input;

    platform::GameObject& confirm = UiBuilder::node(scene, &panel, "ConfirmMode", {0, -20}, {600, 320});
    shellLabel(scene, &confirm, "Question",
               Lstrings::en("この名前でよろしいですか？", "Is this name all right?"), {0, 90}, {560, 40}, 24);
    platform::Label& name =
        UiBuilder::label(scene, &confirm, "ConfirmName", "", {0, 30}, {560, 56}, 34, ShellStyle::bar);
    name.richText = false;
    platform::markAsData(name);
    d.confirmName = &name;
    auto back = shellButton(scene, &confirm, "BackButton", Lstrings::en("戻る", "Back"), {-120, -100},
                            {200, 52}, qod);
    back.image.color = Color::rgb8(120, 132, 150);
    back.button.onClick.addListener([&d] { d.onClickBackButton(); });
    shellButton(scene, &confirm, "CompleteButton", Lstrings::en("はじめる", "Start"), {120, -100}, {200, 52},
                qod)
        .button.onClick.addListener([&d] { d.onClickCompleteButton(); });
    d.confirmModeGo = &confirm;
    confirm.setActive(false);
    return d;
}

void UserInitDialog::onEnable() {
    // Shown fresh each time it opens, also when the redraw counter did not move.
    pageUpdate();
}

// Only the choice of panel is reset; text typed earlier stays in the field.
void UserInitDialog::pageUpdate() {
    ViewManagers::setActive(inputModeGo, true);
    ViewManagers::setActive(confirmModeGo, false);
}

void UserInitDialog::onClickConfirmButton() {
    const std::string text = userNameInputText ? userNameInputText->text() : "";
    // A character outside the basic plane counts as two units: six such emoji make 12 and pass, a
    // seventh makes 14 and is refused. A missing field gives an empty text, refused as length 0.
    const size_t length = framework::Utf16::length(text);
    if (length == 0 || length > NAME_MAX_LENGTH) {
        if (lengthAllert) lengthAllert->color = Color(1, 0, 0, 1);
        return;
    }
    ViewManagers::setActive(inputModeGo, false);
    ViewManagers::setActive(confirmModeGo, true);
    // From here on the label carries the checked name; onClickCompleteButton reads it back.
    if (confirmName) confirmName->setText(text);
}

// The field is not cleared, so the name can be corrected rather than typed again.
void UserInitDialog::onClickBackButton() {
    ViewManagers::setActive(inputModeGo, true);
    ViewManagers::setActive(confirmModeGo, false);
}

void UserInitDialog::onClickCompleteButton() {
    // Stored before the view manager moves on, so what opens next can already read the new name.
    // Without a user or a label nothing is stored, but the dialog still closes.
    if (auto u = user(); u && confirmName) u->identity.name = confirmName->text();
    ViewManagers::setActive(inputModeGo, false);
    ViewManagers::setActive(confirmModeGo, false);
    if (viewManager) {
        viewManager->closeUserInitDialog();
        viewManager->loginBonusOrMainMenu();
    }
}

// Passes on the base page's references, then the five declared by this class; a new Ref member
// belongs here too.
void UserInitDialog::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(confirmModeGo);
    v(inputModeGo);
    v(confirmName);
    v(lengthAllert);
    v(userNameInputText);
}

}  // namespace shell
