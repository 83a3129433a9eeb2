#pragma once
// A component with a counter and an empty per-frame step; it does nothing.

#include "platform/engine/Component.hpp"

namespace shell {

class ScreenShot : public platform::Component {
public:
    int cnt = 0;

protected:
    void update() override;
};

}  // namespace shell
