#pragma once
// Whether a category is on the server.

#include <string_view>

#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Math.hpp"

namespace catalogue {

class AppStageCategoryPublishState : public framework::VelmoraEnum<AppStageCategoryPublishState> {
public:
    static const AppStageCategoryPublishState UPLOADED, LOCAL, LOCAL_UPDATED;
    VELMORA_VALUES(AppStageCategoryPublishState, &UPLOADED, &LOCAL, &LOCAL_UPDATED)

    std::string_view stateName;
    platform::Color color;
    // True for every state but LOCAL.
    bool atLeastOnceUploaded() const { return this != &LOCAL; }

private:
    friend framework::VelmoraEnum<AppStageCategoryPublishState>;
    constexpr AppStageCategoryPublishState(std::string_view name, std::string_view stateName,
                                           platform::Color color)
        : VelmoraEnum(name), stateName(stateName), color(color) {}
};
VELMORA_VALUE(AppStageCategoryPublishState, UPLOADED, "公開中", platform::Color{0.58f, 1, 0.62f, 1});
VELMORA_VALUE(AppStageCategoryPublishState, LOCAL, "未公開", platform::Color{1, 0.58f, 0.82f, 1});
VELMORA_VALUE(AppStageCategoryPublishState, LOCAL_UPDATED, "更新後 未公開",
              platform::Color{1, 0.58f, 0.82f, 1});

}  // namespace catalogue
