#pragma once
// The first page: the maker's logo. Its start launches the app's start-up.

#include "platform/engine/Object.hpp"
#include "shell/VelmoraPage.hpp"

namespace platform {
class GameObject;
class Image;
class Scene;
}  // namespace platform

namespace shell {

class LogoPage : public VelmoraPage {
public:
    platform::Ref<platform::Image> velmoraIcon;
    // The stage generator placed on the logo page; the page's code uses it not.
    platform::Ref<platform::Component> adminTool;

    // Adds the page and its logo to the page object.
    static LogoPage& install(platform::Scene& scene, platform::GameObject& page);

    const VPT* pageType() const override;
    void pageUpdate() override {}

protected:
    void start() override;
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
