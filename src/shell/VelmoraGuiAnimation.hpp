#pragma once
// GUI animations: one property of a set of interface elements (slider fill,
// image alpha, text alpha, object scale, font size) driven by a value tween.
// A page makes an animation over its elements, owned by one of its
// components, and starts it with animeStartCoroutine(time): a one-step task
// on the owner starts the tween on the owner's scene object, and the tween
// then runs on its own.
//
// Starting an animation ends any animation tween running on the owner's
// object over the same property of one of the same elements, so a page that
// starts its pulse or fade on every redraw keeps one tween per element rather
// than a pile of endless ones fighting over it.
//
// The update actions hold copies of the element handles and captured values,
// never the animation object, so an animation may be dropped once started;
// elements destroyed meanwhile are passed over.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Tween.hpp"

namespace shell {

class VelmoraGuiAnimation {
public:
    // The owner: the tween goes on its scene object and the task runs on it.
    platform::Ref<platform::Component> behaviour;

    explicit VelmoraGuiAnimation(platform::Component& owner) : behaviour(&owner) {}
    virtual ~VelmoraGuiAnimation() = default;

    // The update action, taking the current tween value.
    virtual std::function<void(float)> anime() const = 0;
    // The one-step task that starts the tween.
    virtual platform::Task animeIEnumerator(float time) = 0;

    // Starts animeIEnumerator(time) on the owner when the owner's object is
    // itself switched on; otherwise nothing, then or later.
    void animeStartCoroutine(float time);
    // A task that, when run, stops every task of the owner.
    platform::Task stopAllCoroutines();

protected:
    // What an animation drives; one tween per element and property.
    enum class Property { SliderFill, ImageAlpha, TextAlpha, Scale, FontSize };
    virtual Property property() const = 0;
    // Instance ids of the elements it drives.
    virtual std::vector<uint64_t> elementIds() const = 0;

    // Starts the tween on the owner's object after ending the tweens it
    // replaces. The start value shows at once, so no element draws a frame in
    // its old state.
    void startTween(float from, float to, float time, platform::Ease ease, platform::LoopType loop);
    // One step: starts the tween, yields a frame, ends.
    platform::Task startAndYield(float from, float to, float time, platform::Ease ease,
                                 platform::LoopType loop);
};

// Fills sliders from 0 to their target values, all at the same pace relative
// to their maximum.
class FillSlider : public VelmoraGuiAnimation {
public:
    std::vector<platform::Ref<platform::Slider>> sliders;
    // The targets, captured from the sliders at construction.
    std::vector<float> sliderValues;

    FillSlider(platform::Component& owner, std::vector<platform::Slider*> sliders);

    // Sets every slider to its new target at once, then fills again from 0.
    // Fewer values than sliders throw IndexOutOfRangeException, changing none.
    void refleshStartCoroutine(const std::vector<float>& values, float time);

    std::function<void(float)> anime() const override;
    platform::Task animeIEnumerator(float time) override;

protected:
    Property property() const override { return Property::SliderFill; }
    std::vector<uint64_t> elementIds() const override;
};

// Fades images' alpha from fromA to toA once (quadratic ease-in).
class ImageFadeIn : public VelmoraGuiAnimation {
public:
    float fromA;
    std::vector<platform::Ref<platform::Image>> gameObjects;
    float toA;

    ImageFadeIn(platform::Component& owner, platform::Image* image, float fromA, float toA);
    ImageFadeIn(platform::Component& owner, std::vector<platform::Image*> images, float fromA, float toA);

    std::function<void(float)> anime() const override;
    platform::Task animeIEnumerator(float time) override;

protected:
    Property property() const override { return Property::ImageAlpha; }
    std::vector<uint64_t> elementIds() const override;
};

// Cross-fades two sets of images back and forth without end: the from-set's
// alpha runs 1 → 0 → 1 (exponential ease-in-out) while the to-set's runs the
// other way.
class ImageFadeToggle : public VelmoraGuiAnimation {
public:
    std::vector<platform::Ref<platform::Image>> fadeToggleFroms;
    std::vector<platform::Ref<platform::Image>> fadeToggleTos;

    ImageFadeToggle(platform::Component& owner, platform::Image* fromImage, platform::Image* toImage);
    ImageFadeToggle(platform::Component& owner, platform::Image* fromImage);
    ImageFadeToggle(platform::Component& owner, std::vector<platform::Image*> fromImages,
                    std::vector<platform::Image*> toImages);

    std::function<void(float)> anime() const override;
    platform::Task animeIEnumerator(float time) override;

protected:
    Property property() const override { return Property::ImageAlpha; }
    std::vector<uint64_t> elementIds() const override;
};

// ImageFadeToggle for text labels.
class TextMeshFadeToggle : public VelmoraGuiAnimation {
public:
    std::vector<platform::Ref<platform::Label>> fadeToggleFroms;
    std::vector<platform::Ref<platform::Label>> fadeToggleTos;

    TextMeshFadeToggle(platform::Component& owner, platform::Label* fromLabel, platform::Label* toLabel);
    TextMeshFadeToggle(platform::Component& owner, platform::Label* fromLabel);
    TextMeshFadeToggle(platform::Component& owner, std::vector<platform::Label*> fromLabels,
                       std::vector<platform::Label*> toLabels);

    std::function<void(float)> anime() const override;
    platform::Task animeIEnumerator(float time) override;

protected:
    Property property() const override { return Property::TextAlpha; }
    std::vector<uint64_t> elementIds() const override;
};

// Pulses objects between 95 % and 105 % of the scales captured at
// construction; by default linear and back and forth.
class PopupGo : public VelmoraGuiAnimation {
public:
    platform::Ease easeType = platform::Ease::Linear;
    platform::LoopType loopType = platform::LoopType::PingPong;
    std::vector<platform::Ref<platform::GameObject>> popGos;
    std::vector<platform::Vec3> popGoSizes;

    PopupGo(platform::Component& owner, std::vector<platform::GameObject*> objects);

    PopupGo& setEaseType(platform::Ease easeType) {
        this->easeType = easeType;
        return *this;
    }
    PopupGo& setLoopType(platform::LoopType loopType) {
        this->loopType = loopType;
        return *this;
    }

    std::function<void(float)> anime() const override;
    platform::Task animeIEnumerator(float time) override;

protected:
    Property property() const override { return Property::Scale; }
    std::vector<uint64_t> elementIds() const override;
};

// Pulses labels' font sizes between 95 % and 105 % of the sizes captured at
// construction, linear, back and forth.
class PopupText : public VelmoraGuiAnimation {
public:
    std::vector<platform::Ref<platform::Label>> popTexts;
    std::vector<float> popTextSizes;

    PopupText(platform::Component& owner, std::vector<platform::Label*> labels);

    std::function<void(float)> anime() const override;
    platform::Task animeIEnumerator(float time) override;

protected:
    Property property() const override { return Property::FontSize; }
    std::vector<uint64_t> elementIds() const override;
};

// Springs objects in from three times their captured scales, settling at
// them with a bounce, once.
class SpotPopup : public VelmoraGuiAnimation {
public:
    std::vector<platform::Ref<platform::GameObject>> popGos;
    std::vector<platform::Vec3> popGoSizes;

    SpotPopup(platform::Component& owner, std::vector<platform::GameObject*> objects);

    std::function<void(float)> anime() const override;
    platform::Task animeIEnumerator(float time) override;

protected:
    Property property() const override { return Property::Scale; }
    std::vector<uint64_t> elementIds() const override;
};

}  // namespace shell
