#pragma once
// Rankings computed on the client and read back.

#include "platform/engine/Component.hpp"

namespace userdata {

class RankingManager : public platform::Component {};

}  // namespace userdata
