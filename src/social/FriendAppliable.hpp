#pragma once
// A page or dialog from which the player applies to another user: the object
// that offers the application, the confirmation shown once it is sent, and
// the page itself. FriendAppliables::applyTask sends the application.

#include <memory>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Task.hpp"
#include "shell/ConfirmDialogPrefab.hpp"
#include "shell/VelmoraPage.hpp"

namespace userdata {
class Friend;
}

namespace social {

class FriendAppliable {
public:
    virtual platform::GameObject* _applyDialogGo() = 0;
    virtual shell::ConfirmDialogPrefab* _applyCompleteDialog() = 0;
    virtual shell::VelmoraPage& page() = 0;

protected:
    ~FriendAppliable() = default;
};

namespace FriendAppliables {
// Sends a friend application from the player to the user. Sent: hides the
// offering object and shows the confirmation. Refused or timed out: the
// network-error dialog (the send waits in the failed-send list). A null user
// sends nothing. The page must outlive the task (pages live with the scene).
platform::Task applyTask(FriendAppliable& self, std::shared_ptr<userdata::Friend> friendData);
}  // namespace FriendAppliables

}  // namespace social
