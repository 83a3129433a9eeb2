/*
 * Turns a star rank or a skill level into display text, multipliers, a cost or a colour, working
 * from the arguments alone.
 */
#include "actionkit/StarRanks.hpp"

namespace actionkit {

namespace {
// Several bytes in UTF-8, hence a string to append and not a char to repeat.
constexpr const char* kStar = "★";
}

std::string StarRanks::toStarRankString(int starRank, bool isLong) {
    if (starRank < 0) return "";
    // Long ranks above 5 fall through to the digit form: 3 gives ★★★, 6 gives ★6.
    if (isLong && starRank <= 5) {
        std::string out;
        for (int i = 0; i < starRank; ++i) out += kStar;
        return out;
    }
    if (!isLong && starRank <= 1) return "";
    return kStar + std::to_string(starRank);
}

double StarRanks::toStarRankStatusRate(int starRank) {
    if (starRank == 1) return 1;
    // Meets the next formula at rank 10, where both give 1.25; rank 12 then gives 1.27.
    if (starRank >= 2 && starRank <= 10) return 1 + 0.025 * starRank;
    return 1.25 + 0.01 * (starRank - 10);
}

int StarRanks::toStarRankCoinCost(int) {
    return 8000;
}

double SkillLevels::toSkillLevelPowerRate(int level) {
    // The whole level counts, so level 2 steps straight from 1 to 1.1.
    return level >= 2 ? 1 + 0.05 * level : 1;
}
double SkillLevels::toSkillLevelFeTimeRate(int level) {
    return level >= 2 ? 1 + 0.1 * level : 1;
}
double SkillLevels::toSkillLevelFeHealRate(int level) {
    return level >= 2 ? 1 + 0.1 * level : 1;
}

platform::Color SkillLevels::toSkillLevelColor(int level) {
    switch (level) {
        case 2:
            return {0, 1, 1};
        case 3:
            return {0, 1, 0.5f};
        case 4:
            return {0, 1, 0};
        case 5:
            return {0.75f, 1, 0};
        case 6:
            return {1, 1, 0};
        case 7:
            return {1, 0.75f, 0};
        case 8:
            return {1, 0.5f, 0};
        case 9:
            return {1, 0.25f, 0};
        default:
            // Takes both open ends: 1 and below, 10 and above.
            return level <= 1 ? platform::Color(0, 0.75f, 1) : platform::Color(1, 0, 0);
    }
}

}  // namespace actionkit
