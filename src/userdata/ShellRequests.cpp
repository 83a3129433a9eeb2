#include "userdata/ShellRequests.hpp"

#include "framework/QodSystem.hpp"
#include "userdata/SaveManager.hpp"

namespace userdata {

ShellRequests* shellRequestsOf(const framework::QodSystem* qod) {
    if (!qod) return nullptr;
    if (SaveManager* saves = qod->saveManager.get())
        if (ShellRequests* shell = saves->viewParam.get()) return shell;
    // The view parameters' own type is the shell's; reach them as requests.
    return platform::InterfaceRef<ShellRequests>::of(qod->viewParam.object()).get();
}

}  // namespace userdata
