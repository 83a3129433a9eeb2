#pragma once
// The controller of one play on a game page: the record played and whether
// the play is over.

#include <memory>

#include "catalogue/AppResumeData.hpp"

namespace stages {

class AppManager {
public:
    AppManager() = default;
    explicit AppManager(std::shared_ptr<catalogue::AppResumeData> resumeData)
        : resumeData(std::move(resumeData)) {}
    virtual ~AppManager() = default;

    // The play is over: cleared, suspended or given up.
    bool ended = false;
    // The record being played, the same as the view parameters' record in play.
    std::shared_ptr<catalogue::AppResumeData> resumeData;

    // The record is cleared or given up: the stage is shown, not played.
    virtual bool showMode() const = 0;
};

}  // namespace stages
