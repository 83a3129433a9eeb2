#pragma once
// The stage detail panel of the stage select: the selected stage's state,
// points and target, the go button that hands the stage to the game page, and
// the category actions: download another player's category, publish an own
// one, delete it unpublished or revert it to its published copy.

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "platform/ui/Label.hpp"
#include "shell/CheckboxPrefab.hpp"
#include "stages/ButtonHook.hpp"

namespace platform {
class Scene;
}
namespace catalogue {
class AppStage;
class AppStageCategory;
}  // namespace catalogue
namespace shell {
class VelmoraPage;
class ViewManager;
}  // namespace shell
namespace userdata {
class SaveManager;
class User;
}  // namespace userdata

namespace stages {

class CwFieldPrefab;

class AppStageIconPrefab;

class AppStageDetailPrefab : public platform::Component {
public:
    platform::Ref<platform::Label> bestTryText, clearCountText, clearedText, stageNameText, targetText;
    platform::Ref<shell::CheckboxPrefab> checkboxPrefab;
    platform::Ref<platform::GameObject> goButtonGo, dlPubButtonGo, deleteButtonGo;
    platform::Ref<platform::Label> goButtonText, dlPubButtonText, deleteButtonText;
    platform::Ref<platform::Label> showBestButtonText, showDataButtonText;
    platform::Ref<AppStageIconPrefab> iconPrefab;
    // The two confirmations; their confirm buttons call publish and deleteCategory.
    platform::Ref<platform::GameObject> publishDialog, deleteDialog;
    platform::Ref<platform::Label> publishDialogText, deleteDialogText;
    ButtonHook goButton, dlPubButton, deleteButton, showBestButton, showDataButton;
    ButtonHook publishConfirmButton, publishCancelButton, deleteConfirmButton, deleteCancelButton;

    platform::Ref<shell::VelmoraPage> page;
    std::shared_ptr<catalogue::AppStage> appStage;
    // Successful downloads made through this panel object.
    int count = 0;

    // Keeps both and redraws the panel when the stage is not null.
    virtual void bind(shell::VelmoraPage* page, std::shared_ptr<catalogue::AppStage> stage);
    void pageUpdate();
    void onGoButton();
    void onShowBestTimeButton();
    void onShowDataButton();

    // The category of the shown stage (the selected category when the stage has lost it).
    std::shared_ptr<catalogue::AppStageCategory> category() const;
    // The user made the shown category.
    bool ownCategory() const;
    // Own category: the publish confirmation; another player's: the download.
    void onDlPubButton();
    void openPublishDialog();
    // The publish confirmation's answer: the upload under the loading overlay.
    void publish();
    void openDeleteDialog();
    // The delete confirmation's answer (`delete` is a C++ keyword): an
    // unpublished category is removed, a changed published one reverted.
    void deleteCategory();

    // The three server actions; each runs under the loading overlay.
    platform::Task downloadTask();
    platform::Task uploadTask();
    platform::Task deleteTask();

protected:
    void awake() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    // What an action task holds for its whole run; it reaches the panel only
    // through `self`, which knows when the panel is gone.
    struct ActionScope {
        platform::Ref<AppStageDetailPrefab> self;
        platform::Ref<shell::VelmoraPage> page;
        std::shared_ptr<catalogue::AppStageCategory> category;
        std::shared_ptr<userdata::User> user;
        platform::Ref<userdata::SaveManager> server;
        platform::Ref<shell::ViewManager> viewManager;
    };
    ActionScope actionScope();
    // The download / publish button's text and state and the delete button.
    void drawCategoryActions();
};

// The crossword edition's panel.
class CwStageDetailPrefab : public AppStageDetailPrefab {
public:
    // The preview of the stage: its empty grid with the opened letters.
    platform::Ref<CwFieldPrefab> fieldPrefab;

    // The panel's bind, then the preview of the stage's empty grid.
    void bind(shell::VelmoraPage* page, std::shared_ptr<catalogue::AppStage> stage) override;

    // The panel under parent; its two confirmations go under dialogParent
    // (full screen), or under the panel when that is null.
    static CwStageDetailPrefab& build(platform::Scene& scene, platform::GameObject* parent,
                                      platform::Vec2 centre, platform::Vec2 size,
                                      platform::GameObject* dialogParent = nullptr);

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace stages
