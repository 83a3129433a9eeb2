#pragma once
// The sound component: music and effects.

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/services/AudioClip.hpp"

namespace shell {

class AudioManager : public platform::Component {
public:
    // The clips the scene gives, each named as its sound key's file name; the
    // sound libraries take them from here.
    std::shared_ptr<platform::AudioClip> bgm_in_game;
    std::shared_ptr<platform::AudioClip> bgm_menu;
    std::shared_ptr<platform::AudioClip> bgm_clear;
    std::shared_ptr<platform::AudioClip> se_15117933_MotionElements_plop_tap_sound;
    std::shared_ptr<platform::AudioClip> se_14552209_MotionElements_game_button_01;
};

}  // namespace shell
