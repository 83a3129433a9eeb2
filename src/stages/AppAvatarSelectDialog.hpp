#pragma once
// The avatar chooser of the profile: one row per built-in avatar, in the
// roster's order. A choice ticks at once; it is saved on the device only when
// the dialog closes.

#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}
namespace shell {
class VelmoraPage;
}

namespace stages {

class AppAvatarUnitPrefab;

class AppAvatarSelectDialog : public platform::Component {
public:
    // The first row's position and the row pitch, downwards.
    static constexpr platform::Vec3 ITEM_LT{216, -22.4f, 0};
    static constexpr int ITEM_INTERVAL = 150;
    // The panel, and the scrolled list on it.
    static constexpr platform::Vec2 kPanelSize{600, 470};
    static constexpr platform::Vec2 kListSize{540, 322};
    static constexpr platform::Vec2 kListCentre{0, 10};

    // The scrolled list object, whose height follows the rows.
    platform::Ref<platform::GameObject> itemListGo;
    // The parent of the rows.
    platform::Ref<platform::GameObject> itemListScalerGo;
    std::vector<platform::Ref<AppAvatarUnitPrefab>> itemPrefabs;
    // The page that opened the dialog: its factory makes the rows, its user chooses.
    platform::Ref<shell::VelmoraPage> page;

    // Switches the dialog on and lists the roster anew for the page.
    void open(shell::VelmoraPage* page);
    // Switches the dialog off, redraws the page and asks for a device save.
    void close();

    // Puts the dialog on a dialog frame: the list on the panel and its close
    // button.
    static AppAvatarSelectDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                          platform::GameObject& panel, framework::QodSystem* qod);

protected:
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace stages
