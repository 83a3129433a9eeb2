#pragma once
// The scene's materials for the sprite renderer (scene tag "MaterialManager").

#include <memory>

#include "actionkit/Renders.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Material.hpp"

namespace shell {

class MaterialManager : public platform::Component, public actionkit::MaterialSource {
public:
    using MaterialRef = std::shared_ptr<platform::Material>;
    MaterialRef defMaterial;
    MaterialRef invRedMat, invBlueMat, invGreenMat, invYellowMat, invLightBlueMat, invLightGreenMat,
        invPurpleMat, invOrangeMat, invBlackMat;
    // Draws a sprite in grey, as switched off; the sprite layer does not take it.
    MaterialRef disableGrayMat;

    // The engine's own stand-ins: the default, the nine inverted colours and the grey.
    void fillStandIns();

    actionkit::SpriteMaterials spriteMaterials() const override;
};

}  // namespace shell
