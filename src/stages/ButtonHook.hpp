#pragma once
// A button listener that belongs to the component that set it. A copied row
// carries its template's listener id on its copied button; hooking again
// drops that one first, so every copy calls only itself.

#include <functional>

#include "platform/engine/Object.hpp"
#include "platform/ui/Button.hpp"

namespace stages {

struct ButtonHook {
    platform::Ref<platform::Button> button;
    int id = 0;

    void hook(std::function<void()> action) {
        platform::Button* b = button.get();
        if (!b) return;
        if (id) b->onClick.removeListener(id);
        id = b->onClick.addListener(std::move(action));
    }
    void unhook() {
        if (platform::Button* b = button.get(); b && id) b->onClick.removeListener(id);
        id = 0;
    }
};

}  // namespace stages
