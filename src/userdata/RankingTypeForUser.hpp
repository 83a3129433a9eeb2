#pragma once
// The kinds of ranking: how a kind orders the records, its name and the value
// a ranking row shows. A kind's name identifies it on the wire and in the
// top-10 file.

#include <string_view>

#include "framework/Lstring.hpp"
#include "framework/VelmoraEnum.hpp"

namespace userdata {

class RankingDataForUser;

class RankingTypeForUser : public framework::VelmoraEnum<RankingTypeForUser> {
public:
    static const RankingTypeForUser WORLD_POINT;
    VELMORA_VALUES(RankingTypeForUser, &WORLD_POINT)

    // True when a ranks before b; records equal in both keys have no order.
    using Comparison = bool (*)(const RankingDataForUser& a, const RankingDataForUser& b);
    using ShowData = framework::Lstring (*)(const RankingDataForUser& record);

    Comparison comparison;
    std::string_view nameJa;
    std::string_view nameEn;
    // The text of the value a ranking row shows for the record.
    ShowData showDataString;

    // The kind's name in both languages.
    framework::Lstring lname() const;

    // worldPoint descending; equal points by the id read as a 32-bit integer
    // ascending, an id that is not one counting as 0.
    static bool byWorldPoint(const RankingDataForUser& a, const RankingDataForUser& b);
    static framework::Lstring worldPointText(const RankingDataForUser& record);

private:
    friend framework::VelmoraEnum<RankingTypeForUser>;
    constexpr RankingTypeForUser(std::string_view name, Comparison comparison, std::string_view ja,
                                 std::string_view en, ShowData show)
        : VelmoraEnum(name), comparison(comparison), nameJa(ja), nameEn(en), showDataString(show) {}
};
VELMORA_VALUE(RankingTypeForUser, WORLD_POINT, &RankingTypeForUser::byWorldPoint, "得点ランキング",
              "Point Ranking", &RankingTypeForUser::worldPointText);

}  // namespace userdata
