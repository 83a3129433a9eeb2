#pragma once
// The title page: the returning player's id, the new player's account
// takeover, the start button and the offer to resume an interrupted game.

#include "platform/engine/Object.hpp"
#include "shell/VelmoraPage.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Button;
class GameObject;
class Image;
class Label;
class Scene;
}  // namespace platform

namespace shell {

class TitlePage : public VelmoraPage {
public:
    platform::Ref<platform::Button> extendsButton;
    platform::Ref<platform::Label> titleE, titleJ, userId;
    platform::Ref<platform::Image> ovixFightImage, titleImage;

    static TitlePage& install(platform::Scene& scene, platform::GameObject& page, framework::QodSystem* qod);

    const VPT* pageType() const override;
    void pageUpdate() override;
    // The start button: a returning player goes to the main menu, a new one
    // reads the terms of use first.
    void onClickStart();

protected:
    void update() override;
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
