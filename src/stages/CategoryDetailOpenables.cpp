/*
 * Opens a page's stage-select dialog on a chosen category, passing the choice through the view
 * parameter.
 */
#include "platform/engine/GameObject.hpp"
#include "shell/ViewParam.hpp"
#include "stages/AppStageSelect.hpp"
#include "stages/CategoryDetailOpenable.hpp"

namespace stages {

// The redraw comes last, after the category and button flags are stored, so that it can use them.
// Without a dialog the view parameter is still updated.
void CategoryDetailOpenables::openDetail(CategoryDetailOpenable* openable,
                                         std::shared_ptr<catalogue::AppStageCategory> category,
                                         shell::ViewParam* viewParam) {
    if (!openable) return;
    if (viewParam) viewParam->selectedAppStageCategory = std::move(category);
    AppStageSelect* dialog = openable->stageSelectDialog();
    if (dialog) dialog->gameObject().setActive(true);
    if (viewParam) {
        viewParam->stagePageGoButtonShow = openable->showGoButton();
        viewParam->stagePageDlPubButtonShow = openable->showDlPubButton();
    }
    if (dialog) dialog->pageUpdate();
}

}  // namespace stages
