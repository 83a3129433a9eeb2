#pragma once
// The stage-select dialog: the category's stages as a grid of icons, five
// columns by two rows a page, a cursor on the selected stage and the stage
// detail panel beside it. The page and cursor are kept between openings,
// whatever category is opened next, and pulled back into its range.

#include <memory>
#include <vector>

#include "catalogue/AppStageCategory.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "shell/SelectableButtonGroup.hpp"
#include "shell/VelmoraPage.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}

namespace stages {

class AppStageDetailPrefab;
class AppStageIconPrefab;

class AppStageSelect : public shell::VelmoraPage {
public:
    static constexpr platform::Color onColor{1, 1, 0.75f, 1};
    static constexpr platform::Color offColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr int columns = 5, rows = 2;
    static constexpr int numOfPage = columns * rows;
    static constexpr float iconLTX = 50, iconLTY = -43, iconWidth = 100, iconHeight = 100;
    static constexpr float cursorLTX = 50, cursorLTY = -39, cursorWidth = 100, cursorHeight = 100;
    static inline float baseScaleX = 1, baseScaleY = 1;

    platform::Ref<platform::Label> clearCount, pageText;
    platform::Ref<platform::Image> showChangeButton_bestTry, showChangeButton_stage;
    platform::Ref<platform::GameObject> stageScaler, skillCursor, skillCursorRt, onlyRecordable,
        allstageCleared;
    platform::Ref<platform::GameObject> nextPageButton, backPageButton;
    platform::Ref<AppStageDetailPrefab> stageDetailPrefab;

    int currentStagePage = 0, currentStageI = 0, currentStageJ = 0;
    std::vector<std::vector<platform::Ref<AppStageIconPrefab>>> stageMatrixGo;
    std::shared_ptr<shell::SelectableButtonMatrix> stageImageButtonMatrix;

    // Set on the page of its own; its close button then leaves the page.
    bool pageForm = false;

    // Builds a switched-off dialog under parent.
    static AppStageSelect& install(platform::Scene& scene, platform::GameObject& parent,
                                   framework::QodSystem* qod);
    // The same, shown whenever its page object is.
    static AppStageSelect& installPage(platform::Scene& scene, platform::GameObject& page,
                                       framework::QodSystem* qod);

    const shell::VPT* pageType() const override;
    void pageUpdate() override;
    void nextPage();
    void backPage();
    void showModeToStageName();
    void showModeToBestTry();
    void onBackButton();
    void onCloseButton();

    // The selected category's stages; empty without one.
    const catalogue::AppStageList& stages() const;
    // 1 for 0 to 10 stages, 2 for 11 to 20 ...
    int pageCount() const;
    // The stage of the icon under the cursor, or null.
    std::shared_ptr<catalogue::AppStage> currentStage() const;

protected:
    void update() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    void fillPage(int p);
    void bindDetailAndCursor();
};

}  // namespace stages
