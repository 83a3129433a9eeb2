#pragma once
// The bonus of a crossword stage by its place in its category.

#include <memory>

#include "framework/SpriteLib.hpp"
#include "framework/VelmoraEnum.hpp"

namespace catalogue {

class CwStagePointType : public framework::VelmoraEnum<CwStagePointType> {
public:
    static const CwStagePointType TYPE_100, TYPE_50, TYPE_10, TYPE_05, TYPE_NORMAL;
    VELMORA_VALUES(CwStagePointType, &TYPE_100, &TYPE_50, &TYPE_10, &TYPE_05, &TYPE_NORMAL)

    using Frame = std::shared_ptr<platform::Sprite> framework::SpriteLib::*;

    int bonusPoint;
    // The icon frame of a stage of this type.
    Frame frame;

    std::shared_ptr<platform::Sprite> crearedSpriteFunc(const framework::SpriteLib& spriteLib) const {
        return spriteLib.*frame;
    }
    // By the 0-based place: 100th, 50th, 10th and 5th places in turn.
    static const CwStagePointType* ofIndex(int indexInCategory);

private:
    friend framework::VelmoraEnum<CwStagePointType>;
    constexpr CwStagePointType(std::string_view name, int bonusPoint, Frame frame)
        : VelmoraEnum(name), bonusPoint(bonusPoint), frame(frame) {}
};
VELMORA_VALUE(CwStagePointType, TYPE_100, 200, &framework::SpriteLib::frameRainbow);
VELMORA_VALUE(CwStagePointType, TYPE_50, 150, &framework::SpriteLib::frameGold);
VELMORA_VALUE(CwStagePointType, TYPE_10, 100, &framework::SpriteLib::frameSilver);
VELMORA_VALUE(CwStagePointType, TYPE_05, 50, &framework::SpriteLib::frameBronze);
VELMORA_VALUE(CwStagePointType, TYPE_NORMAL, 0, &framework::SpriteLib::frameNormal);

inline const CwStagePointType* CwStagePointType::ofIndex(int i) {
    if (i % 100 == 99) return &TYPE_100;
    if (i % 50 == 49) return &TYPE_50;
    if (i % 10 == 9) return &TYPE_10;
    if (i % 5 == 4) return &TYPE_05;
    return &TYPE_NORMAL;
}

}  // namespace catalogue
