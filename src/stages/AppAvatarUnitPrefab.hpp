#pragma once
// One avatar of the avatar selection dialog.

#include "platform/engine/Component.hpp"

namespace stages {

class AppAvatar;
class AppAvatarSelectDialog;

class AppAvatarUnitPrefab : public platform::Component {
public:
    // Shows the avatar for the dialog.
    virtual void bind(AppAvatarSelectDialog* dialog, const AppAvatar* avatar) {
        (void)dialog;
        (void)avatar;
    }
};

}  // namespace stages
