#pragma once
// Gives images a touch response: a `touched` flag that pointer events set and
// clear, and a redraw of the effect images (the own image first, then the
// related ones) with the scale and colour the effect type prescribes for the
// touched and the untouched state.
//
// The base handlers redraw first and change the flag afterwards, so a plain
// TouchableButton shows the look of the state from before each event: its
// untouched look while pressed and its touched look after the release. The
// subclasses that set the flag first follow the new state.
//
// A press, an entry, a release or an exit reaches it through the event
// system; an entry counts as a touch only while the pointer is held, as a
// finger cannot hover.

#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Input.hpp"
#include "shell/ImageEffectType.hpp"

namespace shell {

class TouchableButton : public platform::Component,
                        public platform::PointerClickHandler,
                        public platform::PointerDownHandler,
                        public platform::PointerEnterHandler,
                        public platform::PointerExitHandler,
                        public platform::PointerUpHandler,
                        public platform::DragHandler {
public:
    // The images the effect redraws, built by init(); empty until then.
    std::vector<platform::Ref<platform::Image>> allEffectImages;
    // Set in the scene; nothing reads it.
    std::vector<platform::Ref<platform::Image>> areaExpandImages;
    // Each effect image's colour, captured by init().
    std::vector<float> baseColorA, baseColorB, baseColorG, baseColorR;
    // Whether the button's own image is one of the effect images.
    bool baseImageChange = true;
    // Each effect image's local scale, captured by init().
    std::vector<float> baseScaleX, baseScaleY, baseScaleZ;
    // The button's own image.
    platform::Ref<platform::Image> image;
    // init() has captured the base values.
    bool prepared = false;
    // Frames in a row the button has been touched; 0 while untouched.
    int pressedFrame = 0;
    // The images that take the touch look together with the own image.
    std::vector<platform::Ref<platform::Image>> relatedImages;
    bool touched = false;

    virtual const ImageEffectType* effectType() const { return effectType_; }
    virtual void setEffectType(const ImageEffectType* type) { effectType_ = type; }

    // Captures the effect images and their base scales and colours; does
    // nothing while the own image is unset.
    void init();
    // Redraws every effect image for the current state, capturing the base
    // values first when that has not happened yet.
    void change();
    // Redraws effect image i for the current state.
    void imageEffect(int i);
    void touchOn();
    void touchOff();

    void onBeginDrag(const platform::PointerEventData&) override {}
    void onDrag(const platform::PointerEventData&) override {}
    void onEndDrag(const platform::PointerEventData&) override { touchOff(); }
    void onPointerClick(const platform::PointerEventData&) override { touchOn(); }
    void onPointerDown(const platform::PointerEventData&) override { touchOn(); }
    void onPointerEnter(const platform::PointerEventData&) override {
        if (pointerHeld()) touchOn();
    }
    void onPointerExit(const platform::PointerEventData&) override { touchOff(); }
    void onPointerUp(const platform::PointerEventData&) override { touchOff(); }

protected:
    void awake() override { init(); }
    void onEnable() override {
        if (!prepared) init();
    }
    void update() override;
    void visitRefs(platform::RefVisitor& v) override {
        v(allEffectImages);
        v(areaExpandImages);
        v(image);
        v(relatedImages);
    }
    // Whether the pointer is down; true when no event system runs, as the
    // event then comes from code standing in for a touch.
    bool pointerHeld() const;

private:
    const ImageEffectType* effectType_ = &ImageEffectType::BIGGER;
};

}  // namespace shell
