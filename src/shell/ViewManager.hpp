#pragma once
// The page and dialog switcher and holder of the redraw and save counters.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "shell/ForceRenderRate.hpp"

namespace shell {

class ViewManager : public platform::Component {
public:
    platform::Ref<ForceRenderRate> forceRenderRate;

    // Reloads the catalogue from the server when online.
    virtual platform::Task networkReloadTask() { co_return; }

protected:
    void visitRefs(platform::RefVisitor& v) override { v(forceRenderRate); }
};

}  // namespace shell
