#pragma once
// A stage icon of the stage select dialog.

#include <memory>

#include "platform/engine/Component.hpp"

namespace stages {

class AppStage;
class AppStageSelect;

class AppStageIconPrefab : public platform::Component {
public:
    // Shows the stage (hides the icon for none); whether it is open to the user.
    virtual bool bindAndReturnAvailable(AppStageSelect* page, std::shared_ptr<AppStage> appStage) {
        (void)page;
        (void)appStage;
        return false;
    }
};

}  // namespace stages
