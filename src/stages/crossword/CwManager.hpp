#pragma once
// The controller of one crossword play: its record and its grid.

#include <memory>

#include "stages/AppResumeData.hpp"

namespace stages {

class CwField;
class CwGamePage;

class CwManager {
public:
    CwManager() = default;
    CwManager(CwGamePage* page, std::shared_ptr<AppResumeData> resumeData)
        : page(page), resumeData(std::move(resumeData)) {}

    CwGamePage* page = nullptr;
    // The record being played, the same as the view parameters' record in play.
    std::shared_ptr<AppResumeData> resumeData;
    std::shared_ptr<CwField> cwField;
    // The play is over.
    bool ended = false;

    // The record is cleared or given up: the stage is shown, not played.
    bool showMode() const { return resumeData && resumeData->ended(); }
};

}  // namespace stages
