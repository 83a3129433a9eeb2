/*
 * Defines the two phases, and createChain links them in the order of values().
 */
#include "userdata/TutorialPhase.hpp"

namespace userdata {

using framework::Lstrings;

const TutorialPhase TutorialPhase::PHASE_00{"PHASE_00", Lstrings::en("", ""),
                                            &TutorialPhase::mainMenuIsCurrent, nullptr};
const TutorialPhase TutorialPhase::PHASE_99_ALLDONE{
    "PHASE_99_ALLDONE", Lstrings::en("チュートリアル終了", "Tutorial end"), &TutorialPhase::never, nullptr};

void TutorialPhase::createChain() {
    const auto& all = values();
    // Starting at 1 leaves the first phase numbered 0 and the last without a successor, which
    // isLastPhase tests.
    for (size_t i = 1; i < all.size(); ++i) {
        all[i - 1]->nextPhase = all[i];
        all[i]->phaseNum = all[i - 1]->phaseNum + 1;
    }
}

}  // namespace userdata
