/*
 * Gives each status kind its localised and lower-case names, scales a base status to a level, and
 * groups the kinds into lists.
 */
#include "actionkit/Status.hpp"

namespace actionkit {

framework::Lstring Status::nname() const {
    return framework::Lstrings::en(std::string(ja_), std::string(en_));
}

std::string Status::itemUniqueName() const {
    std::string s(name());
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

double Status::statusOfLevelOf(double baseStatus, double level) {
    // Linear in the level: a base of 224 gives 2 x (44 + 12) = 112 at level 44.
    return baseStatus / 112 * (level + 12);
}

std::span<const Status* const> Status::physicalPowers() {
    // Static, because the returned span only points at the array.
    static const Status* const list[] = {&PP, &KP};
    return list;
}
std::span<const Status* const> Status::magicalPowers() {
    static const Status* const list[] = {&EP};
    return list;
}
std::span<const Status* const> Status::primary10s() {
    static const Status* const list[] = {&HP, &MP, &PP, &KP, &EP, &DP, &EDP, &SP};
    return list;
}

}  // namespace actionkit
