#pragma once
// Page changes behind a full-screen fade.

#include <cstdint>
#include <functional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"

namespace platform {
class ScreenFade;
}

namespace shell {

class FadeManager : public platform::Component {
public:
    platform::Ref<platform::ScreenFade> fade;
    platform::Color color1 = platform::Color::white;
    platform::Color color2 = platform::Color::white;
    bool isMainColor = false;

    // Covers the screen over `time` seconds, runs the action when it is fully
    // covered and ends; the uncovering goes on without anyone waiting. Without
    // a fade the action runs at once.
    platform::Task fadeAction(std::function<void()> action, double time);

protected:
    void visitRefs(platform::RefVisitor& v) override;

private:
    uint64_t fadeRequests_ = 0;
    uint64_t coveredTicket_ = 0;
};

}  // namespace shell
