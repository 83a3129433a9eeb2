#pragma once
// A pressable control: click, pointer and drag events, and a tint on its
// target graphic while pressed or switched off.

#include "platform/engine/Component.hpp"
#include "platform/ui/Drawable.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Input.hpp"

namespace platform {

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler,
               public DragHandler {
public:
    Event<> onClick;
    Event<const PointerEventData&> onPointerDownEvent, onPointerUpEvent, onPointerEnterEvent,
        onPointerExitEvent;
    // With no drag listener the button lets drags through to a scroll view above.
    Event<const PointerEventData&> onBeginDragEvent, onDragEvent, onEndDragEvent;

    bool interactable = true;
    Ref<Drawable> targetGraphic;
    Color normalTint = Color::white;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable, and no CanvasGroup above says otherwise.
    bool isInteractable() const;
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }

    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void onPointerClick(const PointerEventData& e) override;
    void onPointerEnter(const PointerEventData& e) override;
    void onPointerExit(const PointerEventData& e) override;
    bool wantsDrag() const override;
    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData& e) override;

protected:
    void awake() override;
    void onDisable() override;
    void lateUpdate() override;
    void visitRefs(RefVisitor& v) override { v(targetGraphic); }

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace platform
