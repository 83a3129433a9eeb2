/*
 * Turns pointer callbacks into the button's events and a tint. A press is remembered from pointer
 * down to pointer up, and lateUpdate works out the tint from that flag and the interactable state,
 * so the pointer handlers need not touch the graphic.
 */
#include "platform/ui/Button.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace platform {

void Button::awake() {
    if (!targetGraphic) targetGraphic = gameObject().getComponent<Drawable>();
}

bool Button::isInteractable() const {
    if (!interactable) return false;
    for (GameObject* g = &gameObject(); g; g = g->parent())
        if (auto* group = g->getComponent<CanvasGroup>(); group && !group->interactable) return false;
    return true;
}

void Button::onPointerDown(const PointerEventData& e) {
    if (!isInteractable()) return;
    pressed_ = true;
    onPointerDownEvent.invoke(e);
}

// The flag is cleared before the event, so listeners already see pressed() as false. An up whose
// down was refused raises nothing.
void Button::onPointerUp(const PointerEventData& e) {
    bool was = pressed_;
    pressed_ = false;
    if (was) onPointerUpEvent.invoke(e);
}

// Checked again here because the button may have been switched off since the press.
void Button::onPointerClick(const PointerEventData&) {
    if (isInteractable()) onClick.invoke();
}

void Button::onPointerEnter(const PointerEventData& e) {
    hovered_ = true;
    onPointerEnterEvent.invoke(e);
}

void Button::onPointerExit(const PointerEventData& e) {
    hovered_ = false;
    onPointerExitEvent.invoke(e);
}

bool Button::wantsDrag() const {
    return onBeginDragEvent.listenerCount() + onDragEvent.listenerCount() + onEndDragEvent.listenerCount() >
           0;
}

void Button::onBeginDrag(const PointerEventData& e) {
    onBeginDragEvent.invoke(e);
}
void Button::onDrag(const PointerEventData& e) {
    onDragEvent.invoke(e);
}
void Button::onEndDrag(const PointerEventData& e) {
    onEndDragEvent.invoke(e);
}

// Dropping the press means a pointer up that arrives after re-enabling raises no event.
void Button::onDisable() {
    pressed_ = false;
    hovered_ = false;
    if (auto* g = targetGraphic.get()) g->tint = normalTint;
}

void Button::lateUpdate() {
    if (auto* g = targetGraphic.get())
        g->tint = !isInteractable() ? disabledTint : pressed_ ? pressedTint : normalTint;
}

}  // namespace platform
