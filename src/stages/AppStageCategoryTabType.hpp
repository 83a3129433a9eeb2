#pragma once
// The tabs of the category list: which categories each shows.

#include <memory>

#include "framework/VelmoraEnum.hpp"
#include "stages/AppStageCategory.hpp"

namespace userdata {
class User;
}

namespace stages {

class AppStageCategoryTabType : public framework::VelmoraEnum<AppStageCategoryTabType> {
public:
    static const AppStageCategoryTabType SELF_MADE;
    VELMORA_VALUES(AppStageCategoryTabType, &SELF_MADE)

    // A new list of the categories the tab shows for the user, order kept.
    AppStageCategoryList (*getListOf)(const userdata::User& user, const AppStageCategoryList& categories);
    AppStageCategoryList getList(const userdata::User& user,
                                 const std::shared_ptr<AppStageCategoryList>& c) const {
        return c ? getListOf(user, *c) : AppStageCategoryList{};
    }

private:
    friend framework::VelmoraEnum<AppStageCategoryTabType>;
    constexpr AppStageCategoryTabType(std::string_view name,
                                      AppStageCategoryList (*getList)(const userdata::User&,
                                                                      const AppStageCategoryList&))
        : VelmoraEnum(name), getListOf(getList) {}
};

namespace tabs {
// The user's own categories.
AppStageCategoryList selfMade(const userdata::User& user, const AppStageCategoryList& categories);
}  // namespace tabs

VELMORA_VALUE(AppStageCategoryTabType, SELF_MADE, &tabs::selfMade);

}  // namespace stages
