#pragma once
// The maintenance dialog: shows the maintenance message of the view
// parameters in the current locale, or a default notice when none is set.
// Each redraw starts a check that asks the server every 300 s whether the
// maintenance is over (a remote-property reply beginning with "0"), clears
// the message then, and hides the dialog once no message is left.

#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "shell/VelmoraPage.hpp"

namespace platform {
class GameObject;
class Label;
class Scene;
}  // namespace platform

namespace social {

class MaintenanceDialog : public shell::VelmoraPage {
public:
    // The message when the server gave none, and its English twin.
    static constexpr const char* DEFAULT_MESSAGE = "メンテナンス中です。";
    static constexpr const char* DEFAULT_MESSAGE_EN = "Under maintenance.";
    static constexpr double kCheckIntervalSeconds = 300;

    platform::Ref<platform::Label> maintenanceMessage;

    // Adds the dialog and its message label to a dialog frame (the backdrop
    // object and its panel).
    static MaintenanceDialog& install(platform::Scene& scene, platform::GameObject& dialog,
                                      platform::GameObject& panel);

    void pageUpdate() override;
    // Repeats until the message is cleared, then hides the dialog.
    platform::Task networkCheckTask();

protected:
    void onEnable() override { refresh(); }
    void update() override { refresh(); }
    void visitRefs(platform::RefVisitor& v) override;

private:
    void refresh();
};

}  // namespace social
