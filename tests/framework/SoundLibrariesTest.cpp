// The music and sound-effect libraries: one sound object per key, loaded in
// the start-up phase "Phase 02", each with its clip from the audio manager.

#include <gtest/gtest.h>

#include "framework/LoadingProcessTree.hpp"
#include "framework/SoundClips.hpp"
#include "framework/SoundLibraries.hpp"
#include "framework/SystemRootScene.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/AudioClip.hpp"

using namespace framework;
using namespace platform;

namespace {

// Runs the start-up tree of a system root in a headless scene and checks what the two sound
// libraries hold afterwards. SetUp puts short made-up clips into a holder component and hands it
// to the root as its audio manager; loading then creates one sound object per key and gives it the
// clip of that key. A test that wants a missing clip or a missing manager must change it after
// SetUp and before the tree runs. The log is part of the checks, because its lines show the order
// in which the keys were loaded.
std::shared_ptr<AudioClip> clip(std::string_view name) {
    return AudioClip::fromSamples(std::string(name), {0, 100, 0, -100}, 8000);
}

// The system root's audio manager as the libraries see it: the holder of the
// clips (the page shell's AudioManager is one).
struct ClipHolder : Component, SoundClips {};

// The scene is a base class, so it is fully built and qod is set before SetUp runs.
class SoundLibrariesTest : public ::testing::Test, protected testscene::SystemRootScene {
protected:
    void SetUp() override {
        audio = &scene.createObject("AudioManager").addComponent<ClipHolder>();
        audio->bgm_in_game = clip("in_game");
        audio->bgm_menu = clip("menu");
        audio->bgm_clear = clip("clear");
        audio->se_15117933_MotionElements_plop_tap_sound = clip("15117933_MotionElements_plop-tap-sound");
        audio->se_14552209_MotionElements_game_button_01 = clip("14552209_MotionElements_game-button-01");
        qod->audioManager = audio;
    }
    // Runs the start-up tree "System Loading" to its end.
    void loadTree() { ASSERT_TRUE(run(*qod, qod->loadingProcessTree->parallelLoadStartCoroutine(), 100)); }
    // Keeps only the lines of the audio loading, so other start-up messages do not disturb the
    // comparisons of order and count.
    static std::vector<std::string> audioLines(const LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            if (l.find("loadingAudio") != std::string::npos) out.push_back(l);
        return out;
    }

    // The same component that the root has as its audio manager, so clearing a clip field here
    // changes what the libraries find when they load.
    ClipHolder* audio = nullptr;
};

TEST_F(SoundLibrariesTest, KeysAreAbsentBeforeTheStartUpAndPresentWithTheirClipsAfterIt) {
    BgmLibrary& bgm = *qod->bgmLibrary;
    SeLibrary& se = *qod->seLibrary;
    for (const auto* k : BgmLibrary::Key::values()) {
        EXPECT_FALSE(bgm.contains(k)) << k->name();
        // Asking for a key that is not loaded yet gives null and does not fail.
        EXPECT_EQ(bgm.get(k), nullptr);
    }
    for (const auto* k : SeLibrary::Key::values()) EXPECT_FALSE(se.contains(k)) << k->name();

    // The capture has to exist before the tree runs, or the loading lines would be missed.
    LogCapture log;
    loadTree();

    EXPECT_TRUE(bgm.iisLoaded());
    EXPECT_TRUE(se.iisLoaded());
    EXPECT_EQ(bgm.map.keys(), BgmLibrary::Key::values()) << "one sound object per key, in declaration order";
    EXPECT_EQ(se.map.keys(), SeLibrary::Key::values());
    struct BgmCase {
        const BgmLibraryKey* key;
        std::shared_ptr<AudioClip> clip;
    };
    // NONE is a key like the others and gets a sound object of its own, but it shares the clip of
    // MENU. That is why "menu" appears twice among the log lines below.
    for (const BgmCase& c : std::vector<BgmCase>{{&BgmLibraryKey::IN_GAME, audio->bgm_in_game},
                                                 {&BgmLibraryKey::MENU, audio->bgm_menu},
                                                 {&BgmLibraryKey::CLEAR, audio->bgm_clear},
                                                 {&BgmLibraryKey::NONE, audio->bgm_menu}}) {
        auto sound = bgm.get(c.key);
        ASSERT_NE(sound, nullptr) << c.key->name();
        EXPECT_EQ(sound->bgmAssetKey, c.key);
        EXPECT_EQ(sound->QOD, qod);
        EXPECT_EQ(sound->audioClip, c.clip) << c.key->name();
        EXPECT_EQ(sound->audioClip->name(), c.key->filename) << "each clip is named as its key's file name";
    }
    EXPECT_EQ(se.get(&SeLibraryKey::TAP)->audioClip, audio->se_15117933_MotionElements_plop_tap_sound);
    EXPECT_EQ(se.get(&SeLibraryKey::OK_BUTTON)->audioClip, audio->se_14552209_MotionElements_game_button_01);
    EXPECT_EQ(se.get(&SeLibraryKey::OK_BUTTON)->seAssetKey, &SeLibraryKey::OK_BUTTON);

    EXPECT_EQ(audioLines(log), (std::vector<std::string>{
                                   "loadingAudio: 15117933_MotionElements_plop-tap-sound",
                                   "loadingAudio: 14552209_MotionElements_game-button-01",
                                   "loadingAudio: in_game",
                                   "loadingAudio: menu",
                                   "loadingAudio: clear",
                                   "loadingAudio: menu",
                               }))
        << "the effects are started first, then the music, each library's keys in order";
}

// Checks the order of the phases while the tree is running; the end state alone could not show
// which phase came first.
TEST_F(SoundLibrariesTest, TheyLoadInPhaseTwoAfterTheProperties) {
    // The series is addressed by position: index 1 is the property phase and index 2 is "Phase
    // 02". The name check below guards against a shift in the series.
    const LoadingProcessTree* phase012 = qod->loadingProcessTree->childProcessSeries.at(1).get();
    const LoadingProcessTree* phase02 = qod->loadingProcessTree->childProcessSeries.at(2).get();
    ASSERT_EQ(phase02->processName, "Phase 02");
    // The task is started by hand and not through loadTree, because the state has to be looked at
    // between single frames.
    TaskHandle h = qod->startTask(qod->loadingProcessTree->parallelLoadStartCoroutine());
    // The limit of 100 frames ends the loop if the load hangs; the check of h.finished() then
    // fails.
    for (int i = 0; i < 100 && h.running(); ++i) {
        driver.step();
        // From the first frame in which either library holds a key, the properties must already be
        // complete.
        if (qod->bgmLibrary->contains(&BgmLibraryKey::IN_GAME) ||
            qod->seLibrary->contains(&SeLibraryKey::TAP)) {
            EXPECT_TRUE(phase012->completed) << "not before the property phase has ended";
            EXPECT_TRUE(qod->propertyLoadComplete());
        }
    }
    EXPECT_TRUE(h.finished());
    EXPECT_TRUE(phase02->completed);
    EXPECT_EQ(phase02->currentLoadedProcessInner, 2);
}

TEST_F(SoundLibrariesTest, AnEmptyClipFieldGivesAPresentKeyWithNoClipAndNoMessage) {
    // Clearing this one field empties two keys, MENU and NONE, since both take their clip from it.
    audio->bgm_menu = nullptr;
    audio->se_14552209_MotionElements_game_button_01 = nullptr;
    LogCapture log;
    loadTree();
    for (const auto* k : {&BgmLibraryKey::MENU, &BgmLibraryKey::NONE}) {
        EXPECT_TRUE(qod->bgmLibrary->contains(k));
        EXPECT_EQ(qod->bgmLibrary->get(k)->audioClip, nullptr) << k->name();
    }
    EXPECT_TRUE(qod->seLibrary->contains(&SeLibraryKey::OK_BUTTON));
    EXPECT_EQ(qod->seLibrary->get(&SeLibraryKey::OK_BUTTON)->audioClip, nullptr);
    // A key whose field is still filled is not affected by its empty neighbours.
    EXPECT_NE(qod->bgmLibrary->get(&BgmLibraryKey::CLEAR)->audioClip, nullptr);
    // Two effects and four music keys make six lines, the same number as with all clips in place.
    EXPECT_EQ(audioLines(log).size(), 6u) << "only the usual line per key";
}

TEST_F(SoundLibrariesTest, WithoutAnAudioManagerEveryKeyIsPresentWithoutAClipAndItIsLogged) {
    // Unlike an empty clip field, a missing manager is reported in the log. The keys are still
    // created, so contains() alone does not tell whether there is anything to play.
    qod->audioManager = nullptr;
    LogCapture log;
    loadTree();
    for (const auto* k : BgmLibrary::Key::values()) {
        ASSERT_TRUE(qod->bgmLibrary->contains(k));
        EXPECT_EQ(qod->bgmLibrary->get(k)->audioClip, nullptr);
    }
    EXPECT_EQ(qod->seLibrary->get(&SeLibraryKey::TAP)->audioClip, nullptr);
    EXPECT_TRUE(log.contains("no audio manager, no clip for clear"));
}

}  // namespace
