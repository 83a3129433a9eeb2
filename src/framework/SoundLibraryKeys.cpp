#include "framework/SoundLibraryKeys.hpp"

#include "shell/AudioManager.hpp"

namespace framework {

using platform::AudioClip;

std::shared_ptr<AudioClip> BgmLibraryKey::inGame(const shell::AudioManager& audio) {
    return audio.bgm_in_game;
}
std::shared_ptr<AudioClip> BgmLibraryKey::menu(const shell::AudioManager& audio) {
    return audio.bgm_menu;
}
std::shared_ptr<AudioClip> BgmLibraryKey::clear(const shell::AudioManager& audio) {
    return audio.bgm_clear;
}

std::shared_ptr<AudioClip> SeLibraryKey::tap(const shell::AudioManager& audio) {
    return audio.se_15117933_MotionElements_plop_tap_sound;
}
std::shared_ptr<AudioClip> SeLibraryKey::okButton(const shell::AudioManager& audio) {
    return audio.se_14552209_MotionElements_game_button_01;
}

}  // namespace framework
