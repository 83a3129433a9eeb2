#include "platform/services/AudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.hpp"

namespace platform {

namespace {

// Mixer channels: the effects first, then the music, then a pool for one-shots.
constexpr int musicChannel = AudioDevice::effectChannels;
constexpr int firstPoolChannel = musicChannel + 1;
constexpr int poolChannels = 16;
constexpr int allChannels = firstPoolChannel + poolChannels;

constexpr int outputFrequency = 44100;
constexpr Uint16 outputFormat = AUDIO_S16SYS;
constexpr Uint8 outputChannels = 2;

// SDL_mixer has one global output; a second device stays silent instead of sharing it.
bool systemOutputInUse = false;

int mixVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

struct AudioDevice::Mixer {
    // A clip in the output's own sample format, as SDL_mixer plays it.
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<Uint8> data;
        Mix_Chunk chunk{};
    };
    // Who last started a sound on a pool channel, and when it ends.
    struct Slot {
        uint64_t token = 0;
        double endsAt = 0;
    };

    std::map<const AudioClip*, std::unique_ptr<Converted>> converted;
    std::array<Slot, poolChannels> slots;
    uint64_t nextToken = 1;

    static std::unique_ptr<Mixer> open() {
        if (systemOutputInUse) {
            Log::warning("audio: another audio device is already open; this one stays silent");
            return nullptr;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::warning(std::string("audio: no audio system (") + SDL_GetError() + "); playing silently");
            return nullptr;
        }
        // With no changes allowed SDL converts to whatever the hardware takes,
        // so clips are converted once, to this fixed format.
        if (Mix_OpenAudioDevice(outputFrequency, outputFormat, outputChannels, 1024, nullptr, 0) != 0) {
            Log::warning(std::string("audio: no audio device (") + Mix_GetError() + "); playing silently");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        auto mixer = std::make_unique<Mixer>();
        Mix_AllocateChannels(allChannels);
        systemOutputInUse = true;
        return mixer;
    }

    // The chunks are freed after this, with the output already closed.
    ~Mixer() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        systemOutputInUse = false;
    }

    // Null when the clip cannot be converted to the output format.
    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip) {
        forgetDeadClips();
        auto it = converted.find(clip.get());
        if (it != converted.end()) return &it->second->chunk;

        const size_t bytes = clip->samples().size() * sizeof(int16_t);
        SDL_AudioCVT cvt;
        if (bytes > static_cast<size_t>(INT_MAX) / 16 || clip->channels() > 8 ||
            SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(),
                              outputFormat, outputChannels, outputFrequency) < 0) {
            Log::warning("audio: cannot convert clip '" + clip->name() + "' for the output; it stays silent");
            return nullptr;
        }
        auto c = std::make_unique<Converted>();
        c->clip = clip;
        c->data.resize(bytes * cvt.len_mult);
        std::memcpy(c->data.data(), clip->samples().data(), bytes);
        cvt.buf = c->data.data();
        cvt.len = static_cast<int>(bytes);
        if (cvt.needed) {
            if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
            c->data.resize(static_cast<size_t>(cvt.len_cvt));
        } else {
            c->data.resize(bytes);
        }
        c->chunk.allocated = 0;  // the data belongs to us, not to SDL_mixer
        c->chunk.abuf = c->data.data();
        c->chunk.alen = static_cast<Uint32>(c->data.size());
        c->chunk.volume = MIX_MAX_VOLUME;
        Mix_Chunk* chunk = &c->chunk;
        converted.emplace(clip.get(), std::move(c));
        return chunk;
    }

    // Sources hold the clips they play, so a clip nobody holds has at most the
    // tail of a sound left; that is cut before its data goes.
    void forgetDeadClips() {
        for (auto it = converted.begin(); it != converted.end();) {
            if (!it->second->clip.expired()) {
                ++it;
                continue;
            }
            for (int ch = 0; ch < allChannels; ++ch)
                if (Mix_GetChunk(ch) == &it->second->chunk) Mix_HaltChannel(ch);
            it = converted.erase(it);
        }
    }

    bool owns(OneShotHandle h) const {
        return h.slot >= 0 && h.slot < poolChannels && slots[h.slot].token == h.token;
    }
};

AudioDevice::AudioDevice(const Clock& clock, AudioOutput output) : clock_(clock) {
    if (output == AudioOutput::System) mixer_ = Mixer::open();
    music_ = std::make_unique<AudioSource>(AudioSource::Key{}, *this, musicChannel);
    for (int i = 0; i < effectChannels; ++i)
        effects_[i] = std::make_unique<AudioSource>(AudioSource::Key{}, *this, i);
}

AudioDevice::~AudioDevice() = default;

AudioSource& AudioDevice::effect(int index) {
    if (index < 0 || index >= effectChannels)
        throw std::out_of_range("audio: there is no effect channel " + std::to_string(index) + " (0.." +
                                std::to_string(effectChannels - 1) + ")");
    return *effects_[index];
}

void AudioDevice::startClip(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
                            float volume) {
    if (!mixer_) return;
    Mix_Chunk* chunk = mixer_->chunkFor(clip);
    if (!chunk) return;
    Mix_Volume(channel, mixVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void AudioDevice::halt(int channel) {
    if (mixer_) Mix_HaltChannel(channel);
}

void AudioDevice::setVolume(int channel, float volume) {
    if (mixer_) Mix_Volume(channel, mixVolume(volume));
}

AudioDevice::OneShotHandle AudioDevice::startOneShot(const std::shared_ptr<const AudioClip>& clip,
                                                     float volume, double endsAt) {
    if (!mixer_) return {};
    Mix_Chunk* chunk = mixer_->chunkFor(clip);
    if (!chunk) return {};
    // A free channel, or else the one whose sound ends first.
    const double now = clock_.now();
    int slot = 0;
    for (int i = 0; i < poolChannels; ++i) {
        const auto& s = mixer_->slots[i];
        if (s.endsAt <= now && !Mix_Playing(firstPoolChannel + i)) {
            slot = i;
            break;
        }
        if (s.endsAt < mixer_->slots[slot].endsAt) slot = i;
    }
    const uint64_t token = mixer_->nextToken++;
    mixer_->slots[slot] = {token, endsAt};
    Mix_Volume(firstPoolChannel + slot, mixVolume(volume));
    Mix_PlayChannel(firstPoolChannel + slot, chunk, 0);
    return {slot, token};
}

void AudioDevice::haltOneShot(OneShotHandle handle) {
    if (!mixer_ || !mixer_->owns(handle)) return;
    Mix_HaltChannel(firstPoolChannel + handle.slot);
    mixer_->slots[handle.slot].endsAt = 0;
}

void AudioDevice::setOneShotVolume(OneShotHandle handle, float volume) {
    if (mixer_ && mixer_->owns(handle)) Mix_Volume(firstPoolChannel + handle.slot, mixVolume(volume));
}

}  // namespace platform
