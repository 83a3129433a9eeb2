/*
 * Takes over an account in two steps. The confirm button starts extendRequest, which checks the
 * code and password and leaves the accepted record in okExtendData; the OK button then starts
 * loadExtendUser, which replaces the main user and leaves the dialog. Both steps run through the
 * view manager's loadingCoroutine. A cover panel over the input fields shows either the account
 * found or a failure message, and pageUpdate puts everything back to empty each time the dialog is
 * enabled.
 */
#include "social/ExtendExecDialog.hpp"

#include <string>

#include "framework/QodSystem.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"
#include "userdata/ExtendData.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace social {

using framework::Lstring;
using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::UiBuilder;
using shell::shellButton;
using shell::shellLabel;
using shell::ShellStyle;
using shell::ViewManagers;

Lstring ExtendExecDialog::passwordMessage() {
    return Lstrings::en("引き継ぎ出来ませんでした。<br>パスワードをご確認いただき、<br>再度お試しください",
                        "The takeover failed. <br> Please check your password <br> and try again.");
}
Lstring ExtendExecDialog::communicationMessage() {
    return Lstrings::en("引き継ぎ出来ませんでした。<br>通信環境をご確認いただき、<br>再度お試しください。",
                        "The takeover has failed.<br>Please check the <br>communication environment <br>and "
                        "try again.");
}
Lstring ExtendExecDialog::notRegisteredMessage() {
    return Lstrings::en(
        "引き継ぎ出来ませんでした。<br>引き継ぎコードが登録されていません。<br>"
        "あらかじめ引き継ぎコードを設定の上、お手続きください。",
        "The takeover has failed. <br> The takeover code is not registered. <br> Please set "
        "the takeover code in advance and complete the procedure.");
}
// Also the fallback: extendRequest uses it for a result that has no message of its own, and
// loadExtendUser for a load that brings no user.
Lstring ExtendExecDialog::contactFormMessage() {
    return Lstrings::en(
        "引き継ぎ出来ませんでした。<br>申し訳ありませんが、当サークルの<br>"
        "問い合わせフォームよりお問い合わせください。",
        "The takeover has failed. <br> Sorry, please contact us from the contact form of this "
        "circle.");
}

namespace {

// Builds one input row. The right-aligned caption ends at -230 + 100 = -130 and the field starts
// at 70 - 190 = -120, which leaves a gap of 10. Rich text is off so that a typed "<" appears as
// itself and is not read as markup.
platform::InputField& verbatimField(platform::Scene& scene, GameObject* parent, const char* name,
                                    const Lstring& caption, float y, bool masked) {
    shellLabel(scene, parent, std::string(name) + "Caption", caption, {-230, y}, {200, 48}, 22,
               ShellStyle::text, platform::TextAnchor::MiddleRight);
    auto field = UiBuilder::inputField(scene, parent, name, {70, y}, {380, 52}, "", 24);
    field.field.kind = platform::InputKind::Verbatim;
    field.field.masked = masked;
    field.text.richText = false;
    return field.field;
}

}  // namespace

ExtendExecDialog& ExtendExecDialog::install(platform::Scene& scene, GameObject& dialog, GameObject& panel,
                                            framework::QodSystem* qod) {
    auto& d = dialog.addComponent<ExtendExecDialog>();
    shellLabel(scene, &panel, "Lead",
               Lstrings::en("引き継ぎコードとパスワードを入力してください",
                            "Enter the transfer code and the password"),
               {0, 120}, {640, 40}, 22);
    d.extendCodeInputText =
        &verbatimField(scene, &panel, "ExtendCodeInput", Lstrings::en("引き継ぎコード", "Code"), 60, false);
    d.extendPwInputText =
        &verbatimField(scene, &panel, "ExtendPwInput", Lstrings::en("パスワード", "Password"), -6, true);
    d.extendCodeInputText->next = d.extendPwInputText;
    auto back =
        shellButton(scene, &panel, "BackButton", Lstrings::en("戻る", "Back"), {-130, -170}, {220, 52}, qod);
    back.image.color = Color::rgb8(120, 132, 150);
    back.button.onClick.addListener([&d] { d.onBackButton(); });
    shellButton(scene, &panel, "ConfirmButton", Lstrings::en("確認", "Confirm"), {130, -170}, {220, 52}, qod)
        .button.onClick.addListener([&d] { d.onConfirmButton(); });

    // The confirmation covers the fields; its parts tell success from failure.
    platform::Image& cover =
        UiBuilder::panel(scene, &panel, "ConfirmDialog", {0, -20}, {700, 400}, ShellStyle::panel);
    GameObject& confirm = cover.gameObject();
    d.confirmDialogGo = &confirm;
    GameObject& ok = UiBuilder::node(scene, &confirm, "ExtendOk", {0, 40}, {660, 260});
    shellLabel(scene, &ok, "Question",
               Lstrings::en("このアカウントを引き継ぎますか？", "Take over this account?"), {0, 90},
               {640, 40}, 22);
    // The id and the name come from the fetched record, so rich text is off here too: a name
    // holding a tag is shown letter for letter.
    auto dataLabel = [&](const char* name, float y, float size) -> platform::Label& {
        platform::Label& l = UiBuilder::label(scene, &ok, name, "", {0, y}, {640, 48}, size, ShellStyle::bar);
        l.richText = false;
        platform::markAsData(l);
        return l;
    };
    d.confirmUserId = &dataLabel("ConfirmUserId", 30, 24);
    d.confirmUserName = &dataLabel("ConfirmUserName", -24, 30);
    d.extendOkGo = &ok;
    GameObject& ng = UiBuilder::node(scene, &confirm, "ExtendNg", {0, 40}, {660, 260});
    platform::Label& message =
        UiBuilder::label(scene, &ng, "NgMessage", "", {0, 0}, {640, 220}, 22, Color::rgb8(190, 40, 40));
    // showFailure looks this component up to set its message in both languages; without it the
    // failure panel would come up with no text.
    message.gameObject().addComponent<shell::BilingualLabel>();
    d.ngMessage = &message;
    d.extendNgGo = &ng;
    auto dialogBack = shellButton(scene, &confirm, "DialogBackButton", Lstrings::en("戻る", "Back"),
                                  {-130, -150}, {220, 52}, qod);
    dialogBack.image.color = Color::rgb8(120, 132, 150);
    dialogBack.button.onClick.addListener([&d] { d.onDialogBackButton(); });
    shellButton(scene, &confirm, "CompleteButton", Lstrings::en("決定", "OK"), {130, -150}, {220, 52}, qod)
        .button.onClick.addListener([&d] { d.onCompleteButton(); });
    // Hidden until onConfirmButton or showFailure turns it on.
    confirm.setActive(false);
    return d;
}

// Safe to repeat: it puts fields, labels, panels and the accepted record back to their starting
// state and sends no request.
void ExtendExecDialog::pageUpdate() {
    if (extendCodeInputText) extendCodeInputText->setTextWithoutNotify("");
    if (extendPwInputText) extendPwInputText->setTextWithoutNotify("");
    if (confirmUserId) confirmUserId->setText("");
    if (confirmUserName) confirmUserName->setText("");
    if (ngMessage) {
        // The component holds its own text, so it is emptied along with the label; otherwise the
        // old message would return the next time the component is applied.
        if (auto* b = ngMessage->gameObject().getComponent<shell::BilingualLabel>()) b->text = Lstring();
        ngMessage->setText("");
    }
    for (auto* g : {&confirmDialogGo, &extendOkGo, &extendNgGo}) ViewManagers::setActive(*g, false);
    okExtendData = nullptr;
}

// Dropping the earlier record first means that OK, pressed before the reply is in, cannot take
// over the account of a previous check. The cover comes up with neither of its parts, and
// extendRequest later turns on the one that fits the outcome.
void ExtendExecDialog::onConfirmButton() {
    okExtendData = nullptr;
    ViewManagers::setActive(confirmDialogGo, true);
    ViewManagers::setActive(extendOkGo, false);
    ViewManagers::setActive(extendNgGo, false);
    if (viewManager) viewManager->loadingCoroutine(extendRequest());
}

// With no accepted record, as after a failure, OK acts like the back button: it closes the cover
// and leaves the typed code and password for another try.
void ExtendExecDialog::onCompleteButton() {
    if (!okExtendData) {
        ViewManagers::setActive(confirmDialogGo, false);
        return;
    }
    if (viewManager) viewManager->loadingCoroutine(loadExtendUser());
}

void ExtendExecDialog::onBackButton() {
    if (viewManager) viewManager->closeExtendExecDialog();
}

// Leaves okExtendData as it is; the next onConfirmButton clears it before a new check starts.
void ExtendExecDialog::onDialogBackButton() {
    ViewManagers::setActive(confirmDialogGo, false);
}

// Turns the cover on as well as the failure part, so the message is seen even if the cover was
// closed during the wait. apply is called because setting b->text alone changes only the
// component's field.
void ExtendExecDialog::showFailure(const Lstring& message) {
    ViewManagers::setActive(confirmDialogGo, true);
    ViewManagers::setActive(extendNgGo, true);
    ViewManagers::setActive(extendOkGo, false);
    if (ngMessage)
        if (auto* b = ngMessage->gameObject().getComponent<shell::BilingualLabel>()) {
            b->text = message;
            b->apply();
        }
}

platform::Task ExtendExecDialog::extendRequest() {
    // The code and password are copied before the wait, so editing the fields meanwhile does not
    // change what the reply is compared with. The callbacks write into result and record by
    // reference; both live in the coroutine's frame, which lasts across co_await, and so they must
    // not be called after this coroutine has ended.
    const std::string code = extendCodeInputText ? extendCodeInputText->text() : "";
    const std::string pw = extendPwInputText ? extendPwInputText->text() : "";
    std::string result;
    std::shared_ptr<userdata::ExtendData> record;
    if (saveManager) {
        platform::Task load = saveManager->loadExtendData(
            code, pw, [&result](std::string r) { result = std::move(r); },
            [&record](std::shared_ptr<userdata::ExtendData> r) { record = std::move(r); });
        co_await load;
    }
    // The record's own password is checked too, for a server that does not.
    if (record && pw == record->extendPw) {
        ViewManagers::setActive(extendNgGo, false);
        ViewManagers::setActive(extendOkGo, true);
        // The one place that sets okExtendData, and so the one that lets onCompleteButton start
        // the load.
        okExtendData = record;
        if (confirmUserId) confirmUserId->setText("ID: " + record->userId);
        if (confirmUserName) confirmUserName->setText(record->userName);
        co_return;
    }
    // Reached with a record only when its password differs, and then the password message is shown
    // whatever the result says. Without a record the result decides: "QZ0404" fails the first two
    // tests and gives the not-registered message. With no save manager the result is still empty
    // and falls through to the contact form.
    if (record || result == "QZ0009")
        showFailure(passwordMessage());
    else if (result == "QZ0099")
        showFailure(communicationMessage());
    else if (result == "QZ0404")
        showFailure(notRegisteredMessage());
    else
        showFailure(contactFormMessage());
}

platform::Task ExtendExecDialog::loadExtendUser() {
    // This second owner keeps the record alive through the wait, even if pageUpdate clears
    // okExtendData in the meantime. loaded stays null when there is no record or no save manager,
    // which the test below treats as a failed load.
    std::shared_ptr<userdata::ExtendData> data = okExtendData;
    std::shared_ptr<userdata::User> loaded;
    if (data && saveManager) {
        platform::Task load = saveManager->remoteLoad(
            *data, [&loaded](std::shared_ptr<userdata::User> u) { loaded = std::move(u); });
        co_await load;
    }
    // Everything the replacement needs is tested before the first change. Clearing the accepted
    // record on failure means that the next OK closes the cover; another attempt has to go through
    // the password check again.
    if (!loaded || !QOD || !QOD->userLibrary) {
        // The device keeps its own record and the player stays here to read why.
        okExtendData = nullptr;
        showFailure(contactFormMessage());
        co_return;
    }
    // The new user is in the library before the page changes, so the login bonus or main menu
    // opens on the account taken over.
    QOD->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, loaded);
    if (viewManager) {
        // The taken-over record goes to the device at once, so the next start is that account's.
        viewManager->localSaveCount += 1;
        viewManager->closeExtendExecDialog();
        viewManager->loginBonusOrMainMenu();
    }
}

// Lists each Ref this class adds, after those of the base; a new Ref member belongs here too.
// okExtendData is a shared pointer and owns its record, so it is not visited.
void ExtendExecDialog::visitRefs(platform::RefVisitor& v) {
    shell::VelmoraPage::visitRefs(v);
    v(extendCodeInputText);
    v(extendPwInputText);
    v(confirmDialogGo);
    v(extendOkGo);
    v(extendNgGo);
    v(confirmUserId);
    v(confirmUserName);
    v(ngMessage);
}

}  // namespace social
