#pragma once
// The rarity classes of skills: text, colour (also as rich-text hex), the
// chances to learn and to pass on a skill (fractions of 1) and its sale price.

#include <string_view>

#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Math.hpp"

namespace actionkit {

class Rarity : public framework::VelmoraEnum<Rarity> {
public:
    static const Rarity SRP, SR, RP, R, NP, N, DUMMY;
    VELMORA_VALUES(Rarity, &SRP, &SR, &RP, &R, &NP, &N, &DUMMY)

    std::string_view text;
    platform::Color color;
    std::string_view colorString;
    double skillLearnPercent;
    double skillPropagatePercent;
    int skillSellCoin;

    // True for RP and SR only.
    [[nodiscard]] bool isRPandSR() const { return this == &RP || this == &SR; }

private:
    friend framework::VelmoraEnum<Rarity>;
    constexpr Rarity(std::string_view name, std::string_view text, platform::Color color,
                     std::string_view colorString, double learn, double propagate, int sellCoin)
        : VelmoraEnum(name),
          text(text),
          color(color),
          colorString(colorString),
          skillLearnPercent(learn),
          skillPropagatePercent(propagate),
          skillSellCoin(sellCoin) {}
};

VELMORA_VALUE(Rarity, SRP, "SR+", platform::Color(1, 0.5f, 0.5f, 1), "#FF7F7F", 1.0 / 120, 1.0 / 120, 10000);
VELMORA_VALUE(Rarity, SR, "SR", platform::Color(1, 0.5f, 0.5f, 1), "#FF7F7F", 1.0 / 24, 1.0 / 24, 5000);
VELMORA_VALUE(Rarity, RP, "R+", platform::Color(0, 0.75f, 0.75f, 1), "#00BFBF", 1.0 / 3, 1.0 / 3, 2000);
VELMORA_VALUE(Rarity, R, "R", platform::Color(0, 0.75f, 0.75f, 1), "#00BFBF", 1.0 / 3, 1.0 / 3, 1000);
VELMORA_VALUE(Rarity, NP, "N+", platform::Color(0, 0.75f, 0, 1), "#00BF00", 1.0 / 3, 1.0 / 3, 500);
VELMORA_VALUE(Rarity, N, "N", platform::Color(0, 0.75f, 0, 1), "#00BF00", 1.0 / 3, 1.0 / 3, 500);
VELMORA_VALUE(Rarity, DUMMY, "DUMMY", platform::Color(1, 1, 1, 1), "#FFFFFF", 0, 0, 0);

}  // namespace actionkit
