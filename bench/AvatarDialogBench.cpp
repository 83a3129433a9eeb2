// Cost of opening the avatar chooser in the app's scene stepped headless:
//   BM_AvatarDialogOpen       the open alone: the old rows destroyed and 34
//                             rows copied from their template and bound
//   BM_AvatarDialogOpenFrame  the open and the frame after it, which wakes
//                             the new rows and removes the old ones

#include <benchmark/benchmark.h>

#include <memory>

#include "app/AppScene.hpp"
#include "framework/Const.hpp"
#include "framework/Locale.hpp"
#include "framework/QodSystem.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/AudioDevice.hpp"
#include "platform/services/MemorySettings.hpp"
#include "shell/PersistentView.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/AppAvatarSelectDialog.hpp"
#include "userdata/TutorialPhase.hpp"
#include "userdata/User.hpp"

namespace {

struct Opener : shell::VelmoraPage {
    void pageUpdate() override {}
};

struct Chooser {
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    platform::HeadlessDriver driver{scene, &clock};
    platform::FakeSleeper sleeper{clock};
    platform::MemorySettings settings;
    platform::AudioDevice audio{clock, platform::AudioOutput::Silent};
    app::AppScene built;
    Opener* page = nullptr;
    stages::AppAvatarSelectDialog* dialog = nullptr;

    Chooser() {
        framework::Const::setLocale(&framework::Locale::JA);
        scene.setService<platform::StoredSettings>(&settings);
        scene.setService<platform::Sleeper>(&sleeper);
        scene.setService<platform::AudioDevice>(&audio);
        built = app::buildAppScene(scene, false);
        page = &scene.createObject("Opener").addComponent<Opener>();
        scene.finishBuild();
        auto user = std::make_shared<userdata::User>();
        user->identity.userId = "1234567";
        user->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
        built.qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
        dialog = built.persistentView->avatarSelectDialog.get();
        dialog->open(page);
        driver.step();
    }
};

void BM_AvatarDialogOpen(benchmark::State& state) {
    Chooser c;
    for (auto _ : state) {
        c.dialog->open(c.page);
        state.PauseTiming();
        c.driver.step();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(c.dialog->itemPrefabs.size());
}
BENCHMARK(BM_AvatarDialogOpen);

void BM_AvatarDialogOpenFrame(benchmark::State& state) {
    Chooser c;
    for (auto _ : state) {
        c.dialog->open(c.page);
        c.driver.step();
    }
    state.counters["rows"] = static_cast<double>(c.dialog->itemPrefabs.size());
}
BENCHMARK(BM_AvatarDialogOpenFrame);

}  // namespace

BENCHMARK_MAIN();
