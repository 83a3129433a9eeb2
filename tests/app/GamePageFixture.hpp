#pragma once
// The crossword play page in the app's shell scene: the shell built as the
// app builds it, the page installed on the view manager's game page, the
// built-in catalogue and a user whose tutorial is over. A stage opens the way
// the stage select opens it: the view parameters set, then the change to the
// game page. Frames are stepped by hand; pointer and keyboard input goes
// through the scene's event system.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppScene.hpp"
#include "app/BuiltInCatalogue.hpp"
#include "catalogue/AppSettings.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "catalogue/crossword/CwStage.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/Const.hpp"
#include "framework/LoadingProcessTree.hpp"
#include "framework/Locale.hpp"
#include "framework/QodSystem.hpp"
#include "framework/SoundLibraryKeys.hpp"
#include "framework/TamvoksText.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/render/TtfFontService.hpp"
#include "platform/services/AudioDevice.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/services/MemorySettings.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/UiTree.hpp"
#include "shell/AudioManager.hpp"
#include "shell/PersistentView.hpp"
#include "shell/SelectableButton.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "stages/AppGamePage.hpp"
#include "stages/crossword/CwEditButtonPrefab.hpp"
#include "stages/crossword/CwFieldPrefab.hpp"
#include "stages/crossword/CwGamePage.hpp"
#include "stages/crossword/CwWordFramePrefab.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/User.hpp"

namespace gametest {

using namespace platform;
using shell::VPT;
using stages::CwGamePage;

// Remembers the music asked for.
class RecordingAudio : public shell::AudioManager {
public:
    std::vector<const framework::BgmLibraryKey*> played;
    void PlayBGM(const framework::BgmLibraryKey* key, float, float) override { played.push_back(key); }
};

class GamePageFixture : public ::testing::Test {
protected:
    GamePageFixture() {
        framework::Const::setSystemLanguage(SystemLanguage::Japanese);
        framework::Const::setLocale(&framework::Locale::JA);
        scene.setService<StoredSettings>(&settings);
        scene.setService<Sleeper>(&sleeper);
        scene.setService<AudioDevice>(&audio);
        scene.setService<FontService>(&fonts);
        built = app::buildAppScene(scene, false);
        vm = built.viewManager;
        vp = built.viewParam;
        // The shell scene installs the play page on its game page object.
        page = vm->hitAndBlow->getComponent<CwGamePage>();
        recorder = &scene.createObject("RecordingAudio").addComponent<RecordingAudio>();
        scene.finishBuild();

        user = std::make_shared<userdata::User>();
        user->identity.userId = "1234567";
        user->identity.name = "はなこ";
        user->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
        built.qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
        vp->loadAfterUserLoaded();  // stamped as a loaded record is
        loadBuiltInCatalogue();
        stages::AppGamePage::count = 0;
    }
    ~GamePageFixture() override {
        catalogue::AppStageCategory::stageCategories.reset();
        stages::AppGamePage::count = 0;
        userdata::RemoteProperty::adRewardInterSwitchBunshiAndroid = savedBunshi_;
        userdata::RemoteProperty::adRequireFlag = savedRequire_;
        framework::Const::IDFA_ALLOWED = true;
        framework::Const::setLocale(&framework::Locale::JA);
    }

    // The built-in category with its ten stages and its words.
    void loadBuiltInCatalogue() {
        category = app_testing::installBuiltInCountryCategory();
        ASSERT_TRUE(category);
    }
    std::shared_ptr<catalogue::CwStage> stage(const std::string& member) {
        return std::dynamic_pointer_cast<catalogue::CwStage>(
            catalogue::AppStages::toStage("official_country." + member));
    }

    // As the stage select's go button: the stage stored, the hand-over slot
    // cleared, the change to the game page.
    void open(const std::string& member) {
        vp->selectedAppStageCategory = category;
        vp->setSelectedAppStage(stage(member));
        vp->appResumeData = nullptr;
        vm->pageChangeAction(&VPT::APP_GAME);
        driver.step();
        // The page found its singletons when it first woke; its music is recorded from now on.
        page->audioManager = recorder;
    }
    void redraw() {
        vm->pageUpdateCount += 1;
        driver.step();
    }

    // The play's grid and its cells.
    catalogue::CwField& field() { return *page->cwm->cwField; }
    std::shared_ptr<catalogue::CwWordFrame> cell(int x, int y) {
        return catalogue::CwExtentions::identifyFrame(*field().wordFrames, x, y);
    }
    stages::CwFieldPrefab& grid() { return *page->cwFieldPrefab; }
    stages::CwEditButtonPrefab& panel() { return *page->cwEditButtonPrefab; }
    stages::CwWordFramePrefab& widget(int x, int y) { return *grid().wordPrefabs[x][y]; }
    InputField& input(int i) { return *panel().HVOinputFields[static_cast<size_t>(i)]; }
    std::shared_ptr<catalogue::CwResumeData> record() {
        return std::dynamic_pointer_cast<catalogue::CwResumeData>(vp->appResumeData);
    }

    // Input as the player gives it.
    void click(Vec2 at) {
        events.push(InputEvent::pointer(InputEvent::Type::PointerDown, at));
        events.push(InputEvent::pointer(InputEvent::Type::PointerUp, at));
        driver.step();
    }
    void clickObject(GameObject& g) { click(g.transform().worldPosition()); }
    // Presses the cell, then lets the grid take the new selection.
    void select(int x, int y) {
        clickObject(widget(x, y).gameObject());
        driver.step();
    }
    // Presses the input, types (romaji on a plain keyboard) and ends with Return.
    void type(int inputIndex, const std::string& keys) {
        clickObject(input(inputIndex).gameObject());
        events.push(InputEvent::typed(keys));
        events.push(InputEvent::keyDown(Key::Return));
        events.push(InputEvent::keyUp(Key::Return));
        driver.step();
    }
    // Sets the input's text as an IME would commit it, and ends the edit.
    void enter(int inputIndex, const std::string& text) {
        input(inputIndex).setText(text);
        panel().onEndEdit();
    }
    void runSeconds(double s) { driver.run(static_cast<int>(s / HeadlessDriver::kDefaultDelta) + 1); }

    std::string letters(const std::vector<std::pair<int, int>>& cells) {
        std::string out;
        for (auto [x, y] : cells) out += cell(x, y) ? cell(x, y)->nowWord : std::string("?");
        return out;
    }

    std::shared_ptr<Texture> render() {
        auto r = SdlRenderer::offscreen(960, 540);
        DrawList list;
        uitree::draw(scene, list, r->mapping(), fonts);
        r->render(list);
        return r->readPixels();
    }
    // Renders the frame, writes it as a PNG under the test's temporary folder and gives its pixels.
    std::shared_ptr<Texture> screenshot(const std::string& name) {
        auto px = render();
        EXPECT_TRUE(px);
        if (px) {
            EXPECT_TRUE(ImageCodec::savePng(*px, std::filesystem::path(::testing::TempDir()) / name));
        }
        return px;
    }

    FakeClock clock;
    Scene scene{&clock};
    HeadlessDriver driver{scene, &clock};
    FakeSleeper sleeper{clock};
    MemorySettings settings;
    AudioDevice audio{clock, AudioOutput::Silent};
    TtfFontService fonts;
    EventSystem events{scene};
    app::AppScene built;
    shell::ViewManager* vm = nullptr;
    shell::ViewParam* vp = nullptr;
    CwGamePage* page = nullptr;
    RecordingAudio* recorder = nullptr;
    std::shared_ptr<userdata::User> user;
    std::shared_ptr<catalogue::CwStageCategory> category;

private:
    std::vector<int> savedBunshi_ = userdata::RemoteProperty::adRewardInterSwitchBunshiAndroid;
    std::string savedRequire_ = userdata::RemoteProperty::adRequireFlag;
};

}  // namespace gametest
