#pragma once
// The character menu dialog: a dialog page whose redraw shows nothing. Its
// three parts come with the scene that holds it; no code uses them.

#include "platform/engine/Object.hpp"
#include "shell/VelmoraPage.hpp"

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

namespace shell {

class CharMenuDialog : public VelmoraPage {
public:
    platform::Ref<platform::Button> plusRearrangeButton;
    platform::Ref<platform::Image> plusRearrangeIcon;
    platform::Ref<platform::Label> plusRearrangeText;

    void pageUpdate() override;

protected:
    void visitRefs(platform::RefVisitor& v) override {
        VelmoraPage::visitRefs(v);
        v(plusRearrangeButton);
        v(plusRearrangeIcon);
        v(plusRearrangeText);
    }
};

}  // namespace shell
