// Cost of the sprite layer: a publish of 100, 1,000 and 10,000 requests over
// fixed keys (every renderer reused), the same with a tenth of the keys new
// each frame (renderers handed on from the pool), and one offscreen draw of
// the layer with that many sprites.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "actionkit/CommonRenderer.hpp"
#include "actionkit/QodImageFP.hpp"
#include "actionkit/Renders.hpp"
#include "actionkit/Scr.hpp"
#include "actionkit/ScrManagerFP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/ui/FontService.hpp"
#include "platform/ui/UiTree.hpp"

using namespace actionkit;

namespace {

// One 64x32 sheet cut into two 32x32 sections side by side, "a" from x 0 and "b" from x 32. The
// texture is filled in memory, so no image is read from disk here.
std::shared_ptr<Scr> sheet() {
    auto tex = std::make_shared<platform::Texture>(64, 32);
    tex->fill(platform::Color(0.2f, 0.6f, 0.9f));
    auto img = std::make_shared<QodImageFP>(nullptr, "graphic/bench.png", false);
    img->texture = tex;
    img->sepaPropMap->set("a", SectionProp(0, 0, 32, 32, 16, 16, 16, 15));
    img->sepaPropMap->set("b", SectionProp(32, 0, 32, 32, 16, 16, 16, 15));
    img->mainSecKey = "a";
    img->createSprites();
    auto scr = std::make_shared<Scr>("graphic/bench.png", false, 1.0);
    scr->img = img;
    scr->width = 64;
    scr->height = 32;
    return scr;
}

// The benchmark library may call a benchmark function several times while it settles the iteration
// count, and each call builds its own Layer. Renders keeps state outside the Layer, so it is reset
// at both ends; the destructor's body runs before the members go, while the scene still lives.
struct Layer {
    platform::Scene scene;
    std::shared_ptr<Scr> scr = sheet();
    ScrManagerFP sm{ScrManagerFP::SmArg{500, nullptr, 900}};
    std::vector<std::string> keys;
    long nextKey = 0;

    explicit Layer(int n) {
        Renders::reset();
        Renders::setSceneOf(scene.createObject("anchor"));
        scene.finishBuild();
        for (int i = 0; i < n; ++i) keys.push_back(newKey());
    }
    ~Layer() { Renders::reset(); }
    // The counter only grows, so a key is never handed out twice within a Layer.
    std::string newKey() { return "k" + std::to_string(nextKey++); }
    // Section and place follow from the index, not the key, so a renewed key draws where the old
    // one did. Index 130 takes section "b" at 910 % 900 = 10 and 1690 % 500 = 190.
    void queueAll() {
        for (size_t i = 0; i < keys.size(); ++i)
            CommonRenderer(keys[i])
                .from(scr, i % 2 ? "a" : "b")
                .to(&sm, static_cast<int>(i * 7 % 900), static_cast<int>(i * 13 % 500),
                    static_cast<double>(i % 50))
                .draw();
    }
};

// The rate flag multiplies n by the iterations and divides by the time; the invert flag turns that
// into time per request. 1,000 requests in a 2 ms iteration give 2 us.
void perRequest(benchmark::State& state, int n) {
    state.counters["per_request"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PublishFixedKeys(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Layer layer(n);
    // The first publish stays untimed, so the loop doesn't pay for first use of the keys.
    layer.queueAll();
    layer.sm.run();
    for (auto _ : state) {
        layer.queueAll();
        layer.sm.run();
    }
    perRequest(state, n);
}
BENCHMARK(BM_PublishFixedKeys)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PublishTenthNewKeys(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Layer layer(n);
    size_t next = 0;
    // Walks round the key slots, a tenth per frame: with 100 keys, each slot is renewed every ten
    // frames. Making the key strings is part of the timed work.
    auto renew = [&] {
        for (int i = 0; i < n / 10; ++i) layer.keys[(next++) % layer.keys.size()] = layer.newKey();
    };
    // A few frames first, so the pool is running.
    for (int i = 0; i < 5; ++i) {
        renew();
        layer.queueAll();
        layer.sm.run();
    }
    for (auto _ : state) {
        renew();
        layer.queueAll();
        layer.sm.run();
    }
    perRequest(state, n);
    // Read while the layer lives, since its destructor resets Renders.
    state.counters["renderers"] = static_cast<double>(Renders::state().sprites.size());
}
BENCHMARK(BM_PublishTenthNewKeys)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_DrawLayerOffscreen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Layer layer(n);
    layer.queueAll();
    layer.sm.run();
    auto out = platform::SdlRenderer::offscreen(960, 540);
    platform::FixedMetricsFont fonts;
    platform::DrawList list;
    for (auto _ : state) {
        // Without this, each pass would add to the last one's list and draw ever more.
        list.clear();
        platform::uitree::draw(layer.scene, list, out->mapping(), fonts);
        out->render(list);
    }
    perRequest(state, n);
}
BENCHMARK(BM_DrawLayerOffscreen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
