// Cost of bending a label along its arch (UpdateCurveMesh: the straight
// quads rebuilt from the layout, then every character turned and walked),
// on labels of 20 and 200 characters with the real font's metrics:
//   BM_UpdateCurveMesh/20, /200   one rebuild of an unchanged label
//   BM_ArchedTextIdleFrame        a frame in which the label did not change

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/TtfFontService.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/ArchedText.hpp"

namespace {

struct Arched {
    explicit Arched(int length) {
        scene.setService<platform::FontService>(&fonts);
        // Latin letters, kana and spaces in turn, one UTF-8 character each.
        static const char* chars[] = {"Q",  "u",  "e",  "l",  "l",  "a", "r", "a", " ", "ク",
                                      "ロ", "ス", "ワ", "ー", "ド", " ", "W", "o", "r", "d"};
        std::string text;
        for (int i = 0; i < length; ++i) text += chars[i % 20];
        label = &platform::UiBuilder::label(scene, nullptr, "Label", text, {0, 0}, {4000, 60}, 28,
                                            platform::Color::white, platform::TextAnchor::MiddleCenter);
        label->horizontalOverflow = platform::HorizontalOverflow::Overflow;
        arch = &label->gameObject().addComponent<shell::ArchedText>();
        arch->hAlignment = platform::HorizontalAlignment::Center;
        scene.finishBuild();
        driver.step();
    }
    platform::TtfFontService fonts;
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    platform::HeadlessDriver driver{scene, &clock};
    platform::Label* label = nullptr;
    shell::ArchedText* arch = nullptr;
};

void BM_UpdateCurveMesh(benchmark::State& state) {
    Arched a(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        a.arch->UpdateCurveMesh();
        benchmark::DoNotOptimize(a.label->textInfo().meshInfo[0].vertices.data());
    }
    state.counters["characters"] = a.label->textInfo().characterCount();
}
BENCHMARK(BM_UpdateCurveMesh)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_ArchedTextIdleFrame(benchmark::State& state) {
    Arched a(200);
    for (auto _ : state) a.driver.step();
}
BENCHMARK(BM_ArchedTextIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
