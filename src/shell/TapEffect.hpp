#pragma once
// Marks the point the screen is touched with a short-lived particle and plays
// the tap sound there. Does nothing on ANDROID (every build of this edition).

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"

namespace framework {
class OsType;
class QodSystem;
}  // namespace framework
namespace platform {
class Scene;
}

namespace shell {

class AudioManager;

// The current page's tapEffectOn; true when there is no view manager (tag
// "ViewManager") or no current page.
bool currentPageTapEffectOn(const platform::Scene& scene);
// The system root's audio manager, else the one tagged "AudioManager"; null when neither.
AudioManager* findAudioManager(const platform::Scene& scene, const framework::QodSystem* qod);

class TapEffect : public platform::Component {
public:
    // How long a tap's particle stays, seconds.
    static constexpr double PARTICLE_LIFETIME = 0.3;

    // Counts the frames in which the effect was allowed.
    int frame = 0;
    platform::Ref<framework::QodSystem> QOD;
    // The particle: a small scene-set shape, best kept switched off. A tap
    // moves it under the pointer and shows a copy of it for PARTICLE_LIFETIME.
    // The UI is laid out in the logical screen with no camera, so the pointer's
    // position is already the world point. Unset: no particle, sound only.
    platform::Ref<platform::GameObject> tapEffect;
    // The current page's setting, read every tenth frame.
    bool tapEffectOn = true;

protected:
    void update() override;
    void visitRefs(platform::RefVisitor& v) override {
        v(QOD);
        v(tapEffect);
    }
    virtual const framework::OsType* osType() const;
    virtual bool pageTapEffectOn() const { return currentPageTapEffectOn(scene()); }

private:
    bool pressedThisFrame() const;
    void emitParticle(platform::Vec2 at);
};

}  // namespace shell
