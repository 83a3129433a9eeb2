/*
 * Waits in update() until the menu data are complete, then adds a single click listener to the
 * button and does nothing more per frame.
 */
#include "shell/ButtonAudioCreator.hpp"

#include "framework/QodSystem.hpp"
#include "framework/SoundLibraryKeys.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "shell/AudioManager.hpp"
#include "shell/TapEffect.hpp"

namespace shell {

bool ButtonAudioCreator::pageTapEffectOn() const {
    return currentPageTapEffectOn(scene());
}

void ButtonAudioCreator::onClick() const {
    // Asked at each click, not when the listener is added, so the sound follows the page's current
    // setting.
    if (!pageTapEffectOn()) return;
    if (AudioManager* audio = findAudioManager(scene(), QOD.get()))
        audio->PlaySE(&framework::SeLibraryKey::OK_BUTTON, 0);
}

void ButtonAudioCreator::update() {
    if (loaded) return;
    // Returning without setting loaded means another try next frame.
    if (!QOD || !QOD->menuDataLoadComplete()) return;
    if (auto* button = gameObject().getComponent<platform::Button>()) {
        // The button may outlive this component.
        button->onClick.addListener([self = platform::Ref<ButtonAudioCreator>(this)] {
            if (const ButtonAudioCreator* c = self.get()) c->onClick();
        });
    }
    loaded = true;
}

}  // namespace shell
