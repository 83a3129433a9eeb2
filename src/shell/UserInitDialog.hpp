#pragma once
// The name dialog of a new player: enter a name of 1 to 12 characters,
// confirm it, and go on to the main menu.

#include "platform/engine/Object.hpp"
#include "shell/VelmoraPage.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class InputField;
class Label;
class Scene;
}  // namespace platform

namespace shell {

class UserInitDialog : public VelmoraPage {
public:
    // Longest name, in UTF-16 code units.
    static constexpr size_t NAME_MAX_LENGTH = 12;

    platform::Ref<platform::GameObject> confirmModeGo, inputModeGo;
    platform::Ref<platform::Label> confirmName, lengthAllert;
    platform::Ref<platform::InputField> userNameInputText;

    static UserInitDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                   platform::GameObject& panel, framework::QodSystem* qod);

    void pageUpdate() override;
    void onClickConfirmButton();
    void onClickBackButton();
    void onClickCompleteButton();

protected:
    void onEnable() override;
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
