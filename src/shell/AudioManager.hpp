#pragma once
// The sound component: music and effects.

#include "platform/engine/Component.hpp"

namespace shell {

class AudioManager : public platform::Component {};

}  // namespace shell
