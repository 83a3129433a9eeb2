#pragma once
// Rankings computed on the client and read back.

#include "platform/engine/Component.hpp"
#include "platform/engine/Task.hpp"

namespace userdata {

class RankingManager : public platform::Component {
public:
    // Recomputes the ranking from every player's record and uploads it.
    virtual platform::Task loadAllUserData() { co_return; }
};

}  // namespace userdata
