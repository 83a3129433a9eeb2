#pragma once
// A question row of the arithmetic quiz.

#include <memory>

#include "platform/engine/Component.hpp"

namespace shell {
class VelmoraPage;
}

namespace modes {

class ClManager;
class ClQa;

class ClQaPrefab : public platform::Component {
public:
    // Shows the question; switches the row off for none.
    virtual void bind(shell::VelmoraPage* page, ClManager* clm, std::shared_ptr<ClQa> clQa) {
        (void)page;
        (void)clm;
        (void)clQa;
    }
};

}  // namespace modes
