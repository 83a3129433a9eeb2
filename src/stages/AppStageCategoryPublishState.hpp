/*
 * A closed set of three shared objects, told apart by address, so a category holds a pointer to
 * one of them.
 */
#pragma once
// Whether a category is on the server.

#include "framework/VelmoraEnum.hpp"

namespace stages {

class AppStageCategoryPublishState : public framework::VelmoraEnum<AppStageCategoryPublishState> {
public:
    // The create page moves UPLOADED to LOCAL_UPDATED when a category is edited or gains stages; a
    // LOCAL one stays LOCAL.
    static const AppStageCategoryPublishState UPLOADED, LOCAL, LOCAL_UPDATED;
    VELMORA_VALUES(AppStageCategoryPublishState, &UPLOADED, &LOCAL, &LOCAL_UPDATED)

    std::string_view stateName;
    // True for every state but LOCAL.
    bool atLeastOnceUploaded() const { return this != &LOCAL; }

private:
    friend framework::VelmoraEnum<AppStageCategoryPublishState>;
    constexpr AppStageCategoryPublishState(std::string_view name, std::string_view stateName)
        : VelmoraEnum(name), stateName(stateName) {}
};
VELMORA_VALUE(AppStageCategoryPublishState, UPLOADED, "公開中");
VELMORA_VALUE(AppStageCategoryPublishState, LOCAL, "未公開");
VELMORA_VALUE(AppStageCategoryPublishState, LOCAL_UPDATED, "更新後 未公開");

}  // namespace stages
