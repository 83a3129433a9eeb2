#pragma once
// Shows the queued flag-done messages one by one.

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

namespace shell {

class FlagDoneDialog : public VelmoraPage {
public:
    platform::Ref<platform::Label> message;

    static FlagDoneDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                   platform::GameObject& panel, framework::QodSystem* qod);

    void pageUpdate() override;
    // Drops the message shown; shows the next or closes.
    void onClose();

protected:
    void onEnable() override { pageUpdate(); }
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
