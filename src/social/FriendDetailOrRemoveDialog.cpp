/*
 * Shows the selected user and carries out an application or a removal for that user. pageUpdate
 * binds the view parameters' selection into the detail row and picks the button that fits. Each
 * button opens a yes/no confirmation, whose Yes starts a coroutine through runLoading. Applying is
 * left to FriendAppliables::applyTask, which reaches this dialog's objects through the
 * FriendAppliable interface, while removeTask sends the removal, updates the local friend ids and
 * closes the dialog.
 */
#include "social/FriendDetailOrRemoveDialog.hpp"

#include <algorithm>
#include <functional>

#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "social/FriendRows.hpp"
#include "userdata/Friend.hpp"
#include "userdata/PresentUnit.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace social {

using framework::Lstrings;
using platform::GameObject;
using platform::Task;
using platform::UiBuilder;
using platform::Vec2;
using shell::ViewManagers;
namespace T = framework::Tamvoks;

namespace {
constexpr Vec2 kConfirm{600, 260};
}  // namespace

// The task is moved into whichever runner takes it: the view manager's loading coroutine, or this
// component when there is no manager.
void FriendDetailOrRemoveDialog::runLoading(Task task) {
    if (viewManager)
        viewManager->loadingCoroutine(std::move(task));
    else
        startTask(std::move(task));
}

// Closes open questions first, so that one asked about the previous user is not answered for the
// next. removeCompleteDialog is left out, because it has to stay visible after a removal has
// closed this dialog.
void FriendDetailOrRemoveDialog::pageUpdate() {
    if (removeConfirmDialog) removeConfirmDialog->close();
    ViewManagers::setActive(applyConfirmDialog, false);
    if (applyCompleteDialog) applyCompleteDialog->close();
    auto selected = viewParam ? viewParam->selectedFriend : nullptr;
    if (friendDetailPrefab)
        friendDetailPrefab->bindFriend(this, selected,
                                       shell::FriendDetailPrefab::FriendDetailTextType::LAST_LOGIN);
    auto me = user();
    // Compares ids rather than pointers, since the player's own entry may be a separate Friend
    // object. The player's own entry gets an empty friendOrOther text.
    const bool own = selected && me && selected->identity.userId == me->identity.userId;
    if (friendOrOther) {
        std::string text;
        if (selected && !own)
            text = T::format("{0}", selected->isFriend ? Lstrings::en("フレンド", "Friend").toString()
                                                       : Lstrings::en("冒険者", "Adventurer").toString());
        friendOrOther->setText(text);
    }
    // Takes the user the row holds after binding, and falls back to the selection when there is no
    // row. A missing user or an empty id is shown as 0.
    const auto bound = friendDetailPrefab ? friendDetailPrefab->friend_ : selected;
    if (id)
        id->setText(T::format(
            "ID: {0}", bound && !bound->identity.userId.empty() ? bound->identity.userId : std::string("0")));
    // At most one of the two buttons shows, and neither without a selection. The player's own
    // entry can still show the apply button; onConfirmApply turns that press away.
    ViewManagers::setActive(applyButton, selected && !selected->isFriend);
    ViewManagers::setActive(deleteButton, selected && selected->isFriend);
}

void FriendDetailOrRemoveDialog::onConfirmApply() {
    auto selected = viewParam ? viewParam->selectedFriend : nullptr;
    auto me = user();
    if (selected && me && selected->identity.userId == me->identity.userId) return;
    ViewManagers::setActive(applyConfirmDialog, true);
}

void FriendDetailOrRemoveDialog::onCompleteApply() {
    // Passing this dialog as the FriendAppliable lets applyTask hide applyConfirmDialog and open
    // applyCompleteDialog once the application is sent.
    runLoading(FriendAppliables::applyTask(*this, viewParam ? viewParam->selectedFriend : nullptr));
}

void FriendDetailOrRemoveDialog::onConfirmRemove() {
    if (removeConfirmDialog) removeConfirmDialog->gameObject().setActive(true);
}

void FriendDetailOrRemoveDialog::onCompleteRemove() {
    runLoading(removeTask());
}

Task FriendDetailOrRemoveDialog::removeTask() {
    auto bound = friendDetailPrefab ? friendDetailPrefab->friend_ : nullptr;
    // Copied before the wait, so binding another user meanwhile cannot change whose id is erased.
    // It comes from the row on screen, not from the view parameters. The value 0 marks that there
    // is nobody to remove and skips the send.
    const std::string target = bound && !bound->identity.userId.empty() ? bound->identity.userId : "0";
    auto me = user();
    if (target != "0" && me && saveManager) {
        // Held by the frame: the send reads it once it runs.
        const userdata::FriendRemoveApply removal(me->identity.userId);
        bool sent = false;
        Task send = saveManager->sendPresent(*me, target, removal, [&sent](bool ok) { sent = ok; });
        co_await send;
        if (sent) {
            // The id leaves the local list after a successful send, so a failed removal keeps the
            // friend. An id that is no longer in the list is passed over.
            auto& ids = me->friendBox.friendIds;
            if (auto it = std::find(ids.begin(), ids.end(), target); it != ids.end()) ids.erase(it);
            if (viewManager) viewManager->localSaveCount += 1;
            // This dialog hangs under completionParent, so the close at the end of the task does
            // not hide it.
            if (removeCompleteDialog) removeCompleteDialog->gameObject().setActive(true);
        } else if (viewManager) {
            viewManager->openNetworkNgDialog(
                Lstrings::en("フレンド削除できませんでした。<br>ネットワーク状況をご確認ください。",
                             "Failed to delete friend. <br> Please check the networking state")
                    .toString());
        }
    }
    // Reached after a success, a failure and a skipped send alike, so the dialog closes in each of
    // these cases.
    if (viewManager) viewManager->pageUpdateCount += 1;
    close();
}

void FriendDetailOrRemoveDialog::close() {
    // Closed separately, so the question is not still open the next time the dialog is shown.
    if (removeConfirmDialog) removeConfirmDialog->close();
    if (viewManager)
        viewManager->closeFriendDetailOrRemoveDialog();
    else
        gameObject().setActive(false);
}

// Hands the base's references and then the nine Ref fields of this class to the visitor; a Ref
// field added to the class needs its line here too.
void FriendDetailOrRemoveDialog::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(applyButton);
    v(applyCompleteDialog);
    v(applyConfirmDialog);
    v(deleteButton);
    v(friendDetailPrefab);
    v(friendOrOther);
    v(id);
    v(removeCompleteDialog);
    v(removeConfirmDialog);
}

FriendDetailOrRemoveDialog& FriendDetailOrRemoveDialog::install(platform::Scene& scene, GameObject& dialog,
                                                                GameObject& panel,
                                                                GameObject& completionParent,
                                                                framework::QodSystem* qod) {
    auto& self = dialog.addComponent<FriendDetailOrRemoveDialog>();
    const Vec2 size = panel.transform().size();
    // Returns the button's object so that pageUpdate can show or hide it; callers that never need
    // that drop the result.
    auto button = [&](GameObject& parent, const char* name, const framework::Lstring& caption, Vec2 at,
                      auto action) {
        auto b = shell::shellButton(scene, &parent, name, caption, at, {200, 52}, qod);
        b.button.onClick.addListener(std::move(action));
        return &b.object;
    };
    self.friendOrOther =
        &UiBuilder::label(scene, &panel, "friendOrOther", "", {-size.x / 2 + 110, size.y / 2 - 34}, {180, 40},
                          24, shell::ShellStyle::button);
    self.id =
        &platform::markAsData(UiBuilder::label(scene, &panel, "id", "", {size.x / 2 - 130, size.y / 2 - 34},
                                               {220, 40}, 22, shell::ShellStyle::mutedText));
    self.friendDetailPrefab = &shownRow(scene, panel, {0, 30});
    const float buttonsY = -size.y / 2 + 50;
    self.applyButton = button(panel, "ApplyButton", Lstrings::en("フレンド申請", "Apply"), {-120, buttonsY},
                              [&self] { self.onConfirmApply(); });
    // Shares the apply button's position, which works because pageUpdate never shows both.
    self.deleteButton = button(panel, "DeleteButton", Lstrings::en("フレンド削除", "Remove"),
                               {-120, buttonsY}, [&self] { self.onConfirmRemove(); });
    button(panel, "CloseButton", Lstrings::en("閉じる", "Close"), {120, buttonsY}, [&self] { self.close(); });

    // The confirmations over the dialog.
    auto yesNo = [&](const char* name, const framework::Lstring& message, std::function<void()> yes,
                     std::function<void()> no) {
        shell::DialogFrame f =
            shell::dialogFrame(scene, &dialog, name, Lstrings::en("確認", "Confirm"), kConfirm);
        shell::shellLabel(scene, &f.panel, "Message", message, {0, 16}, {kConfirm.x - 60, 80}, 24);
        button(f.panel, "YesButton", Lstrings::en("はい", "Yes"), {-120, -kConfirm.y / 2 + 46},
               std::move(yes));
        button(f.panel, "NoButton", Lstrings::en("いいえ", "No"), {120, -kConfirm.y / 2 + 46}, std::move(no));
        return &f.object;
    };
    self.applyConfirmDialog = yesNo(
        "applyConfirmDialog",
        Lstrings::en("このユーザーにフレンド申請しますか？", "Send this user a friend application?"),
        [&self] { self.onCompleteApply(); },
        [&self] { ViewManagers::setActive(self.applyConfirmDialog, false); });
    GameObject* remove = yesNo(
        "removeConfirmDialog", Lstrings::en("このフレンドを削除しますか？", "Remove this friend?"),
        [&self] { self.onCompleteRemove(); },
        [&self] {
            if (self.removeConfirmDialog) self.removeConfirmDialog->close();
        });
    // The removal question gets a ConfirmDialogPrefab and is closed through close(). The apply
    // question stays a plain object, as _applyDialogGo has to return one.
    self.removeConfirmDialog = &remove->addComponent<shell::ConfirmDialogPrefab>();
    self.applyCompleteDialog = &completionDialog(
        scene, dialog, "applyCompleteDialog", Lstrings::en("フレンド申請", "Friend Application"),
        Lstrings::en("フレンド申請を送りました", "Your friend application was sent"), qod);
    self.removeCompleteDialog = &completionDialog(
        scene, completionParent, "removeCompleteDialog", Lstrings::en("フレンド削除", "Remove Friend"),
        Lstrings::en("フレンドを削除しました", "The friend was removed"), qod);
    return self;
}

}  // namespace social
