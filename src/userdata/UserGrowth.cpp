/*
 * Turns experience into a rank by counting the thresholds it reaches, with a matching count for
 * levels.
 */
#include "userdata/UserGrowth.hpp"

#include <algorithm>
#include <cmath>

namespace userdata {

UserGrowth::UserGrowth(int e) : exp(e) {
    rank = rankOfExp();
}

double UserGrowth::expOfRank(int r) {
    return 10.0 * (r + 10.0) * (r + 10.0);
}

// 1210 equals the first threshold, 10 x 11^2, and gives rank 1; 1209 gives 0.
int UserGrowth::rankOfExp() const {
    // 10 x (k + 11)^2 stays far inside 32 bits for every rank the cap allows.
    int k = 0;
    while (k < 100000 && exp >= 10.0 * (k + 11.0) * (k + 11.0)) ++k;
    return k;
}

void UserGrowth::expAdd(double value) {
    exp = std::min(exp + value, kExpMax);
}

void UserGrowth::merge(const UserGrowth& o) {
    exp += o.exp;
    rank = rankOfExp();
}

int Growth::levelOfExp(double e) const {
    int levels = 0;
    // Stops at the first level out of reach, and after level 1000 at the latest.
    for (int l = 1; l <= 1000 && expOfLevel(l) <= e; ++l) ++levels;
    return levels;
}

}  // namespace userdata
