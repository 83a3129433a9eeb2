#pragma once
// A word category and the catalogue of categories.

#include <memory>
#include <string>
#include <vector>

#include "stages/AppStage.hpp"

namespace stages {

class AppStageCategory;
using AppStageList = std::vector<std::shared_ptr<AppStage>>;
using AppStageCategoryList = std::vector<std::shared_ptr<AppStageCategory>>;

class AppStageCategory {
public:
    virtual ~AppStageCategory() = default;
    // The category's stages in order; null until loaded.
    std::shared_ptr<AppStageList> stages;

    // The catalogue; null or empty until it is loaded.
    static inline std::shared_ptr<AppStageCategoryList> stageCategories;
};

}  // namespace stages
