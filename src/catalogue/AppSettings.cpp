#include "stages/AppSettings.hpp"

#include "framework/Exceptions.hpp"
#include "framework/QodSystem.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "stages/AppStageCategory.hpp"
#include "stages/crossword/CwStage.hpp"
#include "stages/crossword/CwStageCategory.hpp"
#include "userdata/CwLocalOnlySave.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace stages {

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

namespace {

shell::ViewParam* viewParamOf(framework::QodSystem* QOD) {
    return QOD ? QOD->viewParam.get() : nullptr;
}

platform::Task networkReload(std::function<void(bool)> successCallback, framework::QodSystem* QOD) {
    AppStageCategory::searchedCategoriesCache.clear();
    if (userdata::SaveManager* server = QOD ? QOD->saveManager.get() : nullptr) server->catMaster.clear();
    if (shell::ViewParam* vp = viewParamOf(QOD)) vp->previousNetWorkCheckSuccess = true;
    platform::Task update = AppSettings::STAGES_AND_CATEGORIES_INIT_UPDATE(QOD);
    co_await update;
    // Without a ViewParam the genre load's own outcome answers.
    shell::ViewParam* vp = viewParamOf(QOD);
    const bool success = vp ? vp->previousNetWorkCheckSuccess : AppStageCategory::genresFromServer;
    if (successCallback) successCallback(success);
}

}  // namespace

AppSettings::ReloadTask AppSettings::NETWORK_RELOAD_TASK = &networkReload;

platform::Task AppSettings::STAGES_AND_CATEGORIES_INIT_UPDATE(framework::QodSystem* QOD) {
    platform::Task genres = AppStageCategory::genreLoad(QOD);
    co_await genres;
    platform::Task categories = AppStageCategory::categoryLoad(QOD);
    co_await categories;
    // The device cache copies the catalogue; the hook itself skips the copy
    // while some category has no stages.
    auto user = QOD ? QOD->usr() : nullptr;
    if (user && user->localOnlySave) user->localOnlySave->onBeforeSerialize();
    shell::ViewParam* vp = viewParamOf(QOD);
    if (shell::ViewManager* vm = vp ? vp->viewManager.get() : nullptr) vm->pageUpdateCount += 1;
}

platform::Task AppSettings::CATEGORY_LOAD_OTHER(framework::QodSystem* QOD,
                                                std::shared_ptr<AppStageCategory> category) {
    if (!category) co_return;
    platform::Task picture = category->imageLoad(QOD);
    co_await picture;
}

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
    static const std::vector<std::string> rows{"official_country,国名,地名,15,official,UPLOADED"};
    return rows;
}

const framework::Map<std::string, std::vector<std::string>>& AppSettings::builtInStages() {
    static const std::vector<std::string> country{
#include "stages/BuiltInCountryStages.inc"
    };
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
