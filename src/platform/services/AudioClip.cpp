/*
 * Builds clips of interleaved 16-bit samples, either straight from samples or by decoding WAV
 * bytes. Both factories end in the constructor, which checks the shape, so a finished clip has
 * whole frames and a positive rate. fromWav() converts the sample format alone and keeps the
 * file's channels and rate.
 */
#include "platform/services/AudioClip.hpp"

#include <SDL.h>

#include <climits>
#include <cstring>
#include <stdexcept>

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
    // Checked before the modulo below, which a channel count of zero would break. The message uses
    // name_, since the parameter has been moved from.
    if (channels < 1 || sampleRate < 1)
        throw std::invalid_argument("audio clip '" + name_ + "': channels and sample rate must be positive");
    if (samples_.size() % channels != 0)
        throw std::invalid_argument("audio clip '" + name_ + "': samples do not fill whole frames");
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<int16_t> mono,
                                                  int sampleRate) {
    return std::make_shared<AudioClip>(std::move(name), std::move(mono), 1, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::fromWav(std::string name, std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close source, on failure too.
    if (!SDL_LoadWAV_RW(source, 1, &wav, &data, &length)) return nullptr;
    std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);
    if (wav.freq < 1 || wav.channels < 1) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, wav.channels, wav.freq) < 0)
        return nullptr;
    // SDL converts in place, so the buffer needs room for the growth: 1000 bytes of 8-bit sound
    // become 2000.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * cvt.len_mult);
    if (length) std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;

    // Keep whole frames only: a file may end in the middle of one.
    const size_t frameBytes = sizeof(int16_t) * wav.channels;
    // For stereo a frame is 4 bytes, so 10 converted bytes give 2 frames, or 4 samples, and the
    // last 2 bytes are dropped.
    std::vector<int16_t> samples(converted / frameBytes * wav.channels);
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), wav.channels, wav.freq);
}

}  // namespace platform
