#pragma once
// The grid of one crossword play: its cells, its words and the word check.

#include <memory>
#include <vector>

#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwFieldHosts.hpp"
#include "catalogue/crossword/CwWordFrame.hpp"
#include "platform/engine/Object.hpp"

namespace catalogue {

class AppStageCategory;
class CwResumeData;

class CwField {
public:
    static constexpr int CROSS_WORD_X_MAX = kCwColumns;
    static constexpr int CROSS_WORD_Y_MAX = kCwRows;

    // The cells of the record's stage, with the record's saved cells. A
    // record whose stage is not in the catalogue gives an empty grid.
    CwField(platform::InterfaceRef<CwFieldPage> page, const std::shared_ptr<AppStageCategory>& category,
            const std::shared_ptr<CwResumeData>& resumeData);
    // The goal cells with the saved cells laid over them (a saved cell where
    // the grid has none is ignored); then the word check runs.
    CwField(platform::InterfaceRef<CwFieldPage> page, const std::shared_ptr<AppStageCategory>& category,
            CwGrid goalCells, const std::vector<CwWordFrameForSave>& saved);

    // The page that shows the grid, or none.
    platform::InterfaceRef<CwFieldPage> page_nullable;
    // Weak: the catalogue holds the categories, and a stage keeps its preview grid.
    std::weak_ptr<AppStageCategory> category;
    CwGrid wordFrames;

    // The grid's words; found once and kept until the grid gains cells.
    const CwWordGroups& horVerWordFrameGroups();
    // The cells' lines joined by "*".
    std::string toLineString() const;

    // Checks every word, marks each on its first cell and, when all are right,
    // tells the page (the play page starts its clear sequence unless it
    // shows a finished record). A grid without words tells it nothing.
    void onWordChanged();

private:
    CwWordGroups _horVerWordFrameGroups;
    size_t groupsGridSize_ = 0;
    bool groupsMade_ = false;
};

}  // namespace catalogue
