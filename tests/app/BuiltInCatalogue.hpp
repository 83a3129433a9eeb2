#pragma once
// The built-in category with its ten stages and its words, installed as the
// catalogue's only category, as the start-up leaves it.

#include <memory>

#include "catalogue/AppSettings.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/TamvoksText.hpp"

namespace app_testing {

// Null when the built-in line does not make a crossword category.
inline std::shared_ptr<catalogue::CwStageCategory> installBuiltInCountryCategory() {
    auto category = std::dynamic_pointer_cast<catalogue::CwStageCategory>(
        catalogue::Tamvoks::toCategory(catalogue::AppSettings::builtInCategoryMaster()[0]));
    if (!category) return nullptr;
    category->words =
        framework::Tamvoks::joining(catalogue::AppSettings::builtInWords().get("official_country"), ";");
    *category->stages = catalogue::Tamvoks::toStages(
        catalogue::AppSettings::builtInStages().get("official_country"), category);
    catalogue::AppStageCategory::stageCategories =
        std::make_shared<catalogue::AppStageCategoryList>(catalogue::AppStageCategoryList{category});
    return category;
}

}  // namespace app_testing
