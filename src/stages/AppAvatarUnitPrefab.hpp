#pragma once
// One avatar of the avatar selection dialog.

#include "platform/engine/Component.hpp"

namespace userdata {
class AppAvatar;
}

namespace stages {

class AppAvatarSelectDialog;

class AppAvatarUnitPrefab : public platform::Component {
public:
    // Shows the avatar for the dialog.
    virtual void bind(AppAvatarSelectDialog* dialog, const userdata::AppAvatar* avatar) {
        (void)dialog;
        (void)avatar;
    }
};

}  // namespace stages
