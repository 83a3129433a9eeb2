#pragma once
// Builds the page shell into a scene: the singletons with their tags, the view
// manager's page, frame and dialog objects, the persistent overlays, the fade
// and the frame pacer. Every page and dialog object starts switched off;
// page builders add their content under the page objects. A page object's
// "Placeholder" child is its stand-in title, to be removed by the page that
// fills it.

#include <string>

#include "framework/Lstring.hpp"
#include "platform/engine/Math.hpp"
#include "platform/ui/UiBuilder.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class Scene;
}  // namespace platform
namespace userdata {
class SaveManager;
}

namespace shell {

class AudioManager;
class FadeManager;
class ForceRenderRate;
class PersistentView;
class ViewManager;
class ViewParam;

struct ShellScene {
    framework::QodSystem* qod = nullptr;
    ViewManager* viewManager = nullptr;
    ViewParam* viewParam = nullptr;
    PersistentView* persistentView = nullptr;
    AudioManager* audioManager = nullptr;
    FadeManager* fadeManager = nullptr;
    ForceRenderRate* forceRenderRate = nullptr;
    userdata::SaveManager* saveManager = nullptr;
};

// The draw layers of the shell, as root canvas sorting orders.
struct ShellLayers {
    static constexpr int PAGES = 0;
    static constexpr int DIALOGS = 10;
    static constexpr int OVERLAYS = 20;
    static constexpr int TAP = 25;
    static constexpr int FADE = 30;
};

// The shell's look, shared by the pages built on it.
struct ShellStyle {
    static constexpr platform::Color background = platform::Color::rgb8(236, 240, 246);
    static constexpr platform::Color bar = platform::Color::rgb8(38, 66, 112);
    static constexpr platform::Color pageNameStrip = platform::Color::rgb8(214, 224, 240);
    static constexpr platform::Color panel = platform::Color::rgb8(255, 255, 255);
    static constexpr platform::Color panelFrame = platform::Color::rgb8(38, 66, 112);
    static constexpr platform::Color text = platform::Color::rgb8(34, 40, 52);
    static constexpr platform::Color mutedText = platform::Color::rgb8(120, 132, 150);
    static constexpr platform::Color button = platform::Color::rgb8(52, 120, 210);
    static constexpr platform::Color backdrop = platform::Color::rgb8(0, 0, 0, 140);
    static constexpr float headerHeight = 50;
    static constexpr float pageNameHeight = 34;
    static constexpr float footerHeight = 56;
};

// The scene's services (audio device, stored settings, asset store, sleeper)
// must be set before the call. With startApp the logo page is shown, and its
// start launches the app; without it every page stays off (for tests that
// drive the shell themselves).
ShellScene buildShellScene(platform::Scene& scene, bool startApp = true);

// A bilingual label that follows the locale.
platform::Label& shellLabel(platform::Scene& scene, platform::GameObject* parent, std::string name,
                            const framework::Lstring& text, platform::Vec2 centre, platform::Vec2 size,
                            float fontSize, platform::Color color = ShellStyle::text,
                            platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// A button with a bilingual caption and the confirm sound.
platform::ButtonParts shellButton(platform::Scene& scene, platform::GameObject* parent, std::string name,
                                  const framework::Lstring& caption, platform::Vec2 centre,
                                  platform::Vec2 size, framework::QodSystem* qod);

// A dialog: a backdrop over the whole screen that takes every press beneath
// it, and a framed panel with a title. The object is the backdrop.
struct DialogFrame {
    platform::GameObject& object;
    platform::GameObject& panel;
};
DialogFrame dialogFrame(platform::Scene& scene, platform::GameObject* parent, std::string name,
                        const framework::Lstring& title, platform::Vec2 size);

}  // namespace shell
