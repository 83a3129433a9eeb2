#pragma once
// The whole app scene as the app builds it, headless, with stand-ins for the
// outside world: an HTTP client that answers each endpoint with a scripted
// text (and fails the rest), a reachability switch, and a browser that records
// the addresses it is asked to open. Nothing starts by itself: a test either
// switches the logo page on or drives the pages directly.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppScene.hpp"
#include "app/QueuedHttp.hpp"
#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "framework/Const.hpp"
#include "framework/LoadingProcessTree.hpp"
#include "framework/Locale.hpp"
#include "framework/QodSystem.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/render/TtfFontService.hpp"
#include "platform/services/AudioDevice.hpp"
#include "platform/services/Browser.hpp"
#include "platform/services/HttpClient.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/services/MemorySettings.hpp"
#include "platform/services/Reachability.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UiTree.hpp"
#include "shell/PersistentView.hpp"
#include "shell/ShellWidgets.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/TutorialPhase.hpp"
#include "userdata/User.hpp"

namespace builtapp {

using platform::GameObject;

// Answers every endpoint named in `answers` with its text; any other request
// fails with HTTP 503. While `script` holds replies, each request takes the
// next one instead, whatever it asks. Replies are delivered in the next poll.
class ScriptedHttp : public testing_support::QueuedHttp {
public:
    struct Reply {
        int status;
        std::string body;
    };
    std::map<std::string, std::string> answers;
    std::deque<Reply> script;
    // The game time of each request asked.
    std::vector<double> askedAt;
    const platform::Scene* scene = nullptr;

protected:
    void posted(Request& r) override {
        askedAt.push_back(scene ? scene->time() : 0);
        if (script.empty()) return;
        platform::HttpResult fixed;
        fixed.status = script.front().status;
        fixed.ok = fixed.status < 400;
        fixed.body = script.front().body;
        script.pop_front();
        r.result = std::move(fixed);
    }
    std::optional<platform::HttpResult> answer(const Request& r) override {
        if (auto it = answers.find(r.endpoint); it != answers.end()) return ok(it->second);
        return failed(503, "no scripted answer");
    }
};

class SwitchReachability : public platform::Reachability {
public:
    bool online = true;
    bool reachable() const override { return online; }
};

class RecordingBrowser : public platform::Browser {
public:
    std::vector<std::string> opened;
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class BuiltAppFixture : public ::testing::Test {
public:
    BuiltAppFixture() {
        framework::Const::setSystemLanguage(platform::SystemLanguage::Japanese);
        userdata::RemoteProperty::reset();
        // The shell's tests drive the catalogue themselves; the real reload is put back after.
        editionReload_ = userdata::CatalogueLoader::NETWORK_RELOAD_TASK;
        userdata::CatalogueLoader::NETWORK_RELOAD_TASK = nullptr;
        scene.setService<platform::StoredSettings>(&settings);
        scene.setService<platform::Sleeper>(&sleeper);
        scene.setService<platform::AudioDevice>(&audio);
        scene.setService<platform::FontService>(&fonts);
        scene.setService<platform::HttpClient>(&http);
        scene.setService<platform::Reachability>(&reachability);
        scene.setService<platform::Browser>(&browser);
        http.scene = &scene;
        scene.addInputPhase([this] { http.poll(); });
        built = app::buildAppScene(scene, false);
        scene.finishBuild();
        vm = built.viewManager;
        vp = built.viewParam;
        pv = built.persistentView;
        qod = built.qod;
    }
    ~BuiltAppFixture() override {
        catalogue::AppStageCategory::stageCategories.reset();
        userdata::CatalogueLoader::NETWORK_RELOAD_TASK = editionReload_;
        userdata::RemoteProperty::reset();
        framework::Const::setLocale(&framework::Locale::JA);
    }

    // Puts a main user in place; `ended` moves it past the tutorial.
    std::shared_ptr<userdata::User> setUser(bool ended) {
        auto u = std::make_shared<userdata::User>();
        u->identity.userId = "4455607";
        u->identity.name = "Hanako";
        if (ended) u->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
        qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, u);
        return u;
    }
    // The catalogue: one category "k" holding `stageCount` stages "k.1"...
    static void setCatalogue(int stageCount) {
        auto category = std::make_shared<catalogue::AppStageCategory>();
        category->categoryKey = "k";
        category->stages = std::make_shared<catalogue::AppStageList>();
        for (int i = 1; i <= stageCount; ++i) {
            auto stage = std::make_shared<catalogue::AppStage>();
            stage->stageId = "k." + std::to_string(i);
            stage->categoryKey = "k";
            category->stages->push_back(stage);
        }
        catalogue::AppStageCategory::stageCategories = std::make_shared<catalogue::AppStageCategoryList>();
        catalogue::AppStageCategory::stageCategories->push_back(category);
    }
    // The loading tree done and a catalogue whose first category has a stage.
    void completeMenuData() {
        qod->loadingProcessTree->completed = true;
        setCatalogue(1);
    }
    // A page change without fade, then one frame so the page redraws.
    void showPage(const shell::VPT* page) {
        vm->pageChangeAction(page);
        driver.step();
    }
    void redraw() {
        vm->pageUpdateCount += 1;
        driver.step();
    }
    // Steps up to `limit` frames until the condition holds.
    template <class F>
    bool stepUntil(F done, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i) driver.step();
        return done();
    }

    // The object under `parent` with that name, at any depth.
    static GameObject* find(GameObject& parent, const std::string& name) {
        for (size_t i = 0; i < parent.childCount(); ++i) {
            GameObject& c = parent.child(i);
            if (c.name() == name) return &c;
            if (GameObject* g = find(c, name)) return g;
        }
        return nullptr;
    }
    // Clicks the button once the loading overlay, which takes every press, is gone.
    void clickButton(GameObject& parent, const std::string& button) {
        ASSERT_TRUE(stepUntil([&] { return !built.persistentView->loadingWindow->activeSelf(); }, 60));
        GameObject* b = find(parent, button);
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(b->activeInHierarchy()) << button << " is hidden";
        const platform::Vec2 at = b->transform().worldPosition();
        events.push(platform::InputEvent::pointer(platform::InputEvent::Type::PointerDown, at));
        events.push(platform::InputEvent::pointer(platform::InputEvent::Type::PointerUp, at));
        driver.step();
    }
    // The current frame drawn offscreen.
    std::shared_ptr<platform::Texture> render() {
        auto r = platform::SdlRenderer::offscreen(960, 540);
        platform::DrawList list;
        platform::uitree::draw(scene, list, r->mapping(), fonts);
        r->render(list);
        return r->readPixels();
    }
    // Where CROSSWORD_TEST_SCREENSHOTS names a folder (scripts/screens sets it),
    // writes the current frame there as NAME.png; otherwise writes nothing.
    void screenshotIfAsked(const std::string& name) {
        const char* folder = std::getenv("CROSSWORD_TEST_SCREENSHOTS");
        if (!folder || !*folder) return;
        auto px = render();
        ASSERT_TRUE(px);
        const std::filesystem::path file = std::filesystem::path(folder) / (name + ".png");
        EXPECT_TRUE(platform::ImageCodec::savePng(*px, file)) << file;
    }
    template <class C>
    C& component(const shell::SceneObject& object) {
        C* c = object ? object->getComponent<C>() : nullptr;
        EXPECT_NE(c, nullptr);
        return *c;
    }

    // The services outlive the scene that reaches them.
    platform::FakeClock clock;
    platform::FakeSleeper sleeper{clock};
    platform::MemorySettings settings;
    platform::AudioDevice audio{clock, platform::AudioOutput::Silent};
    platform::TtfFontService fonts;
    ScriptedHttp http;
    SwitchReachability reachability;
    RecordingBrowser browser;
    platform::Scene scene{&clock};
    platform::HeadlessDriver driver{scene, &clock};
    platform::EventSystem events{scene};
    app::AppScene built;
    shell::ViewManager* vm = nullptr;
    shell::ViewParam* vp = nullptr;
    shell::PersistentView* pv = nullptr;
    framework::QodSystem* qod = nullptr;

private:
    userdata::CatalogueLoader::ReloadTask editionReload_;
};

}  // namespace builtapp
