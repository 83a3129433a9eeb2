#pragma once
// The saved-plays list of one stage: the records the stage detail handed over
// in the view parameters, narrowed to stages the catalogue knows. Tapping a
// row asks whether to open it; yes opens it on the game page, which continues
// a running play or shows an ended one. The back button returns to the page
// that opened the list.

#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Label.hpp"
#include "shell/VelmoraPage.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}

namespace stages {

class AppResumeDataPrefab;

class AppResumeListPage : public shell::VelmoraPage {
public:
    static constexpr platform::Vec3 ITEM_LT{220, -10, 0};
    static constexpr float ITEM_INTERVAL = 150;

    platform::Ref<platform::GameObject> confirmDialogGo, emptyMessageGo, itemListGo, itemListScalerGo;
    platform::Ref<AppResumeDataPrefab> confirmPrefab;
    platform::Ref<platform::Label> dialogMessage, sortButtonText;
    std::vector<platform::Ref<AppResumeDataPrefab>> itemPrefabs;

    // Builds the page's parts under the page object, its confirm dialog included.
    static AppResumeListPage& install(platform::Scene& scene, platform::GameObject& page,
                                      framework::QodSystem* qod);

    const shell::VPT* pageType() const override;
    void pageUpdate() override;
    void prepareComponent();
    void sortChangeAction();
    // Opens the confirm dialog for the selected record, when a row is shown.
    void onConfirm();
    void onComplete();
    void onCancel();

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace stages
