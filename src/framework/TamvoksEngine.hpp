#pragma once
// The engine family of the Tamvoks kit: destroying a component with its scene
// object, adding and fetching components over arrays and rows of objects,
// reading values out of arrays of widgets, copies of colours and vectors with
// one field replaced, a sprite over a whole texture, the corners of the
// visible area, binding images to touch buttons, and value tweens.
//
// Arrays and lists are std::vector; rows are vectors of vectors, each row of
// its own length, and a result of rows has the shape of its argument. Their
// elements are raw pointers or platform::Ref handles of the kind named; an
// absent (null or destroyed) element throws NullReferenceException, and a
// position beyond the end of an array of images IndexOutOfRangeException.
// Everything here runs on the main thread, like the engine objects it touches.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Exceptions.hpp"
#include "framework/ImageAvailable.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Texture.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Tween.hpp"

namespace framework::Tamvoks {

namespace enginedetail {
template <class T>
T* raw(T* p) {
    return p;
}
template <class T>
T* raw(const platform::Ref<T>& r) {
    return r.get();
}
// The target of a pointer or handle; NullReferenceException when it is absent.
template <class P>
auto& need(const P& p) {
    auto* target = raw(p);
    if (!target) throw NullReferenceException();
    return *target;
}
// The element at i; IndexOutOfRangeException beyond the end.
template <class V>
const auto& at(const V& v, size_t i) {
    if (i >= v.size()) throw IndexOutOfRangeException();
    return v[i];
}
}  // namespace enginedetail

// P is a raw pointer or a Ref handle to a T (or a class derived from it).
template <class P, class T>
concept PointerTo = requires(const P& p) {
    { enginedetail::raw(p) } -> std::convertible_to<T*>;
};
// A pointer or handle to a touch button: its own image and the related images
// that take the touch look with it (the page shell's TouchableButton).
template <class B>
concept PointerToTouchButton = requires(const B& b) {
    enginedetail::raw(b)->image = static_cast<platform::Image*>(nullptr);
    enginedetail::raw(b)->relatedImages.assign(size_t{1}, static_cast<platform::Image*>(nullptr));
};

// ---------------------------------------------------------------- scene objects and components

// Destroys the component, then the scene object it sits on; the engine does
// both at the end of the current frame, so both are still there until then.
void destroy(platform::Component& component);
template <class P>
requires PointerTo<P, platform::Component>
void destroy(const P& component) {
    destroy(static_cast<platform::Component&>(enginedetail::need(component)));
}

// A new component of kind T on every object, in the objects' positions.
template <class T, class O>
requires PointerTo<O, platform::GameObject> std::vector<T*> AddComponents(const std::vector<O>& objects) {
    std::vector<T*> out;
    out.reserve(objects.size());
    for (const O& o : objects) out.push_back(&enginedetail::need(o).template addComponent<T>());
    return out;
}
template <class T, class O>
requires PointerTo<O, platform::GameObject> std::vector<std::vector<T*>> AddComponents(
    const std::vector<std::vector<O>>& rows) {
    std::vector<std::vector<T*>> out;
    out.reserve(rows.size());
    for (const auto& row : rows) out.push_back(AddComponents<T>(row));
    return out;
}
// As AddComponents, as a list (one list per row for rows).
template <class T, class O>
requires PointerTo<O, platform::GameObject> std::vector<T*> AddComponentsAsList(
    const std::vector<O>& objects) {
    return AddComponents<T>(objects);
}
template <class T, class O>
requires PointerTo<O, platform::GameObject> std::vector<std::vector<T*>> AddComponentsAsList(
    const std::vector<std::vector<O>>& rows) {
    return AddComponents<T>(rows);
}

// Each object's component of kind T; null where the object has none.
template <class T, class O>
requires PointerTo<O, platform::GameObject> std::vector<T*> GetComponents(const std::vector<O>& objects) {
    std::vector<T*> out;
    out.reserve(objects.size());
    for (const O& o : objects) out.push_back(enginedetail::need(o).template getComponent<T>());
    return out;
}
template <class T, class O>
requires PointerTo<O, platform::GameObject> std::vector<std::vector<T*>> GetComponents(
    const std::vector<std::vector<O>>& rows) {
    std::vector<std::vector<T*>> out;
    out.reserve(rows.size());
    for (const auto& row : rows) out.push_back(GetComponents<T>(row));
    return out;
}

// The scene object of each component.
template <class C>
requires PointerTo<C, platform::Component> std::vector<std::vector<platform::GameObject*>> GetGameObjects(
    const std::vector<std::vector<C>>& rows) {
    std::vector<std::vector<platform::GameObject*>> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        auto& r = out.emplace_back();
        r.reserve(row.size());
        for (const C& c : row) r.push_back(&enginedetail::need(c).gameObject());
    }
    return out;
}

// The image of each element.
template <class E>
requires PointerTo<E, ImageAvailable> std::vector<std::vector<platform::Image*>> GetImages(
    const std::vector<std::vector<E>>& rows) {
    std::vector<std::vector<platform::Image*>> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        auto& r = out.emplace_back();
        r.reserve(row.size());
        for (const E& e : row) r.push_back(static_cast<const ImageAvailable&>(enginedetail::need(e)).image());
    }
    return out;
}

// ---------------------------------------------------------------- touch buttons

// The button at each position p gets the image at p as its image. Images
// beyond the buttons are ignored; an array of images shorter than the buttons
// throws at the first button without one, the buttons before it staying bound.
template <class B, class I>
requires PointerToTouchButton<B> && PointerTo<I, platform::Image>
void bindImage(const std::vector<B>& buttons, const std::vector<I>& images) {
    for (size_t p = 0; p < buttons.size(); ++p) {
        auto& b = enginedetail::need(buttons[p]);
        b.image = enginedetail::raw(enginedetail::at(images, p));
    }
}
// Row r of the buttons is bound, as above, to row r of the images.
template <class B, class I>
requires PointerToTouchButton<B> && PointerTo<I, platform::Image>
void bindImage(const std::vector<std::vector<B>>& buttons, const std::vector<std::vector<I>>& images) {
    for (size_t r = 0; r < buttons.size(); ++r) bindImage(buttons[r], enginedetail::at(images, r));
}
// The button at each position p gets new related images, one per row of the
// images: element r is the image at p of row r. Each button's array is stored
// before it is filled, so a row too short leaves the failing button with an
// array that is null from that row on.
template <class B, class I>
requires PointerToTouchButton<B> && PointerTo<I, platform::Image>
void bindRelatedImage(const std::vector<B>& buttons, const std::vector<std::vector<I>>& rows) {
    for (size_t p = 0; p < buttons.size(); ++p) {
        auto& b = enginedetail::need(buttons[p]);
        b.relatedImages.assign(rows.size(), nullptr);
        for (size_t r = 0; r < rows.size(); ++r)
            b.relatedImages[r] = enginedetail::raw(enginedetail::at(rows[r], p));
    }
}

// ---------------------------------------------------------------- widgets and values

// Each slider's current value, in order.
template <class S>
requires PointerTo<S, platform::Slider> std::vector<float> getValues(const std::vector<S>& sliders) {
    std::vector<float> out;
    out.reserve(sliders.size());
    for (const S& s : sliders)
        out.push_back(static_cast<const platform::Slider&>(enginedetail::need(s)).value());
    return out;
}
// Each object's local scale, in order.
template <class O>
requires PointerTo<O, platform::GameObject> std::vector<platform::Vec3> getScales(
    const std::vector<O>& objects) {
    std::vector<platform::Vec3> out;
    out.reserve(objects.size());
    for (const O& o : objects) out.push_back(enginedetail::need(o).transform().localScale);
    return out;
}
// Each label's font size, in order.
template <class L>
requires PointerTo<L, platform::Label> std::vector<float> getFontSizes(const std::vector<L>& labels) {
    std::vector<float> out;
    out.reserve(labels.size());
    for (const L& l : labels)
        out.push_back(static_cast<const platform::Label&>(enginedetail::need(l)).fontSize);
    return out;
}

// Sets the label's text, then its colour.
void bindTextAndColor(platform::Label& label, std::string text, platform::Color color);

// A new sprite over the whole texture: the rectangle (0, 0, width, height) in
// pixels with its pivot at the lower-left corner. A null texture throws
// NullReferenceException.
[[nodiscard]] std::shared_ptr<platform::Sprite> toSprite(const std::shared_ptr<platform::Texture>& texture);

// The same red, green and blue with the given alpha.
[[nodiscard]] platform::Color alphaNew(platform::Color color, float alpha);
// The vector with x replaced.
[[nodiscard]] platform::Vec2 xNew(platform::Vec2 v, float x);
// The vector with y replaced.
[[nodiscard]] platform::Vec3 yNew(platform::Vec3 v, float y);

// The lower-left corner of the visible area in world units. The camera shows
// the whole logical screen, whose centre is the origin: (-480, -270).
// noMergin is not used.
[[nodiscard]] platform::Vec2 GetWorldMin(bool noMergin);
// The upper-right corner of the visible area: (480, 270). noMergin is not used.
[[nodiscard]] platform::Vec2 GetWorldMax(bool noMergin);

// Starts a value tween on the object and returns at once: on the following
// frames callback receives the value moving from `from` to `to` over `time`
// seconds along the curve, looped as asked. The tween ends with the object.
void ValueTo(platform::GameObject& object, float from, float to, float time,
             std::function<void(float)> callback, platform::Ease ease, platform::LoopType loop);

}  // namespace framework::Tamvoks
