#pragma once
// The category card of the category lists.

#include <functional>
#include <memory>

#include "platform/engine/Component.hpp"

namespace stages {

class AppStageCategory;
class CategoryDetailOpenable;

class AppStageCategoryDetailPrefab : public platform::Component {
public:
    // Keeps the three values and redraws the card; the failure look for no category.
    virtual void bind(CategoryDetailOpenable* openable, std::shared_ptr<AppStageCategory> stageCategory,
                      std::function<void(AppStageCategoryDetailPrefab&)> onGoAction) {
        (void)openable;
        (void)stageCategory;
        (void)onGoAction;
    }
};

}  // namespace stages
