#pragma once
// The stage detail panel of the stage select: the selected stage's state,
// points and target, and the go button that hands the stage to the game page.

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Label.hpp"
#include "shell/CheckboxPrefab.hpp"
#include "stages/ButtonHook.hpp"

namespace platform {
class Scene;
}
namespace shell {
class VelmoraPage;
}

namespace stages {

class AppStage;
class AppStageIconPrefab;

class AppStageDetailPrefab : public platform::Component {
public:
    platform::Ref<platform::Label> bestTryText, clearCountText, clearedText, stageNameText, targetText;
    platform::Ref<shell::CheckboxPrefab> checkboxPrefab;
    platform::Ref<platform::GameObject> goButtonGo, dlPubButtonGo, deleteButtonGo;
    platform::Ref<platform::Label> goButtonText, dlPubButtonText, deleteButtonText;
    platform::Ref<platform::Label> showBestButtonText, showDataButtonText;
    platform::Ref<AppStageIconPrefab> iconPrefab;
    platform::Ref<platform::GameObject> publishDialog, deleteDialog;
    ButtonHook goButton, dlPubButton, deleteButton, showBestButton, showDataButton;

    platform::Ref<shell::VelmoraPage> page;
    std::shared_ptr<AppStage> appStage;
    // Successful downloads made through this panel object.
    int count = 0;

    // Keeps both and redraws the panel when the stage is not null.
    virtual void bind(shell::VelmoraPage* page, std::shared_ptr<AppStage> stage);
    void pageUpdate();
    void onGoButton();
    void onShowBestTimeButton();
    void onShowDataButton();

protected:
    void awake() override;
    void visitRefs(platform::RefVisitor& v) override;
};

// The crossword edition's panel.
class CwStageDetailPrefab : public AppStageDetailPrefab {
public:
    static CwStageDetailPrefab& build(platform::Scene& scene, platform::GameObject* parent,
                                      platform::Vec2 centre, platform::Vec2 size);
};

}  // namespace stages
