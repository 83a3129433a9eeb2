#pragma once
// A touch button that takes the touched look on the click rather than on the
// press, and drops it when the pointer is released or leaves. It sets the
// flag before redrawing, so its images follow the new state.

#include "shell/TouchableButton.hpp"

namespace shell {

class ClickableButton : public TouchableButton {
public:
    void onEndDrag(const platform::PointerEventData&) override {}
    // Also when already touched.
    void onPointerClick(const platform::PointerEventData&) override {
        touched = true;
        change();
    }
    void onPointerEnter(const platform::PointerEventData&) override {}
    void onPointerExit(const platform::PointerEventData&) override { release(); }
    void onPointerUp(const platform::PointerEventData&) override { release(); }

private:
    void release() {
        touched = false;
        change();
    }
};

}  // namespace shell
