/*
 * Builds the game's sound clips in memory and hands them to the audio manager. Notes and sliding
 * tones are added into a float buffer, so voices overlap by plain addition, and toPcm turns the
 * finished mix into 16-bit samples for an AudioClip. fillStandInSounds tries a WAV from the asset
 * store first and falls back to makeStandInClip, which picks a recipe by file name. Sample
 * positions come from seconds through samplesFor, so the recipes never mention the sample rate.
 */
#include "shell/StandInSounds.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "framework/SoundLibraryKeys.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/AssetStore.hpp"
#include "platform/services/AudioClip.hpp"
#include "shell/AudioManager.hpp"

namespace shell {

using framework::BgmLibraryKey;
using framework::SeLibraryKey;
using platform::AudioClip;

namespace {

// Held as a double so that i / kRate is a fraction of a second; dividing a size_t by the int
// constant would truncate to whole seconds.
constexpr double kRate = STAND_IN_SAMPLE_RATE;
constexpr double kTwoPi = 2 * std::numbers::pi;

// Equal temperament: twelve steps double the frequency, and note 69 is 440 Hz. Note 81 gives 880
// Hz and note 57 gives 220 Hz.
double midiToHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Rounds to the nearest sample, so 0.045 s is 992.25 and becomes 992. The argument must not be
// negative, since the result is unsigned.
size_t samplesFor(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

// Clamping comes before scaling because summed voices can pass 1.0, and a larger value would not
// fit in int16_t. The range used is symmetric: 1.0 gives 32767 and -1.0 gives -32767.
std::vector<int16_t> toPcm(const std::vector<float>& mix) {
    std::vector<int16_t> out(mix.size());
    std::transform(mix.begin(), mix.end(), out.begin(), [](float v) {
        return static_cast<int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767));
    });
    return out;
}

// A short percussive tone whose pitch slides from `from` to `to` Hz.
void addBlip(std::vector<float>& mix, double start, double seconds, double from, double to, float amp,
             double decay) {
    const size_t first = samplesFor(start), n = samplesFor(seconds);
    // The buffer only grows, and new samples start at 0, so a tone can be laid over one that is
    // already there.
    if (mix.size() < first + n) mix.resize(first + n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = i / kRate, share = static_cast<double>(i) / n;
        // The phase is summed sample by sample because the pitch changes; computing it as
        // frequency times time would bend the slide. The pitch moves by equal ratios, so from and
        // to must both be above 0: halfway from 900 to 260 Hz it is about 484 Hz, not 580.
        phase += kTwoPi * from * std::pow(to / from, share) / kRate;
        // A 3 ms rise and a fall to exactly 0 keep the ends click-free.
        const double env = std::min(1.0, t / 0.003) * std::exp(-t * decay) * (1 - share);
        mix[first + i] += static_cast<float>(amp * env * (std::sin(phase) + 0.25 * std::sin(3 * phase)));
    }
}

struct Note {
    int midi;  // below 0: a rest
    double beats;
};

// Plays the notes one after another from the start of mix; each note rises
// and falls back to silence inside its length, so the tune loops without a click.
void addVoice(std::vector<float>& mix, const std::vector<Note>& notes, double bpm, float amp) {
    // Length of one beat in seconds. At 150 bpm a beat is 0.4 s, so a note of 0.5 beats lasts 0.2
    // s, or 4410 samples.
    const double beat = 60.0 / bpm;
    double at = 0;
    for (const Note& note : notes) {
        const double seconds = note.beats * beat;
        if (note.midi >= 0) {
            // Start and length are rounded from seconds for each note, so rounding errors do not
            // add up along the tune.
            const size_t first = samplesFor(at), n = samplesFor(seconds);
            if (mix.size() < first + n) mix.resize(first + n);
            const double hz = midiToHz(note.midi);
            for (size_t i = 0; i < n; ++i) {
                const double t = i / kRate;
                // The smallest of full level, a 10 ms rise and a 40 ms fall wins, so a note under
                // 50 ms would never reach full level. The fall cannot turn negative: rounding adds
                // at most half a sample to n, which keeps the last t below seconds.
                const double env = std::min({1.0, t / 0.01, (seconds - t) / 0.04}) * std::exp(-t * 1.5);
                const double w = kTwoPi * hz * t;
                mix[first + i] += static_cast<float>(
                    amp * env * (std::sin(w) + 0.3 * std::sin(2 * w) + 0.1 * std::sin(3 * w)));
            }
        }
        at += seconds;
    }
    // A rest writes no samples, so a tune that ends on one is padded here to its full length.
    // Without this the closing rest would be missing from the loop.
    mix.resize(std::max(mix.size(), samplesFor(at)));
}

// Both voices start at sample 0 and the longer one sets the clip's length, so melody and bass
// should have the same number of beats to loop together. With their overtones the two amplitudes
// add up to at most 0.36 * 1.4, about 0.5, so toPcm has nothing to clip.
std::shared_ptr<AudioClip> tune(std::string_view name, double bpm, const std::vector<Note>& melody,
                                const std::vector<Note>& bass) {
    std::vector<float> mix;
    addVoice(mix, melody, bpm, 0.22f);
    addVoice(mix, bass, bpm, 0.14f);
    return AudioClip::fromSamples(std::string(name), toPcm(mix), STAND_IN_SAMPLE_RATE);
}

std::shared_ptr<AudioClip> plop(std::string_view name) {
    std::vector<float> mix;
    addBlip(mix, 0, 0.09, 900, 260, 0.6f, 30);
    return AudioClip::fromSamples(std::string(name), toPcm(mix), STAND_IN_SAMPLE_RATE);
}

std::shared_ptr<AudioClip> click(std::string_view name) {
    std::vector<float> mix;
    addBlip(mix, 0, 0.05, 880, 880, 0.45f, 20);
    // Starts 5 ms before the first tone ends, so the two overlap and are heard as one click with a
    // rising pitch.
    addBlip(mix, 0.045, 0.1, 1320, 1320, 0.45f, 25);
    return AudioClip::fromSamples(std::string(name), toPcm(mix), STAND_IN_SAMPLE_RATE);
}

std::optional<std::vector<uint8_t>> readFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload reports a failure as false instead of throwing, so a missing path or
    // a directory ends in nullopt. An empty file is different: it gives an empty vector, which is
    // left to the WAV reader.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Null tells the caller to synthesize the sound. A file that is absent or cannot be opened is
// passed over silently, as having none is normal; only one that was read but not understood is
// logged.
std::shared_ptr<AudioClip> recorded(const platform::AssetStore& assets, std::string_view name) {
    const std::string path = "assets/sound/" + std::string(name) + ".wav";
    auto file = assets.resolve(path);
    if (!file) return nullptr;
    auto bytes = readFile(*file);
    if (!bytes) return nullptr;
    auto clip = AudioClip::fromWav(std::string(name), *bytes);
    if (!clip)
        platform::Log::warning("sound: " + path + " is not a WAV file that can be read; using the stand-in");
    return clip;
}

}  // namespace

std::shared_ptr<AudioClip> makeStandInClip(std::string_view filename) {
    if (filename == SeLibraryKey::TAP.filename) return plop(filename);
    if (filename == SeLibraryKey::OK_BUTTON.filename) return click(filename);
    if (filename == BgmLibraryKey::MENU.filename)
        return tune(filename, 112, {{64, 1}, {67, 1}, {72, 1}, {67, 1}, {69, 1}, {67, 1}, {64, 1}, {62, 1}},
                    {{48, 4}, {43, 4}});
    // Sixteen half-beat notes match four bass notes of two beats: 8 beats at 150 bpm make a loop
    // of 3.2 s.
    if (filename == BgmLibraryKey::IN_GAME.filename)
        return tune(filename, 150,
                    {{69, .5},
                     {72, .5},
                     {74, .5},
                     {76, .5},
                     {74, .5},
                     {72, .5},
                     {69, .5},
                     {67, .5},
                     {69, .5},
                     {72, .5},
                     {76, .5},
                     {79, .5},
                     {76, .5},
                     {74, .5},
                     {72, .5},
                     {69, .5}},
                    {{45, 2}, {43, 2}, {41, 2}, {43, 2}});
    if (filename == BgmLibraryKey::CLEAR.filename)
        return tune(filename, 126,
                    {{60, .5}, {64, .5}, {67, .5}, {72, 1.5}, {67, .5}, {72, .5}, {76, 2}, {-1, 2}},
                    {{48, 4}, {55, 2}, {48, 2}});
    return nullptr;
}

void fillStandInSounds(AudioManager& audio, const platform::AssetStore* assets) {
    // Pairs a file name with a pointer to the AudioManager member it fills, so a new sound needs
    // one more row here and a recipe in makeStandInClip.
    struct Field {
        std::string_view filename;
        std::shared_ptr<AudioClip> AudioManager::*clip;
    };
    const Field fields[] = {
        {BgmLibraryKey::IN_GAME.filename, &AudioManager::bgm_in_game},
        {BgmLibraryKey::MENU.filename, &AudioManager::bgm_menu},
        {BgmLibraryKey::CLEAR.filename, &AudioManager::bgm_clear},
        {SeLibraryKey::TAP.filename, &AudioManager::se_15117933_MotionElements_plop_tap_sound},
        {SeLibraryKey::OK_BUTTON.filename, &AudioManager::se_14552209_MotionElements_game_button_01},
    };
    for (const Field& f : fields) {
        std::shared_ptr<AudioClip> clip = assets ? recorded(*assets, f.filename) : nullptr;
        // The member pointer f.clip is applied to audio, and whatever clip the field held is
        // replaced.
        audio.*f.clip = clip ? clip : makeStandInClip(f.filename);
    }
}

}  // namespace shell
