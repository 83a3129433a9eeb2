#include "stages/crossword/CwManager.hpp"

#include "platform/engine/GameObject.hpp"
#include "stages/AppStage.hpp"
#include "stages/AppStageCategory.hpp"
#include "stages/crossword/CwField.hpp"
#include "stages/crossword/CwGamePage.hpp"
#include "stages/crossword/CwResumeData.hpp"

namespace stages {

CwManager::CwManager(CwGamePage* page, std::shared_ptr<AppResumeData> record)
    : AppManager(std::move(record)), page(page) {
    if (page) {
        const bool shown = showMode();
        if (page->playMode) page->playMode->setActive(!shown);
        if (page->showModeGo) page->showModeGo->setActive(shown);
    }
    auto cw = std::dynamic_pointer_cast<CwResumeData>(resumeData);
    auto stage = resumeData ? resumeData->appStage() : nullptr;
    std::shared_ptr<AppStageCategory> category = stage ? stage->category.lock() : nullptr;
    cwField = std::make_shared<CwField>(page, category, cw);
}

}  // namespace stages
