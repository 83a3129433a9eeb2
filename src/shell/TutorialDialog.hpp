#pragma once
// The three-page rules dialog the main menu opens until the player has seen it.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "shell/VelmoraPage.hpp"

namespace platform {
class Scene;
}
namespace framework {
class QodSystem;
}

namespace shell {

class TutorialDialog : public VelmoraPage {
public:
    platform::Ref<platform::GameObject> rulePage01, rulePage02, rulePage03;
    platform::Ref<platform::GameObject> ruleButton01, ruleButton02, ruleButton03;
    int currentPage = 0;

    // Adds the dialog and its pages to a dialog frame.
    static TutorialDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                   platform::GameObject& panel, framework::QodSystem* qod);

    // Marks the rules as seen and shows the first page.
    virtual void onOpen();
    void next();
    void onClose();
    void pageUpdate() override {}

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
