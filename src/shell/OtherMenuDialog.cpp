/*
 * Builds the other-menu dialog in code and runs the claim of the reserve bonus. Each opening
 * resets the layout: the reserve button shows only when the opening link brought a non-empty
 * parameter, and the inner boxes are closed. A claim goes from the reserve button to the confirm
 * box, whose yes button gives the view manager a coroutine that sends the code; the result string
 * then picks the box to show. The button handlers capture the dialog by reference, so the
 * component must live as long as its buttons.
 */
#include "shell/OtherMenuDialog.hpp"

#include "framework/Lstring.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace shell {

using framework::Lstrings;
using platform::Color;
using platform::Task;
using platform::UiBuilder;

namespace {

// The news button above the reserve button, or between the title and the close button alone.
constexpr float kNewsY = 44;
constexpr float kNewsAloneY = 8;

// A small frame over the dialog with a message and a close button.
platform::GameObject& notice(platform::Scene& scene, platform::GameObject& panel, std::string name,
                             const framework::Lstring& text, framework::QodSystem* qod) {
    platform::GameObject& box =
        UiBuilder::panel(scene, &panel, std::move(name), {0, -10}, {440, 200}, ShellStyle::pageNameStrip, 12)
            .gameObject();
    shellLabel(scene, &box, "Text", text, {0, 34}, {400, 80}, 22);
    // The handler outlives this function, so it keeps its own Ref to the box, which is also the
    // form ViewManagers::setActive is given elsewhere.
    platform::Ref<platform::GameObject> self(&box);
    shellButton(scene, &box, "CloseButton", Lstrings::en("閉じる", "Close"), {0, -56}, {160, 46}, qod)
        .button.onClick.addListener([self] { ViewManagers::setActive(self, false); });
    // Handed back switched off; reserveTask() switches a notice on when a claim fails.
    box.setActive(false);
    return box;
}
}  // namespace

OtherMenuDialog& OtherMenuDialog::install(platform::Scene& scene, platform::GameObject& dialog,
                                          platform::GameObject& panel, framework::QodSystem* qod) {
    auto& d = dialog.addComponent<OtherMenuDialog>();
    auto news = shellButton(scene, &panel, "NewsButton", Lstrings::en("お知らせ", "News"), {0, kNewsY},
                            {300, 56}, qod);
    news.button.onClick.addListener([&d] {
        if (d.viewManager) d.viewManager->openNewsDialogByOtherMenu();
    });
    d.newsButton = &news.object;
    // Centres at 44 and -20 with a height of 56 leave a gap of 8 between the news button and this
    // one.
    auto reserve =
        shellButton(scene, &panel, "ReserveReceiveButton",
                    Lstrings::en("予約特典を受け取る", "Receive Reserve Bonus"), {0, -20}, {300, 56}, qod);
    reserve.image.color = Color::rgb8(46, 150, 110);
    reserve.button.onClick.addListener([&d] { d.confirm(); });
    d.reserveReceiveButton = &reserve.object;
    shellButton(scene, &panel, "CloseButton", Lstrings::en("閉じる", "Close"), {0, -104}, {180, 52}, qod)
        .button.onClick.addListener([&d] {
            if (d.viewManager) d.viewManager->closeOtherMenuDialog();
        });

    platform::GameObject& confirmBox =
        UiBuilder::panel(scene, &panel, "ConfirmDialog", {0, -10}, {440, 200}, ShellStyle::pageNameStrip, 12)
            .gameObject();
    shellLabel(scene, &confirmBox, "Text",
               Lstrings::en("予約特典を受け取りますか？", "Receive the reserve bonus?"), {0, 34}, {400, 60},
               24);
    shellButton(scene, &confirmBox, "YesButton", Lstrings::en("受け取る", "Receive"), {-100, -52}, {170, 48},
                qod)
        .button.onClick.addListener([&d] { d.receiveReserve(); });
    platform::Ref<platform::GameObject> confirmRef(&confirmBox);
    shellButton(scene, &confirmBox, "NoButton", Lstrings::en("やめる", "Cancel"), {100, -52}, {170, 48}, qod)
        .button.onClick.addListener([confirmRef] { ViewManagers::setActive(confirmRef, false); });
    confirmBox.setActive(false);
    d.confirmDialog = &confirmBox;
    d.ngDialogQZ0001 = &notice(scene, panel, "NgDialogQZ0001",
                               Lstrings::en("特典を受け取れませんでした。<br>コードをご確認ください。",
                                            "The bonus could not be received.<br>Please check the code."),
                               qod);
    d.ngDialogQZ0002 =
        &notice(scene, panel, "NgDialogQZ0002",
                Lstrings::en("この特典は受け取り済みです。", "This bonus has already been received."), qod);
    return d;
}

void OtherMenuDialog::onEnable() {
    // The reserve button follows the opening link each time the dialog opens.
    pageUpdate();
}

void OtherMenuDialog::pageUpdate() {
    // A missing viewParam, an absent parameter and an empty one all count as having no code.
    const bool reserve = viewParam && viewParam->urlParameter && !viewParam->urlParameter->empty();
    ViewManagers::setActive(reserveReceiveButton, reserve);
    // The news button stands at 44 above a visible reserve button and drops to 8 when it is alone.
    if (newsButton) newsButton->transform().anchoredPosition = {0, reserve ? kNewsY : kNewsAloneY};
    // A box left open when the dialog was last closed must not greet the player on the next
    // opening.
    ViewManagers::setActive(confirmDialog, false);
    ViewManagers::setActive(ngDialogQZ0001, false);
    ViewManagers::setActive(ngDialogQZ0002, false);
}

void OtherMenuDialog::confirm() {
    ViewManagers::setActive(confirmDialog, true);
}

void OtherMenuDialog::receiveReserve() {
    // The confirm box stays open while the task runs, because only a successful result closes it.
    // Without a view manager nothing is sent.
    if (viewManager) viewManager->loadingCoroutine(reserveTask());
}

Task OtherMenuDialog::reserveTask() {
    // Stays empty when the user, save manager or view parameters are missing, or when no result is
    // reported. An empty result ends in the last branch below and shows the QZ0001 notice.
    std::string result;
    auto u = user();
    if (u && saveManager && viewParam) {
        // The callback writes to result by reference. That holds because result lives in the
        // coroutine's frame and the task is awaited before the frame ends.
        Task t = saveManager->reserveCodeAuthenticate(*u, viewParam->urlParameter.value_or(""),
                                                      [&result](std::string r) { result = std::move(r); });
        co_await t;
    }
    if (result == "QZ0001") {
        // On a failure the confirm box is left active, so closing the notice leaves the player
        // able to try again or cancel.
        ViewManagers::setActive(ngDialogQZ0001, true);
    } else if (result == "QZ0002") {
        ViewManagers::setActive(ngDialogQZ0002, true);
    } else if (result == "QZ0000") {
        // Only a successful claim raises this counter and closes all three boxes.
        if (viewManager) viewManager->remoteAndLocalSaveCount += 1;
        ViewManagers::setActive(confirmDialog, false);
        ViewManagers::setActive(ngDialogQZ0001, false);
        ViewManagers::setActive(ngDialogQZ0002, false);
    } else {
        // Results other than the three known codes are treated as a failed claim.
        ViewManagers::setActive(ngDialogQZ0001, true);
    }
}

void OtherMenuDialog::visitRefs(platform::RefVisitor& v) {
    // The base class lists its own handles first. A Ref added to this class needs its own line
    // here, or visitors will not reach it.
    VelmoraPage::visitRefs(v);
    v(confirmDialog);
    v(ngDialogQZ0001);
    v(ngDialogQZ0002);
    v(reserveReceiveButton);
    v(newsButton);
}

}  // namespace shell
