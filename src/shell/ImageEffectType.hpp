#pragma once
// The touch looks of the touch buttons: the scale factor and colour of the
// images while touched and while not. A colour whose red is below 0 is no
// colour of its own: the touched and untouched looks then restore the
// captured colour, and related images take the touched colour of the own
// image.

#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Math.hpp"

namespace shell {

class ImageEffectType : public framework::VelmoraEnum<ImageEffectType> {
public:
    // No change of scale and a pale yellow tint while touched; the two carry
    // the same values.
    static const ImageEffectType SMALLER, BIGGER;
    // Mid-grey while untouched; the own image pale yellow and the related
    // images white while touched.
    static const ImageEffectType FROM_DARK;
    VELMORA_VALUES(ImageEffectType, &SMALLER, &BIGGER, &FROM_DARK)

    static constexpr platform::Color kNoColor{-1, -1, -1, 1};

    // Applied to the captured base scale while touched.
    float touchedScale;
    platform::Color touchedColor;
    // Kept, but the untouched look always restores the captured base scale.
    float nonTouchedScale = 1.0f;
    platform::Color nonTouchedColor = kNoColor;
    // For every effect image but the button's own.
    platform::Color touchedRelatedImageColor = kNoColor;

private:
    friend framework::VelmoraEnum<ImageEffectType>;
    constexpr ImageEffectType(std::string_view name, float touchedScale, platform::Color touchedColor)
        : VelmoraEnum(name), touchedScale(touchedScale), touchedColor(touchedColor) {}
    constexpr ImageEffectType(std::string_view name, float touchedScale, platform::Color touchedColor,
                              float nonTouchedScale, platform::Color nonTouchedColor)
        : VelmoraEnum(name),
          touchedScale(touchedScale),
          touchedColor(touchedColor),
          nonTouchedScale(nonTouchedScale),
          nonTouchedColor(nonTouchedColor) {}
    constexpr ImageEffectType(std::string_view name, float touchedScale, platform::Color touchedColor,
                              float nonTouchedScale, platform::Color nonTouchedColor,
                              platform::Color touchedRelatedImageColor)
        : VelmoraEnum(name),
          touchedScale(touchedScale),
          touchedColor(touchedColor),
          nonTouchedScale(nonTouchedScale),
          nonTouchedColor(nonTouchedColor),
          touchedRelatedImageColor(touchedRelatedImageColor) {}
};
VELMORA_VALUE(ImageEffectType, SMALLER, 1.0f, platform::Color{1, 1, 0.5f, 1});
VELMORA_VALUE(ImageEffectType, BIGGER, 1.0f, platform::Color{1, 1, 0.5f, 1});
VELMORA_VALUE(ImageEffectType, FROM_DARK, 1.0f, platform::Color{1, 1, 0.5f, 1}, 1.0f,
              platform::Color{0.5f, 0.5f, 0.5f, 1}, platform::Color{1, 1, 1, 1});

}  // namespace shell
