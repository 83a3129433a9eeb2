/*
 * Writes a category as its master line and answers two lookups by stage id: whether a user has
 * cleared a stage, and which stage of the loaded catalogue carries an id. Both lookups are linear
 * scans.
 */
#include "stages/AppStageCategory.hpp"

#include <algorithm>

#include "stages/LineStringables.hpp"
#include "userdata/AppHistory.hpp"
#include "userdata/User.hpp"

namespace stages {

std::string AppStageCategory::toEscapedLineString() const {
    using L = LineStringables;
    // The publish state's name goes in unescaped. With a null state the last field is empty but
    // its comma stays.
    return L::escape(categoryKey) + "," + L::escape(categoryNameJpn) + "," + L::escape(categoryGenreStr) +
           "," + L::escape(std::to_string(categoryVersion)) + "," + L::escape(creatorUserId) + "," +
           std::string(publishState ? publishState->name() : "");
}

bool AppStage::clearedBy(const userdata::User& user) const {
    const auto& ids = user.appHistory.clearedStageIds;
    return std::find(ids.begin(), ids.end(), stageId) != ids.end();
}

std::shared_ptr<AppStage> AppStages::toStage(const std::string& stageId) {
    const auto& categories = AppStageCategory::stageCategories;
    if (!categories) return nullptr;
    for (const auto& c : *categories) {
        // Categories whose stages are not loaded yet are skipped, so their ids give null.
        if (!c || !c->stages) continue;
        for (const auto& s : *c->stages)
            if (s && s->stageId == stageId) return s;
    }
    return nullptr;
}

}  // namespace stages
