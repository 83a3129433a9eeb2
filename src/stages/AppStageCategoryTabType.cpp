/*
 * Narrows a category list to the entries whose creator id equals the user's, keeping order and
 * dropping null entries.
 */
#include "stages/AppStageCategoryTabType.hpp"

#include "userdata/User.hpp"

namespace stages::tabs {

AppStageCategoryList selfMade(const userdata::User& user, const AppStageCategoryList& categories) {
    AppStageCategoryList out;
    for (const auto& c : categories)
        if (c && c->creatorUserId == user.identity.userId) out.push_back(c);
    return out;
}

}  // namespace stages::tabs
