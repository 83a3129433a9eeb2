#pragma once
// A stage of a word category.

#include <string>

namespace userdata {
class User;
}

namespace stages {

class AppStageCategory;

class AppStage {
public:
    virtual ~AppStage() = default;
    std::string stageId;
    std::string categoryKey;
    std::string memberKey;

    // The stage's line for its category's stage file.
    virtual std::string toEscapedLineString() const { return stageId; }
    // True when the user has cleared this stage.
    bool clearedBy(const userdata::User& user) const;
};

}  // namespace stages
