/*
 * Watches for pointer presses each frame and answers them with a short-lived copy of the template
 * particle and the tap sound, as long as the current page allows it. update() polls the page's
 * setting and the event system, then emitParticle places, shows and later removes the copy.
 */
#include "shell/TapEffect.hpp"

#include "framework/Const.hpp"
#include "framework/QodSystem.hpp"
#include "framework/SoundLibraryKeys.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/EventSystem.hpp"
#include "shell/AudioManager.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"

namespace shell {

bool currentPageTapEffectOn(const platform::Scene& scene) {
    auto* vm = scene.findComponentWithTag<ViewManager>("ViewManager");
    return !vm || !vm->currentPage || vm->currentPage->tapEffectOn;
}

AudioManager* findAudioManager(const platform::Scene& scene, const framework::QodSystem* qod) {
    // The cast gives null when the root has no manager or one of another type, and the search by
    // tag then takes over.
    if (auto* audio = qod ? dynamic_cast<AudioManager*>(qod->audioManager.get()) : nullptr) return audio;
    return scene.findComponentWithTag<AudioManager>("AudioManager");
}

const framework::OsType* TapEffect::osType() const {
    return framework::Const::osType();
}

bool TapEffect::pressedThisFrame() const {
    auto* events = platform::EventSystem::of(scene());
    return events && events->pointerPressedThisFrame();
}

void TapEffect::update() {
    if (osType() == &framework::OsType::ANDROID) return;
    const bool pressed = pressedThisFrame();
    // Read at counts 0, 10, 20 and so on, so a page that turns the effect off may still show it
    // for a few frames.
    if (frame % 10 == 0) tapEffectOn = pageTapEffectOn();
    // Not counted, so the page is asked again next frame.
    if (!tapEffectOn) return;

    if (pressed) {
        // The event system needs no null check: pressed is true only when one was found.
        emitParticle(platform::EventSystem::of(scene())->pointerPosition());
        // The particle does not wait for the menu data, but the sound does, and without a QOD
        // there is no sound.
        if (QOD && QOD->menuDataLoadComplete())
            if (AudioManager* audio = findAudioManager(scene(), QOD.get()))
                audio->PlaySE(&framework::SeLibraryKey::TAP, 0);
    }
    ++frame;
}

void TapEffect::emitParticle(platform::Vec2 at) {
    platform::GameObject* emitter = tapEffect.get();
    if (!emitter) return;
    // The template is moved before it is copied, so the copy starts out at the pointer.
    emitter->transform().setWorldPosition(at);
    platform::GameObject& particle = scene().instantiate(*emitter, emitter->parent());
    particle.setActive(true);
    invoke(
        [this, gone = platform::Ref<platform::GameObject>(&particle)] {
            if (platform::GameObject* p = gone.get()) scene().destroy(*p);
        },
        PARTICLE_LIFETIME);
}

}  // namespace shell
