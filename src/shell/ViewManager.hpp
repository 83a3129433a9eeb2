#pragma once
// The page and dialog switcher and holder of the redraw and save counters.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "shell/ForceRenderRate.hpp"

namespace framework {
class LocalizationManager;
}

namespace shell {

class ViewManager : public platform::Component {
public:
    platform::Ref<ForceRenderRate> forceRenderRate;
    // The scene's one localization manager; every localized label registers with it.
    platform::Ref<framework::LocalizationManager> localizationManager;

    // Reloads the catalogue from the server when online.
    virtual platform::Task networkReloadTask() { co_return; }

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
