#pragma once
// One cell of the crossword grid.

namespace stages {

class CwWordFrame {
public:
    virtual ~CwWordFrame() = default;
};

}  // namespace stages
