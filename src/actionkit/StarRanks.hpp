#pragma once
// What a character's star rank and a skill's level do: the star text, the
// status and power rates, the coin cost, the level colour.

#include <string>

#include "platform/engine/Math.hpp"

namespace actionkit {

class StarRanks {
public:
    // Long form: a star per rank up to 5 ("" for 0); short form: "" up to 1;
    // else one star and the rank in digits ("★7"). A negative rank gives "".
    [[nodiscard]] static std::string toStarRankString(int starRank, bool isLong);
    // 1 for rank 1, 1 + 0.025 x rank for 2..10, else 1.25 + 0.01 x (rank - 10).
    [[nodiscard]] static double toStarRankStatusRate(int starRank);
    [[nodiscard]] static int toStarRankCoinCost(int starRank);
};

class SkillLevels {
public:
    // 1 + 0.05 x level from level 2, else 1.
    [[nodiscard]] static double toSkillLevelPowerRate(int level);
    // 1 + 0.1 x level from level 2, else 1.
    [[nodiscard]] static double toSkillLevelFeTimeRate(int level);
    [[nodiscard]] static double toSkillLevelFeHealRate(int level);
    // Light blue at level 1 through green and yellow to red at 10 and above.
    [[nodiscard]] static platform::Color toSkillLevelColor(int level);
};

}  // namespace actionkit
