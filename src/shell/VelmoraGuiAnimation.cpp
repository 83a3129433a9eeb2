/*
 * Drives UI animations, each of which supplies four things: its elements, a function that applies
 * a value to them, a value range with easing, and the ids of what it touches. Starting one runs a
 * task on the owner component; the task calls startTween, which removes conflicting tweens,
 * applies the first value and adds a tween component to the owner's object. From then on the tween
 * works alone. The update functions therefore capture copies of the references and sizes, never
 * the animation object, which may be gone by then.
 */
#include "shell/VelmoraGuiAnimation.hpp"

#include <algorithm>
#include <utility>

#include "framework/Exceptions.hpp"
#include "framework/TamvoksCollections.hpp"
#include "framework/TamvoksEngine.hpp"
#include "platform/engine/Scene.hpp"

namespace shell {

namespace T = framework::Tamvoks;
using platform::Ease;
using platform::LoopType;

namespace {

// The tween of one animation start, marked with what it drives.
class GuiAnimationTween : public platform::Tween {
public:
    // The numeric form of the animation's property(), compared when a later animation starts.
    int property = 0;
    // The order matters: overlaps walks two such lists in step and could miss a match in unsorted
    // ones.
    std::vector<uint64_t> elements;  // sorted
};

// Keeps length and order, so index i still matches the sizes or values captured from the same
// list.
template <class E>
std::vector<platform::Ref<E>> refsOf(const std::vector<E*>& elements) {
    return {elements.begin(), elements.end()};
}

template <class E>
void appendIds(std::vector<uint64_t>& ids, const std::vector<platform::Ref<E>>& elements) {
    // Elements that are gone are left out, so they cannot cause a conflict.
    for (const auto& e : elements)
        if (e) ids.push_back(e->instanceId());
}

bool overlaps(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
    // Advances whichever side has the smaller id. For {3, 8} and {5, 8}: 3 is passed, then 5, then
    // 8 meets 8 and the answer is true. An empty list overlaps nothing.
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i] == b[j]) return true;
        a[i] < b[j] ? ++i : ++j;
    }
    return false;
}

// Changes only the alpha, so a tint set elsewhere is kept.
template <class E>
void setAlpha(const std::vector<platform::Ref<E>>& elements, float a) {
    for (const auto& e : elements)
        if (e) e->color.a = a;
}

// Every object's local scale = its captured scale x v / 100.
std::function<void(float)> scaling(std::vector<platform::Ref<platform::GameObject>> objects,
                                   std::vector<platform::Vec3> sizes) {
    // Multiplies the captured scale and not the current one, so repeated calls do not add up: a
    // scale of 2 at v = 95 gives 1.9 every time.
    return [objects = std::move(objects), sizes = std::move(sizes)](float v) {
        for (size_t i = 0; i < objects.size() && i < sizes.size(); ++i)
            if (objects[i]) objects[i]->transform().localScale = sizes[i] * (v / 100);
    };
}

}  // namespace

// ---------------------------------------------------------------- base

void VelmoraGuiAnimation::animeStartCoroutine(float time) {
    platform::Component* owner = behaviour.get();
    // Nothing starts without an owner or when its object is switched off.
    if (!owner || !owner->gameObject().activeSelf()) return;
    owner->startTask(animeIEnumerator(time));
}

platform::Task VelmoraGuiAnimation::stopAllCoroutines() {
    platform::Ref<platform::Component> owner = behaviour;
    // The reference is passed as an argument, which the coroutine keeps in its own frame. A
    // capture would belong to the temporary lambda and be gone once this function returns.
    return [](platform::Ref<platform::Component> o) -> platform::Task {
        // Applies to all tasks of the owner, not only those begun by this animation.
        if (o) o->stopAllTasks();
        co_return;
    }(owner);
}

void VelmoraGuiAnimation::startTween(float from, float to, float time, Ease ease, LoopType loop) {
    platform::Component* owner = behaviour.get();
    if (!owner) return;
    platform::GameObject& target = owner->gameObject();
    std::vector<uint64_t> ids = elementIds();
    std::sort(ids.begin(), ids.end());
    // A running tween is replaced only if it drives the same property and shares at least one
    // element; others play on side by side. Only the owner's object is searched, so animations on
    // different owners do not displace each other.
    for (GuiAnimationTween* running : target.getComponents<GuiAnimationTween>())
        if (running->property == static_cast<int>(property()) && overlaps(running->elements, ids))
            target.scene().destroy(*running);

    std::function<void(float)> update = anime();
    // Applies the start value at once, so the elements do not keep their old look until the
    // tween's first step.
    update(from);
    auto& tween = target.addComponent<GuiAnimationTween>();
    tween.property = static_cast<int>(property());
    tween.elements = std::move(ids);
    tween.from = from;
    tween.to = to;
    tween.time = time;
    tween.easing = ease;
    tween.loop = loop;
    tween.onUpdate = std::move(update);
}

// The task ends one frame after the start, not when the tween ends, so waiting for it does not
// wait for the animation.
platform::Task VelmoraGuiAnimation::startAndYield(float from, float to, float time, Ease ease,
                                                  LoopType loop) {
    startTween(from, to, time, ease, loop);
    // The animation object is not touched after this point: it may be gone.
    co_await platform::nextFrame();
}

// ---------------------------------------------------------------- FillSlider

FillSlider::FillSlider(platform::Component& owner, std::vector<platform::Slider*> sliders)
    : VelmoraGuiAnimation(owner), sliders(refsOf(sliders)), sliderValues(T::getValues(sliders)) {}

// Needs at least one value per slider and throws before anything is changed; surplus values are
// ignored.
void FillSlider::refleshStartCoroutine(const std::vector<float>& values, float time) {
    if (values.size() < sliders.size()) throw framework::IndexOutOfRangeException();
    for (size_t i = 0; i < sliders.size(); ++i) {
        // Stored before the start because anime() copies these targets.
        sliderValues[i] = values[i];
        // Sets the final value directly as well, so the slider is right even if the animation does
        // not start, for example with the owner switched off.
        if (sliders[i]) sliders[i]->setValue(values[i]);
    }
    animeStartCoroutine(time);
}

// Here v is a percentage of each slider's maximum, capped at its target. With a maximum of 200 and
// a target of 50 the slider reaches 50 at v = 25 and rests there, so fuller sliders finish later.
std::function<void(float)> FillSlider::anime() const {
    return [sliders = sliders, targets = sliderValues](float v) {
        for (size_t i = 0; i < sliders.size() && i < targets.size(); ++i)
            if (platform::Slider* s = sliders[i].get())
                s->setValue(std::min(targets[i], s->maxValue * v / 100));
    };
}

platform::Task FillSlider::animeIEnumerator(float time) {
    return startAndYield(0, 100, time, Ease::Linear, LoopType::Once);
}

std::vector<uint64_t> FillSlider::elementIds() const {
    std::vector<uint64_t> ids;
    appendIds(ids, sliders);
    return ids;
}

// ---------------------------------------------------------------- ImageFadeIn

ImageFadeIn::ImageFadeIn(platform::Component& owner, platform::Image* image, float fromA, float toA)
    : ImageFadeIn(owner, T::arrayOf(image), fromA, toA) {}

ImageFadeIn::ImageFadeIn(platform::Component& owner, std::vector<platform::Image*> images, float fromA,
                         float toA)
    : VelmoraGuiAnimation(owner), fromA(fromA), gameObjects(refsOf(images)), toA(toA) {}

std::function<void(float)> ImageFadeIn::anime() const {
    return [images = gameObjects](float v) { setAlpha(images, v); };
}

// The direction follows from the two alphas: with fromA above toA it fades out.
platform::Task ImageFadeIn::animeIEnumerator(float time) {
    return startAndYield(fromA, toA, time, Ease::EaseInQuad, LoopType::Once);
}

std::vector<uint64_t> ImageFadeIn::elementIds() const {
    std::vector<uint64_t> ids;
    appendIds(ids, gameObjects);
    return ids;
}

// ---------------------------------------------------------------- ImageFadeToggle

ImageFadeToggle::ImageFadeToggle(platform::Component& owner, platform::Image* fromImage,
                                 platform::Image* toImage)
    : ImageFadeToggle(owner, T::arrayOf(fromImage), T::arrayOf(toImage)) {}

// With no second group the images simply fade out and in again.
ImageFadeToggle::ImageFadeToggle(platform::Component& owner, platform::Image* fromImage)
    : ImageFadeToggle(owner, T::arrayOf(fromImage), {}) {}

ImageFadeToggle::ImageFadeToggle(platform::Component& owner, std::vector<platform::Image*> fromImages,
                                 std::vector<platform::Image*> toImages)
    : VelmoraGuiAnimation(owner), fadeToggleFroms(refsOf(fromImages)), fadeToggleTos(refsOf(toImages)) {}

// The groups always mirror each other: v = 0.25 gives the first an alpha of 0.25 and the second
// 0.75.
std::function<void(float)> ImageFadeToggle::anime() const {
    return [froms = fadeToggleFroms, tos = fadeToggleTos](float v) {
        setAlpha(froms, v);
        setAlpha(tos, 1 - v);
    };
}

// Begins with the first group fully visible and the second hidden, then swings back and forth.
platform::Task ImageFadeToggle::animeIEnumerator(float time) {
    return startAndYield(1, 0, time, Ease::EaseInOutExpo, LoopType::PingPong);
}

// Lists both groups, so a later fade that shares an element with either one replaces this one.
std::vector<uint64_t> ImageFadeToggle::elementIds() const {
    std::vector<uint64_t> ids;
    appendIds(ids, fadeToggleFroms);
    appendIds(ids, fadeToggleTos);
    return ids;
}

// ---------------------------------------------------------------- TextMeshFadeToggle

TextMeshFadeToggle::TextMeshFadeToggle(platform::Component& owner, platform::Label* fromLabel,
                                       platform::Label* toLabel)
    : TextMeshFadeToggle(owner, T::arrayOf(fromLabel), T::arrayOf(toLabel)) {}

TextMeshFadeToggle::TextMeshFadeToggle(platform::Component& owner, platform::Label* fromLabel)
    : TextMeshFadeToggle(owner, T::arrayOf(fromLabel), {}) {}

TextMeshFadeToggle::TextMeshFadeToggle(platform::Component& owner, std::vector<platform::Label*> fromLabels,
                                       std::vector<platform::Label*> toLabels)
    : VelmoraGuiAnimation(owner), fadeToggleFroms(refsOf(fromLabels)), fadeToggleTos(refsOf(toLabels)) {}

// The same cross-fade as for images, applied to the labels' text colour.
std::function<void(float)> TextMeshFadeToggle::anime() const {
    return [froms = fadeToggleFroms, tos = fadeToggleTos](float v) {
        setAlpha(froms, v);
        setAlpha(tos, 1 - v);
    };
}

platform::Task TextMeshFadeToggle::animeIEnumerator(float time) {
    return startAndYield(1, 0, time, Ease::EaseInOutExpo, LoopType::PingPong);
}

std::vector<uint64_t> TextMeshFadeToggle::elementIds() const {
    std::vector<uint64_t> ids;
    appendIds(ids, fadeToggleFroms);
    appendIds(ids, fadeToggleTos);
    return ids;
}

// ---------------------------------------------------------------- PopupGo

PopupGo::PopupGo(platform::Component& owner, std::vector<platform::GameObject*> objects)
    : VelmoraGuiAnimation(owner), popGos(refsOf(objects)), popGoSizes(T::getScales(objects)) {}

// The base scales are read once, in the constructor, so build the animation while the objects have
// their resting size.
std::function<void(float)> PopupGo::anime() const {
    return scaling(popGos, popGoSizes);
}

// Swings 5 percent to either side of the captured scale. Easing and looping come from members,
// which are read at each start.
platform::Task PopupGo::animeIEnumerator(float time) {
    return startAndYield(95, 105, time, easeType, loopType);
}

std::vector<uint64_t> PopupGo::elementIds() const {
    std::vector<uint64_t> ids;
    appendIds(ids, popGos);
    return ids;
}

// ---------------------------------------------------------------- PopupText

PopupText::PopupText(platform::Component& owner, std::vector<platform::Label*> labels)
    : VelmoraGuiAnimation(owner), popTexts(refsOf(labels)), popTextSizes(T::getFontSizes(labels)) {}

// Changes the font size, not the object's scale: a captured size of 40 runs from 38 to 42.
std::function<void(float)> PopupText::anime() const {
    return [labels = popTexts, sizes = popTextSizes](float v) {
        for (size_t i = 0; i < labels.size() && i < sizes.size(); ++i)
            if (labels[i]) labels[i]->fontSize = sizes[i] * v / 100;
    };
}

platform::Task PopupText::animeIEnumerator(float time) {
    return startAndYield(95, 105, time, Ease::Linear, LoopType::PingPong);
}

std::vector<uint64_t> PopupText::elementIds() const {
    std::vector<uint64_t> ids;
    appendIds(ids, popTexts);
    return ids;
}

// ---------------------------------------------------------------- SpotPopup

SpotPopup::SpotPopup(platform::Component& owner, std::vector<platform::GameObject*> objects)
    : VelmoraGuiAnimation(owner), popGos(refsOf(objects)), popGoSizes(T::getScales(objects)) {}

std::function<void(float)> SpotPopup::anime() const {
    return scaling(popGos, popGoSizes);
}

platform::Task SpotPopup::animeIEnumerator(float time) {
    return startAndYield(300, 100, time, Ease::EaseOutBounce, LoopType::Once);
}

std::vector<uint64_t> SpotPopup::elementIds() const {
    std::vector<uint64_t> ids;
    appendIds(ids, popGos);
    return ids;
}

}  // namespace shell
