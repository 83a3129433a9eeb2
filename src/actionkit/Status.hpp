#pragma once
// The eight status kinds of the action game's characters, with their names
// in both languages, the scale a rank reads them at and the value a number
// of bonus points gives.

#include <span>
#include <string>
#include <string_view>

#include "framework/Lstring.hpp"
#include "framework/VelmoraEnum.hpp"

namespace actionkit {

class StatusPack;

// What a status or a sub-status kind has in common (nothing yet).
class StatusOrSubstatus {
protected:
    ~StatusOrSubstatus() = default;
};

class Status : public framework::VelmoraEnum<Status>, public StatusOrSubstatus {
public:
    static const Status HP, MP, PP, KP, EP, DP, EDP, SP;
    VELMORA_VALUES(Status, &HP, &MP, &PP, &KP, &EP, &DP, &EDP, &SP)

    using PlusToValue = double (*)(int);

    bool isPrimary10;
    double scale;
    // The value a number of bonus points gives.
    PlusToValue plusToValue;

    // The display name in both languages.
    [[nodiscard]] framework::Lstring nname() const;
    // The ordinal: 0 for HP to 7 for SP.
    [[nodiscard]] int ordinalSupplier() const { return ordinal(); }
    // The name in lower case: "hp", "edp".
    [[nodiscard]] std::string itemUniqueName() const;
    // baseStatus / 112 x (level + 12): level 100 has its base status.
    [[nodiscard]] static double statusOfLevelOf(double baseStatus, double level);

    // PP and KP.
    [[nodiscard]] static std::span<const Status* const> physicalPowers();
    // EP.
    [[nodiscard]] static std::span<const Status* const> magicalPowers();
    // All eight, in declaration order.
    [[nodiscard]] static std::span<const Status* const> primary10s();

private:
    friend framework::VelmoraEnum<Status>;
    constexpr Status(std::string_view name, std::string_view ja, std::string_view en, bool isPrimary10,
                     double scale, PlusToValue plusToValue)
        : VelmoraEnum(name),
          isPrimary10(isPrimary10),
          scale(scale),
          plusToValue(plusToValue),
          ja_(ja),
          en_(en) {}

    static constexpr double tenfold(int points) { return points * 10.0; }
    static constexpr double same(int points) { return points; }

    // "Punch : 12" in English: the name and the pack's value of this kind.
    [[nodiscard]] std::string ggetUnitString(const StatusPack& pack) const;

    std::string_view ja_;
    std::string_view en_;
};

VELMORA_VALUE(Status, HP, "HP", "HP", true, 0.1, &Status::tenfold);
VELMORA_VALUE(Status, MP, "MP", "MP", true, 0.1, &Status::tenfold);
VELMORA_VALUE(Status, PP, "パンチ", "Punch", true, 1, &Status::same);
VELMORA_VALUE(Status, KP, "キック", "Kick", true, 1, &Status::same);
VELMORA_VALUE(Status, EP, "魔法", "Magic", true, 1, &Status::same);
VELMORA_VALUE(Status, DP, "防御", "DEF", true, 1, &Status::same);
VELMORA_VALUE(Status, EDP, "魔法防御", "M-DEF", true, 1, &Status::same);
VELMORA_VALUE(Status, SP, "スピード", "Speed", true, 1, &Status::same);

}  // namespace actionkit
