/*
 * Builds the logo page and hands control on from it. install replaces the placeholder with a
 * near-white backdrop, an icon and two fixed texts, and keeps a reference to the icon. The page
 * has nothing to redraw; its one action is the call to the view manager when it starts.
 */
#include "shell/LogoPage.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"

namespace shell {

using platform::Color;
using platform::UiBuilder;

LogoPage& LogoPage::install(platform::Scene& scene, platform::GameObject& page) {
    if (platform::GameObject* p = page.findChild("Placeholder")) scene.destroy(*p);
    UiBuilder::panel(scene, &page, "Backdrop", {0, 0},
                     {platform::Transform::kScreenWidth, platform::Transform::kScreenHeight},
                     Color::rgb8(250, 250, 252));
    auto& logo = page.addComponent<LogoPage>();
    platform::Image& icon =
        UiBuilder::panel(scene, &page, "VelmoraIcon", {0, 40}, {120, 120}, ShellStyle::bar, 28);
    // The maker's name, as it stands in either language.
    platform::markAsData(
        UiBuilder::label(scene, &icon.gameObject(), "Mark", "V", {0, 0}, {120, 120}, 72, Color::white));
    platform::markAsData(
        UiBuilder::label(scene, &page, "Maker", "VELMORA", {0, -60}, {400, 50}, 34, ShellStyle::bar));
    logo.velmoraIcon = &icon;
    return logo;
}

const VPT* LogoPage::pageType() const {
    return &VPT::LOGO;
}

// viewManager has to be set before this runs: without it startProc is not called from here and the
// page just keeps showing the logo.
void LogoPage::start() {
    if (viewManager) viewManager->startProc();
}

void LogoPage::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(velmoraIcon);
    v(adminTool);
}

}  // namespace shell
