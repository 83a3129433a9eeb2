/*
 * Plays music on one source and effects on a pool, all borrowed from the audio device in awake();
 * without a device the pointer stays null and the pool empty, and playback calls do nothing.
 * Changing tunes takes two stages: PlayBGM() notes the wanted key and starts a fade, then update()
 * lowers the volume frame by frame, stops the source and calls PlayBGM() again, which now finds it
 * idle and starts the tune.
 */
#include "shell/AudioManager.hpp"

#include <cmath>
#include <string>

#include "framework/QodSystem.hpp"
#include "framework/SoundLibraries.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/AudioDevice.hpp"
#include "platform/services/StoredSettings.hpp"
#include "userdata/User.hpp"

namespace shell {

using platform::AudioSource;
using platform::Log;

namespace {

constexpr float kPlayerVolumeDefault = 3;
constexpr float kPlayerVolumeScale = 10;
constexpr float kImmediateSeDelay = 0.1f;

// A zero, negative or NaN speed would never bring the volume down to 0, so
// the pending tune would never start.
float usableFadeSpeed(float speed) {
    return speed > 0 ? speed : AudioManager::BGM_FADE_SPEED_RATE_HIGH;
}

template <class KEY>
std::string keyName(const KEY* key) {
    return key ? std::string(key->name()) : std::string("null");
}

}  // namespace

static_assert(AudioManager::SE_SOURCE_NUM == platform::AudioDevice::effectChannels,
              "the effect pool is the device's effect channels");

void AudioManager::awake() {
    auto* device = scene().service<platform::AudioDevice>();
    if (!device) {
        Log::warning("AudioManager: no audio device; music and effects stay silent");
        return;
    }
    _bgmSource = &device->music();
    _bgmSource->setLoop(true);
    _bgmSource->setVolume(storedVolume(BGM_VOLUME_KEY, BGM_VOLUME_DEFAULT));
    const float seVolume = storedVolume(SE_VOLUME_KEY, SE_VOLUME_DEFAULT);
    // Emptied first, so that a second run would not list the same sources twice.
    _seSourceList.clear();
    for (int i = 0; i < SE_SOURCE_NUM; ++i) {
        AudioSource& s = device->effect(i);
        s.setLoop(false);
        s.setVolume(seVolume);
        _seSourceList.push_back(&s);
    }
}

float AudioManager::storedVolume(const char* key, float fallback) const {
    auto* settings = scene().service<platform::StoredSettings>();
    return settings ? settings->getFloat(key, fallback) : fallback;
}

// The pointer leads into the user record, so the volume methods fetch it anew for each use.
userdata::Config* AudioManager::config() const {
    auto user = QOD ? QOD->usr() : nullptr;
    return user ? &user->config : nullptr;
}

// A setting of 5 at rate 0.8 gives 5 / 10 x 0.8 = 0.4; without a user it is 3 / 10 x 0.8 = 0.24.
float AudioManager::bgmVolumeFor(float volumeRate) const {
    const userdata::Config* c = config();
    return (c ? c->bgmVolume : kPlayerVolumeDefault) / kPlayerVolumeScale * volumeRate;
}

float AudioManager::seVolume() const {
    const userdata::Config* c = config();
    return (c ? c->seVolume : kPlayerVolumeDefault) / kPlayerVolumeScale;
}

void AudioManager::PlayBGM(const framework::BgmLibraryKey* bgmKey, float volumeRate, float fadeSpeedRate) {
    framework::BgmLibrary* library = QOD ? QOD->bgmLibrary : nullptr;
    // An unknown key returns before anything changes, so the playing tune and a pending one go on.
    if (!bgmKey || !library || !library->contains(bgmKey)) {
        Log::write(keyName(bgmKey) + "というキーのBGMがありません");
        return;
    }
    if (!_bgmSource) return;
    auto sound = library->get(bgmKey);
    if (!_bgmSource->isPlaying()) {
        _nextBGMkey = nullptr;
        _nextBGMvolumeRate = 1;
        // A fresh start ends any fade still running (after StopBGM, say), which
        // would otherwise fade the new tune out at once.
        _isFadeOut = false;
        // When the lookup yields no sound the clip is set to null, so the previous tune does not
        // stay on the source.
        _bgmSource->setClip(sound ? sound->audioClip : nullptr);
        _bgmSource->setVolume(bgmVolumeFor(volumeRate));
        _bgmSource->play();
        return;
    }
    const auto& playing = _bgmSource->clip();
    // The playing tune is recognised by its clip's name, which must equal the key's file name;
    // otherwise a repeated request would fade the tune out and start it again.
    if (playing && playing->name() == bgmKey->filename) {
        // Asking again for the tune that is fading out keeps it: otherwise the
        // pending tune would replace the one asked for last.
        _isFadeOut = false;
        _nextBGMkey = nullptr;
        _nextBGMvolumeRate = 1;
        _bgmSource->setVolume(bgmVolumeFor(volumeRate));
        return;
    }
    // Only one tune waits: asking for B and then C while A plays leads from A to C.
    _nextBGMkey = bgmKey;
    _nextBGMvolumeRate = volumeRate;
    _bgmFadeSpeedRate = usableFadeSpeed(fadeSpeedRate);
    _isFadeOut = true;
}

void AudioManager::update() {
    if (!_isFadeOut || !_bgmSource) return;
    // The speed is volume per second, so from 0.3 at speed 0.9 the fade lasts a third of a second.
    _bgmSource->setVolume(_bgmSource->volume() - static_cast<float>(scene().deltaTime()) * _bgmFadeSpeedRate);
    if (_bgmSource->volume() > 0) return;
    // Must come before PlayBGM() below: on a source still playing, that call would not start the
    // tune directly.
    _bgmSource->stop();
    // The fade left the volume at the bottom, so the stored level is put back even when no tune
    // follows.
    _bgmSource->setVolume(storedVolume(BGM_VOLUME_KEY, BGM_VOLUME_DEFAULT));
    _isFadeOut = false;
    const framework::BgmLibraryKey* next = _nextBGMkey;
    const float nextRate = _nextBGMvolumeRate;
    // Cleared here because PlayBGM() returns early for a key the library lacks and would leave it
    // pending.
    _nextBGMkey = nullptr;
    _nextBGMvolumeRate = 1;
    if (next) PlayBGM(next, nextRate, BGM_FADE_SPEED_RATE_HIGH);
}

void AudioManager::PlaySE(const framework::SeLibraryKey* seKey, float delay) {
    framework::SeLibrary* library = QOD ? QOD->seLibrary : nullptr;
    if (!seKey || !library || !library->contains(seKey)) {
        Log::write(keyName(seKey) + "という名前のSEがありません");
        return;
    }
    // NaN counts as no delay.
    if (!(delay > kImmediateSeDelay)) {
        playOnIdleSource(seKey);
        return;
    }
    _nextSEKey = seKey;
    invoke([this] { DelayPlaySE(); }, delay);
}

void AudioManager::DelayPlaySE() {
    playOnIdleSource(_nextSEKey);
}

// The key and library are checked again because a delayed call arrives later, or with no key set.
// The volume is not touched: sources keep what awake() or ChangeBaseVolume() gave them.
void AudioManager::playOnIdleSource(const framework::SeLibraryKey* seKey) {
    framework::SeLibrary* library = QOD ? QOD->seLibrary : nullptr;
    if (!seKey || !library || !library->contains(seKey)) return;
    auto sound = library->get(seKey);
    for (AudioSource* s : _seSourceList) {
        if (s->isPlaying()) continue;
        s->setClip(sound ? sound->audioClip : nullptr);
        s->play();
        return;
    }
}

// A pending tune is kept, so it still starts when this fade ends.
void AudioManager::FadeOutBGM(float fadeSpeedRate) {
    _bgmFadeSpeedRate = usableFadeSpeed(fadeSpeedRate);
    _isFadeOut = true;
}

void AudioManager::StopBGM() {
    if (_bgmSource) _bgmSource->stop();
}

// The playing tune's rate is not stored, so the caller has to pass it again for the music to keep
// its scaling.
void AudioManager::ChangeBaseVolume(float bgmVolumeRate) {
    if (_bgmSource) _bgmSource->setVolume(bgmVolumeFor(bgmVolumeRate));
    const float v = seVolume();
    for (AudioSource* s : _seSourceList) s->setVolume(v);
}

}  // namespace shell
