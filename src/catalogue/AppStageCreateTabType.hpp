/*
 * Defines the two tab values, each pairing its Japanese label with a translucent colour of alpha
 * 0.38.
 */
#pragma once
// The tabs of the stage editor page.

#include <string_view>

#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Math.hpp"

namespace catalogue {

class AppStageCreateTabType : public framework::VelmoraEnum<AppStageCreateTabType> {
public:
    static const AppStageCreateTabType DOWNLOAD, CREATE;
    // Lists the values by address, so a new tab needs its declaration above, an entry here and a
    // VELMORA_VALUE definition below the class.
    VELMORA_VALUES(AppStageCreateTabType, &DOWNLOAD, &CREATE)

    std::string_view tabName;
    platform::Color color;

private:
    friend framework::VelmoraEnum<AppStageCreateTabType>;
    constexpr AppStageCreateTabType(std::string_view name, std::string_view tabName, platform::Color color)
        : VelmoraEnum(name), tabName(tabName), color(color) {}
};
VELMORA_VALUE(AppStageCreateTabType, DOWNLOAD, "ダウンロード", platform::Color{0.21f, 0.6f, 1, 0.38f});
VELMORA_VALUE(AppStageCreateTabType, CREATE, "作成・公開", platform::Color{0.25f, 0.3f, 0.75f, 0.38f});

}  // namespace catalogue
