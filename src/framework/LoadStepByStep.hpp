#pragma once

#include "framework/QodSystem.hpp"
#include "platform/engine/Object.hpp"

namespace shell {
class ViewManager;
}

namespace framework {

// Holds the system root and the view manager; nothing sets or reads them.
class LoadStepByStep {
public:
    platform::Ref<QodSystem> QOD;
    platform::Ref<shell::ViewManager> viewManager;
};

}  // namespace framework
