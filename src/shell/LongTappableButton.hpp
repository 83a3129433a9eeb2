#pragma once
// A long-tappable button whose long tap is an event; its click is the
// toolkit button's own onClick.

#include "platform/ui/Event.hpp"
#include "shell/LongTappableButtonBase.hpp"

namespace shell {

class LongTappableButton : public LongTappableButtonBase {
public:
    platform::Event<> onLongTap;

    void OnLongTap() override { onLongTap.invoke(); }
};

}  // namespace shell
