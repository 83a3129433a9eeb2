// Cost of one stage-generator run (CwAdminTool::createQ) for word lists of 10, 50, 197 and 1,000
// words and requests of 1, 10 and 100 stages, at the normal level, stepped frame by frame as the
// app steps it. Reported: the time of a whole run (Time), the time per accepted grid (per_grid),
// the longest single frame slice (longest_slice_ms), the grids accepted and built, and the frames.
//
// The 10 and 50 word lists are the first country words of the built-in list, 197 is the whole
// list; 1,000 adds random kana words of 2 to 7 letters from a fixed seed. Runs use fixed seeds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/AppCategoryLevelType.hpp"
#include "catalogue/AppSettings.hpp"
#include "catalogue/crossword/CwAdminTool.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/Random.hpp"
#include "platform/ui/Utf8.hpp"

namespace {

std::vector<std::string> wordList(int count) {
    std::vector<std::string> words = catalogue::AppSettings::builtInWords().get("official_country");
    if (count <= static_cast<int>(words.size())) {
        words.resize(count);
        return words;
    }
    const std::u32string kana =
        U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわん";
    platform::Random random(12345);
    while (static_cast<int>(words.size()) < count) {
        std::string w;
        const int len = random.range(2, 8);
        for (int i = 0; i < len; ++i)
            platform::appendUtf8(w, kana[random.range(0, static_cast<int>(kana.size()))]);
        words.push_back(w);
    }
    return words;
}

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : ";") + w;
    return out;
}

void BM_GeneratorRun(benchmark::State& state) {
    const int wordCount = static_cast<int>(state.range(0));
    const int qnum = static_cast<int>(state.range(1));
    const std::string words = joined(wordList(wordCount));

    double longestSlice = 0;
    double accepted = 0;
    double frames = 0;
    double built = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        platform::FakeClock clock;
        platform::Scene scene(&clock);
        platform::HeadlessDriver driver(scene, &clock);
        auto& tool = scene.createObject("tool").addComponent<catalogue::CwAdminTool>();
        scene.finishBuild();
        auto category = std::make_shared<catalogue::CwStageCategory>(
            "bench", "bench", "genre", 1, "official", &catalogue::AppStageCategoryPublishState::LOCAL);
        category->words = words;
        tool.random.seed(seed++);

        using Clock = std::chrono::steady_clock;
        auto t0 = Clock::now();
        platform::TaskHandle h =
            tool.startTask(tool.createQ(category, qnum, &catalogue::AppCategoryLevelType::NORMAL));
        longestSlice = std::max(longestSlice, std::chrono::duration<double>(Clock::now() - t0).count());
        while (h.running()) {
            t0 = Clock::now();
            driver.step();
            longestSlice = std::max(longestSlice, std::chrono::duration<double>(Clock::now() - t0).count());
            ++frames;
        }
        accepted += tool.lastRun().accepted;
        built += tool.lastRun().gridsBuilt;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["grids"] = accepted / runs;
    state.counters["frames"] = frames / runs;
    state.counters["built"] = built / runs;
    state.counters["per_grid"] =
        benchmark::Counter(accepted, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["longest_slice_ms"] = longestSlice * 1000;
}

}  // namespace

BENCHMARK(BM_GeneratorRun)
    ->ArgsProduct({{10, 50, 197, 1000}, {1, 10, 100}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
