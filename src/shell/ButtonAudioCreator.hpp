#pragma once
// Gives the button on its scene object the confirm sound, once the menu data
// are complete; the sound then plays on every click of a page that allows
// tap sounds.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace framework {
class QodSystem;
}

namespace shell {

class ButtonAudioCreator : public platform::Component {
public:
    // Set once the listener is added, also when the object had no button.
    bool loaded = false;
    platform::Ref<framework::QodSystem> QOD;

protected:
    void update() override;
    void visitRefs(platform::RefVisitor& v) override { v(QOD); }
    virtual bool pageTapEffectOn() const;

private:
    void onClick() const;
};

}  // namespace shell
