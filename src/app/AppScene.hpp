#pragma once
// The composition of the whole app in one scene: the singletons with their
// tags in the order pages look them up, the view manager's page, frame and
// dialog objects, the persistent overlays, the fade and the frame pacer, the
// row templates, the pages and dialogs of every layer, and the wiring of the
// interfaces through which lower layers reach those above them. Every page
// and dialog object starts switched off; a page object's "Placeholder" child
// is its stand-in title, to be removed by the page that fills it.

namespace framework {
class QodSystem;
}
namespace platform {
class Scene;
}
namespace shell {
class AudioManager;
class FadeManager;
class ForceRenderRate;
class PersistentView;
class ViewManager;
class ViewParam;
}  // namespace shell
namespace userdata {
class SaveManager;
}

namespace app {

class StartupLoad;

struct AppScene {
    framework::QodSystem* qod = nullptr;
    shell::ViewManager* viewManager = nullptr;
    shell::ViewParam* viewParam = nullptr;
    shell::PersistentView* persistentView = nullptr;
    shell::AudioManager* audioManager = nullptr;
    shell::FadeManager* fadeManager = nullptr;
    shell::ForceRenderRate* forceRenderRate = nullptr;
    userdata::SaveManager* saveManager = nullptr;
    StartupLoad* startup = nullptr;
};

// The scene's services (audio device, stored settings, asset store, sleeper)
// must be set before the call. With startApp the logo page is shown, and its
// start launches the app; without it every page stays off (for tests that
// drive the app themselves).
AppScene buildAppScene(platform::Scene& scene, bool startApp = true);

}  // namespace app
