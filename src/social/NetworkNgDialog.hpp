#pragma once
// The network-error dialog: shows the message the view parameters hold, and
// the title they give it (the frame's own when none), on each redraw and
// every frame while it is open, so a new message shows at once; its button
// closes it.

#include "framework/Lstring.hpp"
#include "platform/engine/Object.hpp"
#include "shell/VelmoraPage.hpp"

namespace platform {
class GameObject;
class Label;
class Scene;
}  // namespace platform

namespace social {

class NetworkNgDialog : public shell::VelmoraPage {
public:
    platform::Ref<platform::Label> allertMessage;
    platform::Ref<platform::Label> title;
    // The frame's title: the network error's.
    framework::Lstring defaultTitle;

    // Adds the dialog, its message label and its OK button to a dialog frame
    // (the backdrop object and its panel).
    static NetworkNgDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                    platform::GameObject& panel);

    void pageUpdate() override { refresh(); }
    // Hides the dialog.
    void onClose();

protected:
    void onEnable() override { refresh(); }
    void update() override { refresh(); }
    void visitRefs(platform::RefVisitor& v) override;

private:
    void refresh();
};

}  // namespace social
