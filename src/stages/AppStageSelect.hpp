#pragma once
// The stage-select dialog: the category's stages as a grid of icons, five
// columns by two rows a page, a cursor on the selected stage and the stage
// detail panel beside it.

#include "shell/VelmoraPage.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace stages {

class AppStageSelect : public shell::VelmoraPage {
public:
    // Builds a switched-off dialog under parent.
    static AppStageSelect& install(platform::Scene& scene, platform::GameObject& parent,
                                   framework::QodSystem* qod);

    const shell::VPT* pageType() const override;
    void pageUpdate() override {}
};

}  // namespace stages
