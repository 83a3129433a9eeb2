#pragma once
// The app's whole scene for the benchmarks that time its pages: built headless
// in Japanese on memory settings, silent audio and a fake clock and sleeper.
// A benchmark adds its own objects, then finishes the build with a player.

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
#include "userdata/TutorialPhase.hpp"
#include "userdata/User.hpp"

namespace bench {

struct BuiltAppScene {
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    platform::HeadlessDriver driver{scene, &clock};
    platform::FakeSleeper sleeper{clock};
    platform::MemorySettings settings;
    platform::AudioDevice audio{clock, platform::AudioOutput::Silent};
    app::AppScene built;

    BuiltAppScene() {
        framework::Const::setLocale(&framework::Locale::JA);
        scene.setService<platform::StoredSettings>(&settings);
        scene.setService<platform::Sleeper>(&sleeper);
        scene.setService<platform::AudioDevice>(&audio);
        built = app::buildAppScene(scene, false);
    }

    // Ends the scene's build and signs in a player who has finished the tutorial.
    std::shared_ptr<userdata::User> finishWithPlayer() {
        scene.finishBuild();
        auto user = std::make_shared<userdata::User>();
        user->identity.userId = "1234567";
        user->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
        built.qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
        return user;
    }
};

}  // namespace bench
