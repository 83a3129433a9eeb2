#include "userdata/AppHistory.hpp"

namespace userdata {

void AppHistory::fields(framework::JsonIO& io) {
    io("loadable", loadable);
    io("clearedStageIds", clearedStageIds);
    io("clResumeSortTypeForSave", clResumeSortTypeForSave);
    io("categoryViewTypeForSave", categoryViewTypeForSave);
    io("loginCount", loginCount);
    io("osTypeForSave", osTypeForSave);
    io("allStageClearedCategoryKeys", allStageClearedCategoryKeys);
    io("backupResume", backupResume);
    io("resumeBestTimeDatasKeyForSave", resumeBestTimeDatasKeyForSave);
    io("resumeBestTimeDatasValueForSave", resumeBestTimeDatasValueForSave);
    io("resumeDatasKeyForSave", resumeDatasKeyForSave);
    io("resumeDatasValueForSave", resumeDatasValueForSave);
    io("resumeSaveDatas", resumeSaveDatas);
}

void AppHistory::onBeforeSerialize() {
    resumeDatasKeyForSave = resumeDatas.keys();
    resumeDatasValueForSave = resumeDatas.values();
    resumeBestTimeDatasKeyForSave = resumeBestTimeDatas.keys();
    resumeBestTimeDatasValueForSave = resumeBestTimeDatas.values();
    clResumeSortTypeForSave = appResumeSortType ? std::string(appResumeSortType->name()) : std::string();
    categoryViewTypeForSave = categoryViewType ? std::string(categoryViewType->name()) : std::string();
}

void AppHistory::onAfterDeserialize() {
    if (!loadable) return;
    auto rebuild = [](framework::Map<std::string, ResumePtr>& map, const std::vector<std::string>& keys,
                      const std::vector<ResumePtr>& values) {
        map = {};
        // A value list shorter than its key list gives the missing entries no value.
        for (size_t i = 0; i < keys.size(); ++i) map.set(keys[i], i < values.size() ? values[i] : nullptr);
    };
    rebuild(resumeDatas, resumeDatasKeyForSave, resumeDatasValueForSave);
    rebuild(resumeBestTimeDatas, resumeBestTimeDatasKeyForSave, resumeBestTimeDatasValueForSave);
    const auto* sort =
        clResumeSortTypeForSave ? catalogue::AppResumeSortType::valueOf(*clResumeSortTypeForSave) : nullptr;
    appResumeSortType = sort ? sort : &catalogue::AppResumeSortType::DATE;
    const auto* view =
        categoryViewTypeForSave ? catalogue::CategoryViewType::valueOf(*categoryViewTypeForSave) : nullptr;
    categoryViewType = view ? view : &catalogue::CategoryViewType::ICON_LIST;
}

}  // namespace userdata
