#include "stages/AppStageSelect.hpp"

#include "framework/Lstring.hpp"
#include "platform/engine/Scene.hpp"
#include "shell/ShellScene.hpp"
#include "shell/VPT.hpp"

namespace stages {

const shell::VPT* AppStageSelect::pageType() const {
    return &shell::VPT::APP_STAGE_SEL;
}

AppStageSelect& AppStageSelect::install(platform::Scene& scene, platform::GameObject& parent,
                                        framework::QodSystem*) {
    shell::DialogFrame f =
        shell::dialogFrame(scene, &parent, "stageSelectDialog",
                           framework::Lstrings::en("ステージセレクト", "Stage Select"), {920, 470});
    return f.object.addComponent<AppStageSelect>();
}

}  // namespace stages
