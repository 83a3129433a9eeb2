#pragma once

#include "framework/VelmoraEnum.hpp"
#include "shell/VPT.hpp"

namespace framework {

// Launch modes: the page the title task changes to once the data is ready,
// and the page the loading page's fight form changes to.
class LaunchType : public VelmoraEnum<LaunchType> {
public:
    static const LaunchType NORMAL;
    VELMORA_VALUES(LaunchType, &NORMAL)

    std::string_view disp;
    const shell::VPT* fightJumpPage;
    const shell::VPT* startingPage;

private:
    friend VelmoraEnum<LaunchType>;
    constexpr LaunchType(std::string_view name, std::string_view disp, const shell::VPT* startingPage,
                         const shell::VPT* fightJumpPage)
        : VelmoraEnum(name), disp(disp), fightJumpPage(fightJumpPage), startingPage(startingPage) {}
};
VELMORA_VALUE(LaunchType, NORMAL, "通常起動", &shell::VPT::TITLE, &shell::VPT::TITLE);

}  // namespace framework
