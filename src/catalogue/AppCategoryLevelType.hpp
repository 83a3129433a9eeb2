#pragma once
// The difficulty of generated stages: how many cells a grid opens.

#include <string_view>

#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Math.hpp"

namespace catalogue {

class AppCategoryLevelType : public framework::VelmoraEnum<AppCategoryLevelType> {
public:
    static const AppCategoryLevelType HARD, NORMAL, EASY;
    VELMORA_VALUES(AppCategoryLevelType, &HARD, &NORMAL, &EASY)

    // The least share of opened cells a generated grid must reach.
    double openRateMin;
    // Sets the chance that one opening pass opens a cell outside the crossings.
    double openRateOneWord;
    platform::Color color;
    std::string_view text;

private:
    friend framework::VelmoraEnum<AppCategoryLevelType>;
    constexpr AppCategoryLevelType(std::string_view name, double openRateMin, double openRateOneWord,
                                   platform::Color color, std::string_view text)
        : VelmoraEnum(name),
          openRateMin(openRateMin),
          openRateOneWord(openRateOneWord),
          color(color),
          text(text) {}
};
VELMORA_VALUE(AppCategoryLevelType, HARD, 0.35, 0.6, platform::Color{1, 0.68f, 0.68f, 1}, "難");
VELMORA_VALUE(AppCategoryLevelType, NORMAL, 0.425, 0.67, platform::Color{0.6f, 1, 0.6f, 1}, "中");
VELMORA_VALUE(AppCategoryLevelType, EASY, 0.5, 0.75, platform::Color{0.5f, 0.9f, 1, 1}, "易");

}  // namespace catalogue
