// Editor generation with the grid bound: one stage-generator run
// (CwAdminTool::createQ) on the 197 built-in country words for 10 and 100
// stages at the normal level, in the app's scene stepped headless, with the
// generator showing its grids in a real grid widget (stages::CwFieldPrefab
// with its 96 cell widgets), as the stage editor runs it. The second argument
// is the open mode (every chosen cell and laid word shown as well).
// Reported: the frames a run takes (a hundred stages are to take at most 60),
// the longest frame in ms (the generator's slice and the scene's own work;
// the slice is tuned to about 4 ms), the grids accepted and built, and the
// time of a whole run. The widget's first bind, which makes its cell widgets
// once in its life, is made and timed (first_bind_ms) before the runs. Runs
// use fixed seeds.

#include <benchmark/benchmark.h>

#include "BuiltAppScene.hpp"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "catalogue/AppCategoryLevelType.hpp"
#include "catalogue/AppSettings.hpp"
#include "catalogue/crossword/CwAdminTool.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"

namespace {

namespace T = framework::Tamvoks;

struct EditorScene : bench::BuiltAppScene {
    catalogue::CwAdminTool* tool = nullptr;
    stages::CwFieldPrefab* grid = nullptr;

    EditorScene() {
        platform::GameObject& panel =
            platform::UiBuilder::node(scene, nullptr, "GeneratorPanel", {0, 0}, {0, 0});
        platform::GameObject& gridNode = platform::UiBuilder::node(scene, &panel, "CwField", {0, 0}, {0, 0});
        grid = &stages::CwFieldPrefab::build(scene, gridNode);
        grid->showCursor = false;
        tool = &panel.addComponent<catalogue::CwAdminTool>();
        tool->cwFieldPrefab = grid;
        finishWithPlayer();
        driver.step();
        // The widget makes its 96 cell widgets at its first bind, once in its life.
        const auto t0 = std::chrono::steady_clock::now();
        grid->bind(nullptr, nullptr);
        firstBind = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        driver.step();
    }
    double firstBind = 0;
};

void BM_EditorGenerationGridBound(benchmark::State& state) {
    const int qnum = static_cast<int>(state.range(0));
    const bool openMode = state.range(1) != 0;
    const std::string words = T::joining(catalogue::AppSettings::builtInWords().get("official_country"), ";");

    EditorScene editor;
    editor.tool->openMode = openMode;
    double longestFrame = 0;
    double frames = 0, mostFrames = 0;
    double accepted = 0, built = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        auto category = std::make_shared<catalogue::CwStageCategory>(
            "bench", "bench", "genre", 1, "official", &catalogue::AppStageCategoryPublishState::LOCAL);
        category->words = words;
        editor.tool->random.seed(seed++);

        using Clock = std::chrono::steady_clock;
        auto t0 = Clock::now();
        platform::TaskHandle h = editor.tool->startTask(
            editor.tool->createQ(category, qnum, &catalogue::AppCategoryLevelType::NORMAL));
        longestFrame = std::max(longestFrame, std::chrono::duration<double>(Clock::now() - t0).count());
        double runFrames = 0;
        while (h.running()) {
            t0 = Clock::now();
            editor.driver.step();
            longestFrame = std::max(longestFrame, std::chrono::duration<double>(Clock::now() - t0).count());
            ++runFrames;
        }
        frames += runFrames;
        mostFrames = std::max(mostFrames, runFrames);
        accepted += editor.tool->lastRun().accepted;
        built += editor.tool->lastRun().gridsBuilt;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / runs;
    state.counters["most_frames"] = mostFrames;
    state.counters["longest_frame_ms"] = longestFrame * 1000;
    state.counters["grids"] = accepted / runs;
    state.counters["built"] = built / runs;
    state.counters["first_bind_ms"] = editor.firstBind * 1000;
}

}  // namespace

BENCHMARK(BM_EditorGenerationGridBound)
    ->ArgsProduct({{10, 100}, {0, 1}})
    ->ArgNames({"stages", "open"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
