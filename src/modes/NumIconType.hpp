#pragma once
// The ten digit icons of the number-guessing game, with random picks.

#include <memory>
#include <string_view>
#include <vector>

#include "framework/SpriteLib.hpp"
#include "framework/VelmoraEnum.hpp"
#include "modes/ClQuiz.hpp"

namespace framework {
class QodSystem;
}

namespace modes {

class NumIconType : public framework::VelmoraEnum<NumIconType> {
public:
    static const NumIconType ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, ZERO;
    VELMORA_VALUES(NumIconType, &ONE, &TWO, &THREE, &FOUR, &FIVE, &SIX, &SEVEN, &EIGHT, &NINE, &ZERO)

    using SpriteField = std::shared_ptr<platform::Sprite> framework::SpriteLib::*;

    // The icon's digit pair.
    std::string_view graphicKey;
    SpriteField spriteSupplier;

    // The icon's sprite in the system's sprite library; null without one.
    std::shared_ptr<platform::Sprite> imageSprite(const framework::QodSystem& qod) const;

    // The icon of a random ordinal below range: 10 reaches every icon, 9 all
    // but ZERO, 1 only ONE. A range outside 1..10 throws
    // InvalidOperationException before anything is drawn.
    static const NumIconType* randomGet(int range, const RandomRange& random);
    // count independent picks in draw order; none for count 0 or less.
    static std::vector<const NumIconType*> randomGets(int range, int count, const RandomRange& random);

private:
    friend framework::VelmoraEnum<NumIconType>;
    constexpr NumIconType(std::string_view name, std::string_view graphicKey, SpriteField spriteSupplier)
        : VelmoraEnum(name), graphicKey(graphicKey), spriteSupplier(spriteSupplier) {}
};
VELMORA_VALUE(NumIconType, ONE, "01", &framework::SpriteLib::icon01);
VELMORA_VALUE(NumIconType, TWO, "02", &framework::SpriteLib::icon02);
VELMORA_VALUE(NumIconType, THREE, "03", &framework::SpriteLib::icon03);
VELMORA_VALUE(NumIconType, FOUR, "04", &framework::SpriteLib::icon04);
VELMORA_VALUE(NumIconType, FIVE, "05", &framework::SpriteLib::icon05);
VELMORA_VALUE(NumIconType, SIX, "06", &framework::SpriteLib::icon06);
VELMORA_VALUE(NumIconType, SEVEN, "07", &framework::SpriteLib::icon07);
VELMORA_VALUE(NumIconType, EIGHT, "08", &framework::SpriteLib::icon08);
VELMORA_VALUE(NumIconType, NINE, "09", &framework::SpriteLib::icon09);
VELMORA_VALUE(NumIconType, ZERO, "00", &framework::SpriteLib::icon00);

}  // namespace modes
