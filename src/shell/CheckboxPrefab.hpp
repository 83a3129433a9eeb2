#pragma once
// A check box: one object shown while checked, another while not. A click on
// its button flips it when clickToggle is set; the rows that carry a box set
// it through checkChangeTo.
//
// The box listens to its button from the time it wakes, so a template kept
// under a switched-off holder gives every copy a listener of its own.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Button.hpp"

namespace platform {
class Scene;
}

namespace shell {

class CheckboxPrefab : public platform::Component {
public:
    platform::Ref<platform::GameObject> checkGo;
    bool clickToggle = false;
    platform::Ref<platform::GameObject> noCheckGo;
    // The box's button, whose click runs onClick.
    platform::Ref<platform::Button> button;

    bool isChecked() const { return isChecked_; }
    void checkChangeTo(bool isChecked);
    // Shows checkGo exactly when checked and noCheckGo exactly when not.
    void pageUpdate();
    void onClick();

    // A square box of the given side under parent, placed by its centre: a
    // framed square with a tick while checked.
    static CheckboxPrefab& build(platform::Scene& scene, platform::GameObject* parent, const char* name,
                                 platform::Vec2 centre, float side, bool clickToggle);

protected:
    void awake() override;
    void onDestroy() override;
    void visitRefs(platform::RefVisitor& v) override {
        v(checkGo);
        v(noCheckGo);
        v(button);
    }

private:
    // Listens to the button, once.
    void listen();

    bool isChecked_ = false;
    platform::Ref<platform::Button> listened_;
    int listener_ = 0;
};

}  // namespace shell
