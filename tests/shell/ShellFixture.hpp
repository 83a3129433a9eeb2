/*
 * Wires up by hand, in the constructor, the objects a page needs, and then lets each test move
 * time on frame by frame through `driver`. A derived fixture adds its own components in its
 * constructor, because `SetUp` finishes the scene's build and only then hands the main user to the
 * system root. The menu data become complete through two separate things, the loading tree's flag
 * and the static catalogue that the start-up's readiness test reads. Statics such as that
 * catalogue and the locale outlive a test, so the destructor puts them back.
 */
#pragma once
// A bare page shell: a view manager whose 29 page objects are plain scene
// objects, its view parameters, the system root with a main user, a few
// persistent overlays and an audio manager that records the music asked for.
// The menu data count as complete once `completeMenuData()` has run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "framework/Const.hpp"
#include "framework/FakeStartup.hpp"
#include "framework/Locale.hpp"
#include "framework/LocalizedText.hpp"
#include "framework/QodSystem.hpp"
#include "framework/SoundLibraryKeys.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/HeadlessDriver.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/MemorySettings.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScreenFade.hpp"
#include "shell/AudioManager.hpp"
#include "shell/FadeManager.hpp"
#include "shell/PersistentView.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/TutorialPhase.hpp"
#include "userdata/User.hpp"

namespace shelltest {

using namespace shell;
using platform::GameObject;

// Compared field by field: the key by address and the two floats exactly, so an expected entry
// must name the same key object and the very numbers passed.
struct Music {
    const framework::BgmLibraryKey* key;
    float rate;
    float speed;
    bool operator==(const Music&) const = default;
};

// The overrides do not call the base class, so a request is only noted down, in the order of the
// calls.
class RecordingAudio : public AudioManager {
public:
    std::vector<Music> played;
    std::vector<float> baseVolumes;
    void PlayBGM(const framework::BgmLibraryKey* key, float rate, float speed) override {
        played.push_back({key, rate, speed});
    }
    void ChangeBaseVolume(float rate) override { baseVolumes.push_back(rate); }
};

class ShellFixture : public ::testing::Test {
public:
    ShellFixture() {
        // The services go in before the first component is added, so a component can find them
        // from the start.
        scene.setService<platform::StoredSettings>(&settings);
        scene.setService<platform::Sleeper>(&sleeper);
        qod = &tagged("QodSystem").addComponent<framework::QodSystem>();
        // The app's start-up steps: here only the catalogue's readiness.
        auto& startup = qod->gameObject().addComponent<fwtest::FakeStartup>();
        // Evaluated anew on each call, so the answer turns true once `completeMenuData` has filled
        // the catalogue.
        startup.catalogueReady = [] { return catalogue::AppSettings::firstCategoryHasStages(); };
        qod->startup = &startup;
        GameObject& vmObject = tagged("ViewManager");
        vm = &vmObject.addComponent<ViewManager>();
        vp = &tagged("ViewParam").addComponent<ViewParam>();
        audio = &tagged("AudioManager").addComponent<RecordingAudio>();
        pv = &scene.createObject("PersistentView").addComponent<PersistentView>();
        auto& fadeObject = scene.createObject("Fade");
        fade = &fadeObject.addComponent<platform::ScreenFade>();
        fadeManager = &fadeObject.addComponent<FadeManager>();
        fadeManager->fade = fade;

        // Each object carries the name of its field, which is what lets `shown` answer with field
        // names.
        for (auto field : pageFields()) vm->*field = &scene.createObject(fieldName(field));
        pv->loadingWindow = &scene.createObject("loadingWindow");
        pv->networkNgDialog = &scene.createObject("networkNgDialog");
        pv->backupResumeDialog = &scene.createObject("backupResumeDialog");
        pv->netConnectingEffect = &scene.createObject("netConnectingEffect");
        // Hidden at the start, so an overlay that a test finds active was opened during that test.
        for (auto* o : {pv->loadingWindow.get(), pv->networkNgDialog.get(), pv->backupResumeDialog.get(),
                        pv->netConnectingEffect.get()})
            o->setActive(false);
        // Scene objects start out active; without this `shown` would list all the pages before a
        // test has done anything.
        for (const auto& o : vm->values()) o->setActive(false);

        vm->localizationManager =
            &scene.createObject("Localization").addComponent<framework::LocalizationManager>();
        vm->audioManager = audio;
        vm->viewParam = vp;
        vm->persistentView = pv;
        vm->fadeManager = fadeManager;
        vm->QOD = qod;
        // The view manager and the view parameters refer to each other, so this half of the link
        // waits until both exist.
        vp->viewManager = vm;
        vp->QOD = qod;
        qod->viewParam = vp;
        // The loop runs over the addresses of the label fields, so the assignment fills the fields
        // themselves and not copies of them.
        for (auto* label : {&vp->userRankText, &vp->userNameText, &vp->localPointText, &vp->rankingPointText,
                            &vp->networkStateText, &vp->headerPageName})
            *label = &scene.createObject("label").addComponent<platform::Label>();

        // Made here but put into the library only in `SetUp`, so a derived constructor can still
        // change it first.
        user = std::make_shared<userdata::User>();
        user->identity.name = "Hanako";
        user->growth.rank = 4;
        user->asset.friendWinPoint = 12;
    }
    // Both are static and would carry over into the next test: a catalogue left behind would make
    // its menu data look ready too early.
    ~ShellFixture() override {
        catalogue::AppStageCategory::stageCategories.reset();
        framework::Const::setLocale(&framework::Locale::JA);
    }

    // googletest calls this after all constructors and before the test body. A derived class that
    // overrides it has to call it first, as the loading page's fixture does.
    void SetUp() override {
        scene.finishBuild();
        qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
    }

    // Name and tag are the same string. The tag serves objects that are looked up by tag, so plain
    // pages and dialogs are made with `createObject` alone.
    GameObject& tagged(const std::string& tag) {
        auto& g = scene.createObject(tag);
        g.setTag(tag);
        return g;
    }
    // The loading tree done and a catalogue whose first category has a stage.
    void completeMenuData() {
        // One of two conditions: the tree's flag alone leaves `catalogueReady` false, as the
        // catalogue has no stage yet.
        qod->loadingProcessTree->completed = true;
        auto category = std::make_shared<catalogue::AppStageCategory>();
        category->categoryKey = "k";
        category->stages = std::make_shared<catalogue::AppStageList>();
        auto stage = std::make_shared<catalogue::AppStage>();
        stage->stageId = "k.1";
        // A single stage is the least that satisfies the readiness test, which asks whether the
        // first category has stages.
        category->stages->push_back(stage);
        // A new list replaces the former one, so a second call again leaves one category and not
        // two.
        catalogue::AppStageCategory::stageCategories = std::make_shared<catalogue::AppStageCategoryList>();
        catalogue::AppStageCategory::stageCategories->push_back(category);
    }
    void endTutorial() { user->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE; }

    // The names of the shown objects of the 29, in list order.
    std::vector<std::string> shown() {
        std::vector<std::string> names;
        // Reads `activeSelf`, the object's own switch, so an inactive parent would not take a page
        // off the list.
        for (const auto& o : vm->values())
            if (o->activeSelf()) names.push_back(o->name());
        return names;
    }

    using Field = SceneObject ViewManager::*;
    // Pointers to members let the constructor create and assign the page objects in a loop. The
    // order matters: `fieldName` finds its name by the position in this list.
    static std::vector<Field> pageFields() {
        return {&ViewManager::agreement_dialog,
                &ViewManager::background,
                &ViewManager::configDialog,
                &ViewManager::dataMenuDialog,
                &ViewManager::extendExec_dialog,
                &ViewManager::extendSave,
                &ViewManager::extendSaveComplete,
                &ViewManager::footer_onlyBackButton,
                &ViewManager::footer_withNews,
                &ViewManager::friendBoxExcessDialog,
                &ViewManager::friendDetailOrRemoveDialog,
                &ViewManager::friendList,
                &ViewManager::clResumeSel,
                &ViewManager::clRanking,
                &ViewManager::clStageCategorySel,
                &ViewManager::clStageSel,
                &ViewManager::clStageCreate,
                &ViewManager::header,
                &ViewManager::header_pageName,
                &ViewManager::hitAndBlow,
                &ViewManager::loading_mainmenu,
                &ViewManager::logo,
                &ViewManager::mainmenu,
                &ViewManager::news_dialog,
                &ViewManager::otherMenuDialog,
                &ViewManager::plusEdit_confirmDialog,
                &ViewManager::profile,
                &ViewManager::title,
                &ViewManager::userinit_dialog};
    }
    static std::string fieldName(Field f) {
        // Runs parallel to `pageFields`: a page added to one list has to be added to the other at
        // the same position, or the names after it shift.
        static const std::vector<std::string> names = {"agreement_dialog",
                                                       "background",
                                                       "configDialog",
                                                       "dataMenuDialog",
                                                       "extendExec_dialog",
                                                       "extendSave",
                                                       "extendSaveComplete",
                                                       "footer_onlyBackButton",
                                                       "footer_withNews",
                                                       "friendBoxExcessDialog",
                                                       "friendDetailOrRemoveDialog",
                                                       "friendList",
                                                       "clResumeSel",
                                                       "clRanking",
                                                       "clStageCategorySel",
                                                       "clStageSel",
                                                       "clStageCreate",
                                                       "header",
                                                       "header_pageName",
                                                       "hitAndBlow",
                                                       "loading_mainmenu",
                                                       "logo",
                                                       "mainmenu",
                                                       "news_dialog",
                                                       "otherMenuDialog",
                                                       "plusEdit_confirmDialog",
                                                       "profile",
                                                       "title",
                                                       "userinit_dialog"};
        auto all = pageFields();
        // Pointers to members can be compared for equality, so a search gives the index: `header`
        // is found at 17, and names[17] is "header".
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == f) return names[i];
        return "?";
    }

    // Declared before the scene, the driver and the sleeper because all three are built on it, and
    // members are constructed in the order of declaration. Sharing one clock keeps their time the
    // same.
    platform::FakeClock clock;
    platform::Scene scene{&clock};
    platform::HeadlessDriver driver{scene, &clock};
    platform::FakeSleeper sleeper{clock};
    platform::MemorySettings settings;
    // The raw pointers from here on refer to components that the scene owns, so they are valid
    // only as long as their objects are.
    framework::QodSystem* qod = nullptr;
    ViewManager* vm = nullptr;
    ViewParam* vp = nullptr;
    RecordingAudio* audio = nullptr;
    PersistentView* pv = nullptr;
    platform::ScreenFade* fade = nullptr;
    FadeManager* fadeManager = nullptr;
    // Held here as well as handed to the library, so a test can change the user directly, as
    // `endTutorial` does.
    std::shared_ptr<userdata::User> user;
};

}  // namespace shelltest
