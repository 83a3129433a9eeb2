#pragma once
// One row of a pick-one menu.

#include <functional>
#include <string>

#include "platform/engine/Component.hpp"

namespace stages {

class SelectOneMenuPrefab;

class SelectOneMenuUnitPrefab : public platform::Component {
public:
    // Shows the text; a click runs the action and closes the menu.
    virtual void bind(SelectOneMenuPrefab* parent, std::string text, std::function<void()> action) {
        (void)parent;
        (void)text;
        (void)action;
    }
};

}  // namespace stages
