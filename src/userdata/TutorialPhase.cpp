#include "shell/TutorialPhase.hpp"

#include "shell/TutorialManager.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"

namespace shell {

using framework::Lstrings;

const TutorialPhase TutorialPhase::PHASE_00{"PHASE_00", Lstrings::en("", ""),
                                            &TutorialPhase::mainMenuIsCurrent, nullptr};
const TutorialPhase TutorialPhase::PHASE_99_ALLDONE{
    "PHASE_99_ALLDONE", Lstrings::en("チュートリアル終了", "Tutorial end"), &TutorialPhase::never, nullptr};

bool TutorialPhase::mainMenuIsCurrent(const TutorialManager& m) {
    return m.viewManager && m.viewManager->currentPage == &VPT::MAIN_MENU;
}

void TutorialPhase::createChain() {
    const auto& all = values();
    for (size_t i = 1; i < all.size(); ++i) {
        all[i - 1]->nextPhase = all[i];
        all[i]->phaseNum = all[i - 1]->phaseNum + 1;
    }
}

}  // namespace shell
