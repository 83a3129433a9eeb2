#pragma once
// A confirmation piece of a dialog, closed by switching its own object off.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"

namespace shell {

class ConfirmDialogPrefab : public platform::Component {
public:
    void close() { gameObject().setActive(false); }
};

}  // namespace shell
