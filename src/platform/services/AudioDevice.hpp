#pragma once
// The game's sound output: one music source and effectChannels effect
// sources, mixed by SDL_mixer. When no audio device can be opened, or silence
// is asked for, everything works the same but nothing is heard.
// Use from one thread; only one device plays through the system at a time.

#include <array>
#include <memory>

#include "platform/engine/Clock.hpp"
#include "platform/services/AudioSource.hpp"

namespace platform {

enum class AudioOutput { System, Silent };

class AudioDevice {
public:
    static constexpr int effectChannels = 20;

    // With System, opens the default output, logging a warning and staying
    // silent when it cannot (no sound card, headless machine, or another
    // device already open). Sources time their clips on the clock, which must
    // outlive the device.
    explicit AudioDevice(const Clock& clock, AudioOutput output = AudioOutput::System);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioSource& music() { return *music_; }
    // Throws std::out_of_range unless 0 <= index < effectCount().
    AudioSource& effect(int index);
    int effectCount() const { return effectChannels; }
    // True when sound is really heard.
    [[nodiscard]] bool hasDevice() const { return mixer_ != nullptr; }
    const Clock& clock() const { return clock_; }

private:
    friend class AudioSource;
    struct Mixer;
    struct OneShotHandle {
        int slot = -1;
        uint64_t token = 0;
    };

    // What sources ask of the mixer; each does nothing when silent.
    void startClip(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume);
    void halt(int channel);
    void setVolume(int channel, float volume);
    OneShotHandle startOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, double endsAt);
    void haltOneShot(OneShotHandle handle);
    void setOneShotVolume(OneShotHandle handle, float volume);

    const Clock& clock_;
    // Declared before the sources, so they are gone before the mixer closes.
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioSource> music_;
    std::array<std::unique_ptr<AudioSource>, effectChannels> effects_;
};

}  // namespace platform
