#pragma once
// The shell's look and the pieces its pages and dialogs are built from: the
// draw layers, the colours and sizes, a bilingual label, a button with a
// bilingual caption and the confirm sound, and a dialog frame. The app
// assembles the scene from them (app/AppScene.hpp).

#include <string>

#include "framework/Lstring.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/ui/UiBuilder.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace shell {

// The draw layers of the shell, as root canvas sorting orders.
struct ShellLayers {
    static constexpr int PAGES = 0;
    static constexpr int DIALOGS = 10;
    // The fade between pages covers the pages and their dialogs, which a page
    // change closes; the persistent overlays stay above it, so one that opens
    // while a fade runs shows at once.
    static constexpr int FADE = 15;
    static constexpr int OVERLAYS = 20;
    static constexpr int TAP = 25;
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

// Brings its object above its siblings each time it is switched on, so that a
// dialog opened from another shows over it, whatever order they were built in.
class RaiseOnOpen : public platform::Component {
protected:
    void onEnable() override { gameObject().setAsLastSibling(); }
};

}  // namespace shell
