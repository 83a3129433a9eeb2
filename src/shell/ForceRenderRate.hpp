#pragma once
// The frame pacer.

#include "platform/engine/Component.hpp"

namespace shell {

class ForceRenderRate : public platform::Component {
public:
    // Starts pacing frames; returns at once.
    virtual void forceRenderStart() {}
};

}  // namespace shell
