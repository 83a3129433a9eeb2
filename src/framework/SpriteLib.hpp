#pragma once
// The scene's sprites: frames, avatars, icons.

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Texture.hpp"

namespace framework {

class SpriteLib : public platform::Component {
public:
    // The frames of a stage icon, from the best record down; set in the scene.
    std::shared_ptr<platform::Sprite> frameRainbow, frameGold, frameSilver, frameBronze, frameNormal;
    // The frame of a category card with nothing cleared, and of a stage icon not cleared yet.
    std::shared_ptr<platform::Sprite> frameNormalBlue, frameNotClear;
    // Stands in for a category picture that is missing or failed to load.
    std::shared_ptr<platform::Sprite> noImage;
    // The avatars' pictures, in the roster's order.
    std::shared_ptr<platform::Sprite> avatarDefault, avatarElemFire, avatarElemWater, avatarElemNature,
        avatarElemThunder, avatarElemWind, avatarElemShine, avatarElemDark, avatarKimbo, avatarOvixGorvin,
        avatarOvixMireth, avatarOvixQuill, avatarOvixSelka, avatarOvixDrusk, avatarOvixPelmyr,
        avatarOvixBrann, avatarOvixOskel, avatarOvixZumbra, avatarOvixWenla, avatarOvixHesk, avatarOvixHeskia,
        avatarKimboR, avatarOvixGorvinR, avatarOvixMirethR, avatarOvixQuillR, avatarOvixSelkaR,
        avatarOvixDruskR, avatarOvixPelmyrR, avatarOvixBrannR, avatarOvixOskelR, avatarOvixZumbraR,
        avatarOvixWenlaR, avatarOvixHeskR, avatarOvixHeskiaR;
    // The digit icons of the number-guessing game, 0 to 9.
    std::shared_ptr<platform::Sprite> icon00, icon01, icon02, icon03, icon04, icon05, icon06, icon07, icon08,
        icon09;

    // Draws every frame that is not set, and the no-picture image, from plain
    // shapes: a coloured border around a light face. Draws every avatar
    // picture that is not set: a round badge with the element's symbol, or a
    // face in a colour of its own; the "+" avatars wear a gold ring. Draws
    // every digit icon that is not set: the digit on a tile of its own hue.
    void fillStandIns();
};

}  // namespace framework
