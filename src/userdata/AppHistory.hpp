#pragma once
// The play history of the stage framework: cleared stages, suspended, best
// and kept plays, and the list layouts.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/AppResumeData.hpp"
#include "catalogue/SortTypes.hpp"
#include "framework/Json.hpp"
#include "framework/Map.hpp"
#include "framework/OsType.hpp"
#include "framework/Text.hpp"

namespace userdata {

using ResumePtr = std::shared_ptr<catalogue::AppResumeData>;

class AppHistory : public framework::JsonRecord {
public:
    // Set by the stamping after each load; the reading hook rebuilds the maps only when it reads true.
    bool loadable = false;
    std::vector<std::string> clearedStageIds;
    const catalogue::AppResumeSortType* appResumeSortType = &catalogue::AppResumeSortType::DATE;
    framework::OptText clResumeSortTypeForSave;
    const catalogue::AppStageCategorySortType* appStageCategorySortType =
        &catalogue::AppStageCategorySortType::GENRE;
    const catalogue::CategoryViewType* categoryViewType = &catalogue::CategoryViewType::ICON_LIST;
    framework::OptText categoryViewTypeForSave;
    int loginCount = 0;
    const framework::OsType* osType = nullptr;
    framework::OptText osTypeForSave;
    std::vector<std::string> allStageClearedCategoryKeys;
    ResumePtr backupResume;
    framework::Map<std::string, ResumePtr> resumeBestTimeDatas;
    std::vector<std::string> resumeBestTimeDatasKeyForSave;
    std::vector<ResumePtr> resumeBestTimeDatasValueForSave;
    framework::Map<std::string, ResumePtr> resumeDatas;
    std::vector<std::string> resumeDatasKeyForSave;
    std::vector<ResumePtr> resumeDatasValueForSave;
    std::vector<ResumePtr> resumeSaveDatas;

    void fields(framework::JsonIO& io) override;
    // The maps into their key and value lists, the enum fields into their twins; always.
    void onBeforeSerialize() override;
    // The maps and enum fields back, when the record read says loadable.
    void onAfterDeserialize() override;
};

}  // namespace userdata
