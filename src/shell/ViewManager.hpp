#pragma once
// The page and dialog switcher and holder of the redraw and save counters.

#include <cstdint>

#include "framework/Lstring.hpp"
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

    // Raising these asks for a redraw, a device save, a server save then a device save.
    int64_t pageUpdateCount = 0;
    int64_t localSaveCount = 0;
    int64_t remoteAndLocalSaveCount = 0;

    // Reloads the catalogue from the server when online.
    virtual platform::Task networkReloadTask() { co_return; }
    // Tells the player the server holds a newer copy of the record.
    virtual void openUserVersionOld_dialogDialog() {}
    // The persistent polling window.
    virtual void openPollingDialog() {}
    virtual void closePollingDialog() {}
    // Shows the network-error dialog with a message.
    virtual void openNetworkNgDialog(const framework::Lstring& message) { (void)message; }

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
