#pragma once
// The small かな/ABC switch beside a text field that takes names or comments:
// it says whether romaji typed there becomes kana, and flips it when pressed.
// Each time it shows it starts from the locale's script: kana in Japanese,
// letters as typed in English.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class InputField;
class Label;
class Scene;
}  // namespace platform

namespace shell {

class ScriptToggle : public platform::Component {
public:
    platform::Ref<platform::InputField> field;
    platform::Ref<platform::Label> caption;

    // Flips the field's script and gives it the keyboard back.
    void toggle();
    // The locale's script, as at showing.
    void reset();

    // A switch at centre of parent for field, which becomes a text field.
    static ScriptToggle& build(platform::Scene& scene, platform::GameObject* parent,
                               platform::InputField& field, platform::Vec2 centre, framework::QodSystem* qod);

protected:
    void onEnable() override { reset(); }
    void visitRefs(platform::RefVisitor& v) override {
        v(field);
        v(caption);
    }

private:
    void show();
};

}  // namespace shell
