/*
 * Lets the player choose a password and issues a transfer code for it. The register button
 * compares the two entries and checks the password rule, then asks for confirmation; the issue
 * button runs extendCodeSave, which makes a code, saves it with the password and opens the
 * completion page. One dialog frame holds the confirmation, mismatch and failure panels, and
 * showOnly picks among them. The password is not stored between the steps: it stays in its input
 * field and is read again when the code is saved.
 */
#include "social/ExtendSavePage.hpp"

#include <string>

#include "framework/Lstring.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/SecureRandom.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/BilingualLabel.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/ExtendData.hpp"
#include "userdata/SaveManager.hpp"

namespace social {

using framework::Lstrings;
using platform::Color;
using platform::GameObject;
using platform::UiBuilder;
using platform::Vec2;
using shell::shellButton;
using shell::shellLabel;
using shell::ShellStyle;
using shell::ViewManagers;

namespace {

// Marks the rule line after a password that breaks it; onEnable restores the muted colour.
const Color kRuleRed(1, 0, 0, 1);

platform::InputField& passwordField(platform::Scene& scene, GameObject* parent, const char* name,
                                    const framework::Lstring& caption, float y) {
    shellLabel(scene, parent, std::string(name) + "Caption", caption, {-250, y}, {220, 48}, 22,
               ShellStyle::text, platform::TextAnchor::MiddleRight);
    auto field = UiBuilder::inputField(scene, parent, name, {60, y}, {380, 52}, "", 24);
    field.field.kind = platform::InputKind::Verbatim;
    field.field.masked = true;
    field.field.characterLimit = 0;
    field.text.richText = false;
    return field.field;
}

}  // namespace

ExtendSavePage& ExtendSavePage::install(platform::Scene& scene, GameObject& page, framework::QodSystem* qod) {
    if (GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    auto& d = page.addComponent<ExtendSavePage>();
    // Kept as a replaceable function, so the random part of a code can be supplied from elsewhere;
    // extendCodeSave uses 0 when none is set.
    d.randomPart = [] {
        return static_cast<int>(platform::secureRandomBelow(userdata::ExtendData::kRandomParts));
    };
    shellLabel(scene, &page, "Lead",
               Lstrings::en("引き継ぎ用のパスワードを設定してください。",
                            "Set a password for transferring your account."),
               {0, 150}, {860, 40}, 24);
    d.lengthAllert = &shellLabel(scene, &page, "LengthAllert",
                                 Lstrings::en("パスワードは半角英数字8〜12文字で入力してください",
                                              "The password is 8 to 12 letters (A-Z, a-z) or digits"),
                                 {0, 106}, {860, 36}, 20, ShellStyle::mutedText);
    d.pwInput = &passwordField(scene, &page, "PwInput", Lstrings::en("パスワード", "Password"), 46);
    d.pwConfirmInput =
        &passwordField(scene, &page, "PwConfirmInput", Lstrings::en("パスワード（確認）", "Confirm"), -22);
    d.pwInput->next = d.pwConfirmInput;
    shellButton(scene, &page, "RegistButton", Lstrings::en("登録", "Register"), {0, -110}, {240, 56}, qod)
        .button.onClick.addListener([&d] { d.onClickRegistButton(); });

    shell::DialogFrame frame = shell::dialogFrame(scene, &page, "Dialog",
                                                  Lstrings::en("引継ぎ設定", "Transfer Setting"), {640, 340});
    d.dialogGo = &frame.object;
    // The three panels are built at the same place in the frame, so no more than one may be active
    // at a time; showOnly sees to that.
    auto panel = [&](const char* name, const framework::Lstring& text) -> GameObject& {
        GameObject& g = UiBuilder::node(scene, &frame.panel, name, {0, -10}, {600, 280});
        shellLabel(scene, &g, "Message", text, {0, 40}, {580, 120}, 22);
        return g;
    };
    GameObject& ok = panel("OkDialog", Lstrings::en("このパスワードで引き継ぎコードを発行しますか？",
                                                    "Issue a transfer code with this password?"));
    auto back =
        shellButton(scene, &ok, "CloseButton", Lstrings::en("戻る", "Back"), {-130, -80}, {220, 52}, qod);
    back.image.color = Color::rgb8(120, 132, 150);
    back.button.onClick.addListener([&d] { d.onCloseButton(); });
    shellButton(scene, &ok, "CompleteButton", Lstrings::en("発行する", "Issue"), {130, -80}, {220, 52}, qod)
        .button.onClick.addListener([&d] { d.onClickCompleteButton(); });
    d.okDialogGo = &ok;
    GameObject& pwng =
        panel("PwngDialog", Lstrings::en("パスワードが一致しません。", "The passwords differ."));
    d.pwngDialogGo = &pwng;
    GameObject& ng = panel("NgDialog", Lstrings::en("登録出来ませんでした。<br>通信環境をご確認いただき、<br>"
                                                    "再度お試しください。",
                                                    "The registration failed.<br>Please check the "
                                                    "communication environment<br>and try again."));
    d.ngDialogGo = &ng;
    // Both of these only inform, so each has a single button that closes the dialog and returns to
    // the fields.
    for (GameObject* g : {&pwng, &ng})
        shellButton(scene, g, "CloseButton", Lstrings::en("閉じる", "Close"), {0, -80}, {220, 52}, qod)
            .button.onClick.addListener([&d] { d.onCloseButton(); });
    frame.object.setActive(false);
    return d;
}

const shell::VPT* ExtendSavePage::pageType() const {
    return &shell::VPT::EXTEND_SAVE;
}

void ExtendSavePage::onEnable() {
    // A page opened anew starts with empty fields and the rule in its own colour.
    if (pwInput) pwInput->setTextWithoutNotify("");
    if (pwConfirmInput) pwConfirmInput->setTextWithoutNotify("");
    if (lengthAllert) lengthAllert->color = ShellStyle::mutedText;
    pageUpdate();
}

// Hides the dialog frame and its panels but leaves the input fields alone, so closing a dialog
// keeps the typed passwords.
void ExtendSavePage::pageUpdate() {
    for (auto* g : {&dialogGo, &okDialogGo, &pwngDialogGo, &ngDialogGo}) ViewManagers::setActive(*g, false);
}

// Expects one of the three panel members and turns on the panel whose object matches.
// showOnly(okDialogGo) activates the frame and the confirmation and switches the mismatch and
// failure panels off.
void ExtendSavePage::showOnly(const platform::Ref<GameObject>& shown) {
    ViewManagers::setActive(dialogGo, true);
    for (auto* g : {&okDialogGo, &pwngDialogGo, &ngDialogGo})
        ViewManagers::setActive(*g, g->get() == shown.get());
}

// Equality is tested before the rule: two different entries give the mismatch panel even if both
// also break the rule. Two equal entries that break it, two empty ones included, open no dialog
// and only turn the rule line red.
void ExtendSavePage::onClickRegistButton() {
    const std::string pw = pwInput ? pwInput->text() : "";
    const std::string again = pwConfirmInput ? pwConfirmInput->text() : "";
    if (pw != again) {
        showOnly(pwngDialogGo);
        return;
    }
    if (!userdata::ExtendData::isValidPassword(pw)) {
        if (lengthAllert) lengthAllert->color = kRuleRed;
        return;
    }
    showOnly(okDialogGo);
}

void ExtendSavePage::onClickCompleteButton() {
    if (viewManager) viewManager->loadingCoroutine(extendCodeSave());
}

void ExtendSavePage::onCloseButton() {
    pageUpdate();
}

platform::Task ExtendSavePage::extendCodeSave() {
    const std::string pw = pwInput ? pwInput->text() : "";
    std::string code;
    // A value that matches neither reply tested below, so without a save manager the method ends
    // at the failure panel.
    std::string reply = "none";
    // The code has about 39 values a second: one held already gets one more random part.
    for (int attempt = 0; attempt < 2; ++attempt) {
        code = userdata::ExtendData::codeOf(clock(), randomPart ? randomPart() : 0);
        // Reset for each attempt, so the second is not judged by the reply to the first.
        reply = "none";
        if (!saveManager) break;
        platform::Task save =
            saveManager->saveExtendData(code, pw, [&reply](std::string r) { reply = std::move(r); });
        co_await save;
        // Only this reply leads to a second attempt; success and other failures leave the loop at
        // once. With "QZ0010" and then "QZ0000" the second code is the one issued, while "QZ0010"
        // twice ends the loop and shows the failure panel.
        if (reply != "QZ0010") break;
    }
    if (reply == "QZ0000") {
        // Stored before the page change, because the completion page reads the code as it is
        // enabled.
        if (viewParam) viewParam->extendCode = code;
        if (viewManager) viewManager->goExtendSaveComplete();
    } else {
        showOnly(ngDialogGo);
    }
}

// Lists each Ref this class adds, after those of the base; a new Ref member belongs here too.
void ExtendSavePage::visitRefs(platform::RefVisitor& v) {
    shell::VelmoraPage::visitRefs(v);
    v(dialogGo);
    v(okDialogGo);
    v(pwngDialogGo);
    v(ngDialogGo);
    v(lengthAllert);
    v(pwInput);
    v(pwConfirmInput);
}

}  // namespace social
