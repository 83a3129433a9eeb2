/*
 * Draws and closes two dialogs that read the friend limit from the user's friend box. The
 * expansion dialog also changes that limit, then raises the view manager's counters and closes
 * itself. Both install functions add the component first, then store the label that pageUpdate
 * writes to and connect the buttons to the component's methods.
 */
#include "social/FriendBoxDialogs.hpp"

#include "framework/Lstring.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/ViewManager.hpp"
#include "userdata/User.hpp"

namespace social {

using framework::Lstrings;
using platform::GameObject;
using platform::UiBuilder;
using platform::Vec2;

namespace {
// The message in FriendBoxExpanDialog::pageUpdate also spells out the 5 in both languages, so a
// change here needs the same change there.
constexpr int kExpansion = 5;

// Leaves 30 units free on each side of the text: a panel 600 wide gets a label 540 wide.
platform::Label& message(platform::Scene& scene, GameObject& panel) {
    const Vec2 size = panel.transform().size();
    return UiBuilder::label(scene, &panel, "Message", "", {0, 20}, {size.x - 60, 140}, 26,
                            shell::ShellStyle::text);
}
}  // namespace

void FriendBoxExpanDialog::pageUpdate() {
    auto u = user();
    if (!confirmMessage || !u) return;
    const int limit = u->friendBox.friendNumMax;
    // The second number is a preview, worked out here without touching the box: a limit of 30
    // reads 30 → 35.
    confirmMessage->setText(Lstrings::en("フレンドの上限を 5 拡張します<br>{0} → {1}",
                                         "Increases the friend limit by 5<br>{0} → {1}")
                                .format(limit, limit + kExpansion)
                                .toString());
}

void FriendBoxExpanDialog::onComplete() {
    if (auto u = user()) {
        u->asset.useElement(1);
        u->friendBox.friendNumMax += kExpansion;
    }
    if (viewManager) {
        // Both counters go up after the friend box has changed, so whatever reacts to them finds
        // the new limit.
        viewManager->localSaveCount += 1;
        viewManager->pageUpdateCount += 1;
    }
    close();
}

// With a view manager the closing goes through it; without one the dialog hides its own object.
void FriendBoxExpanDialog::close() {
    if (viewManager)
        viewManager->closeFriendBoxExpanDialog();
    else
        gameObject().setActive(false);
}

void FriendBoxExpanDialog::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(confirmMessage);
}

FriendBoxExpanDialog& FriendBoxExpanDialog::install(platform::Scene& scene, GameObject& dialog,
                                                    GameObject& panel, framework::QodSystem* qod) {
    auto& self = dialog.addComponent<FriendBoxExpanDialog>();
    self.confirmMessage = &message(scene, panel);
    // Puts the button centres 46 above the panel's lower edge: a panel 280 high gives -140 + 46 =
    // -94.
    const float y = -panel.transform().size().y / 2 + 46;
    // The listeners keep a plain reference to the component, so the buttons must not be pressed
    // after it is destroyed.
    shell::shellButton(scene, &panel, "ExpandButton", Lstrings::en("拡張する", "Expand"), {-110, y},
                       {180, 52}, qod)
        .button.onClick.addListener([&self] { self.onComplete(); });
    shell::shellButton(scene, &panel, "CloseButton", Lstrings::en("閉じる", "Close"), {110, y}, {180, 52},
                       qod)
        .button.onClick.addListener([&self] { self.close(); });
    return self;
}

// Takes the count from the stored ids, so the friends' own data need not be loaded before the
// dialog opens.
void FriendExcessDialog::pageUpdate() {
    auto u = user();
    if (!friendNumStr || !u) return;
    friendNumStr->setText(Lstrings::en("現在<color=red>{0}</color>人 / 最大<color=yellow>{1}</color>人",
                                       "Currently<color=red>{0}</color> / Max<color=yellow>{1}</color>")
                              .format(u->friendBox.friendIds.size(), u->friendBox.friendNumMax)
                              .toString());
}

void FriendExcessDialog::close() {
    if (viewManager)
        viewManager->closeFriendBoxExcessDialog();
    else
        gameObject().setActive(false);
}

void FriendExcessDialog::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(friendNumStr);
}

FriendExcessDialog& FriendExcessDialog::install(platform::Scene& scene, GameObject& dialog, GameObject& panel,
                                                framework::QodSystem* qod) {
    auto& self = dialog.addComponent<FriendExcessDialog>();
    // The counts' colours are read on a dark plate.
    GameObject& plate = UiBuilder::panel(scene, &panel, "Plate", {0, 0},
                                         {panel.transform().size().x - 80, 64}, shell::ShellStyle::bar, 12)
                            .gameObject();
    self.friendNumStr = &UiBuilder::label(scene, &plate, "friendNumStr", "", {0, 0},
                                          {panel.transform().size().x - 100, 56}, 26, platform::Color::white);
    shell::shellButton(scene, &panel, "CloseButton", Lstrings::en("閉じる", "Close"),
                       {0, -panel.transform().size().y / 2 + 46}, {180, 52}, qod)
        .button.onClick.addListener([&self] { self.close(); });
    return self;
}

}  // namespace social
