// The sound component (music with its fade, the effect pool, the volumes),
// the tap effect, the button sound and the stand-in clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "framework/Const.hpp"
#include "framework/FakeStartup.hpp"
#include "framework/SoundLibraries.hpp"
#include "framework/SystemRootScene.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/AudioDevice.hpp"
#include "platform/services/MemorySettings.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "shell/AudioManager.hpp"
#include "shell/ButtonAudioCreator.hpp"
#include "shell/StandInSounds.hpp"
#include "shell/TapEffect.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "userdata/User.hpp"

using namespace platform;
using framework::BgmLibraryKey;
using framework::SeLibraryKey;
using shell::AudioManager;

namespace {

// Runs the sound component on a silent device and a fake clock, so that clip, volume and playing
// state can be checked frame by frame. The fixture registers device and settings first; build()
// then adds the audio manager, loads the sound libraries from its clips and sets a user. Music
// volume is the user's setting over ten times the rate, held between 0 and 1, and a change of tune
// fades the old one out first. Later cases cover the button sound, the tap effect and the
// generated clips with their WAV replacements.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The length of one driver frame, 1/30 s. A fade lowers the volume by this times its speed, so
// speed 0.9 takes 0.03 a frame.
constexpr double kDelta = platform::HeadlessDriver::kDefaultDelta;
constexpr int kClipRate = 8000;

// The number of samples sets the length: 2 s at 8000 samples a second makes 16000. The constant
// value 1000 is irrelevant, as nothing is heard.
std::shared_ptr<AudioClip> clip(std::string_view name, double seconds) {
    return AudioClip::fromSamples(
        std::string(name), std::vector<int16_t>(static_cast<size_t>(seconds * kClipRate), 1000), kClipRate);
}

// A source without a clip gives an empty name, so callers can compare names without a null check.
std::string clipName(const AudioSource& s) {
    return s.clip() ? s.clip()->name() : "";
}

// A built scene with the system root, a silent audio device on the fake
// clock, stored settings and, after build(), an audio manager whose clips are
// 2 s tunes and 1 s effects.
class AudioFixture : public ::testing::Test, protected testscene::SystemRootScene {
protected:
    void SetUp() override {
        // Both services must be in the scene before an audio manager is added, because it sets its
        // sources' volumes from them at that point.
        scene.setService<AudioDevice>(&device);
        scene.setService<StoredSettings>(&settings);
        // The list is static and outlives a test, so it is reset here and again in TearDown;
        // otherwise one test's catalogue would count as loaded in the next.
        catalogue::AppStageCategory::stageCategories.reset();
        // The app's start-up steps: here only the catalogue's readiness.
        auto& startup = qod->gameObject().addComponent<fwtest::FakeStartup>();
        // Readiness is asked each time and not stored, so the answer changes as soon as
        // completeMenuData() has filled the catalogue.
        startup.catalogueReady = [] { return catalogue::AppSettings::firstCategoryHasStages(); };
        qod->startup = &startup;
    }
    void TearDown() override { catalogue::AppStageCategory::stageCategories.reset(); }

    AudioManager& addAudioManager() {
        auto& obj = scene.createObject("AudioManager");
        obj.setTag("AudioManager");
        auto& a = obj.addComponent<AudioManager>();
        // The clips are assigned after the component has been added and before the libraries are
        // loaded from these fields in build().
        a.bgm_in_game = clip("in_game", 2);
        a.bgm_menu = clip("menu", 2);
        a.bgm_clear = clip("clear", 2);
        // The effect clips carry the file names of their library keys, since effectsPlaying()
        // finds them by that name.
        a.se_15117933_MotionElements_plop_tap_sound = clip(SeLibraryKey::TAP.filename, 1);
        a.se_14552209_MotionElements_game_button_01 = clip(SeLibraryKey::OK_BUTTON.filename, 1);
        a.QOD = qod;
        return a;
    }
    // The audio manager, the sound libraries loaded from it by the start-up
    // tree, and a user with the default volumes.
    void build(bool loadLibraries = true, bool withUser = true) {
        // With loadLibraries off, the clips exist but no key leads to them. With withUser off, no
        // user is set for the volumes.
        audio = &addAudioManager();
        qod->audioManager = audio;
        if (loadLibraries) {
            // A failed ASSERT returns from build() only, so the calling test goes on, without a
            // user.
            ASSERT_TRUE(run(*qod, qod->loadingProcessTree->parallelLoadStartCoroutine(), 100));
        }
        if (withUser) {
            // The default music setting is 3, which is why many tests below expect 0.3 at rate 1.
            user = std::make_shared<userdata::User>();
            qod->userLibrary->set(framework::UserLibraryKey::MAIN_USER, user);
        }
    }
    void completeMenuData() {
        // The smallest catalogue that counts as ready: one category holding one stage. The closing
        // assertion confirms that the system root now reports its menu data as complete.
        auto category = std::make_shared<catalogue::AppStageCategory>();
        category->stages = std::make_shared<catalogue::AppStageList>();
        category->stages->push_back(std::make_shared<catalogue::AppStage>());
        catalogue::AppStageCategory::stageCategories = std::make_shared<catalogue::AppStageCategoryList>();
        catalogue::AppStageCategory::stageCategories->push_back(category);
        ASSERT_TRUE(qod->menuDataLoadComplete());
    }
    AudioSource& music() { return device.music(); }
    AudioSource& effect(int i) { return device.effect(i); }
    // Indexes of the effect sources now playing the clip of that name.
    std::vector<int> effectsPlaying(std::string_view name) {
        // Indexes come out in ascending order, so tests can compare them with a literal list and
        // see which source was chosen.
        std::vector<int> out;
        for (int i = 0; i < device.effectCount(); ++i)
            if (effect(i).isPlaying() && clipName(effect(i)) == name) out.push_back(i);
        return out;
    }
    void stopAllEffects() {
        for (int i = 0; i < device.effectCount(); ++i) effect(i).stop();
    }

    // Takes the clock of the base class, which is constructed before this member.
    AudioDevice device{clock, AudioOutput::Silent};
    MemorySettings settings;
    AudioManager* audio = nullptr;
    std::shared_ptr<userdata::User> user;
};

// ---------------------------------------------------------------- creation

using AudioManagerCreationTest = AudioFixture;

TEST_F(AudioManagerCreationTest, SourcesTakeTheStoredVolumesAndNothingPlays) {
    struct Case {
        const char* what;
        // An empty optional means that nothing is stored under the key, as opposed to a stored but
        // unreadable text.
        std::optional<std::string> bgm, se;
        float music, effects;
    };
    // Missing or unreadable values, "NaN" among them, fall back to 1. Readable ones are limited to
    // 0 to 1, so -2 becomes 0 and 5 becomes 1.
    const Case cases[] = {
        {"nothing stored", {}, {}, 1, 1},
        {"stored values", "0.4", "0.7", 0.4f, 0.7f},
        {"unreadable text", "loud", "NaN", 1, 1},
        {"out of range", "-2", "5", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Values stored by the previous row must not remain, or a row without values would not
        // test the fallback.
        settings.removeAll();
        if (c.bgm) settings.setString(AudioManager::BGM_VOLUME_KEY, *c.bgm);
        if (c.se) settings.setString(AudioManager::SE_VOLUME_KEY, *c.se);
        music().setLoop(false);
        // 0.123 is no expected result in any row, so a source that the new manager leaves
        // untouched fails the check.
        music().setVolume(0.123f);
        for (int i = 0; i < device.effectCount(); ++i) effect(i).setVolume(0.123f);

        addAudioManager();

        EXPECT_TRUE(music().loop());
        EXPECT_FLOAT_EQ(music().volume(), c.music);
        EXPECT_FALSE(music().isPlaying());
        for (int i = 0; i < AudioManager::SE_SOURCE_NUM; ++i) {
            EXPECT_FLOAT_EQ(effect(i).volume(), c.effects) << i;
            EXPECT_FALSE(effect(i).isPlaying()) << i;
        }
    }
    // The last row stored two values, so the count shows that creating the manager wrote no
    // further ones.
    EXPECT_EQ(settings.size(), 2u) << "the settings are only read";
}

TEST_F(AudioManagerCreationTest, WithoutAnAudioDeviceEverythingIsQuiet) {
    // Removed before build(), so the manager finds no device when it is created.
    scene.setService<AudioDevice>(nullptr);
    LogCapture log;
    build();
    EXPECT_TRUE(log.contains("no audio device"));
    audio->PlayBGM(&BgmLibraryKey::MENU, 1, 0.9f);
    audio->PlaySE(&SeLibraryKey::TAP, 0);
    audio->PlaySE(&SeLibraryKey::TAP, 0.5f);
    audio->FadeOutBGM(0.9f);
    audio->ChangeBaseVolume(1);
    audio->StopBGM();
    // 30 frames are 1 s, longer than the 0.5 s delay above, so the delayed effect has had its turn
    // as well.
    driver.run(30);
    // The fixture still owns the device, so its sources can be asked although the scene no longer
    // offers it.
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(effectsPlaying(SeLibraryKey::TAP.filename).empty());
}

// ---------------------------------------------------------------- music

using AudioMusicTest = AudioFixture;

TEST_F(AudioMusicTest, PlaysTheKeysClipAtTheSettingOverTenTimesTheRate) {
    build();
    struct Case {
        const BgmLibraryKey* key;
        float setting, rate, volume;
    };
    // For example, setting 5 at rate 0.6 gives 5 / 10 * 0.6 = 0.3, and setting 10 at rate 2 would
    // give 2 and is held at 1. A negative setting, or NaN in either value, gives silence.
    const Case cases[] = {
        {&BgmLibraryKey::MENU, 3, 1, 0.3f},  {&BgmLibraryKey::IN_GAME, 5, 0.6f, 0.3f},
        {&BgmLibraryKey::CLEAR, 10, 1, 1},   {&BgmLibraryKey::NONE, 10, 2, 1},
        {&BgmLibraryKey::MENU, kNaN, 1, 0},  {&BgmLibraryKey::IN_GAME, -3, 1, 0},
        {&BgmLibraryKey::CLEAR, 4, kNaN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key->name()) + " setting " + std::to_string(c.setting));
        // Stopping first makes the next tune start at once; while another tune plays, the request
        // would begin a fade instead.
        audio->StopBGM();
        user->config.bgmVolume = c.setting;
        audio->PlayBGM(c.key, c.rate, 0.9f);
        EXPECT_TRUE(music().isPlaying());
        EXPECT_EQ(clipName(music()), c.key->filename);
        EXPECT_NEAR(music().volume(), c.volume, 1e-6);
    }
    // Without a user the setting falls back to 3, so rate 0.5 gives 3 / 10 * 0.5 = 0.15.
    qod->userLibrary->set(framework::UserLibraryKey::MAIN_USER, nullptr);
    audio->StopBGM();
    audio->PlayBGM(&BgmLibraryKey::MENU, 0.5f, 0.9f);
    EXPECT_NEAR(music().volume(), 0.15f, 1e-6) << "without a user the setting is 3";
}

TEST_F(AudioMusicTest, TheSameFileNameOnlyChangesTheVolumeAndDoesNotRestart) {
    build();
    struct Case {
        const BgmLibraryKey* playing;
        const BgmLibraryKey* asked;
        float rate;
    };
    // NONE and MENU share one file name, so going from one to the other counts as the same tune in
    // both directions.
    const Case cases[] = {
        {&BgmLibraryKey::MENU, &BgmLibraryKey::MENU, 0.5f},
        {&BgmLibraryKey::NONE, &BgmLibraryKey::MENU, 0.7f},
        {&BgmLibraryKey::MENU, &BgmLibraryKey::NONE, 1},
        {&BgmLibraryKey::IN_GAME, &BgmLibraryKey::IN_GAME, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playing->name()) + " then " + std::string(c.asked->name()));
        audio->StopBGM();
        // Played once through, the 2 s tune shows whether it was started again.
        music().setLoop(false);
        audio->PlayBGM(c.playing, 1, 0.9f);
        driver.run(45);  // 1.5 s
        audio->PlayBGM(c.asked, c.rate, 0.9f);
        EXPECT_NEAR(music().volume(), 0.3f * c.rate, 1e-6);
        // Three frames of a fade at 0.9 would take 0.09 off the volume, so an unchanged value
        // shows that none has begun.
        driver.run(3);
        EXPECT_NEAR(music().volume(), 0.3f * c.rate, 1e-6) << "no fade";
        EXPECT_EQ(clipName(music()), c.playing->filename);
        // 45 + 3 + 15 frames make 2.1 s. A tune started again at 1.5 s would be only 0.6 s in and
        // still playing.
        driver.run(15);  // 2.1 s from the start
        EXPECT_FALSE(music().isPlaying()) << "the tune went on from where it was";
    }
    music().setLoop(true);
}

TEST_F(AudioMusicTest, AnotherTuneFadesOutByDeltaTimesSpeedEachFrameThenStarts) {
    build();
    user->config.bgmVolume = 5;
    audio->PlayBGM(&BgmLibraryKey::MENU, 1, 0.9f);
    // CLEAR is only noted with its rate for now; once it starts, setting 5 at rate 0.6 gives 0.3.
    audio->PlayBGM(&BgmLibraryKey::CLEAR, 0.6f, 0.9f);
    EXPECT_FLOAT_EQ(music().volume(), 0.5f) << "the fade starts with the next frame";
    // 0.5 falls by 0.03 a frame: above 0 for 16 frames, gone in the 17th.
    for (int k = 1; k <= 16; ++k) {
        driver.step();
        ASSERT_EQ(clipName(music()), "menu") << "frame " << k;
        EXPECT_TRUE(music().isPlaying());
        EXPECT_NEAR(music().volume(), 0.5 - k * kDelta * 0.9, 1e-4) << "frame " << k;
    }
    driver.step();
    EXPECT_EQ(clipName(music()), "clear");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_NEAR(music().volume(), 0.3f, 1e-6) << "the pending rate";
    // A fade still running at 0.03 a frame would bring 0.3 down to 0 in these ten frames.
    driver.run(10);
    EXPECT_NEAR(music().volume(), 0.3f, 1e-6) << "the fade has ended";
}

TEST_F(AudioMusicTest, AFadeWithNothingPendingStopsAndPutsBackTheStoredVolume) {
    struct Case {
        std::optional<float> stored;
        float restored;
    };
    settings.setFloat(AudioManager::BGM_VOLUME_KEY, 0.25f);
    build();
    // The second row stores nothing, so the volume falls back to 1.
    for (const Case& c : {Case{0.25f, 0.25f}, Case{{}, 1}}) {
        if (c.stored)
            settings.setFloat(AudioManager::BGM_VOLUME_KEY, *c.stored);
        else
            settings.remove(AudioManager::BGM_VOLUME_KEY);
        // The setting of 3 makes the playing volume 0.3, which differs from both restored values,
        // so the two cannot be mixed up.
        audio->PlayBGM(&BgmLibraryKey::MENU, 1, 0.9f);  // 0.3
        audio->FadeOutBGM(AudioManager::BGM_FADE_SPEED_RATE_LOW);
        // At 0.3 a second, 0.01 a frame: 29 frames leave about 0.01.
        driver.run(29);
        EXPECT_TRUE(music().isPlaying());
        EXPECT_NEAR(music().volume(), 0.3 - 29 * kDelta * 0.3, 1e-4);
        // By calculation the volume reaches 0 in frame 30, but rounding may leave a tiny rest, so
        // the test allows a frame more.
        driver.run(2);
        EXPECT_FALSE(music().isPlaying());
        // The source returns to the stored volume, not to the 0.3 at which the tune had been
        // playing.
        EXPECT_FLOAT_EQ(music().volume(), c.restored);
        driver.run(10);
        EXPECT_FALSE(music().isPlaying()) << "no tune was pending";
        EXPECT_FLOAT_EQ(music().volume(), c.restored);
    }
}

TEST_F(AudioMusicTest, ALaterRequestDuringTheFadeReplacesThePendingTuneAndItsSpeed) {
    build();
    audio->PlayBGM(&BgmLibraryKey::MENU, 1, 0.9f);
    audio->PlayBGM(&BgmLibraryKey::CLEAR, 1, AudioManager::BGM_FADE_SPEED_RATE_LOW);
    driver.step();
    // The low speed of 0.3 takes 0.01 off in this frame, leaving 0.29.
    EXPECT_NEAR(music().volume(), 0.3 - kDelta * 0.3, 1e-5);
    audio->PlayBGM(&BgmLibraryKey::IN_GAME, 0.4f, 0.9f);
    driver.step();
    // The fade goes on from 0.29 instead of starting over, now by 0.03 a frame, which leaves 0.26.
    EXPECT_NEAR(music().volume(), 0.3 - kDelta * 0.3 - kDelta * 0.9, 1e-5) << "the new speed";
    bool clearPlayed = false;
    // From 0.26 the fade needs 9 more frames, so 15 are enough for it to end and the new tune to
    // start.
    for (int i = 0; i < 15; ++i) {
        driver.step();
        // Collected over all frames, so that CLEAR would be noticed even if it played for a single
        // one.
        clearPlayed |= clipName(music()) == "clear";
    }
    EXPECT_FALSE(clearPlayed);
    EXPECT_EQ(clipName(music()), "in_game");
    // The rate of the later request applies: 3 / 10 * 0.4 = 0.12.
    EXPECT_NEAR(music().volume(), 0.12f, 1e-6);
}

TEST_F(AudioMusicTest, AskingAgainForTheFadingTuneKeepsIt) {
    build();
    audio->PlayBGM(&BgmLibraryKey::MENU, 1, 0.9f);
    audio->PlayBGM(&BgmLibraryKey::CLEAR, 1, 0.9f);
    driver.run(3);
    // NONE names the file that is still fading, so the request ends the fade, drops the pending
    // CLEAR and sets 3 / 10 * 0.5 = 0.15 at once.
    audio->PlayBGM(&BgmLibraryKey::NONE, 0.5f, 0.9f);  // back to a page with the menu tune
    EXPECT_NEAR(music().volume(), 0.15f, 1e-6);
    // Long enough for the earlier fade to have finished and switched to CLEAR, had it not been
    // cancelled.
    driver.run(30);
    EXPECT_EQ(clipName(music()), "menu");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_NEAR(music().volume(), 0.15f, 1e-6);
}

TEST_F(AudioMusicTest, ATuneStartedAfterStopIsNotCaughtByTheRunningFade) {
    build();
    audio->PlayBGM(&BgmLibraryKey::MENU, 1, 0.9f);
    audio->PlayBGM(&BgmLibraryKey::CLEAR, 1, 0.9f);
    driver.run(2);
    // Stopping must also end the fade. If it ran on, it would lower the volume of the tune started
    // next and then replace it with the pending CLEAR.
    audio->StopBGM();
    audio->PlayBGM(&BgmLibraryKey::IN_GAME, 1, 0.9f);
    driver.run(30);
    EXPECT_EQ(clipName(music()), "in_game");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_NEAR(music().volume(), 0.3f, 1e-6);
}

TEST_F(AudioMusicTest, ASpeedThatWouldNeverEndTheFadeUsesTheHighSpeed) {
    build();
    // With speed 0 the volume would stay, with -1 it would rise, and with NaN it would never
    // compare as reached, so the pending tune would never start.
    for (float speed : {0.f, -1.f, kNaN}) {
        SCOPED_TRACE(speed);
        audio->StopBGM();
        audio->PlayBGM(&BgmLibraryKey::MENU, 1, 0.9f);
        audio->PlayBGM(&BgmLibraryKey::CLEAR, 1, speed);
        driver.step();
        // One frame at the substituted speed of 0.9 takes 0.03 off the 0.3.
        EXPECT_NEAR(music().volume(), 0.3 - kDelta * 0.9, 1e-5);
        // Twelve frames in all, while 0.3 at 0.03 a frame needs about ten.
        driver.run(11);
        EXPECT_EQ(clipName(music()), "clear");
    }
}

TEST_F(AudioMusicTest, ChangeBaseVolumeSetsTheMusicAndEveryEffectSource) {
    build();
    audio->PlayBGM(&BgmLibraryKey::MENU, 1, 0.9f);
    struct Case {
        float bgm, se, rate;
        float music, effects;
    };
    // The rate applies to the music alone: with settings 5 and 8 at rate 0.5, the music gets 0.25
    // but the effects keep 0.8. Likewise a NaN rate silences only the music, while effect setting
    // 30 is held at 1.
    const Case cases[] = {
        {3, 3, 1, 0.3f, 0.3f}, {5, 8, 0.5f, 0.25f, 0.8f}, {10, 0, 2, 1, 0},
        {kNaN, -4, 1, 0, 0},   {3, 30, kNaN, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bgm << " " << c.se << " " << c.rate);
        user->config.bgmVolume = c.bgm;
        user->config.seVolume = c.se;
        audio->ChangeBaseVolume(c.rate);
        EXPECT_NEAR(music().volume(), c.music, 1e-6);
        for (int i = 0; i < AudioManager::SE_SOURCE_NUM; ++i)
            EXPECT_NEAR(effect(i).volume(), c.effects, 1e-6);
    }
    EXPECT_EQ(clipName(music()), "menu");
    EXPECT_TRUE(music().isPlaying()) << "only the volume changes";
}

// ---------------------------------------------------------------- effects

using AudioEffectTest = AudioFixture;

TEST_F(AudioEffectTest, EffectsTakeTheFirstIdleSourceAndATwentyFirstIsDropped) {
    build();
    // Each effect still sounds when the next is asked for, so three calls take three sources,
    // lowest index first.
    for (int i = 0; i < 3; ++i) audio->PlaySE(&SeLibraryKey::TAP, 0);
    EXPECT_EQ(effectsPlaying(SeLibraryKey::TAP.filename), (std::vector<int>{0, 1, 2}));
    // Calls 3 to 19 occupy the remaining sources, 20 in all.
    for (int i = 3; i < 20; ++i) audio->PlaySE(&SeLibraryKey::TAP, 0);
    EXPECT_EQ(effectsPlaying(SeLibraryKey::TAP.filename).size(), 20u);

    audio->PlaySE(&SeLibraryKey::OK_BUTTON, 0);
    EXPECT_TRUE(effectsPlaying(SeLibraryKey::OK_BUTTON.filename).empty()) << "all 20 busy: dropped";
    EXPECT_EQ(effectsPlaying(SeLibraryKey::TAP.filename).size(), 20u) << "nothing was cut off";

    // With source 7 as the only idle one, the next effect has to land there.
    effect(7).stop();
    audio->PlaySE(&SeLibraryKey::OK_BUTTON, 0);
    EXPECT_EQ(effectsPlaying(SeLibraryKey::OK_BUTTON.filename), std::vector<int>{7});

    // 32 frames are about 1.07 s, just past the 1 s length of the clips, so all sources are idle
    // and the search finds index 0 again.
    driver.run(32);  // the 1 s effects have ended
    audio->PlaySE(&SeLibraryKey::OK_BUTTON, 0);
    EXPECT_EQ(effectsPlaying(SeLibraryKey::OK_BUTTON.filename), std::vector<int>{0});
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(AudioEffectTest, ADelayAboveATenthOfASecondWaitsThatLong) {
    build();
    struct Case {
        float delay;
        int frame;  // the first frame after the call in which it sounds; 0: at once
    };
    // Frames are 1/30 s: 0.11 s has passed in the 4th, 0.45 s in the 14th.
    const Case cases[] = {{0, 0}, {0.1f, 0}, {-1, 0}, {kNaN, 0}, {0.11f, 4}, {0.45f, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        stopAllEffects();
        audio->PlaySE(&SeLibraryKey::TAP, c.delay);
        // The state is checked before each step, so k = 0 is the moment right after the call. The
        // loop goes one frame past the expected start to see that the sound goes on.
        for (int k = 0; k <= c.frame + 1; ++k) {
            EXPECT_EQ(effect(0).isPlaying(), k >= c.frame) << "frame " << k;
            driver.step();
        }
        EXPECT_EQ(effectsPlaying(SeLibraryKey::TAP.filename), std::vector<int>{0}) << "played once";
    }
}

TEST_F(AudioEffectTest, ASecondDelayedEffectBeforeTheFirstHasRunPlaysTheLaterKeyTwice) {
    build();
    // Delayed effects share one remembered key. Both waits run to their end, but each then plays
    // the key that was asked for last.
    audio->PlaySE(&SeLibraryKey::TAP, 0.5f);
    audio->PlaySE(&SeLibraryKey::OK_BUTTON, 0.3f);
    driver.run(12);  // 0.4 s
    EXPECT_EQ(effectsPlaying(SeLibraryKey::OK_BUTTON.filename), std::vector<int>{0});
    driver.run(6);  // 0.6 s
    // At 0.5 s the first wait ends and plays OK_BUTTON too. Source 0 is still busy with its 1 s
    // clip, so source 1 is taken.
    EXPECT_EQ(effectsPlaying(SeLibraryKey::OK_BUTTON.filename), (std::vector<int>{0, 1}));
    EXPECT_TRUE(effectsPlaying(SeLibraryKey::TAP.filename).empty());
}

TEST_F(AudioEffectTest, AKeyMissingFromItsLibraryIsLoggedAndIgnored) {
    // Without loaded libraries every key is missing, although the manager itself has its clips.
    build(/*loadLibraries=*/false);
    LogCapture log;
    audio->PlayBGM(&BgmLibraryKey::MENU, 1, 0.9f);
    audio->PlayBGM(nullptr, 1, 0.9f);
    audio->PlaySE(&SeLibraryKey::TAP, 0);
    audio->PlaySE(&SeLibraryKey::OK_BUTTON, 0.5f);
    // The delayed effect looks up its key only when its 0.5 s are over, so its message needs these
    // 20 frames, about 0.67 s, to appear.
    driver.run(20);
    // The whole log is compared, so the order and the absence of any further message are tested
    // too. A null key is reported under the name "null".
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "MENUというキーのBGMがありません",
                               "nullというキーのBGMがありません",
                               "TAPという名前のSEがありません",
                               "OK_BUTTONという名前のSEがありません",
                           }));
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(effectsPlaying(SeLibraryKey::TAP.filename).empty());
    EXPECT_TRUE(effectsPlaying(SeLibraryKey::OK_BUTTON.filename).empty());
}

// ---------------------------------------------------------------- button sound

// The page's setting, which no page type turns off, is set here by the test.
struct TestButtonAudioCreator : shell::ButtonAudioCreator {
    // Can be changed between clicks, as the tests do after the listener has been added.
    bool pageAllows = true;
    bool pageTapEffectOn() const override { return pageAllows; }
};

using ButtonAudioCreatorTest = AudioFixture;

TEST_F(ButtonAudioCreatorTest, AddsTheClickSoundOnceTheMenuDataAreComplete) {
    build();
    auto& obj = scene.createObject("button");
    auto& button = obj.addComponent<Button>();
    auto& creator = obj.addComponent<TestButtonAudioCreator>();
    // Has a button but no system root, so it must go on waiting even when the menu data are
    // complete.
    auto& unwired = scene.createObject("unwired").addComponent<shell::ButtonAudioCreator>();
    unwired.gameObject().addComponent<Button>();
    creator.QOD = qod;

    driver.run(5);
    // The component checks again in later frames until the menu data are there, and only then adds
    // its listener.
    EXPECT_FALSE(creator.loaded) << "the catalogue is not there yet";
    EXPECT_EQ(button.onClick.listenerCount(), 0u);

    completeMenuData();
    driver.run(5);
    EXPECT_TRUE(creator.loaded);
    // Five frames have passed since the data were completed, so adding the listener in each frame
    // would show as a higher count.
    EXPECT_EQ(button.onClick.listenerCount(), 1u) << "added once";
    EXPECT_FALSE(unwired.loaded) << "no system root, no listener";

    struct Case {
        bool pageAllows;
        bool plays;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.pageAllows);
        stopAllEffects();
        // The listener exists already, so the setting has to be read at the moment of the click to
        // have an effect.
        creator.pageAllows = c.pageAllows;
        button.onClick.invoke();
        EXPECT_EQ(effectsPlaying(SeLibraryKey::OK_BUTTON.filename),
                  c.plays ? std::vector<int>{0} : std::vector<int>{});
    }
}

TEST_F(ButtonAudioCreatorTest, ReadsTheCurrentPageOfTheViewManager) {
    build();
    completeMenuData();
    auto& obj = scene.createObject("button");
    auto& button = obj.addComponent<Button>();
    obj.addComponent<shell::ButtonAudioCreator>().QOD = qod;
    // Has a system root but no button: it still reaches its loaded state instead of trying again
    // in every frame.
    auto& noButton = scene.createObject("label").addComponent<shell::ButtonAudioCreator>();
    noButton.QOD = qod;
    driver.step();
    EXPECT_TRUE(noButton.loaded) << "also without a button";

    // The view manager is created after the listener was added, so the page is known only by the
    // time of the click.
    auto& vmObj = scene.createObject("ViewManager");
    vmObj.setTag("ViewManager");
    auto& vm = vmObj.addComponent<shell::ViewManager>();
    // The cast gives both list elements the same pointer type. Neither the main menu nor a missing
    // page turns the sound off.
    for (const shell::VPT* page : {&shell::VPT::MAIN_MENU, static_cast<const shell::VPT*>(nullptr)}) {
        SCOPED_TRACE(page ? page->name() : "no page");
        vm.currentPage = page;
        stopAllEffects();
        button.onClick.invoke();
        EXPECT_EQ(effectsPlaying(SeLibraryKey::OK_BUTTON.filename), std::vector<int>{0});
    }
}

TEST_F(ButtonAudioCreatorTest, AClickAfterTheComponentIsGoneDoesNothing) {
    build();
    completeMenuData();
    auto& obj = scene.createObject("button");
    auto& button = obj.addComponent<Button>();
    auto& creator = obj.addComponent<shell::ButtonAudioCreator>();
    creator.QOD = qod;
    driver.step();
    ASSERT_EQ(button.onClick.listenerCount(), 1u);
    // The button outlives the component here, so its listener must cope with the component being
    // gone.
    scene.destroy(creator);
    // This step completes the destruction, after which the creator reference must not be used any
    // more.
    driver.step();
    button.onClick.invoke();
    EXPECT_TRUE(effectsPlaying(SeLibraryKey::OK_BUTTON.filename).empty());
}

// ---------------------------------------------------------------- tap effect

// A platform kind other than ANDROID, and the page's setting set by the test.
struct DesktopTapEffect : shell::TapEffect {
    bool pageAllows = true;
    // Needed because the platform reported in these tests is ANDROID, on which the effect does
    // nothing.
    const framework::OsType* osType() const override { return &framework::OsType::OTHER; }
    bool pageTapEffectOn() const override { return pageAllows; }
};

class TapEffectTest : public AudioFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since build() needs the registered services and the
        // start-up component.
        AudioFixture::SetUp();
        build();
        canvas = &scene.createObject("canvas");
        // The emitter is the hidden template. Its copies become children of the same canvas, where
        // particles() looks for them.
        emitter = &scene.createObject("tapParticle", canvas);
        emitter->addComponent<Image>();
        emitter->setActive(false);
    }
    // The type decides the behaviour under test: the plain effect sees ANDROID, the derived one
    // another platform and a page setting that can be switched.
    template <class T>
    T& addTapEffect() {
        auto& t = scene.createObject("tapEffect").addComponent<T>();
        t.QOD = qod;
        t.tapEffect = emitter;
        return t;
    }
    // Only queues the event; it takes effect in the next driver step.
    void press(Vec2 p) { events.push(InputEvent::pointer(InputEvent::Type::PointerDown, p)); }
    void release(Vec2 p) { events.push(InputEvent::pointer(InputEvent::Type::PointerUp, p)); }
    // The shown copies of the emitter.
    std::vector<GameObject*> particles() const {
        // Leaves out the emitter itself, hidden objects, and copies that are marked for
        // destruction but still in the list.
        std::vector<GameObject*> out;
        for (auto& ch : canvas->children())
            if (ch.get() != emitter && ch->activeSelf() && !ch->destroyRequested()) out.push_back(ch.get());
        return out;
    }

    EventSystem events{scene};
    GameObject* canvas = nullptr;
    GameObject* emitter = nullptr;
};

TEST_F(TapEffectTest, OnAndroidItDoesNothingAtAll) {
    // Checks the precondition: on any other platform this test would prove nothing.
    ASSERT_EQ(framework::Const::osType(), &framework::OsType::ANDROID);
    completeMenuData();
    auto& tap = addTapEffect<shell::TapEffect>();
    press({10, 20});
    driver.run(3);
    // Not even the frame counter moves, so the component stops before it counts.
    EXPECT_EQ(tap.frame, 0);
    EXPECT_TRUE(particles().empty());
    EXPECT_TRUE(effectsPlaying(SeLibraryKey::TAP.filename).empty());
}

TEST_F(TapEffectTest, APressShowsAShortParticleThereAndPlaysTheTapSound) {
    auto& tap = addTapEffect<DesktopTapEffect>();
    press({120, -40});
    driver.step();
    ASSERT_EQ(particles().size(), 1u);
    EXPECT_EQ(particles()[0]->transform().worldPosition(), (Vec2{120, -40}));
    EXPECT_TRUE(effectsPlaying(SeLibraryKey::TAP.filename).empty()) << "menu data not complete: no sound";

    driver.run(4);
    EXPECT_EQ(particles().size(), 1u) << "a held pointer is one press";
    // A new press counts only after the pointer has been released.
    release({120, -40});
    completeMenuData();
    press({-200, 100});
    driver.step();
    // The first particle is only five frames old, about 0.17 s, so both are visible together.
    EXPECT_EQ(particles().size(), 2u);
    EXPECT_EQ(effectsPlaying(SeLibraryKey::TAP.filename), std::vector<int>{0});
    // One frame for each driver step so far: 1 + 4 + 1.
    EXPECT_EQ(tap.frame, 6);

    // About six frames. The first particle is then about 0.37 s old and gone, the second about 0.2
    // s old and still shown.
    driver.run(static_cast<int>(0.2 / kDelta));
    EXPECT_EQ(particles().size(), 1u) << "the first has gone after its lifetime";
    driver.run(static_cast<int>(0.2 / kDelta));
    EXPECT_TRUE(particles().empty());
    EXPECT_FALSE(emitter->activeSelf()) << "the emitter itself stays hidden";
}

TEST_F(TapEffectTest, ThePageSettingIsReadEveryTenthCountedFrame) {
    completeMenuData();
    auto& tap = addTapEffect<DesktopTapEffect>();
    tap.pageAllows = false;
    // At count 0 the page is asked in every frame, and while it forbids the effect the count does
    // not advance.
    driver.run(12);
    EXPECT_EQ(tap.frame, 0) << "frames the page forbids are not counted";
    EXPECT_FALSE(tap.tapEffectOn);
    press({0, 0});
    driver.step();
    EXPECT_TRUE(particles().empty());
    EXPECT_TRUE(effectsPlaying(SeLibraryKey::TAP.filename).empty());
    release({0, 0});

    tap.pageAllows = true;
    driver.step();
    EXPECT_EQ(tap.frame, 1) << "asked again at once";
    // The count is 1 here. Eight more frames bring it to 9, so the change goes unnoticed and the
    // press in the tenth frame still shows a particle.
    tap.pageAllows = false;
    driver.run(8);
    EXPECT_TRUE(tap.tapEffectOn) << "not read again before frame 10";
    press({5, 5});
    driver.step();
    EXPECT_EQ(particles().size(), 1u);
    EXPECT_EQ(tap.frame, 10);
    // At count 10 the setting is read again and found off. The counter then stays at 10, a
    // multiple of ten, so the page is asked again in each frame until it allows the effect.
    driver.run(5);
    EXPECT_FALSE(tap.tapEffectOn);
    EXPECT_EQ(tap.frame, 10);
}

// ---------------------------------------------------------------- stand-in clips

class StandInSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so the tests of this class do not share
        // files.
        root = std::filesystem::temp_directory_path() /
               ("standin-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "assets" / "sound");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        // Binary mode keeps the bytes as given, without newline conversion on any platform.
        std::ofstream out(root / "assets" / "sound" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A 16-bit mono PCM WAV file.
    static std::vector<uint8_t> wav(int rate, const std::vector<int16_t>& samples) {
        std::vector<uint8_t> b;
        // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine:
        // 882 becomes 114, 3, 0, 0.
        auto u32 = [&b](uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        auto u16 = [&b](uint16_t v) {
            b.push_back(static_cast<uint8_t>(v));
            b.push_back(static_cast<uint8_t>(v >> 8));
        };
        // Copies exactly four characters and leaves out the string's terminating zero.
        auto tag = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
        const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
        tag("RIFF");
        // The RIFF size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format
        // chunk and 8 for the data header make 36, plus the samples. With 441 samples of 2 bytes,
        // that is 36 + 882 = 918.
        u32(36 + dataBytes);
        tag("WAVE");
        tag("fmt ");
        u32(16);
        // The format code for plain PCM; the same value on the next line is the channel count.
        u16(1);
        u16(1);
        u32(static_cast<uint32_t>(rate));
        // Bytes per second: one channel with 2 bytes a sample, so twice the rate.
        u32(static_cast<uint32_t>(rate * 2));
        u16(2);
        u16(16);
        tag("data");
        u32(dataBytes);
        for (int16_t s : samples) u16(static_cast<uint16_t>(s));
        return b;
    }
    static std::vector<std::shared_ptr<AudioClip>> fields(const AudioManager& a) {
        return {a.bgm_in_game, a.bgm_menu, a.bgm_clear, a.se_15117933_MotionElements_plop_tap_sound,
                a.se_14552209_MotionElements_game_button_01};
    }

    std::filesystem::path root;
    // Declared before the scene, which takes its address.
    FakeClock clock;
    Scene scene{&clock};
};

TEST_F(StandInSoundsTest, EveryKeyGetsAShortAudibleClipUnderItsFileName) {
    auto& audio = scene.createObject("AudioManager").addComponent<AudioManager>();
    // Without an asset store there is no file to read, so all five clips are generated.
    shell::fillStandInSounds(audio, nullptr);
    struct Case {
        std::shared_ptr<AudioClip> clip;
        std::string_view name;
        double minSeconds, maxSeconds;
    };
    // Tunes may last 2 to 6 s and effects 0.02 to 0.3 s, so the two kinds cannot be swapped
    // unnoticed.
    const Case cases[] = {
        {audio.bgm_in_game, BgmLibraryKey::IN_GAME.filename, 2, 6},
        {audio.bgm_menu, BgmLibraryKey::MENU.filename, 2, 6},
        {audio.bgm_clear, BgmLibraryKey::CLEAR.filename, 2, 6},
        {audio.se_15117933_MotionElements_plop_tap_sound, SeLibraryKey::TAP.filename, 0.02, 0.3},
        {audio.se_14552209_MotionElements_game_button_01, SeLibraryKey::OK_BUTTON.filename, 0.02, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.clip, nullptr);
        EXPECT_EQ(c.clip->name(), c.name);
        EXPECT_EQ(c.clip->sampleRate(), shell::STAND_IN_SAMPLE_RATE);
        EXPECT_EQ(c.clip->channels(), 1);
        EXPECT_GE(c.clip->length(), c.minSeconds);
        EXPECT_LE(c.clip->length(), c.maxSeconds);
        const auto& s = c.clip->samples();
        // Compares by absolute value, because the loudest sample may be a negative one.
        const int peak = std::abs(*std::max_element(
            s.begin(), s.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 3000) << "audible";
        // A wave that begins far from zero is heard as a click; 200 is under one percent of the
        // 16-bit range.
        EXPECT_LT(std::abs(s.front()), 200) << "starts without a click";
        EXPECT_LT(std::abs(s.back()), 200) << "ends (and loops) without a click";
    }
    EXPECT_NE(audio.bgm_menu->samples(), audio.bgm_in_game->samples()) << "three different tunes";
    EXPECT_NE(audio.bgm_menu->samples(), audio.bgm_clear->samples());
    EXPECT_EQ(shell::makeStandInClip("no such sound"), nullptr);
}

TEST_F(StandInSoundsTest, AReadableWavFileUnderTheAssetRootReplacesItsStandIn) {
    write("menu.wav", wav(11025, std::vector<int16_t>(11025, 500)));
    write("14552209_MotionElements_game-button-01.wav", wav(44100, std::vector<int16_t>(441, -300)));
    // Exists but lacks the RIFF header, so it must be logged and must not replace the generated
    // clip.
    write("clear.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'});
    AssetStore assets(root);
    auto& audio = scene.createObject("AudioManager").addComponent<AudioManager>();
    // Has to exist before the clips are filled in, or the message about the unreadable file would
    // be missed.
    LogCapture log;
    shell::fillStandInSounds(audio, &assets);

    EXPECT_EQ(audio.bgm_menu->sampleRate(), 11025);
    EXPECT_NEAR(audio.bgm_menu->length(), 1.0, 1e-9);
    EXPECT_EQ(audio.bgm_menu->name(), "menu");
    EXPECT_EQ(audio.se_14552209_MotionElements_game_button_01->sampleRate(), 44100);
    EXPECT_EQ(audio.se_14552209_MotionElements_game_button_01->name(), SeLibraryKey::OK_BUTTON.filename);
    EXPECT_EQ(audio.bgm_clear->sampleRate(), shell::STAND_IN_SAMPLE_RATE)
        << "an unreadable file keeps the stand-in";
    EXPECT_TRUE(log.contains("assets/sound/clear.wav"));
    EXPECT_EQ(audio.bgm_in_game->sampleRate(), shell::STAND_IN_SAMPLE_RATE) << "no file: the stand-in";
    // Whatever happened to its file, no field may be left without a clip.
    for (const auto& c : fields(audio)) ASSERT_NE(c, nullptr);
}

}  // namespace
