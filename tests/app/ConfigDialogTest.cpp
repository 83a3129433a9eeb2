// The settings dialog over the main menu: the sliders drive the player's
// settings every frame, changed volumes reach the sources at once, and a
// setting that is not a number shows and is stored as its default.

#include <limits>

#include "app/BuiltAppFixture.hpp"
#include "platform/ui/Slider.hpp"
#include "shell/ConfigPage.hpp"
#include "shell/ForceRenderRate.hpp"

namespace builtapp {
namespace {

constexpr float kMarker = 0.123f;

class ConfigDialogTest : public BuiltAppFixture {
public:
    ConfigDialogTest() {
        user = setUser(true);
        user->config.tutorialOpened = true;
        completeMenuData();
    }
    ~ConfigDialogTest() override { shell::ForceRenderRate::Rate = 30; }
    shell::ConfigPage& page() { return component<shell::ConfigPage>(vm->configDialog); }
    // The main menu, its tune started and its first redraw over.
    void toMainMenu() {
        showPage(&shell::VPT::MAIN_MENU);
        ASSERT_TRUE(stepUntil([&] { return !pv->loadingWindow->activeSelf(); }, 120));
        driver.run(30);
    }
    // The main menu's settings button.
    void open() {
        if (vm->currentPage != &shell::VPT::MAIN_MENU) toMainMenu();
        clickButton(*vm->mainmenu, "SettingsButton");
        ASSERT_TRUE(stepUntil([&] { return vm->configDialog->activeInHierarchy(); }, 60));
    }
    void markSources() {
        audio.music().setVolume(kMarker);
        for (int i = 0; i < audio.effectCount(); ++i) audio.effect(i).setVolume(kMarker);
    }
    std::shared_ptr<userdata::User> user;
};

TEST_F(ConfigDialogTest, TheSlidersDriveTheSettingsAndTheSourcesInTheSameFrame) {
    toMainMenu();
    markSources();
    open();
    EXPECT_TRUE(page().initialized);
    EXPECT_EQ(page().bgmValue->text(), "3.0");
    EXPECT_EQ(page().fpsValue->text(), "30.0");
    // Its redraw applies the volumes, as every redraw does; the first frame
    // after it applies them once more, as the last volumes seen start at 0.
    markSources();
    driver.step();
    EXPECT_NEAR(audio.music().volume(), 0.3f, 1e-6);
    markSources();
    driver.run(3);
    EXPECT_FLOAT_EQ(audio.music().volume(), kMarker) << "applied once";

    struct Case {
        platform::Ref<platform::Slider> shell::ConfigPage::*slider;
        float to;
        platform::Ref<platform::Label> shell::ConfigPage::*label;
        std::string shown;
        float music, effects;  // the marker where nothing is applied
    };
    const std::vector<Case> cases = {
        {&shell::ConfigPage::bgmSlider, 5, &shell::ConfigPage::bgmValue, "5.0", 0.5f, 0.3f},
        {&shell::ConfigPage::seSlider, 8, &shell::ConfigPage::seValue, "8.0", 0.5f, 0.8f},
        {&shell::ConfigPage::fpsSlider, 45, &shell::ConfigPage::fpsValue, "45.0", kMarker, kMarker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        markSources();
        (page().*c.slider)->setValue(c.to);
        driver.step();
        EXPECT_EQ((page().*c.label)->text(), c.shown);
        EXPECT_NEAR(audio.music().volume(), c.music, 1e-6);
        for (int i = 0; i < audio.effectCount(); ++i)
            EXPECT_NEAR(audio.effect(i).volume(), c.effects, 1e-6) << i;
    }
    EXPECT_EQ(user->config.bgmVolume, 5);
    EXPECT_EQ(user->config.seVolume, 8);
    EXPECT_EQ(user->config.targetFps, 45);
}

TEST_F(ConfigDialogTest, StoredValuesOutOfRangeShowAtTheBoundAndOneNotANumberAtItsDefault) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float stored, shown;
    };
    toMainMenu();
    for (const Case& c : std::vector<Case>{{25, 10}, {-1, 0}, {nan, 3}}) {
        SCOPED_TRACE(c.stored);
        vm->closeConfigDialog();
        driver.step();
        user->config.bgmVolume = c.stored;
        user->config.seVolume = c.stored;
        user->config.targetFps = std::isnan(c.stored) ? nan : 90;
        // Opened the first time it redraws; reopened it reloads the sliders at once,
        // before its first step could write their old values over the record.
        vm->goConfig();
        driver.step();  // drawn from the settings
        driver.step();  // and they from the sliders
        EXPECT_EQ(page().bgmSlider->value(), c.shown);
        EXPECT_EQ(page().seSlider->value(), c.shown);
        EXPECT_EQ(user->config.bgmVolume, c.shown) << "and so in the record";
        EXPECT_EQ(user->config.seVolume, c.shown);
        EXPECT_EQ(user->config.targetFps, std::isnan(c.stored) ? 30 : 60);
        EXPECT_EQ(page().fpsValue->text(), std::isnan(c.stored) ? "30.0" : "60.0");
    }
}

TEST_F(ConfigDialogTest, ThePacerTakesTheChosenRateFromFrame105) {
    struct Case {
        int forceFps;
        float rate;
    };
    open();
    page().fpsSlider->setValue(45);
    driver.step();
    vm->closeConfigDialog();
    for (const Case& c : std::vector<Case>{{0, 45}, {120, 120}, {60, 45}}) {
        SCOPED_TRACE(c.forceFps);
        shell::ForceRenderRate::Rate = 30;
        vp->frame = 0;
        userdata::RemoteProperty::forceFps = c.forceFps;
        qod->targetFrameRateInitialized = true;
        driver.run(104);
        EXPECT_EQ(shell::ForceRenderRate::Rate, 30);
        driver.run(1);
        EXPECT_EQ(shell::ForceRenderRate::Rate, c.rate);
    }
}

// The dialog over the main menu as each language draws it; scripts/screens
// keeps the frame as settings-ja.png / settings-en.png.
class ConfigDialogInLanguageTest : public ConfigDialogTest, public ::testing::WithParamInterface<bool> {
public:
    ConfigDialogInLanguageTest() {
        framework::Const::setSystemLanguage(GetParam() ? platform::SystemLanguage::English
                                                       : platform::SystemLanguage::Japanese);
    }
};

TEST_P(ConfigDialogInLanguageTest, ShowsItsThreeRowsInTheLanguage) {
    const bool english = GetParam();
    user->config.bgmVolume = 6.5f;
    open();
    driver.run(30);
    ASSERT_EQ(framework::Const::locale(), english ? &framework::Locale::EN : &framework::Locale::JA);
    GameObject* caption = find(*vm->configDialog, "BgmCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getComponent<platform::Label>()->text(), english ? "Music Volume" : "BGM音量");
    EXPECT_EQ(page().bgmValue->text(), "6.5");
    screenshotIfAsked(english ? "settings-en" : "settings-ja");
}

INSTANTIATE_TEST_SUITE_P(Languages, ConfigDialogInLanguageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

}  // namespace
}  // namespace builtapp
