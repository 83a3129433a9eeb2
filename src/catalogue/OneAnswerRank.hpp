/*
 * Ties each answer grade to a text and to the SpriteLib field that holds its icon frame. A grade
 * stores which field to read, not a sprite, so the constants need no loaded library. The sprite is
 * looked up in the library the caller passes.
 */
#pragma once
// The grade of one quiz answer, with the icon frame it earns.

#include <memory>
#include <string_view>

#include "framework/SpriteLib.hpp"
#include "framework/VelmoraEnum.hpp"

namespace catalogue {

class OneAnswerRank : public framework::VelmoraEnum<OneAnswerRank> {
public:
    static const OneAnswerRank SP, S, A, B, C;
    VELMORA_VALUES(OneAnswerRank, &SP, &S, &A, &B, &C)

    using Frame = std::shared_ptr<platform::Sprite> framework::SpriteLib::*;

    std::string_view rankText;
    Frame frame;

    // Reads the field at call time, so a sprite replaced in the library shows on the next call; a
    // null field gives null.
    std::shared_ptr<platform::Sprite> spriteFunc(const framework::SpriteLib& spriteLib) const {
        return spriteLib.*frame;
    }

private:
    friend framework::VelmoraEnum<OneAnswerRank>;
    constexpr OneAnswerRank(std::string_view name, std::string_view rankText, Frame frame)
        : VelmoraEnum(name), rankText(rankText), frame(frame) {}
};
VELMORA_VALUE(OneAnswerRank, SP, "S+", &framework::SpriteLib::frameRainbow);
VELMORA_VALUE(OneAnswerRank, S, "S", &framework::SpriteLib::frameGold);
VELMORA_VALUE(OneAnswerRank, A, "A", &framework::SpriteLib::frameSilver);
VELMORA_VALUE(OneAnswerRank, B, "B", &framework::SpriteLib::frameBronze);
VELMORA_VALUE(OneAnswerRank, C, "", &framework::SpriteLib::frameNormal);

}  // namespace catalogue
