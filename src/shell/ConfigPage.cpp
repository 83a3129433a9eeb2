/*
 * Builds the three slider rows and keeps them in step with the user's config. Data flows both
 * ways: pageUpdate loads the config into the sliders, and update then copies the sliders back into
 * the config each frame and refreshes the numbers. The initialized flag orders the two: until one
 * load has found a user, update writes nothing, so the values the sliders were built with cannot
 * overwrite the stored settings.
 */
#include "shell/ConfigPage.hpp"

#include <cmath>

#include "framework/Lstring.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/DataText.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiBuilder.hpp"
#include "shell/AudioManager.hpp"
#include "shell/ShellWidgets.hpp"
#include "userdata/User.hpp"

namespace shell {

using framework::Lstrings;
using platform::UiBuilder;
namespace T = framework::Tamvoks;

namespace {
constexpr float kRowX = -210, kSliderX = 45, kValueX = 255;
constexpr platform::Vec2 kSliderSize{300, 26};

// A setting that is not a number reads as its default, and is stored so.
float usable(float& setting, float fallback) {
    // The reference makes the default land in the config itself, so textUpdate, which reads the
    // config and not the slider, shows the same number. A NaN volume would also compare unequal to
    // itself in update's change test.
    if (std::isnan(setting)) setting = fallback;
    return setting;
}
}  // namespace

ConfigPage& ConfigPage::install(platform::Scene& scene, platform::GameObject& dialog,
                                platform::GameObject& panel) {
    auto& c = dialog.addComponent<ConfigPage>();
    struct Row {
        const char* name;
        framework::Lstring caption;
        float y, min, max;
        bool whole;
        // Pointers to members let each row name the field it fills, so one loop can build all
        // three rows and store their widgets.
        platform::Ref<platform::Slider> ConfigPage::*slider;
        platform::Ref<platform::Label> ConfigPage::*value;
    };
    const Row rows[] = {
        {"Bgm", Lstrings::en("BGM音量", "Music Volume"), 84, kVolumeMin, kVolumeMax, false,
         &ConfigPage::bgmSlider, &ConfigPage::bgmValue},
        {"Se", Lstrings::en("効果音量", "Effect Volume"), 14, kVolumeMin, kVolumeMax, false,
         &ConfigPage::seSlider, &ConfigPage::seValue},
        {"Fps", Lstrings::en("フレームレート", "Frame Rate"), -56, kFpsMin, kFpsMax, true,
         &ConfigPage::fpsSlider, &ConfigPage::fpsValue},
    };
    for (const Row& row : rows) {
        const std::string name = row.name;
        shellLabel(scene, &panel, name + "Caption", row.caption, {kRowX, row.y}, {170, 40}, 22,
                   ShellStyle::text, platform::TextAnchor::MiddleLeft);
        auto& slider = UiBuilder::slider(scene, &panel, name + "Slider", {kSliderX, row.y}, kSliderSize);
        slider.minValue = row.min;
        slider.maxValue = row.max;
        slider.wholeNumbers = row.whole;
        // A dark knob on a light track: the panel behind is white.
        slider.trackColor = platform::Color::rgb8(196, 206, 222);
        slider.knobColor = ShellStyle::bar;
        c.*row.slider = &slider;
        // A number, the same in either language.
        c.*row.value = &platform::markAsData(
            UiBuilder::label(scene, &panel, name + "Value", "", {kValueX, row.y}, {80, 40}, 22,
                             ShellStyle::text, platform::TextAnchor::MiddleRight));
    }
    return c;
}

void ConfigPage::pageUpdate() {
    auto u = user();
    if (!u) return;
    userdata::Config& config = u->config;
    // Set without notifying because update polls the slider values; a load is not a change made by
    // the player.
    if (bgmSlider) bgmSlider->setValueWithoutNotify(usable(config.bgmVolume, kVolumeDefault));
    if (seSlider) seSlider->setValueWithoutNotify(usable(config.seVolume, kVolumeDefault));
    if (fpsSlider) fpsSlider->setValueWithoutNotify(usable(config.targetFps, kFpsDefault));
    textUpdate();
    // Set last, and only when a user was there: the early return above leaves it false, which
    // keeps update from writing.
    initialized = true;
}

void ConfigPage::textUpdate() {
    auto u = user();
    if (!u) return;
    const userdata::Config& config = u->config;
    // One decimal even for whole numbers: the default volume 3 reads 3.0 and the default rate 30
    // reads 30.0.
    if (bgmValue) bgmValue->setText(T::format("{0:F1}", config.bgmVolume));
    if (seValue) seValue->setText(T::format("{0:F1}", config.seVolume));
    if (fpsValue) fpsValue->setText(T::format("{0:F1}", config.targetFps));
}

void ConfigPage::onEnable() {
    // Enabling only reloads; the first load is left to a direct pageUpdate call.
    if (initialized) pageUpdate();
}

void ConfigPage::update() {
    if (!initialized) return;
    auto u = user();
    if (!u) return;
    userdata::Config& config = u->config;
    if (fpsSlider) config.targetFps = fpsSlider->value();
    if (bgmSlider) config.bgmVolume = bgmSlider->value();
    if (seSlider) config.seVolume = seSlider->value();
    textUpdate();
    // The former volumes start at 0, so the first step after loading a volume of 3 counts as a
    // change and applies it. Later steps call the audio manager only when a slider has moved a
    // volume.
    if ((config.bgmVolume != bgmFormerVolume || config.seVolume != seFormerVolume) && audioManager)
        audioManager->ChangeBaseVolume(1);
    bgmFormerVolume = config.bgmVolume;
    seFormerVolume = config.seVolume;
}

void ConfigPage::visitRefs(platform::RefVisitor& v) {
    VelmoraPage::visitRefs(v);
    v(bgmSlider);
    v(seSlider);
    v(fpsSlider);
    v(bgmValue);
    v(seValue);
    v(fpsValue);
}

}  // namespace shell
