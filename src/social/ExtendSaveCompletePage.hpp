#pragma once
// The takeover completion page: shows the new code, copies it to the
// clipboard, and goes back to the main menu.

#include "platform/engine/Object.hpp"
#include "shell/VelmoraPage.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class Label;
class Scene;
}  // namespace platform

namespace social {

class ExtendSaveCompletePage : public shell::VelmoraPage {
public:
    platform::Ref<platform::Label> extendCode;

    static ExtendSaveCompletePage& install(platform::Scene& scene, platform::GameObject& page,
                                           framework::QodSystem* qod);

    const shell::VPT* pageType() const override;
    void pageUpdate() override;
    void onCompleteButton();
    void onClipboardButton();

protected:
    void onEnable() override { pageUpdate(); }
    void visitRefs(platform::RefVisitor& v) override { v(extendCode); }
};

}  // namespace social
