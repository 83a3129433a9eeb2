#pragma once
// A page with a sort button: its caption and what a press does.

#include "platform/ui/Label.hpp"

namespace social {

class SortChangeable {
public:
    virtual platform::Label* _sortButtonText() = 0;
    // Moves to the next order and redraws.
    virtual void sortChangeAction() = 0;

protected:
    ~SortChangeable() = default;
};

}  // namespace social
