/*
 * Builds the grid of a play from goal cells and saved cells, and judges its words. Both ways of
 * construction end in the word check, which compares each word's typed letters with its goal and
 * with the category's word lists, stores the result on the word's first cell and tells the page
 * when all are right. The cell list is shared with the stage that made it, so letters typed here
 * also count in that stage's points.
 */
#include "catalogue/crossword/CwField.hpp"

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/StringUtility.hpp"
#include "platform/engine/Log.hpp"

namespace catalogue {

using framework::StringUtility;

namespace {

// Asks for a new cell list, not the cached one, so a play does not start with the letters of an
// earlier one. The new list replaces the stage's cached list. Without a crossword stage the result
// is an empty list, not null.
CwGrid cellsOfStage(const std::shared_ptr<CwResumeData>& record) {
    auto stage = record ? std::dynamic_pointer_cast<CwStage>(record->appStage()) : nullptr;
    if (stage) return stage->createWordFrames();
    platform::Log::warning("CwField: no crossword stage " +
                           (record ? record->clStageKey : std::string("(no record)")));
    return std::make_shared<CwWordFrameList>();
}

}  // namespace

CwField::CwField(platform::InterfaceRef<CwFieldPage> page, const std::shared_ptr<AppStageCategory>& category,
                 const std::shared_ptr<CwResumeData>& resumeData)
    : CwField(std::move(page), category, cellsOfStage(resumeData),
              resumeData ? resumeData->wordFrames : std::vector<CwWordFrameForSave>{}) {}

CwField::CwField(platform::InterfaceRef<CwFieldPage> page, const std::shared_ptr<AppStageCategory>& category,
                 CwGrid goalCells, const std::vector<CwWordFrameForSave>& saved)
    : page_nullable(std::move(page)),
      category(category),
      wordFrames(goalCells ? std::move(goalCells) : std::make_shared<CwWordFrameList>()) {
    for (const auto& s : saved) {
        auto cell = CwExtentions::identifyFrame(*wordFrames, s.crossWordFieldX, s.crossWordFieldY);
        if (!cell) continue;
        // fix() is asked before the next line changes the state, so a cell opened by movie still
        // gets its saved letter.
        if (!cell->fix()) cell->nowWord = s.nowWord;
        if (s.movieFixed) cell->state = &CwWordFrameState::WORD_FIX_BY_MOVIE;
    }
    // With a completed record the page is told from in here, before the caller holds the new
    // field.
    onWordChanged();
}

const CwWordGroups& CwField::horVerWordFrameGroups() {
    // Typing a letter needs no rebuild, as the groups refer to the cells themselves. Only the cell
    // count is compared, so exchanging one cell for another leaves the old groups in place.
    if (!groupsMade_ || groupsGridSize_ != wordFrames->size()) {
        _horVerWordFrameGroups = CwExtentions::extractWordFrameGroups(*wordFrames);
        groupsGridSize_ = wordFrames->size();
        groupsMade_ = true;
    }
    return _horVerWordFrameGroups;
}

std::string CwField::toLineString() const {
    std::string out;
    for (size_t i = 0; i < wordFrames->size(); ++i) {
        if (i) out += "*";
        // A null cell leaves its piece empty but keeps its separator: A, null, B gives "A**B".
        if ((*wordFrames)[i]) out += (*wordFrames)[i]->toLineString();
    }
    return out;
}

void CwField::onWordChanged() {
    // The lock keeps the category alive while cw points into it. Without a crossword category only
    // the goal word is accepted.
    const auto owner = category.lock();
    const auto* cw = dynamic_cast<const CwStageCategory*>(owner.get());
    bool all = true;
    const CwWordGroups& groups = horVerWordFrameGroups();
    for (size_t d = 0; d < 2; ++d) {
        for (const auto& [head, word] : groups[d]) {
            const std::string now = CwExtentions::nowWordConvertToString(word);
            const CwWordOkNgType* result = &CwWordOkNgType::NG;
            // Must come before the list search: an empty word would be looked up as ";;", which an
            // empty word list puts into the searched text.
            if (now.empty()) {
                result = &CwWordOkNgType::NOT_FILLED;
            } else {
                const std::string typed = StringUtility::convertKanaAndRepete(now);
                // The semicolons on both sides make it a whole-word search: ";いぬ;" is not found in
                // ";こいぬ;".
                if (typed ==
                        StringUtility::convertKanaAndRepete(CwExtentions::goalWordConvertToString(word)) ||
                    (cw && cw->allWordsHiragana().find(";" + typed + ";") != std::string::npos))
                    result = &CwWordOkNgType::OK;
            }
            // One cell can start both a horizontal and a vertical word, hence a result per
            // direction. The loop goes on after a wrong word so that every word gets its mark.
            head->okngTypes[d] = result;
            if (result != &CwWordOkNgType::OK) all = false;
        }
    }
    // A grid without words (its stage missing) has nothing to clear.
    if (!all || (groups[0].empty() && groups[1].empty())) return;
    if (CwFieldPage* page = page_nullable.get()) page->onAllWordsCorrect();
}

}  // namespace catalogue
