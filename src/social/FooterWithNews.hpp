#pragma once
// The news ticker of the footer: its label moves slowly to the left, 30 units
// in 42 s, and starts again from where it began; 2 units before the end of
// each pass the next text shows. The text index lives in the view
// parameters, so it survives page changes.

#include <string>
#include <vector>

#include "framework/Lstring.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "shell/VelmoraPage.hpp"

namespace platform {
class GameObject;
class Label;
class Scene;
}  // namespace platform

namespace social {

class FooterWithNews : public shell::VelmoraPage {
public:
    static constexpr float kMoveX = -30;
    static constexpr double kMoveSeconds = 42;
    // How far along a pass the text switches.
    static constexpr float kSwitchX = -28;

    platform::Ref<platform::Label> footerNews;
    std::vector<framework::Lstring> newses{
        framework::Lstrings::en("つよいセルカ降臨中！", "Mighty Selka has descended!"),
        framework::Lstrings::en("つよいヘスキア降臨中！", "Mighty Heskia has descended!")};
    // The label's starting world position; zero until the first redraw.
    platform::Vec3 baseCoord{};
    // The label is past the switch point and has switched already.
    bool alreadyCountUped = false;

    // Adds the ticker to the footer bar; uses its "NewsText" label, or makes one.
    static FooterWithNews& install(platform::Scene& scene, platform::GameObject& footer);

    void pageUpdate() override;
    // newses[footerNewsIndex mod count] in the current language, or "" when there are none.
    std::string currentText() const;

protected:
    void update() override;
    void visitRefs(platform::RefVisitor& v) override {
        VelmoraPage::visitRefs(v);
        v(footerNews);
    }

private:
    void showCurrent();
};

}  // namespace social
