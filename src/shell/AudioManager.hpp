#pragma once
// The scene's one sound component: a looping music source and a pool of
// twenty effect sources. Music plays by key; a different tune fades the
// playing one out first. Effects play on the first idle source, or are
// dropped when all are busy.

#include <memory>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/services/AudioClip.hpp"

#include "framework/QodSystem.hpp"
#include "framework/SoundClips.hpp"

namespace framework {
class BgmLibraryKey;
class SeLibraryKey;
}  // namespace framework
namespace platform {
class AudioSource;
}
namespace userdata {
class Config;
}

namespace shell {

class AudioManager : public platform::Component, public framework::SoundClips {
public:
    static constexpr const char* BGM_VOLUME_KEY = "BGM_VOLUME_KEY";
    static constexpr const char* SE_VOLUME_KEY = "SE_VOLUME_KEY";
    static constexpr float BGM_VOLUME_DEFAULT = 1.0f;
    static constexpr float SE_VOLUME_DEFAULT = 1.0f;
    static constexpr float BGM_FADE_SPEED_RATE_HIGH = 0.9f;
    static constexpr float BGM_FADE_SPEED_RATE_LOW = 0.3f;
    static constexpr int SE_SOURCE_NUM = 20;

    // The clips the scene gives are its SoundClips fields, each named as its
    // sound key's file name; the sound libraries take them from there.
    platform::Ref<framework::QodSystem> QOD;

    // Plays the key's tune at the player's music volume times the rate; a
    // different tune playing fades out first at the speed (volume per second).
    virtual void PlayBGM(const framework::BgmLibraryKey* bgmKey, float volumeRate, float fadeSpeedRate);
    // Plays the effect now (delay up to 0.1 s) or after the delay.
    void PlaySE(const framework::SeLibraryKey* seKey, float delay);
    void DelayPlaySE();
    void FadeOutBGM(float fadeSpeedRate);
    void StopBGM();
    // Music volume = setting / 10 x rate; every effect source = setting / 10.
    virtual void ChangeBaseVolume(float bgmVolumeRate);
    // The player's settings; null without a user record.
    userdata::Config* config() const;

protected:
    void awake() override;
    void update() override;
    void visitRefs(platform::RefVisitor& v) override { v(QOD); }

private:
    // The stored setting, or the fallback without a settings service.
    float storedVolume(const char* key, float fallback) const;
    // The player's volumes (3 of 10 without a user) as source volumes.
    float bgmVolumeFor(float volumeRate) const;
    float seVolume() const;
    void playOnIdleSource(const framework::SeLibraryKey* seKey);

    float _bgmFadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH;
    // The scene's AudioDevice sources; none without a device.
    platform::AudioSource* _bgmSource = nullptr;
    bool _isFadeOut = false;
    const framework::BgmLibraryKey* _nextBGMkey = nullptr;
    float _nextBGMvolumeRate = 1;
    const framework::SeLibraryKey* _nextSEKey = nullptr;
    std::vector<platform::AudioSource*> _seSourceList;
};

}  // namespace shell
