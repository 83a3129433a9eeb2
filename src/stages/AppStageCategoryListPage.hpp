#pragma once
// The category list page: the catalogue as cards, limited by a tab and an
// optional genre, ordered by the player's sort type, in one of two layouts.
// A card opens the page's stage-select dialog.

#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/CategoryDetailOpenable.hpp"

namespace catalogue {
class AppStageCategoryTabType;
}  // namespace catalogue
namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}

namespace stages {

class AppStageCategoryDetailPrefab;
class AppStageSelect;
class SelectOneMenuPrefab;

class AppStageCategoryListPage : public shell::VelmoraPage, public CategoryDetailOpenable {
public:
    platform::Ref<platform::GameObject> emptyMessageGo, itemListGo, itemListScalerGo;
    platform::Ref<platform::Image> mainImage;
    std::vector<platform::Ref<platform::Image>> tabImages;
    std::vector<platform::Ref<platform::Button>> tabButtons;
    platform::Ref<platform::Label> sortButtonText, genreSelectButtonText;
    platform::Ref<SelectOneMenuPrefab> genreSelectDialog;
    platform::Ref<AppStageSelect> _stageSelectDialog;
    std::vector<platform::Ref<AppStageCategoryDetailPrefab>> itemPrefabs;
    bool firstLoaded = false;

    // Builds the page's parts under the page object, its stage-select dialog included.
    static AppStageCategoryListPage& install(platform::Scene& scene, platform::GameObject& page,
                                             framework::QodSystem* qod);

    const shell::VPT* pageType() const override;
    void pageUpdate() override;
    void prepareComponent();
    void tabChangeTo(const catalogue::AppStageCategoryTabType* tab);
    void sortChangeAction();
    void genreSelectButton();

    bool showGoButton() const override { return true; }
    bool showDlPubButton() const override { return false; }
    AppStageSelect* stageSelectDialog() override { return _stageSelectDialog.get(); }
    shell::VelmoraPage* page() override { return this; }

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace stages
