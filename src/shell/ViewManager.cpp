#include "shell/ViewManager.hpp"

#include "framework/LocalizedText.hpp"

namespace shell {

void ViewManager::visitRefs(platform::RefVisitor& v) {
    v(forceRenderRate);
    v(localizationManager);
}

}  // namespace shell
