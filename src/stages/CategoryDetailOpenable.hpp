#pragma once
// A page that opens the stage-select dialog for a category, and the one way
// of opening it.

#include <memory>

namespace catalogue {
class AppStageCategory;
}  // namespace catalogue
namespace shell {
class VelmoraPage;
class ViewParam;
}  // namespace shell

namespace stages {

class AppStageSelect;

class CategoryDetailOpenable {
public:
    virtual ~CategoryDetailOpenable() = default;
    // Whether the stage detail shows the go (play) button.
    virtual bool showGoButton() const = 0;
    // Whether the stage detail shows the download / publish button.
    virtual bool showDlPubButton() const = 0;
    // The page's own stage-select dialog; null when it has none.
    virtual AppStageSelect* stageSelectDialog() = 0;
    // The page through which cards and the dialog reach the user and the scene.
    virtual shell::VelmoraPage* page() = 0;
};

class CategoryDetailOpenables {
public:
    // Selects the category, switches the openable's dialog on, hands over
    // which buttons its detail shows and redraws the dialog.
    static void openDetail(CategoryDetailOpenable* openable,
                           std::shared_ptr<catalogue::AppStageCategory> category,
                           shell::ViewParam* viewParam);
};

}  // namespace stages
