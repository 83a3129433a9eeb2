#pragma once
// A sound as 16-bit PCM in memory. The game ships no audio files: its sounds
// are synthesized at start-up with fromSamples; fromWav reads WAV files for
// anything recorded.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    // Samples are interleaved by channel. Throws std::invalid_argument for a
    // channel count or sample rate below 1, or samples that do not fill whole frames.
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // A one-channel clip; the same errors as the constructor.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<int16_t> mono,
                                                  int sampleRate);
    // Any WAV encoding SDL reads (PCM, float, ADPCM, ...), at its own rate and
    // channels. Empty pointer when the bytes are not such a file.
    [[nodiscard]] static std::shared_ptr<AudioClip> fromWav(std::string name, std::span<const uint8_t> bytes);

    const std::string& name() const { return name_; }
    // Seconds of sound.
    double length() const { return static_cast<double>(frameCount()) / sampleRate_; }
    size_t frameCount() const { return samples_.size() / channels_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<int16_t>& samples() const { return samples_; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace platform
