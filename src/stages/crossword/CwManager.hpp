#pragma once
// The controller of one crossword play: its page, its record and its grid.

#include <memory>

#include "stages/AppManager.hpp"

namespace catalogue {
class CwField;
}  // namespace catalogue
namespace stages {

class CwGamePage;

class CwManager : public AppManager {
public:
    CwManager() = default;
    // Shows the page's play objects, or its show-mode objects for a finished
    // record, then builds the grid of the record's stage with the record's
    // saved cells (which runs the word check). A record whose stage is not
    // in the catalogue, or no record, gives an empty grid.
    CwManager(CwGamePage* page, std::shared_ptr<catalogue::AppResumeData> resumeData);

    CwGamePage* page = nullptr;
    std::shared_ptr<catalogue::CwField> cwField;

    bool showMode() const override { return resumeData && resumeData->ended(); }
};

}  // namespace stages
