#pragma once
// One place sound comes from: the music, or one of the effect channels of an
// AudioDevice. A source keeps its own state on the device's clock whether or
// not sound is really heard, so the game behaves the same with no sound card.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/AudioClip.hpp"

namespace platform {

class AudioDevice;

class AudioSource {
    struct Key {
        explicit Key() = default;
    };

public:
    // Made only by AudioDevice.
    AudioSource(Key, AudioDevice& device, int channel);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // A different clip stops the one playing; null means no clip.
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

    // Clamped to 0..1 (NaN counts as 0); applies at once, one-shots included.
    void setVolume(float volume);
    float volume() const { return volume_; }

    // Takes effect at the next play().
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    // Plays the clip from its start, restarting it if it is playing. Without a
    // clip, or with an empty one, nothing happens.
    void play();
    // Stops the clip and every one-shot of this source.
    void stop();
    // True while the clip plays (a looping clip until stop()) or a one-shot has time left.
    [[nodiscard]] bool isPlaying() const;

    // Plays a clip once over whatever this source plays, at volume() times
    // volumeScale (clamped to 0..1); a null or empty clip does nothing.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

private:
    friend class AudioDevice;
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double endsAt;
        float scale;
        int slot;  // -1 when nothing was really played
        uint64_t token;
    };

    double now() const;
    void dropFinishedOneShots();

    AudioDevice& device_;
    int channel_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    bool playingLooped_ = false;
    double endsAt_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace platform
