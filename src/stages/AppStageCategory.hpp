#pragma once
// A word category and the catalogue of categories.

#include <memory>
#include <string>
#include <vector>

#include "stages/AppStage.hpp"
#include "stages/AppStageCategoryPublishState.hpp"

namespace stages {

class AppStageCategory;
using AppStageList = std::vector<std::shared_ptr<AppStage>>;
using AppStageCategoryList = std::vector<std::shared_ptr<AppStageCategory>>;

class AppStageCategory {
public:
    virtual ~AppStageCategory() = default;
    // The category's stages in order; null until loaded.
    std::shared_ptr<AppStageList> stages;
    std::string categoryKey;
    std::string categoryNameJpn;
    std::string categoryGenreStr;
    int categoryVersion = 0;
    std::string creatorUserId;
    const AppStageCategoryPublishState* publishState = &AppStageCategoryPublishState::UPLOADED;
    // -1 when no count is available.
    int downloadCount = -1;
    int clearedCount = -1;

    // The category's master line: key, name, genre, version and creator,
    // each escaped, and the publish state's name, joined by ",".
    std::string toEscapedLineString() const;

    // The catalogue; null or empty until it is loaded.
    static inline std::shared_ptr<AppStageCategoryList> stageCategories;
};

class AppStages {
public:
    // The first stage of that id in the catalogue, or null.
    static std::shared_ptr<AppStage> toStage(const std::string& stageId);
};

}  // namespace stages
