#pragma once
// The widget of one crossword cell.

#include <memory>

#include "platform/engine/Component.hpp"

namespace shell {
class VelmoraPage;
}

namespace stages {

class CwWordFrame;

class CwWordFramePrefab : public platform::Component {
public:
    // Shows the cell, or an empty place for none.
    virtual void bind(shell::VelmoraPage* page, std::shared_ptr<CwWordFrame> wordFrame) {
        (void)page;
        (void)wordFrame;
    }
};

}  // namespace stages
