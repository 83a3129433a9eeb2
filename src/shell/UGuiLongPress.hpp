#pragma once
// Fires onLongPress repeatedly while a press is held: once at the press when
// callEventFirstPress is set, then, from intervalAction real seconds after
// the press, in every frame until the release.

#include "platform/engine/Component.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Input.hpp"

namespace shell {

class UGuiLongPress : public platform::Component,
                      public platform::PointerDownHandler,
                      public platform::PointerUpHandler {
public:
    bool callEventFirstPress = false;
    float intervalAction = 0.2f;
    // Real time since the app started, seconds, from which the event repeats.
    float nextTime = 0;
    platform::Event<> onLongPress;

    bool pressed() const { return pressed_; }

    void onPointerDown(const platform::PointerEventData&) override;
    void onPointerUp(const platform::PointerEventData&) override { pressed_ = false; }

protected:
    void update() override;
    // A switched-off object hears no release, so a press it held would
    // otherwise repeat from the moment it is shown again.
    void onDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace shell
