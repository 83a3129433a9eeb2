#include "platform/ui/EventSystem.hpp"

#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Drawable.hpp"
#include "platform/ui/UiTree.hpp"

namespace platform {

namespace {
// The first enabled component on g or above that implements H.
template <class H>
Component* handlerFrom(GameObject* g) {
    for (; g; g = g->parent())
        for (auto& c : g->components())
            if (c->isActiveAndEnabled() && !c->destroyRequested())
                if (dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}

Component* dragHandlerFrom(GameObject* g) {
    for (; g; g = g->parent())
        for (auto& c : g->components())
            if (c->isActiveAndEnabled() && !c->destroyRequested())
                if (auto* d = dynamic_cast<DragHandler*>(c.get()); d && d->wantsDrag()) return c.get();
    return nullptr;
}

template <class H>
H* as(const Ref<Component>& r) {
    Component* c = r.get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}
}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {
    scene.setService<EventSystem>(this);
    scene.addInputPhase([this] { dispatch(); });
}

GameObject* EventSystem::objectAt(Vec2 world) const {
    Drawable* d = uitree::hitTest(scene_, world);
    return d ? &d->gameObject() : nullptr;
}

void EventSystem::select(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* old = selected_.get();
    selected_.reset(object);
    if (old)
        if (auto* k = dynamic_cast<KeyboardHandler*>(handlerFrom<KeyboardHandler>(old))) k->onDeselect();
    if (object)
        if (auto* k = dynamic_cast<KeyboardHandler*>(handlerFrom<KeyboardHandler>(object))) k->onSelect();
}

void EventSystem::dispatch() {
    pressedKeys_.clear();
    releasedKeys_.clear();
    pressedThisFrame_ = false;
    auto events = std::move(queue_);
    queue_.clear();
    for (auto& e : events) handle(e);
}

void EventSystem::moveTo(Vec2 p) {
    PointerEventData data{p, p - pointer_, pressPosition_};
    pointer_ = p;
    Component* hover = handlerFrom<PointerEnterHandler>(objectAt(p));
    if (hover != hover_.get()) {
        if (auto* old = as<PointerExitHandler>(hover_)) old->onPointerExit(data);
        hover_.reset(hover);
        if (auto* now = as<PointerEnterHandler>(hover_)) now->onPointerEnter(data);
    }
    if (!pressed_) return;
    if (!dragging_ && dragHandler_) {
        Vec2 d = p - pressPosition_;
        if (std::sqrt(d.x * d.x + d.y * d.y) >= kDragThreshold) {
            dragging_ = true;
            if (auto* h = as<DragHandler>(dragHandler_)) h->onBeginDrag(data);
        }
    }
    if (dragging_)
        if (auto* h = as<DragHandler>(dragHandler_)) h->onDrag(data);
}

void EventSystem::handle(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::PointerMove:
            moveTo(e.position);
            break;
        case T::PointerDown: {
            if (e.position.x != pointer_.x || e.position.y != pointer_.y) moveTo(e.position);
            pressed_ = true;
            pressedThisFrame_ = true;
            dragging_ = false;
            pressPosition_ = e.position;
            GameObject* hit = objectAt(e.position);
            downHandler_.reset(handlerFrom<PointerDownHandler>(hit));
            upHandler_.reset(handlerFrom<PointerUpHandler>(hit));
            clickHandler_.reset(handlerFrom<PointerClickHandler>(hit));
            dragHandler_.reset(dragHandlerFrom(hit));
            Component* keyboard = handlerFrom<KeyboardHandler>(hit);
            select(keyboard ? &keyboard->gameObject() : nullptr);
            PointerEventData data{e.position, {}, e.position};
            if (auto* h = as<PointerDownHandler>(downHandler_)) h->onPointerDown(data);
            break;
        }
        case T::PointerUp: {
            if (e.position.x != pointer_.x || e.position.y != pointer_.y) moveTo(e.position);
            PointerEventData data{e.position, {}, pressPosition_};
            pressed_ = false;
            if (auto* h = as<PointerUpHandler>(upHandler_)) h->onPointerUp(data);
            if (dragging_) {
                if (auto* h = as<DragHandler>(dragHandler_)) h->onEndDrag(data);
            } else if (clickHandler_ &&
                       clickHandler_.get() == handlerFrom<PointerClickHandler>(objectAt(e.position))) {
                if (auto* h = as<PointerClickHandler>(clickHandler_)) h->onPointerClick(data);
            }
            dragging_ = false;
            downHandler_.reset();
            upHandler_.reset();
            clickHandler_.reset();
            dragHandler_.reset();
            break;
        }
        case T::Wheel: {
            PointerEventData data{pointer_, {}, pressPosition_, e.wheel};
            if (auto* h = dynamic_cast<ScrollHandler*>(handlerFrom<ScrollHandler>(objectAt(pointer_))))
                h->onScroll(data);
            break;
        }
        case T::KeyDown:
            held_.insert(e.key);
            pressedKeys_.insert(e.key);
            if (auto* k = dynamic_cast<KeyboardHandler*>(handlerFrom<KeyboardHandler>(selected_.get())))
                k->onKey(e.key);
            break;
        case T::KeyUp:
            held_.erase(e.key);
            releasedKeys_.insert(e.key);
            break;
        case T::Text:
            if (auto* k = dynamic_cast<KeyboardHandler*>(handlerFrom<KeyboardHandler>(selected_.get())))
                k->onText(e.text);
            break;
        case T::Composition:
            if (auto* k = dynamic_cast<KeyboardHandler*>(handlerFrom<KeyboardHandler>(selected_.get())))
                k->onComposition(e.text);
            break;
    }
}

}  // namespace platform
