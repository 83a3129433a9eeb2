/*
 * Sorts categories into tabs: each predicate judges one category for one player, and getList keeps
 * those its includePred accepts. The tabs may overlap, for example when an official category is
 * also cleared. Nothing is cached, so each call reflects the player's record at that moment.
 */
#include "catalogue/AppStageCategoryTabType.hpp"

#include <algorithm>

#include "catalogue/PlayerRecord.hpp"

namespace catalogue {

namespace tabs {

bool official(const PlayerRecord&, const AppStageCategory& c) {
    return c.isOfficial();
}

bool downloaded(const PlayerRecord& user, const AppStageCategory& c) {
    if (c.isOfficial()) return false;
    std::string creator = c.creatorUserId;
    std::erase(creator, 'o');
    return creator != user.userId();
}

bool selfMadeBy(const PlayerRecord& user, const AppStageCategory& c) {
    return c.creatorUserId == user.userId();
}

bool favor(const PlayerRecord& user, const AppStageCategory& c) {
    return c.favorBy(user);
}

bool inProgress(const PlayerRecord& user, const AppStageCategory& c) {
    const int cleared = c.clearStageCount(user);
    const int all = c.stages ? static_cast<int>(c.stages->size()) : 0;
    // With ten stages, one to nine clears count as in progress. Without stages the upper limit is
    // -1, so the result is false.
    return cleared >= 1 && cleared <= all - 1;
}

bool cleared(const PlayerRecord& user, const AppStageCategory& c) {
    // A category without stages passes, as clearAllStage is true for it.
    return c.clearAllStage(user);
}

}  // namespace tabs

AppStageCategoryList AppStageCategoryTabType::getList(const PlayerRecord& user,
                                                      const AppStageCategoryList& categories) const {
    // Keeps the catalogue's order and shares the category objects rather than copying them.
    AppStageCategoryList out;
    for (const auto& c : categories)
        if (c && includePred(user, *c)) out.push_back(c);
    return out;
}

}  // namespace catalogue
