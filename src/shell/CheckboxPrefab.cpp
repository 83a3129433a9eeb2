/*
 * Keeps one checked flag and shows it by switching two child objects in opposite ways. A click and
 * checkChangeTo() both change the flag and then redraw through pageUpdate(). The click arrives
 * through a listener that listen() puts on the button, called from awake() and again from build().
 */
#include "shell/CheckboxPrefab.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/ui/UiBuilder.hpp"

namespace shell {

using platform::Color;
using platform::UiBuilder;

// Works whatever clickToggle says; that flag holds back clicks only.
void CheckboxPrefab::checkChangeTo(bool isChecked) {
    isChecked_ = isChecked;
    pageUpdate();
}

void CheckboxPrefab::pageUpdate() {
    if (checkGo) checkGo->setActive(isChecked_);
    if (noCheckGo) noCheckGo->setActive(!isChecked_);
}

void CheckboxPrefab::onClick() {
    if (!clickToggle) return;
    isChecked_ = !isChecked_;
    pageUpdate();
}

void CheckboxPrefab::awake() {
    pageUpdate();
    listen();
}

void CheckboxPrefab::listen() {
    platform::Button* b = button.get();
    // A second call for the same button ends here; two listeners would toggle the box twice per
    // click and leave it unchanged.
    if (!b || listened_.get() == b) return;
    // A copy of a box that listened finds that box's listener on its own
    // copied button, under the same id.
    if (listener_) b->onClick.removeListener(listener_);
    listened_ = b;
    // The listener holds a Ref, so a click after the box is gone does nothing.
    listener_ = b->onClick.addListener([self = platform::Ref<CheckboxPrefab>(this)] {
        if (self) self->onClick();
    });
}

void CheckboxPrefab::onDestroy() {
    // Uses listened_ rather than button, which may have been pointed at another button since.
    if (platform::Button* b = listened_.get()) b->onClick.removeListener(listener_);
}

CheckboxPrefab& CheckboxPrefab::build(platform::Scene& scene, platform::GameObject* parent, const char* name,
                                      platform::Vec2 centre, float side, bool clickToggle) {
    platform::Image& box =
        UiBuilder::panel(scene, parent, name, centre, {side, side}, Color::rgb8(250, 250, 252), side * 0.18f);
    box.outlineWidth = 2;
    box.outlineColor = Color::rgb8(90, 104, 130);
    platform::Button& b = box.gameObject().addComponent<platform::Button>();

    platform::Image& empty =
        UiBuilder::panel(scene, &box.gameObject(), "noCheck", {0, 0}, {side * 0.5f, side * 0.5f},
                         Color::rgb8(222, 226, 234), side * 0.1f);
    empty.raycastTarget = false;
    platform::Label& tick = UiBuilder::label(scene, &box.gameObject(), "check", "✓", {0, 0}, {side, side},
                                             side * 0.8f, Color::rgb8(40, 150, 90));
    tick.raycastTarget = false;
    tick.bold = true;

    CheckboxPrefab& c = box.gameObject().addComponent<CheckboxPrefab>();
    c.checkGo = &tick.gameObject();
    c.noCheckGo = &empty.gameObject();
    c.button = &b;
    c.clickToggle = clickToggle;
    // Made after the scene's build, the box woke before its parts were set.
    c.pageUpdate();
    // The awake() of that case found no button, so the listener is added here. If awake() runs
    // later instead, its own call finds the same button and adds nothing.
    c.listen();
    return c;
}

}  // namespace shell
