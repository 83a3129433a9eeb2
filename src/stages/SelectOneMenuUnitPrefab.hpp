#pragma once
// One row of a pick-one menu.

#include <functional>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Label.hpp"
#include "stages/ButtonHook.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace stages {

class SelectOneMenuPrefab;

class SelectOneMenuUnitPrefab : public platform::Component {
public:
    // The row template's size before the factory's scale of 0.32.
    static constexpr platform::Vec2 kSize{1150, 270};

    platform::Ref<SelectOneMenuPrefab> parent;
    platform::Ref<platform::Label> textField;
    std::function<void()> action;
    ButtonHook button;

    // Shows the text; a click runs the action and closes the menu.
    virtual void bind(SelectOneMenuPrefab* parent, std::string text, std::function<void()> action);
    void onClick();

    static SelectOneMenuUnitPrefab& buildTemplate(platform::Scene& scene, platform::GameObject* parent);

protected:
    void awake() override;
    void onDestroy() override { button.unhook(); }
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace stages
