// Cost of opening the avatar chooser in the app's scene stepped headless:
//   BM_AvatarDialogOpen       the open alone: the old rows destroyed and 34
//                             rows copied from their template and bound
//   BM_AvatarDialogOpenFrame  the open and the frame after it, which wakes
//                             the new rows and removes the old ones

#include <benchmark/benchmark.h>

#include "BuiltAppScene.hpp"

#include <memory>

#include "shell/PersistentView.hpp"
#include "shell/VelmoraPage.hpp"
#include "stages/AppAvatarSelectDialog.hpp"

namespace {

struct Opener : shell::VelmoraPage {
    void pageUpdate() override {}
};

struct Chooser : bench::BuiltAppScene {
    Opener* page = nullptr;
    stages::AppAvatarSelectDialog* dialog = nullptr;

    Chooser() {
        page = &scene.createObject("Opener").addComponent<Opener>();
        finishWithPlayer();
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
