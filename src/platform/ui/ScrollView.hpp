#pragma once
// A scrolling viewport: drag or turn the wheel to move its content, kept
// inside the viewport's rectangle. The viewport is this object (give it a
// RectMask to clip); the content is a child.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Input.hpp"

namespace platform {

class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    Ref<GameObject> content;
    bool vertical = true;
    bool horizontal = false;
    // Logical units moved per wheel step.
    float scrollSensitivity = 40;

    // 1 at the top, 0 at the bottom; 1 when the content fits.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);
    // 0 at the left edge, 1 at the right.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v);
    // Moves the content back inside the viewport (also done every late update).
    void clamp();

    void onBeginDrag(const PointerEventData&) override {}
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData&) override {}
    void onScroll(const PointerEventData& e) override;

protected:
    void lateUpdate() override { clamp(); }
    void visitRefs(RefVisitor& v) override { v(content); }

private:
    void moveBy(Vec2 local);
    // Content rectangle in the viewport's local space.
    Rect contentRect() const;
};

}  // namespace platform
