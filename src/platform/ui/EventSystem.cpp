/*
 * Drains the queued input and routes it to handler components found by walking up from the object
 * under the pointer. A press fixes the targets for down, up, click and drag until the release, so
 * a drag stays with its object wherever the pointer goes. Keyboard input starts from the selected
 * object instead. Targets are kept as Refs and looked up again at each delivery, where an empty
 * one is skipped. The per-frame flags and key sets hold until the next dispatch.
 */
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
    // A null g skips the loop and gives null, so callers can pass an empty hit or selection
    // unchecked.
    for (; g; g = g->parent())
        for (auto& c : g->components())
            if (c->isActiveAndEnabled() && !c->destroyRequested())
                if (dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}

bool wantsDrag(const Component& c) {
    auto* d = dynamic_cast<const DragHandler*>(&c);
    return d && d->wantsDrag();
}

// The object that takes an event of kind H: the first one, from g upward,
// with an enabled component implementing H.
template <class H>
GameObject* targetFrom(GameObject* g) {
    Component* c = handlerFrom<H>(g);
    return c ? &c->gameObject() : nullptr;
}

// Implementing DragHandler is not enough: a component must also want the drag at press time, or
// the walk goes on to the parent.
GameObject* dragTargetFrom(GameObject* g) {
    for (; g; g = g->parent())
        for (auto& c : g->components())
            if (c->isActiveAndEnabled() && !c->destroyRequested() && wantsDrag(*c)) return g;
    return nullptr;
}

// Calls f on every enabled component of the target that implements H, in
// order, so a touch look and a button on one object both hear the event. The
// handlers are listed first: a handler may add or remove components.
template <class H, class F>
void deliver(const Ref<GameObject>& target, F f, bool dragOnly = false) {
    GameObject* g = target.get();
    if (!g) return;
    std::vector<Ref<Component>> handlers;
    // With dragOnly, components on the same object that decline drags are left out.
    for (auto& c : g->components())
        if (dynamic_cast<H*>(c.get()) && (!dragOnly || wantsDrag(*c))) handlers.emplace_back(c.get());
    // Each one is checked again just before its call, since an earlier handler in this loop may
    // have disabled or removed it.
    for (auto& r : handlers) {
        Component* c = r.get();
        if (c && c->isActiveAndEnabled() && !c->destroyRequested()) f(*dynamic_cast<H*>(c));
    }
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
    // Stored before the callbacks, so a handler that asks for selected() already sees the new
    // object.
    selected_.reset(object);
    if (old)
        if (auto* k = dynamic_cast<KeyboardHandler*>(handlerFrom<KeyboardHandler>(old))) k->onDeselect();
    if (object)
        if (auto* k = dynamic_cast<KeyboardHandler*>(handlerFrom<KeyboardHandler>(object))) k->onSelect();
}

void EventSystem::dispatch() {
    pressedKeys_.clear();
    unclaimedKeys_.clear();
    releasedKeys_.clear();
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    // The queue is emptied before handling, so an event pushed by a handler waits for the next
    // dispatch instead of growing the list being walked.
    auto events = std::move(queue_);
    queue_.clear();
    for (auto& e : events) handle(e);
}

void EventSystem::moveTo(Vec2 p) {
    // The delta needs the old pointer_, so it is taken before the next line overwrites it.
    PointerEventData data{p, p - pointer_, pressPosition_};
    pointer_ = p;
    // Hover compares the objects that take enter events, so moving between plain children of one
    // such object raises neither exit nor enter.
    GameObject* hover = targetFrom<PointerEnterHandler>(objectAt(p));
    if (hover != hover_.get()) {
        deliver<PointerExitHandler>(hover_, [&](PointerExitHandler& h) { h.onPointerExit(data); });
        // Changed between the two deliveries, so the exit goes to the old object and the enter to
        // the new one.
        hover_.reset(hover);
        deliver<PointerEnterHandler>(hover_, [&](PointerEnterHandler& h) { h.onPointerEnter(data); });
    }
    if (!pressed_) return;
    if (!dragging_ && dragHandler_) {
        // Measured from the press point, not from the last move. After a press at (0, 0), a move
        // to (6, 0) starts nothing, while (6, 6) is about 8.5 away and begins the drag; the same
        // move then also sends the first onDrag.
        Vec2 d = p - pressPosition_;
        if (std::sqrt(d.x * d.x + d.y * d.y) >= kDragThreshold) {
            dragging_ = true;
            deliver<DragHandler>(
                dragHandler_, [&](DragHandler& h) { h.onBeginDrag(data); }, true);
        }
    }
    if (dragging_)
        deliver<DragHandler>(
            dragHandler_, [&](DragHandler& h) { h.onDrag(data); }, true);
}

void EventSystem::handle(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::PointerMove:
            moveTo(e.position);
            break;
        case T::PointerDown: {
            // A press at a new position counts as a move first, so hover is up to date before the
            // down handlers run.
            if (e.position.x != pointer_.x || e.position.y != pointer_.y) moveTo(e.position);
            pressed_ = true;
            pressedThisFrame_ = true;
            dragging_ = false;
            pressPosition_ = e.position;
            GameObject* hit = objectAt(e.position);
            downHandler_.reset(targetFrom<PointerDownHandler>(hit));
            upHandler_.reset(targetFrom<PointerUpHandler>(hit));
            clickHandler_.reset(targetFrom<PointerClickHandler>(hit));
            dragHandler_.reset(dragTargetFrom(hit));
            Component* keyboard = handlerFrom<KeyboardHandler>(hit);
            // Selection changes before the down event, so the old keyboard handler hears
            // onDeselect first. A press with no keyboard handler under it clears the selection.
            select(keyboard ? &keyboard->gameObject() : nullptr);
            PointerEventData data{e.position, {}, e.position};
            deliver<PointerDownHandler>(downHandler_, [&](PointerDownHandler& h) { h.onPointerDown(data); });
            break;
        }
        case T::PointerUp: {
            // Must come before pressed_ is cleared, so the final stretch can still begin or
            // continue a drag. A press at (0, 0) released at (10, 0) with no move between is a
            // drag if there is a drag handler, not a click.
            if (e.position.x != pointer_.x || e.position.y != pointer_.y) moveTo(e.position);
            PointerEventData data{e.position, {}, pressPosition_};
            pressed_ = false;
            releasedThisFrame_ = true;
            deliver<PointerUpHandler>(upHandler_, [&](PointerUpHandler& h) { h.onPointerUp(data); });
            // A drag replaces the click. Otherwise the release must lead to the same click target
            // as the press; being over a different child of it still counts.
            if (dragging_) {
                deliver<DragHandler>(
                    dragHandler_, [&](DragHandler& h) { h.onEndDrag(data); }, true);
            } else if (clickHandler_ &&
                       clickHandler_.get() == targetFrom<PointerClickHandler>(objectAt(e.position))) {
                deliver<PointerClickHandler>(clickHandler_,
                                             [&](PointerClickHandler& h) { h.onPointerClick(data); });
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
            // Unlike deliver, this calls just the first matching component.
            if (auto* h = dynamic_cast<ScrollHandler*>(handlerFrom<ScrollHandler>(objectAt(pointer_))))
                h->onScroll(data);
            break;
        }
        case T::KeyDown:
            held_.insert(e.key);
            pressedKeys_.insert(e.key);
            // The key is unclaimed when there is no keyboard handler or when onKey returns false;
            // pressedKeys_ holds it either way.
            if (auto* k = dynamic_cast<KeyboardHandler*>(handlerFrom<KeyboardHandler>(selected_.get()));
                !k || !k->onKey(e.key))
                unclaimedKeys_.insert(e.key);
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
