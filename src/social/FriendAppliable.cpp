/*
 * Sends a friend application as a present and turns the outcome into dialogs: the coroutine awaits
 * the send, then either swaps the offering object for the confirmation or opens the network-error
 * dialog.
 */
#include "social/FriendAppliable.hpp"

#include "framework/Lstring.hpp"
#include "shell/ViewManager.hpp"
#include "userdata/Friend.hpp"
#include "userdata/PresentUnit.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace social {

platform::Task FriendAppliables::applyTask(FriendAppliable& self,
                                           std::shared_ptr<userdata::Friend> friendData) {
    if (!friendData) co_return;
    shell::VelmoraPage& page = self.page();
    auto me = page.user();
    if (!me || !page.saveManager) co_return;
    // Held by the frame: the send reads it once it runs.
    const userdata::FriendApply application(me->identity.userId);
    // Stays false unless the callback reports success, so a send that ends without a report counts
    // as failed.
    bool sent = false;
    // The callback writes to sent by reference, which holds because the coroutine frame keeps the
    // flag alive across the wait.
    platform::Task send = page.saveManager->sendPresent(*me, friendData->identity.userId, application,
                                                        [&sent](bool ok) { sent = ok; });
    co_await send;
    if (sent) {
        shell::ViewManagers::setActive(self._applyDialogGo(), false);
        if (auto* complete = self._applyCompleteDialog()) complete->gameObject().setActive(true);
        co_return;
    }
    if (page.viewManager)
        page.viewManager->openNetworkNgDialog(
            framework::Lstrings::en("フレンド申請できませんでした。<br>ネットワーク状況をご確認ください。",
                                    "Friend application failed. <br> Please check the networking state")
                .toString());
}

}  // namespace social
