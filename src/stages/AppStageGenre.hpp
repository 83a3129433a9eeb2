#pragma once
// A genre of categories.

namespace stages {

class AppStageGenre {
public:
    virtual ~AppStageGenre() = default;
};

}  // namespace stages
