/*
 * Prepares one crossword play at construction: it picks which of the page's two object groups is
 * visible, then builds the grid from the record.
 */
#include "stages/crossword/CwManager.hpp"

#include "catalogue/AppStage.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "platform/engine/GameObject.hpp"
#include "stages/crossword/CwGamePage.hpp"

namespace stages {

CwManager::CwManager(CwGamePage* page, std::shared_ptr<catalogue::AppResumeData> record)
    : AppManager(std::move(record)), page(page) {
    if (page) {
        const bool shown = showMode();
        if (page->playMode) page->playMode->setActive(!shown);
        if (page->showModeGo) page->showModeGo->setActive(shown);
    }
    // The parameter was moved into the base, so the record is read from resumeData. The cast gives
    // null for another record type.
    auto cw = std::dynamic_pointer_cast<catalogue::CwResumeData>(resumeData);
    auto stage = resumeData ? resumeData->appStage() : nullptr;
    std::shared_ptr<catalogue::AppStageCategory> category = stage ? stage->category.lock() : nullptr;
    cwField = std::make_shared<catalogue::CwField>(page, category, cw);
}

}  // namespace stages
