/*
 * Defines the outcomes of checking a word as shared constants that carry the look of its mark:
 * whether it is shown, its text and its colour.
 */
#pragma once
// The result of checking one crossword word.

#include <string_view>

#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Math.hpp"

namespace catalogue {

class CwWordOkNgType : public framework::VelmoraEnum<CwWordOkNgType> {
public:
    static const CwWordOkNgType OK, NG, NOT_FILLED, UNDEFINED;
    VELMORA_VALUES(CwWordOkNgType, &OK, &NG, &NOT_FILLED, &UNDEFINED)

    // Whether the word's mark is shown.
    bool okngSetActive;
    std::string_view okngText;
    platform::Color okngColor;

private:
    friend framework::VelmoraEnum<CwWordOkNgType>;
    // Private, so new values can come only from this class and the base it befriends.
    constexpr CwWordOkNgType(std::string_view name, bool okngSetActive, std::string_view okngText,
                             platform::Color okngColor)
        : VelmoraEnum(name), okngSetActive(okngSetActive), okngText(okngText), okngColor(okngColor) {}
};
VELMORA_VALUE(CwWordOkNgType, OK, true, "OK", platform::Color{0.2f, 1, 0.2f, 1});
VELMORA_VALUE(CwWordOkNgType, NG, true, "NG", platform::Color{1, 0.2f, 0.2f, 1});
// NOT_FILLED and UNDEFINED have the same look, both hiding the mark, so code that must tell them
// apart has to compare the constants.
VELMORA_VALUE(CwWordOkNgType, NOT_FILLED, false, "", platform::Color{0, 0, 0, 1});
VELMORA_VALUE(CwWordOkNgType, UNDEFINED, false, "", platform::Color{0, 0, 0, 1});

}  // namespace catalogue
