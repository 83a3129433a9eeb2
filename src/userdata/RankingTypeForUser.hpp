#pragma once
// The kinds of ranking.

#include "framework/VelmoraEnum.hpp"

namespace userdata {

class RankingTypeForUser : public framework::VelmoraEnum<RankingTypeForUser> {
public:
    static const RankingTypeForUser WORLD_POINT;
    VELMORA_VALUES(RankingTypeForUser, &WORLD_POINT)

private:
    friend framework::VelmoraEnum<RankingTypeForUser>;
    constexpr explicit RankingTypeForUser(std::string_view name) : VelmoraEnum(name) {}
};
VELMORA_VALUE(RankingTypeForUser, WORLD_POINT);

}  // namespace userdata
