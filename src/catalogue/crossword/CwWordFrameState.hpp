#pragma once
// How a crossword cell is shown and whether the player may change it.

#include <string_view>

#include "framework/VelmoraEnum.hpp"

namespace catalogue {

class CwWordFrameState : public framework::VelmoraEnum<CwWordFrameState> {
public:
    // WORD_FIX: given from the start; WORD_FIX_BY_MOVIE: revealed through an
    // advertisement; WORD_EDITABLE: the player enters it; NONE_WORD: no cell
    // at the position (grid widgets only).
    static const CwWordFrameState WORD_FIX, WORD_FIX_BY_MOVIE, WORD_EDITABLE, NONE_WORD;
    VELMORA_VALUES(CwWordFrameState, &WORD_FIX, &WORD_FIX_BY_MOVIE, &WORD_EDITABLE, &NONE_WORD)

    // The state letter of a stage line.
    std::string_view initialStr;
    // The player cannot change the letter.
    bool fix;
    bool frameSetActive;
    bool fixEffectSetActive;
    bool mfixEffectSetActive;
    // The widget's letter is emptied.
    bool forceEmpty;

private:
    friend framework::VelmoraEnum<CwWordFrameState>;
    constexpr CwWordFrameState(std::string_view name, std::string_view initialStr, bool fix,
                               bool frameSetActive, bool fixEffectSetActive, bool mfixEffectSetActive,
                               bool forceEmpty)
        : VelmoraEnum(name),
          initialStr(initialStr),
          fix(fix),
          frameSetActive(frameSetActive),
          fixEffectSetActive(fixEffectSetActive),
          mfixEffectSetActive(mfixEffectSetActive),
          forceEmpty(forceEmpty) {}
};
VELMORA_VALUE(CwWordFrameState, WORD_FIX, "f", true, true, true, false, false);
VELMORA_VALUE(CwWordFrameState, WORD_FIX_BY_MOVIE, "m", true, true, true, true, false);
VELMORA_VALUE(CwWordFrameState, WORD_EDITABLE, "e", false, true, false, false, false);
VELMORA_VALUE(CwWordFrameState, NONE_WORD, "n", false, false, false, false, true);

}  // namespace catalogue
