#pragma once
// One avatar of the avatar selection dialog: its picture, name and unlock
// condition, a check box ticked for the user's avatar, and a select button
// that works only once the avatar is unlocked; a veil marks one not obtained.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "shell/CheckboxPrefab.hpp"
#include "stages/ButtonHook.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}
namespace userdata {
class AppAvatar;
}

namespace stages {

class AppAvatarSelectDialog;

class AppAvatarUnitPrefab : public platform::Component {
public:
    static constexpr platform::Vec2 kSize{500, 136};

    platform::Ref<AppAvatarSelectDialog> dialog;
    platform::Ref<platform::Label> avatarName;
    platform::Ref<platform::Image> avatarImage;
    platform::Ref<platform::Label> avatarPredText;
    const userdata::AppAvatar* avatar = nullptr;
    // The not-obtained overlay.
    platform::Ref<platform::GameObject> nongetEffect;
    platform::Ref<platform::Button> selectButton;
    platform::Ref<shell::CheckboxPrefab> checkbox;

    // Shows the avatar for the dialog.
    virtual void bind(AppAvatarSelectDialog* dialog, const userdata::AppAvatar* avatar);
    // Shows the avatar as the dialog's user has it now.
    void reload();
    // Makes the avatar the user's and shows the list again.
    void onSelectButton();

    // The row under parent; its select button sounds through qod.
    static AppAvatarUnitPrefab& buildTemplate(platform::Scene& scene, platform::GameObject* parent,
                                              framework::QodSystem* qod);

protected:
    void awake() override;
    void onDestroy() override { selectHook_.unhook(); }
    void visitRefs(platform::RefVisitor& v) override;

private:
    ButtonHook selectHook_;
};

}  // namespace stages
