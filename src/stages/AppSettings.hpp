#pragma once
// The edition settings: what binds the generic stage model to the crossword.

#include <functional>
#include <memory>

namespace userdata {
class AppLocalOnlySave;
}
namespace shell {
class VPT;
}

namespace stages {

class AppStage;

class AppSettings {
public:
    // Whether the start-up load waits for the network-reload task.
    static inline bool WaitingWhenLoad = false;
    // Where the game pages leave to.
    static const shell::VPT* goStageVPT;
    // Japanese for system languages other than Japanese and English.
    static inline bool forceJPN = true;
    // A new, empty local-only save of the edition.
    static std::shared_ptr<userdata::AppLocalOnlySave> emptyLocalOnlySaveSupplier();
    // The points of a cleared stage under the edition's rule.
    static inline std::function<int(const std::shared_ptr<AppStage>&, float)> pointCalculation =
        [](const std::shared_ptr<AppStage>&, float) { return 0; };
};

}  // namespace stages
