#pragma once
// The page types: every navigation names one.

#include "framework/VelmoraEnum.hpp"

namespace shell {

class VPT : public framework::VelmoraEnum<VPT> {
public:
    static const VPT TITLE;
    VELMORA_VALUES(VPT, &TITLE)

private:
    friend framework::VelmoraEnum<VPT>;
    constexpr explicit VPT(std::string_view name) : VelmoraEnum(name) {}
};
VELMORA_VALUE(VPT, TITLE);

}  // namespace shell
