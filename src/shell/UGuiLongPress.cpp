/*
 * Stamps a deadline at the press, then compares it with real time in each update, without moving
 * it forward afterwards.
 */
#include "shell/UGuiLongPress.hpp"

#include "platform/engine/Scene.hpp"

namespace shell {

void UGuiLongPress::onPointerDown(const platform::PointerEventData&) {
    pressed_ = true;
    if (callEventFirstPress) onLongPress.invoke();
    nextTime = static_cast<float>(scene().realtime()) + intervalAction;
}

void UGuiLongPress::update() {
    if (pressed_ && nextTime < scene().realtime()) onLongPress.invoke();
}

}  // namespace shell
