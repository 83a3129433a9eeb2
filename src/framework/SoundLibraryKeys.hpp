#pragma once
// The keys of the music and sound-effect libraries. Each key names its clip
// (the audio manager compares the playing clip's name with it) and the field
// of the sound clips (the audio manager's) its clip comes from.

#include <memory>
#include <string_view>

#include "framework/VelmoraEnum.hpp"

namespace platform {
class AudioClip;
}

namespace framework {

class SoundClips;

// Reads one clip field of the sound clips.
using AudioClipSupplier = std::shared_ptr<platform::AudioClip> (*)(const SoundClips&);

// Music keys; NONE has MENU's name and clip.
class BgmLibraryKey : public VelmoraEnum<BgmLibraryKey> {
public:
    static const BgmLibraryKey IN_GAME, MENU, CLEAR, NONE;
    VELMORA_VALUES(BgmLibraryKey, &IN_GAME, &MENU, &CLEAR, &NONE)
    std::string_view filename;
    AudioClipSupplier audioClipSupplier;

private:
    friend VelmoraEnum<BgmLibraryKey>;
    constexpr BgmLibraryKey(std::string_view name, std::string_view filename, AudioClipSupplier supplier)
        : VelmoraEnum(name), filename(filename), audioClipSupplier(supplier) {}
    static std::shared_ptr<platform::AudioClip> inGame(const SoundClips& audio);
    static std::shared_ptr<platform::AudioClip> menu(const SoundClips& audio);
    static std::shared_ptr<platform::AudioClip> clear(const SoundClips& audio);
};
VELMORA_VALUE(BgmLibraryKey, IN_GAME, "in_game", &BgmLibraryKey::inGame);
VELMORA_VALUE(BgmLibraryKey, MENU, "menu", &BgmLibraryKey::menu);
VELMORA_VALUE(BgmLibraryKey, CLEAR, "clear", &BgmLibraryKey::clear);
VELMORA_VALUE(BgmLibraryKey, NONE, "menu", &BgmLibraryKey::menu);

// Sound-effect keys.
class SeLibraryKey : public VelmoraEnum<SeLibraryKey> {
public:
    static const SeLibraryKey TAP, OK_BUTTON;
    VELMORA_VALUES(SeLibraryKey, &TAP, &OK_BUTTON)
    std::string_view filename;
    AudioClipSupplier audioClipSupplier;

private:
    friend VelmoraEnum<SeLibraryKey>;
    constexpr SeLibraryKey(std::string_view name, std::string_view filename, AudioClipSupplier supplier)
        : VelmoraEnum(name), filename(filename), audioClipSupplier(supplier) {}
    static std::shared_ptr<platform::AudioClip> tap(const SoundClips& audio);
    static std::shared_ptr<platform::AudioClip> okButton(const SoundClips& audio);
};
VELMORA_VALUE(SeLibraryKey, TAP, "15117933_MotionElements_plop-tap-sound", &SeLibraryKey::tap);
VELMORA_VALUE(SeLibraryKey, OK_BUTTON, "14552209_MotionElements_game-button-01", &SeLibraryKey::okButton);

}  // namespace framework
