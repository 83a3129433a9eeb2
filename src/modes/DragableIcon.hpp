#pragma once
// An icon the player drags over other interface objects: targets registered
// for the drag are told on every move over them, targets registered for the
// drop once when the drag ends over them, and the icon then goes back to
// where it stood when the component was made.
//
// Objects are keyed by instance id, never by address, so an object destroyed
// since it was registered or cached is simply no longer found.

#include <cstdint>
#include <functional>

#include "framework/Map.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Input.hpp"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace modes {

class DragableIcon : public platform::Component, public platform::DragHandler {
public:
    // Told with the hit object's image, or null when it has none.
    using ImageAction = std::function<void(platform::Image*)>;

    // Called first when a drag ends.
    std::function<void()> dragEndAction = [] {};
    // The image of each object the pointer has hit, by instance id; an
    // entry once made is kept as it is.
    framework::Map<uint64_t, platform::Ref<platform::Image>> go2imageBuffer;
    // The targets, by instance id.
    framework::Map<uint64_t, ImageAction> imageAndDragActions;
    framework::Map<uint64_t, ImageAction> imageAndDropActions;
    int indexBuffer = 0;

    static uint64_t keyOf(const platform::GameObject& target);

    void awake() override;
    void onBeginDrag(const platform::PointerEventData& e) override;
    void onDrag(const platform::PointerEventData& e) override;
    void onEndDrag(const platform::PointerEventData& e) override;

private:
    void tellTargets(platform::Vec2 pointer, const framework::Map<uint64_t, ImageAction>& targets);

    platform::Vec2 firstPos{};
    platform::Vec2 prevPos{};
};

}  // namespace modes
