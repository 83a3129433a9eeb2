/*
 * Captures the original scale and colour of a set of images and redraws them from those values
 * when a touch begins or ends. The arrays filled by init() run parallel to allEffectImages, so one
 * index reaches an image and its base values. touchOn() and touchOff() go through change(), which
 * captures first if needed and then calls imageEffect() for each index.
 */
#include "shell/TouchableButton.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/EventSystem.hpp"

namespace shell {

using platform::Color;

void TouchableButton::init() {
    // Leaves prepared false, so update() tries again each frame until an image is bound.
    if (!image) return;
    // Emptied first so that a repeated call does not list the images twice.
    allEffectImages.clear();
    if (baseImageChange) allEffectImages.push_back(image);
    allEffectImages.insert(allEffectImages.end(), relatedImages.begin(), relatedImages.end());
    size_t n = allEffectImages.size();
    for (auto* v :
         {&baseScaleX, &baseScaleY, &baseScaleZ, &baseColorR, &baseColorG, &baseColorB, &baseColorA})
        v->assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        platform::Image* g = allEffectImages[i].get();
        // A related image that is gone keeps zeros; its redraw is skipped.
        if (!g) continue;
        platform::Vec3 s = g->transform().localScale;
        baseScaleX[i] = s.x;
        baseScaleY[i] = s.y;
        baseScaleZ[i] = s.z;
        baseColorR[i] = g->color.r;
        baseColorG[i] = g->color.g;
        baseColorB[i] = g->color.b;
        baseColorA[i] = g->color.a;
    }
    prepared = true;
}

void TouchableButton::change() {
    // A page that binds the image and selects in the same frame would
    // otherwise wait a frame for the capture, its selection undrawn.
    if (!prepared) init();
    for (size_t i = 0; i < allEffectImages.size(); ++i) imageEffect(static_cast<int>(i));
}

void TouchableButton::imageEffect(int i) {
    if (i < 0 || static_cast<size_t>(i) >= allEffectImages.size()) return;
    platform::Image* g = allEffectImages[i].get();
    if (!g) return;
    const ImageEffectType* t = effectType();
    if (!t) return;
    Color c;
    if (touched) {
        float s = t->touchedScale;
        c = t->touchedColor;
        // A negative red marks the related colour as unset, and related images then share the own
        // image's touched colour.
        if (g != image.get() && t->touchedRelatedImageColor.r >= 0) c = t->touchedRelatedImageColor;
        // Scales the captured base and not the current scale, so repeated redraws do not keep
        // enlarging the image: base 2 with a factor of 1.5 gives 3 each time.
        g->transform().localScale = {s * baseScaleX[i], s * baseScaleY[i], s * baseScaleZ[i]};
    } else {
        c = t->nonTouchedColor;
        g->transform().localScale = {baseScaleX[i], baseScaleY[i], baseScaleZ[i]};
    }
    // A negative red here means the effect has no colour for this state, and the captured one is
    // put back, alpha included.
    if (c.r < 0)
        g->color = {baseColorR[i], baseColorG[i], baseColorB[i], baseColorA[i]};
    else
        g->color = {c.r, c.g, c.b, c.a * g->color.a};
}

void TouchableButton::touchOn() {
    if (touched) return;
    change();
    touched = true;
}

void TouchableButton::touchOff() {
    if (!touched) return;
    change();
    touched = false;
}

void TouchableButton::update() {
    if (!prepared) init();
    // Counts updates and not seconds: a touch lasting three updates gives 1, 2, 3, and the first
    // update after it gives 0.
    pressedFrame = touched ? pressedFrame + 1 : 0;
}

bool TouchableButton::pointerHeld() const {
    auto* events = platform::EventSystem::of(scene());
    return !events || events->pointerHeld();
}

}  // namespace shell
