#include "shell/LongTappableButtonBase.hpp"

#include "platform/engine/Scene.hpp"

namespace shell {

void LongTappableButtonBase::update() {
    // The idle value keeps growing and so never re-enters the window.
    _longTapTime += static_cast<float>(scene().deltaTime());
    if (_startLongTapDuration < _longTapTime && _longTapTime < _startLongTapDurationTo) {
        OnLongTap();
        _longTapTime = kIdle;
    }
}

}  // namespace shell
