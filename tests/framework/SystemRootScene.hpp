#pragma once
// A built scene with the system root on its own object and the packaged
// assets of tests/fixtures/assets behind the reader: the asset store's root
// is the directory that holds "assets/", polled once per frame.

#include <filesystem>

#include "framework/InOutManagerFP.hpp"
#include "framework/QodSystem.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/AssetStore.hpp"

namespace testscene {

inline std::filesystem::path fixtureAssets() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "assets";
}

struct SystemRootScene {
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    platform::HeadlessDriver driver{scene, &clock};
    platform::AssetStore store{fixtureAssets()};
    framework::QodSystem* qod = nullptr;

    SystemRootScene() {
        scene.setService<platform::AssetStore>(&store);
        scene.addInputPhase([this] { store.poll(); });
        qod = &scene.createObject("QodSystem").addComponent<framework::QodSystem>();
        scene.finishBuild();
    }

    // Starts the task on the component and steps frames until it has ended,
    // at most `limit` frames; true when it finished.
    bool run(platform::Component& on, platform::Task task, int limit = 2000) {
        platform::TaskHandle h = on.startTask(std::move(task));
        while (h.running() && limit-- > 0) driver.step();
        return h.finished();
    }
};

}  // namespace testscene
