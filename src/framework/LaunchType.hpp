#pragma once

#include <string_view>

#include "framework/VelmoraEnum.hpp"

namespace framework {

// Launch modes: the page the title task changes to once the data is ready,
// and the page the loading page's fight form changes to. The pages are named
// by their page type's name; the page shell, above the framework, holds the
// page types (VPT::valueOf).
class LaunchType : public VelmoraEnum<LaunchType> {
public:
    static const LaunchType NORMAL;
    VELMORA_VALUES(LaunchType, &NORMAL)

    std::string_view disp;
    std::string_view fightJumpPage;
    std::string_view startingPage;

private:
    friend VelmoraEnum<LaunchType>;
    constexpr LaunchType(std::string_view name, std::string_view disp, std::string_view startingPage,
                         std::string_view fightJumpPage)
        : VelmoraEnum(name), disp(disp), fightJumpPage(fightJumpPage), startingPage(startingPage) {}
};
VELMORA_VALUE(LaunchType, NORMAL, "通常起動", "TITLE", "TITLE");

}  // namespace framework
