/*
 * Gives each library key its clip by reading one field of the given holder at call time, so a clip
 * assigned later is seen by the next call, and an unset field gives null.
 */
#include "framework/SoundLibraryKeys.hpp"

#include "framework/SoundClips.hpp"

namespace framework {

using platform::AudioClip;

std::shared_ptr<AudioClip> BgmLibraryKey::inGame(const SoundClips& audio) {
    return audio.bgm_in_game;
}
std::shared_ptr<AudioClip> BgmLibraryKey::menu(const SoundClips& audio) {
    return audio.bgm_menu;
}
std::shared_ptr<AudioClip> BgmLibraryKey::clear(const SoundClips& audio) {
    return audio.bgm_clear;
}

std::shared_ptr<AudioClip> SeLibraryKey::tap(const SoundClips& audio) {
    return audio.se_15117933_MotionElements_plop_tap_sound;
}
std::shared_ptr<AudioClip> SeLibraryKey::okButton(const SoundClips& audio) {
    return audio.se_14552209_MotionElements_game_button_01;
}

}  // namespace framework
