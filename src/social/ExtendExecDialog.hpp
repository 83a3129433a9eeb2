#pragma once
// The takeover dialog of a new device: fetches the takeover record of a code
// with its password, shows the account for confirmation, then loads that
// account's record in place of the device's own.

#include <memory>

#include "framework/Lstring.hpp"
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
namespace userdata {
class ExtendData;
}

namespace social {

class ExtendExecDialog : public shell::VelmoraPage {
public:
    platform::Ref<platform::InputField> extendCodeInputText, extendPwInputText;
    platform::Ref<platform::GameObject> confirmDialogGo, extendOkGo, extendNgGo;
    platform::Ref<platform::Label> confirmUserId, confirmUserName, ngMessage;
    // The record accepted by the last check; null until then.
    std::shared_ptr<userdata::ExtendData> okExtendData;

    // The failure messages, by case.
    static framework::Lstring passwordMessage();
    static framework::Lstring communicationMessage();
    static framework::Lstring notRegisteredMessage();
    static framework::Lstring contactFormMessage();

    static ExtendExecDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                     platform::GameObject& panel, framework::QodSystem* qod);

    void pageUpdate() override;
    void onConfirmButton();
    void onCompleteButton();
    void onBackButton();
    void onDialogBackButton();
    platform::Task extendRequest();
    platform::Task loadExtendUser();

protected:
    // Opened fresh each time: no earlier attempt's password or account shows.
    void onEnable() override { pageUpdate(); }
    void visitRefs(platform::RefVisitor& v) override;

private:
    void showFailure(const framework::Lstring& message);
};

}  // namespace social
