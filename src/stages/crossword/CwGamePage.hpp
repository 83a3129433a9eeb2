#pragma once
// The crossword play page, as far as the grid needs it: its controller and
// its clear sequence.

#include <memory>

#include "platform/engine/Task.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/crossword/CwManager.hpp"

namespace stages {

class CwGamePage : public shell::VelmoraPage {
public:
    // The controller of the current build.
    std::shared_ptr<CwManager> cwm;

    void pageUpdate() override {}
    // The clear sequence.
    virtual platform::Task clearedTask();
    // Starts the clear sequence on this page, unless the one started before
    // is still running, so a grid checked again while it plays is cleared once.
    void startClearedTask();

private:
    platform::TaskHandle clearing_;
};

}  // namespace stages
