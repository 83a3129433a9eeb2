#pragma once
// The rules dialog.

#include "platform/engine/Component.hpp"

namespace shell {

class TutorialDialog : public platform::Component {
public:
    // Called right after its object is switched on.
    virtual void onOpen() {}
};

}  // namespace shell
