/*
 * Creates a set of materials in code and hands ten of them to the sprite renderer as one bundle.
 * The bundle carries the pointers held at the time of the call, so the materials have to be in
 * place before spriteMaterials() is asked for them.
 */
#include "shell/MaterialManager.hpp"

namespace shell {

void MaterialManager::fillStandIns() {
    using platform::Color;
    using platform::Material;
    using platform::MaterialKind;
    auto inverted = [](const char* name, Color tint) {
        return std::make_shared<Material>(name, MaterialKind::Inverted, tint);
    };
    defMaterial = std::make_shared<Material>("Default", MaterialKind::Default);
    invRedMat = inverted("InvRed", Color::rgb8(255, 0, 0));
    invBlueMat = inverted("InvBlue", Color::rgb8(0, 0, 255));
    invGreenMat = inverted("InvGreen", Color::rgb8(0, 160, 0));
    invYellowMat = inverted("InvYellow", Color::rgb8(255, 255, 0));
    invLightBlueMat = inverted("InvLightBlue", Color::rgb8(128, 200, 255));
    invLightGreenMat = inverted("InvLightGreen", Color::rgb8(128, 255, 128));
    invPurpleMat = inverted("InvPurple", Color::rgb8(160, 0, 255));
    invOrangeMat = inverted("InvOrange", Color::rgb8(255, 140, 0));
    invBlackMat = inverted("InvBlack", Color::rgb8(0, 0, 0));
    disableGrayMat = std::make_shared<Material>("DisableGray", MaterialKind::Grey);
}

actionkit::SpriteMaterials MaterialManager::spriteMaterials() const {
    // The list is matched by position, and all ten entries have the same pointer type. Swapping
    // two of them would still compile and give sprites the wrong colour.
    return {defMaterial,     invRedMat,        invBlueMat,   invGreenMat,  invYellowMat,
            invLightBlueMat, invLightGreenMat, invPurpleMat, invOrangeMat, invBlackMat};
}

}  // namespace shell
