/*
 * Binds the generic stage model to the crossword: which category, stage and save classes get
 * built, which rule counts points, and which rows are built in. Callers take a supplier and apply
 * it to a line of text, or read the built-in master, stage and word rows, where the key
 * official_country ties a category to its stages and words. The catalogue getters store nothing
 * here and read the statics of AppStageCategory, so their result depends on what has been loaded
 * there.
 */
#include "stages/AppSettings.hpp"

#include "framework/Exceptions.hpp"
#include "framework/QodSystem.hpp"
#include "shell/VPT.hpp"
#include "stages/AppStageCategory.hpp"
#include "stages/crossword/CwStage.hpp"
#include "stages/crossword/CwStageCategory.hpp"
#include "userdata/CwLocalOnlySave.hpp"
#include "userdata/User.hpp"

namespace stages {

// Only the address is taken, so this initialiser does not need the VPT object to be constructed
// first.
const shell::VPT* AppSettings::goStageVPT = &shell::VPT::APP_STAGE_CATEGORY_SEL;

AppSettings::PointRule AppSettings::pointCalculation = &CwStage::pointCalculation;

const AppSettings::CategorySupplier& AppSettings::categorySupplyFromLine() {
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

std::shared_ptr<userdata::AppLocalOnlySave> AppSettings::emptyLocalOnlySaveSupplier() {
    return std::make_shared<userdata::CwLocalOnlySave>();
}

// Without a system, a user or a save of the crossword type nothing happens: the cast gives null
// for another save class and the reset is skipped.
void AppSettings::CATEGORY_VERSION_UPDATED(framework::QodSystem* QOD, const std::string& categoryKey) {
    auto user = QOD ? QOD->usr() : nullptr;
    auto save = user ? std::dynamic_pointer_cast<userdata::CwLocalOnlySave>(user->localOnlySave) : nullptr;
    if (save) save->resetOnVersionUpdated(categoryKey);
}

const std::vector<std::shared_ptr<AppStageGenre>>& AppSettings::genres() {
    return AppStageCategory::stageGenres;
}

std::shared_ptr<std::vector<std::shared_ptr<AppStageCategory>>> AppSettings::categories() {
    return AppStageCategory::stageCategories;
}

// Each test guards the dereference that follows it, so front() is not called on an empty vector.
// An unloaded catalogue ends in an exception, not in null.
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
    // Key, name, genre, version (15), creator and publish state, the order
    // AppStageCategory::toEscapedLineString writes.
    static const std::vector<std::string> rows{"official_country,国名,地名,15,official,UPLOADED"};
    return rows;
}

const framework::Map<std::string, std::vector<std::string>>& AppSettings::builtInStages() {
    static const std::vector<std::string> country{
#include "stages/BuiltInCountryStages.inc"
    };
    // The map copies the vector above, so that one has to be initialised first.
    static const framework::Map<std::string, std::vector<std::string>> rows{{"official_country", country}};
    return rows;
}

const framework::Map<std::string, std::vector<std::string>>& AppSettings::builtInWords() {
    static const std::vector<std::string> country{
#include "stages/BuiltInCountryWords.inc"
    };
    static const framework::Map<std::string, std::vector<std::string>> rows{{"official_country", country}};
    return rows;
}

}  // namespace stages
