#include "userdata/ShellRequests.hpp"

#include "framework/QodSystem.hpp"
#include "userdata/SaveManager.hpp"

namespace userdata {

ShellRequests* shellRequestsOf(const framework::QodSystem* qod) {
    if (!qod) return nullptr;
    // The view parameters' own type is the shell's; reach them as requests.
    if (ShellRequests* shell = platform::InterfaceRef<ShellRequests>::of(qod->viewParam.object()).get())
        return shell;
    SaveManager* saves = qod->saveManager.get();
    return saves ? saves->viewParam.get() : nullptr;
}

}  // namespace userdata
