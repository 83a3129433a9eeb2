/*
 * Decides what counts as playing by comparing end times with the device's clock, and passes each
 * change on to the device to be heard. A started clip or one-shot gets its end as now plus its
 * length, and isPlaying() only reads those times, so nothing has to report back when a sound runs
 * out.
 */
#include "platform/services/AudioSource.hpp"

#include <algorithm>

#include "platform/services/AudioDevice.hpp"

namespace platform {

namespace {

// Written so that NaN falls to 0 rather than through.
float clamp01(float v) {
    return v >= 0 ? (v <= 1 ? v : 1) : 0;
}

bool playable(const std::shared_ptr<const AudioClip>& clip) {
    return clip && clip->frameCount() > 0;
}

}  // namespace

AudioSource::AudioSource(Key, AudioDevice& device, int channel) : device_(device), channel_(channel) {}

double AudioSource::now() const {
    return device_.clock().now();
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    if (playing_) device_.halt(channel_);
    playing_ = false;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = clamp01(volume);
    device_.setVolume(channel_, volume_);
    // The scale is kept apart from the source's volume so that repeated changes do not compound: a
    // one-shot scaled 0.5 goes to 0.25 at volume 0.5 and back to 0.5 at volume 1.
    for (const OneShot& s : oneShots_) device_.setOneShotVolume({s.slot, s.token}, volume_ * s.scale);
}

void AudioSource::play() {
    if (!playable(clip_)) return;
    playing_ = true;
    // Copied so that a setLoop() made while the clip plays cannot change how isPlaying() judges
    // it.
    playingLooped_ = loop_;
    endsAt_ = now() + clip_->length();
    device_.startClip(channel_, clip_, loop_, volume_);
}

void AudioSource::stop() {
    if (playing_) device_.halt(channel_);
    playing_ = false;
    for (const OneShot& s : oneShots_) device_.haltOneShot({s.slot, s.token});
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const double t = now();
    if (playing_ && (playingLooped_ || t < endsAt_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [t](const OneShot& s) { return t < s.endsAt; });
}

void AudioSource::dropFinishedOneShots() {
    const double t = now();
    std::erase_if(oneShots_, [t](const OneShot& s) { return t >= s.endsAt; });
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    dropFinishedOneShots();
    if (!playable(clip)) return;
    const float scale = clamp01(volumeScale);
    const double endsAt = now() + clip->length();
    AudioDevice::OneShotHandle handle = device_.startOneShot(clip, volume_ * scale, endsAt);
    oneShots_.push_back({std::move(clip), endsAt, scale, handle.slot, handle.token});
}

}  // namespace platform
