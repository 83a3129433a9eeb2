/*
 * Checks what audio clips report about themselves and when sources count as playing. The playback
 * tests share one pattern: give a source a clip, play it, move a fake clock forward by hand and
 * ask whether it still plays, so no test waits in real time. WAV input is built in memory, and
 * damaged variants are derived from a valid file. The last test takes the same questions through
 * SDL's dummy output, where the fake clock still decides when a sound is over.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <limits>

#include "platform/engine/Clock.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/AudioDevice.hpp"

using platform::AudioClip;
using platform::AudioDevice;
using platform::AudioOutput;
using platform::AudioSource;
using platform::FakeClock;

namespace {

// The sample count is seconds times rate, so tone(0.5) has 4000 samples. The tests depend on that
// length, not on the sound.
std::shared_ptr<AudioClip> tone(double seconds, int rate = 8000) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(8000 * std::sin(i * 0.3));
    return AudioClip::fromSamples("tone", std::move(samples), rate);
}

// A RIFF WAVE file with one PCM data chunk.
std::vector<uint8_t> wavFile(int channels, int rate, int bits, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    // Copies exactly four bytes, so a tag must have four characters; that is why "fmt " carries a
    // trailing space.
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(s[i]));
    };
    // WAVE numbers are little-endian. Shifting gives that order on any host: 16 becomes the bytes
    // 16, 0, 0, 0.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    // The size counts everything after this field: 4 bytes for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the data.
    u32(static_cast<uint32_t>(36 + data.size()));
    text("WAVE");
    text("fmt ");
    // Size of the format chunk, followed by format 1, which is PCM.
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 8-bit stereo at 11025 gives 22050 and 2.
    u32(static_cast<uint32_t>(rate * channels * bits / 8));
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(static_cast<uint16_t>(bits));
    text("data");
    // No pad byte follows the data, so callers pass an even number of bytes, as RIFF chunks are
    // aligned to two.
    u32(static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

TEST(AudioClip, LengthComesFromFramesAndRateAndBadShapesAreRefused) {
    auto clip = AudioClip::fromSamples("beep", std::vector<int16_t>(11025), 22050);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    EXPECT_EQ(clip->channels(), 1);
    // 8000 samples in two channels are 4000 frames, which last half a second at 8000 per second.
    EXPECT_DOUBLE_EQ(AudioClip("stereo", std::vector<int16_t>(8000), 2, 8000).length(), 0.5);
    EXPECT_DOUBLE_EQ(AudioClip::fromSamples("silence", {}, 44100)->length(), 0.0);

    EXPECT_THROW(AudioClip::fromSamples("x", {1, 2}, 0), std::invalid_argument);
    // Three samples cannot be split into frames of two channels.
    EXPECT_THROW(AudioClip("x", {1, 2, 3}, 2, 8000), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", {1, 2}, 0, 8000), std::invalid_argument);
}

TEST(AudioClip, WavFilesDecodeTo16BitAtTheirOwnRateAndChannels) {
    std::vector<uint8_t> pcm16;
    for (int16_t v : {0, 1000, -1000, 32767}) {
        pcm16.push_back(static_cast<uint8_t>(v));
        // The cast to unsigned comes before the shift so that a negative sample splits into its
        // plain bytes: -1000 is 0xFC18, stored as 18 FC.
        pcm16.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
    }
    auto mono = AudioClip::fromWav("mono", wavFile(1, 8000, 16, pcm16));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->samples(), (std::vector<int16_t>{0, 1000, -1000, 32767}));
    EXPECT_EQ(mono->sampleRate(), 8000);
    EXPECT_DOUBLE_EQ(mono->length(), 4.0 / 8000);

    // Unsigned 8-bit, two channels: 128 is silence.
    auto stereo = AudioClip::fromWav("stereo", wavFile(2, 11025, 8, std::vector<uint8_t>(2 * 11025, 128)));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_DOUBLE_EQ(stereo->length(), 1.0);
    EXPECT_EQ(stereo->samples().front(), 0);

    // Cutting this file at 30 bytes ends it inside the format chunk, which runs from byte 20 to
    // 36. Unreadable bytes give an empty pointer, where a bad shape passed to the constructor
    // throws.
    auto valid = wavFile(1, 8000, 16, pcm16);
    const std::pair<const char*, std::vector<uint8_t>> bad[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"header cut short", {valid.begin(), valid.begin() + 30}},
        {"PNG", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13}},
    };
    for (const auto& [name, bytes] : bad) EXPECT_FALSE(AudioClip::fromWav("bad", bytes)) << name;
}

class SilentAudio : public testing::Test {
protected:
    // Declared before the device, which is built with it and so must be destroyed first.
    FakeClock clock;
    AudioDevice device{clock, AudioOutput::Silent};
};

TEST_F(SilentAudio, HasOneMusicAndTwentyEffectSourcesAndNoDevice) {
    EXPECT_FALSE(device.hasDevice());
    EXPECT_EQ(device.effectCount(), 20);
    EXPECT_NE(&device.effect(0), &device.effect(19));
    EXPECT_NE(&device.music(), &device.effect(0));
    EXPECT_THROW(device.effect(20), std::out_of_range);
    EXPECT_THROW(device.effect(-1), std::out_of_range);
}

TEST_F(SilentAudio, AClipPlaysForItsLengthOnTheClockAndPlayRestartsIt) {
    AudioSource& s = device.effect(3);
    s.setClip(tone(0.5));
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_TRUE(s.isPlaying());
    // Without the restart the clip would end at 0.5. The second play begins at 0.3, so the clip
    // still runs at 0.6 and is over at 0.85.
    clock.advance(0.3);
    s.play();  // from the start again
    clock.advance(0.3);
    EXPECT_TRUE(s.isPlaying());
    clock.advance(0.25);
    EXPECT_FALSE(s.isPlaying());

    s.play();
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    s.play();
    s.setClip(tone(0.5));  // another clip stops the first
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(SilentAudio, ALoopingClipPlaysUntilStopped) {
    AudioSource& music = device.music();
    music.setClip(tone(0.5));
    music.setLoop(true);
    music.play();
    clock.advance(3600);
    EXPECT_TRUE(music.isPlaying());
    music.setLoop(false);  // for the next play; this one keeps looping
    clock.advance(10);
    EXPECT_TRUE(music.isPlaying());
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    // This play takes up the loop setting changed above, so the half-second clip ends by itself.
    music.play();
    clock.advance(0.6);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(SilentAudio, OneShotsPlayOverTheClipForTheirOwnLength) {
    AudioSource& s = device.effect(0);
    // Both start at once and neither replaces the other: at 0.3 only the longer one is left, at
    // 0.55 none.
    s.playOneShot(tone(0.25));
    s.playOneShot(tone(0.5), 0.5f);
    EXPECT_TRUE(s.isPlaying());
    clock.advance(0.3);
    EXPECT_TRUE(s.isPlaying());
    clock.advance(0.25);
    EXPECT_FALSE(s.isPlaying());

    s.setClip(tone(0.1));
    s.play();
    s.playOneShot(tone(1.0));
    clock.advance(0.5);
    EXPECT_TRUE(s.isPlaying());  // the clip is over, the one-shot is not
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(SilentAudio, NoClipOrAnEmptyClipDoesNothing) {
    AudioSource& s = device.effect(1);
    s.play();
    s.playOneShot(nullptr);
    s.playOneShot(AudioClip::fromSamples("empty", {}, 8000));
    EXPECT_FALSE(s.isPlaying());
    s.setClip(AudioClip::fromSamples("empty", {}, 8000));
    // A loop of length zero has no end to reach, so it must not count as playing at all.
    s.setLoop(true);
    s.play();
    EXPECT_FALSE(s.isPlaying());
    s.setClip(tone(1));
    s.play();
    s.setClip(nullptr);
    EXPECT_FALSE(s.isPlaying());
    s.stop();
}

// NaN needs a case of its own: it compares false with both bounds, so a plain clamp would let it
// through.
TEST_F(SilentAudio, VolumeIsClampedToZeroToOne) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {
        {-1.f, 0.f}, {0.f, 0.f}, {0.3f, 0.3f}, {1.f, 1.f},
        {2.f, 1.f},  {inf, 1.f}, {-inf, 0.f},  {std::numeric_limits<float>::quiet_NaN(), 0.f}};
    for (auto [given, kept] : cases) {
        device.music().setVolume(given);
        EXPECT_EQ(device.music().volume(), kept) << "volume " << given;
    }
}

// The mixer path, through SDL's dummy output: no sound card, nothing heard,
// but every clip is converted and mixed. The sources must behave exactly as
// when silent, also with more one-shots at once than the mixer has channels.
TEST(AudioDevice, ThroughARealMixerSourcesBehaveAsWhenSilent) {
    const char* previous = getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the text getenv points to. From here on the pointer
    // only tells whether the variable was set.
    std::string saved = previous ? previous : "";
    // Must come before the device is made, since SDL picks its driver when audio is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    FakeClock clock;
    {
        platform::LogCapture log;
        AudioDevice device(clock);
        if (!device.hasDevice()) {
            GTEST_SKIP() << "SDL has no dummy audio output here";
        }
        // The first device holds the output, so the second has to carry on without one and say so
        // in the log.
        AudioDevice second(clock);
        EXPECT_FALSE(second.hasDevice());
        EXPECT_TRUE(log.contains("already open"));

        AudioSource& music = device.music();
        music.setClip(AudioClip::fromSamples("drone", std::vector<int16_t>(22050, 1000), 22050));
        music.setLoop(true);
        music.play();
        AudioSource& fx = device.effect(19);
        // Forty sounds at once, from 0.2 to 0.59 seconds long. The clock later moves 0.591, just
        // past the longest.
        for (int i = 0; i < 40; ++i) fx.playOneShot(tone(0.2 + i * 0.01, 11025), 0.5f);
        fx.setVolume(0.2f);
        auto stereo = std::make_shared<AudioClip>("stereo", std::vector<int16_t>(4000, 500), 2, 48000);
        device.effect(0).setClip(stereo);
        device.effect(0).play();
        // Drops the test's own reference, so that clearing the source's clip next can free the
        // samples while the mixer is open.
        stereo.reset();
        device.effect(0).setClip(nullptr);  // its data may go now; the mixer must not touch it again
        device.effect(1).playOneShot(tone(0.1));

        EXPECT_TRUE(music.isPlaying());
        EXPECT_TRUE(fx.isPlaying());
        clock.advance(0.2 + 39 * 0.01 + 0.001);
        EXPECT_FALSE(fx.isPlaying());
        EXPECT_TRUE(music.isPlaying());
        music.stop();
        EXPECT_FALSE(music.isPlaying());
    }
    // The block above has ended, so the device is gone before the variable changes back.
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
