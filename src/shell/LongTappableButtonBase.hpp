#pragma once
// A toolkit button with a long tap besides its click: holding it down for
// more than _startLongTapDuration seconds fires OnLongTap once, provided the
// frame that passes that mark is still within _startLongTapDurationTo of the
// press. The click is not suppressed: releasing over the button after a long
// tap still clicks it.

#include "platform/ui/Button.hpp"

namespace shell {

class LongTappableButtonBase : public platform::Button {
public:
    // Game-time seconds since the press; kIdle while no press is being timed.
    static constexpr float kIdle = 999;
    float _longTapTime = kIdle;
    float _startLongTapDuration = 0.5f;
    float _startLongTapDurationTo = 3.0f;

    void onPointerDown(const platform::PointerEventData& e) override {
        Button::onPointerDown(e);
        _longTapTime = 0;
    }
    void onPointerUp(const platform::PointerEventData& e) override {
        Button::onPointerUp(e);
        _longTapTime = kIdle;
    }
    void SetStartLongTapDuration(float duration) { _startLongTapDuration = duration; }
    // Called once per long tap.
    virtual void OnLongTap() = 0;

protected:
    void update() override;
};

}  // namespace shell
