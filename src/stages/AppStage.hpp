#pragma once
// A stage of a word category.

#include <string>

namespace stages {

class AppStage {
public:
    virtual ~AppStage() = default;
    std::string stageId;
};

}  // namespace stages
