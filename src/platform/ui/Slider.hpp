#pragma once
// A horizontal slider drawn as a track, a fill and a knob; pressing or
// dragging anywhere on it sets the value.

#include "platform/ui/Drawable.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Input.hpp"

namespace platform {

class Slider : public Drawable, public PointerDownHandler, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Color trackColor{0.25f, 0.27f, 0.32f, 1};
    Color fillColor{0.35f, 0.62f, 0.95f, 1};
    Color knobColor = Color::white;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); tells the listeners on a change.
    void setValue(float v);
    void setValueWithoutNotify(float v) { value_ = clampValue(v); }
    float normalizedValue() const;

    void draw(DrawContext& ctx, const Affine& localToPixels) override;
    void onPointerDown(const PointerEventData& e) override { setFromPointer(e.position); }
    void onBeginDrag(const PointerEventData& e) override { setFromPointer(e.position); }
    void onDrag(const PointerEventData& e) override { setFromPointer(e.position); }
    void onEndDrag(const PointerEventData&) override {}

private:
    float clampValue(float v) const;
    void setFromPointer(Vec2 world);
    float value_ = 0;
};

}  // namespace platform
