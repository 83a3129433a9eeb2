#include "stages/AppStageCategoryTabType.hpp"

#include <algorithm>

#include "userdata/User.hpp"

namespace stages {

namespace tabs {

bool official(const userdata::User&, const AppStageCategory& c) {
    return c.isOfficial();
}

bool downloaded(const userdata::User& user, const AppStageCategory& c) {
    if (c.isOfficial()) return false;
    std::string creator = c.creatorUserId;
    std::erase(creator, 'o');
    return creator != user.identity.userId;
}

bool selfMadeBy(const userdata::User& user, const AppStageCategory& c) {
    return c.creatorUserId == user.identity.userId;
}

bool favor(const userdata::User& user, const AppStageCategory& c) {
    return c.favorBy(user);
}

bool inProgress(const userdata::User& user, const AppStageCategory& c) {
    const int cleared = c.clearStageCount(user);
    const int all = c.stages ? static_cast<int>(c.stages->size()) : 0;
    return cleared >= 1 && cleared <= all - 1;
}

bool cleared(const userdata::User& user, const AppStageCategory& c) {
    return c.clearAllStage(user);
}

}  // namespace tabs

AppStageCategoryList AppStageCategoryTabType::getList(const userdata::User& user,
                                                      const AppStageCategoryList& categories) const {
    AppStageCategoryList out;
    for (const auto& c : categories)
        if (c && includePred(user, *c)) out.push_back(c);
    return out;
}

}  // namespace stages
