#pragma once
// The sounds the app starts with. No recordings ship with the game, so each
// sound key's clip is synthesized: a tap, a button click and three short
// looping tunes (22050 Hz mono). A WAV file named as the key's file name under
// "assets/sound/" (e.g. "assets/sound/menu.wav") takes the place of its stand-in.

#include <memory>
#include <string_view>

namespace platform {
class AssetStore;
class AudioClip;
}  // namespace platform

namespace shell {

class AudioManager;

// Sample rate of the stand-ins.
inline constexpr int STAND_IN_SAMPLE_RATE = 22050;

// The stand-in of a sound key's file name ("menu", "15117933_MotionElements_plop-tap-sound", ...),
// named so; null for a name no key gives.
std::shared_ptr<platform::AudioClip> makeStandInClip(std::string_view filename);

// Fills the audio manager's five clip fields, each from "assets/sound/<file name>.wav"
// under the store's root when that file is there and reads as WAV (a file that
// does not is logged and skipped), else from its stand-in. Without a store:
// stand-ins only.
void fillStandInSounds(AudioManager& audio, const platform::AssetStore* assets);

}  // namespace shell
