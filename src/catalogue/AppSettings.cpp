/*
 * Binds the generic stage model to the crossword and gives short views of the catalogue. The
 * suppliers and the point rule let the model create and score crossword objects through
 * std::function without naming their classes. The views read AppStageCategory's static lists at
 * each call, so they follow a reload, while the built-in rows are made once and handed out by
 * reference.
 */
#include "catalogue/AppSettings.hpp"

#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/Exceptions.hpp"

namespace catalogue {

// AppStage::bestPoint calls through this, so assigning another function changes the scores at
// once.
AppSettings::PointRule AppSettings::pointCalculation = &CwStage::pointCalculation;

const AppSettings::CategorySupplier& AppSettings::categorySupplyFromLine() {
    // One static object, so the returned reference stays valid; the new crossword category is
    // converted to the base pointer on return.
    static const CategorySupplier supplier = [](const std::string& line) {
        return std::make_shared<CwStageCategory>(line);
    };
    return supplier;
}

const AppSettings::StageSupplier& AppSettings::stageSupplyFromCategoryAndLine() {
    static const StageSupplier supplier = [](const std::shared_ptr<AppStageCategory>& category,
                                             const std::string& line) {
        return std::make_shared<CwStage>(category, line);
    };
    return supplier;
}

const std::vector<std::shared_ptr<AppStageGenre>>& AppSettings::genres() {
    return AppStageCategory::stageGenres;
}

std::shared_ptr<std::vector<std::shared_ptr<AppStageCategory>>> AppSettings::categories() {
    // The caller shares the list itself, not a copy, and keeps the old list alive if the catalogue
    // is replaced meanwhile.
    return AppStageCategory::stageCategories;
}

bool AppSettings::firstCategoryHasStages() {
    const auto& categories = AppStageCategory::stageCategories;
    // The same conditions as in firstSelectedStage, so true here means that call does not throw;
    // keep the two in step.
    if (!categories || categories->empty()) return false;
    const auto& first = categories->front();
    return first && first->stages && !first->stages->empty();
}

std::shared_ptr<AppStage> AppSettings::firstSelectedStage() {
    const auto& list = AppStageCategory::stageCategories;
    if (!list || list->empty() || !list->front() || !list->front()->stages || list->front()->stages->empty())
        throw framework::IndexOutOfRangeException();
    return list->front()->stages->front();
}

const std::vector<std::string>& AppSettings::builtInGenreMaster() {
    static const std::vector<std::string> rows{"言語,01_language,1"};
    return rows;
}

const std::vector<std::string>& AppSettings::builtInCategoryMaster() {
    // Six fields in the order the AppStageCategory line constructor reads them: key, name, genre,
    // version 15, creator, publish state.
    static const std::vector<std::string> rows{"official_country,国名,地名,15,official,UPLOADED"};
    return rows;
}

const framework::Map<std::string, std::vector<std::string>>& AppSettings::builtInStages() {
    static const std::vector<std::string> country{
#include "catalogue/BuiltInCountryStages.inc"
    };
    // The map holds its own copy of the lines, under the key that opens the built-in category row;
    // builtInWords uses the same key.
    static const framework::Map<std::string, std::vector<std::string>> rows{{"official_country", country}};
    return rows;
}

const framework::Map<std::string, std::vector<std::string>>& AppSettings::builtInWords() {
    static const std::vector<std::string> country{
#include "catalogue/BuiltInCountryWords.inc"
    };
    static const framework::Map<std::string, std::vector<std::string>> rows{{"official_country", country}};
    return rows;
}

}  // namespace catalogue
