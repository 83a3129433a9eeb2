#pragma once
// The clips of the music and sound-effect keys, each named as its key's file
// name. The scene sets them on its audio manager, which is such a holder; the
// sound libraries take them from there.

#include <memory>

namespace platform {
class AudioClip;
}

namespace framework {

class SoundClips {
public:
    virtual ~SoundClips() = default;

    std::shared_ptr<platform::AudioClip> bgm_in_game;
    std::shared_ptr<platform::AudioClip> bgm_menu;
    std::shared_ptr<platform::AudioClip> bgm_clear;
    std::shared_ptr<platform::AudioClip> se_15117933_MotionElements_plop_tap_sound;
    std::shared_ptr<platform::AudioClip> se_14552209_MotionElements_game_button_01;
};

}  // namespace framework
