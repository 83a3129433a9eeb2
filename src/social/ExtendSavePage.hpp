#pragma once
// The takeover save page: the player chooses a password (twice), confirms it,
// and the page registers a takeover record under a new code; the completion
// page then shows the code.

#include <functional>

#include "framework/DateTime.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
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

namespace social {

class ExtendSavePage : public shell::VelmoraPage {
public:
    platform::Ref<platform::GameObject> dialogGo, okDialogGo, pwngDialogGo, ngDialogGo;
    platform::Ref<platform::Label> lengthAllert;
    platform::Ref<platform::InputField> pwInput, pwConfirmInput;
    // The local time and the random part (0 to 9999) a code is made from.
    std::function<framework::DateTime()> clock = [] { return framework::DateTime::now(); };
    std::function<int()> randomPart;

    static ExtendSavePage& install(platform::Scene& scene, platform::GameObject& page,
                                   framework::QodSystem* qod);

    const shell::VPT* pageType() const override;
    void pageUpdate() override;
    void onClickRegistButton();
    void onClickCompleteButton();
    void onCloseButton();
    // Registers under a new code; a code already held gets one more try.
    platform::Task extendCodeSave();

protected:
    void onEnable() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    void showOnly(const platform::Ref<platform::GameObject>& panel);
};

}  // namespace social
