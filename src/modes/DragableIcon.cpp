/*
 * Moves an icon with the pointer and tells the registered objects beneath it. awake has to run
 * before any drag, as it records the resting place. Moves and drops both go through tellTargets,
 * each with its own action map but one shared image cache.
 */
#include "modes/DragableIcon.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiTree.hpp"

namespace modes {

uint64_t DragableIcon::keyOf(const platform::GameObject& target) {
    return target.instanceId();
}

void DragableIcon::awake() {
    firstPos = transform().anchoredPosition;
}

void DragableIcon::onBeginDrag(const platform::PointerEventData&) {
    // The return point is the place recorded in awake, not where the icon stands as this drag
    // begins.
    prevPos = firstPos;
}

void DragableIcon::onDrag(const platform::PointerEventData& e) {
    // The logical screen is the interface's world: the icon stands under the pointer.
    transform().setWorldPosition(e.position);
    tellTargets(e.position, imageAndDragActions);
}

void DragableIcon::onEndDrag(const platform::PointerEventData& e) {
    // The end action runs before the drop targets are told, and the icon goes back last.
    if (dragEndAction) dragEndAction();
    tellTargets(e.position, imageAndDropActions);
    transform().anchoredPosition = prevPos;
}

void DragableIcon::tellTargets(platform::Vec2 pointer, const framework::Map<uint64_t, ImageAction>& targets) {
    for (platform::GameObject* hit : platform::uitree::hitTestAll(scene(), pointer)) {
        const uint64_t key = keyOf(*hit);
        ImageAction action = targets.get(key);
        // Hit objects without an action in this map are passed over, before any image is cached
        // for them.
        if (!action) continue;
        if (!go2imageBuffer.containsKey(key)) go2imageBuffer.set(key, hit->getComponent<platform::Image>());
        action(go2imageBuffer.get(key).get());
    }
}

}  // namespace modes
