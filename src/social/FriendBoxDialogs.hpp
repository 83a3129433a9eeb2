#pragma once
// The friend box's two small dialogs: the expansion, which raises the friend
// limit by 5 for one element of the wallet, and the excess, which shows the
// friend count against the limit. Each redraws when it opens and at every
// redraw while it is shown.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Label.hpp"
#include "shell/VelmoraPage.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}

namespace social {

class FriendBoxExpanDialog : public shell::VelmoraPage {
public:
    platform::Ref<platform::Label> confirmMessage;

    // Adds the dialog, its message and its expand and close buttons to a
    // dialog frame (the backdrop object and its panel).
    static FriendBoxExpanDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                         platform::GameObject& panel, framework::QodSystem* qod);

    void pageUpdate() override;
    // Spends an element, raises the limit by 5 and asks for a device save.
    void onComplete();
    void close();

protected:
    void onEnable() override { pageUpdate(); }
    void visitRefs(platform::RefVisitor& v) override;
};

class FriendExcessDialog : public shell::VelmoraPage {
public:
    platform::Ref<platform::Label> friendNumStr;

    static FriendExcessDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                       platform::GameObject& panel, framework::QodSystem* qod);

    void pageUpdate() override;
    void close();

protected:
    void onEnable() override { pageUpdate(); }
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace social
