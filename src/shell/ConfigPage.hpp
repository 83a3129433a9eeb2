#pragma once
// The settings dialog: the music volume, the effect volume and the target
// frame rate, each on a slider with its number. Once loaded from the player's
// settings, the sliders drive them every frame; changed volumes apply at once,
// and the frame pacer reads the rate on its own. The page asks for no save:
// the settings go with the next save of the user record.

#include "platform/engine/Object.hpp"
#include "shell/VelmoraPage.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class GameObject;
class Label;
class Scene;
class Slider;
}  // namespace platform

namespace shell {

class ConfigPage : public VelmoraPage {
public:
    static constexpr float kVolumeMin = 0, kVolumeMax = 10, kVolumeDefault = 3;
    static constexpr float kFpsMin = 15, kFpsMax = 60, kFpsDefault = 30;

    platform::Ref<platform::Slider> bgmSlider, seSlider, fpsSlider;
    platform::Ref<platform::Label> bgmValue, seValue, fpsValue;
    // The volumes seen in the last frame.
    float bgmFormerVolume = 0, seFormerVolume = 0;
    // The sliders have been loaded from the settings.
    bool initialized = false;

    // Builds the three rows on the dialog's panel.
    static ConfigPage& install(platform::Scene& scene, platform::GameObject& dialog,
                               platform::GameObject& panel);

    void pageUpdate() override;
    // Each number with one decimal.
    void textUpdate();

protected:
    // Reopened, it shows the settings as they are now, before its first step
    // could write the sliders' old values over them.
    void onEnable() override;
    void update() override;
    void visitRefs(platform::RefVisitor& v) override;
};

}  // namespace shell
