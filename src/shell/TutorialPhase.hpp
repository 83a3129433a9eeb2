/*
 * Defines a chain of just two phases, PHASE_00 followed directly by PHASE_99_ALLDONE, as constant
 * objects with a private constructor, so outside code cannot build further phases from a name.
 */
#pragma once
// The steps of the tutorial, in chain order.

#include "framework/VelmoraEnum.hpp"

namespace shell {

class TutorialPhase : public framework::VelmoraEnum<TutorialPhase> {
public:
    static const TutorialPhase PHASE_00, PHASE_99_ALLDONE;
    VELMORA_VALUES(TutorialPhase, &PHASE_00, &PHASE_99_ALLDONE)

private:
    friend framework::VelmoraEnum<TutorialPhase>;
    constexpr explicit TutorialPhase(std::string_view name) : VelmoraEnum(name) {}
};
VELMORA_VALUE(TutorialPhase, PHASE_00);
VELMORA_VALUE(TutorialPhase, PHASE_99_ALLDONE);

}  // namespace shell
