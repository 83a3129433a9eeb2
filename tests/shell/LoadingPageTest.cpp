// The loading page: the download phase with its network check, the loading
// phase of both forms, and the tips.

#include <stdexcept>

#include "framework/InOutManagerFP.hpp"
#include "framework/Property.hpp"
#include "framework/PropertyAssets.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "platform/services/RemoteAssets.hpp"
#include "platform/ui/Slider.hpp"
#include "shell/Loading_MainMenu.hpp"
#include "shell/ShellFixture.hpp"
#include "userdata/DayOfTheWeek.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManager.hpp"

namespace shelltest {
namespace {

// The source of the download's state for the page. A test changes the two fields between frames,
// and the page sees the change the next time it asks.
class ScriptedDownload : public platform::AssetDownload {
public:
    float fraction = 0;
    bool statusFails = false;
    // The failure is tested first, so with `statusFails` set the fraction has no effect: the case
    // {0.5, failing} below ends in 40 %, not 50 %.
    float percentComplete() const override {
        if (statusFails) throw std::runtime_error("the status cannot be read");
        return fraction;
    }
};

class ScriptedAssets : public platform::RemoteAssets {
public:
    // One object serves every request, so a test can still move the download on after the page has
    // asked for it.
    std::shared_ptr<ScriptedDownload> download = std::make_shared<ScriptedDownload>();
    std::vector<std::string> labels;
    std::shared_ptr<platform::AssetDownload> downloadDependencies(const std::string& label) override {
        // Recorded on each call, so the length of `labels` is also the number of requests made.
        labels.push_back(label);
        return download;
    }
};

// Answers the day of the week, or gives none when the server is away; at
// once, or once `held` is cleared.
class DaySaves : public userdata::SaveManager {
public:
    bool serverAnswers = true;
    bool held = false;
    // Raised before the wait below, so a check that is still held already counts as asked.
    int asked = 0;
    platform::Task getServerDayOfTheWeek(
        std::function<void(const userdata::DayOfTheWeek*)> callback) override {
        ++asked;
        if (held) co_await platform::waitUntil([this] { return !held; });
        // A null day is how the caller learns that the server is away; the callback runs in both
        // cases.
        callback(serverAnswers ? &userdata::DayOfTheWeek::MONDAY : nullptr);
    }
};

class RecordingIO : public framework::InOutManagerFP {
public:
    std::vector<std::string> lines;
    void log(const std::string& message, bool showDateTime, const std::string& filePath) override {
        // Folds the three arguments into one comparable string, such as "progress: 20 (dated)
        // /log.txt".
        lines.push_back(message + (showDateTime ? " (dated) " : " ") + filePath);
    }
};

const std::string kNetworkMessageJa =
    "データダウンロードのために、ネットワーク接続が必要です。<br>ネットワーク状況をご確認ください。";

class LoadingPageTest : public ShellFixture {
public:
    LoadingPageTest() {
        scene.setService<platform::RemoteAssets>(&assets);
        saves = &tagged("SaveManager").addComponent<DaySaves>();
        io = &qod->gameObject().addComponent<RecordingIO>();
        page = &Loading_MainMenu::install(scene, *vm->loading_mainmenu, qod);
        // `former` is static, so a value left by an earlier test would still be there when this
        // page draws first. It is cleared here and again in the destructor.
        Loading_MainMenu::former = 0;
    }
    // The tests lower or change these statics, for example to 5 in `loadedFifths` and to 4 in the
    // fight form. They outlive the fixture, so they are put back for the next test in the same
    // process.
    ~LoadingPageTest() override {
        Loading_MainMenu::former = 0;
        framework::QodSystem::MENUDATA_LOAD_PROGRESS_MAX = 9999;
        framework::QodSystem::FIGHTDATA_LOAD_PROGRESS_MAX = 9999;
        framework::TreeLoaderExt::PARALLEL_MAX_COUNT = 50;
        userdata::RemoteProperty::reset();
    }
    void SetUp() override {
        ShellFixture::SetUp();
        // Assigned after the base has finished the build, so the recorder is what `qod` holds when
        // the test body starts.
        qod->io = io;
    }

    // Runs one frame after the change, so the page's texts can be read straight after the call.
    // Whatever the first redraw must find, such as the download's fraction, has to be set before
    // it.
    void show(const VPT* type) {
        vm->pageChangeAction(type);
        driver.step();
    }
    void propertiesLoaded() { qod->propertyAssets->loaded = true; }
    // The start-up's progress, in fifths.
    void loadedFifths(int k) {
        // The maximum is set along with the count, so k of 5 reads as 20 * k percent: k = 2 gives
        // 40 %.
        framework::QodSystem::MENUDATA_LOAD_PROGRESS_MAX = 5;
        qod->loadingProcessTree->currentLoadedProcessInner = k;
    }
    // Tests `done` before each step, so a condition that already holds costs no frame. The last
    // call of `done` gives the result, so running into the limit returns false.
    template <class F>
    bool stepUntil(F done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) driver.step();
        return done();
    }
    std::string status() const { return page->nowLoadingText->text(); }
    std::string value() const { return page->progressValueText->text(); }
    // On a scale of 0 to 100, while the download's fraction runs from 0 to 1: 0.009 gives 0.9.
    float slider() const { return page->progressSlider->value(); }
    std::string title() const { return page->tipsTitle->text(); }

    ScriptedAssets assets;
    DaySaves* saves = nullptr;
    RecordingIO* io = nullptr;
    Loading_MainMenu* page = nullptr;
};

// Each case draws a new page exactly once. Below 1 % the value stays blank and the status is still
// the check; from 0.99 on, the same redraw already shows the loading phase.
TEST_F(LoadingPageTest, TheDownloadPhaseShowsItsPercentageAndEndsAt99InTheSameFrame) {
    struct Case {
        float fraction;
        bool statusFails;
        float slider;
        std::string value, status;
    };
    // The start-up has loaded two fifths: 40 % once the download is done.
    const std::vector<Case> cases = {
        {0, false, 0, "", "Data Download Check"},       {0.009f, false, 0.9f, "", "Data Download Check"},
        {0.01f, false, 1, "1%", "Data Downloading..."}, {0.989f, false, 98.9f, "99%", "Data Downloading..."},
        {0.99f, false, 40, "40%", "Now Loading..."},    {0.5f, true, 40, "40%", "Now Loading..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fraction) + (c.statusFails ? " failing" : ""));
        auto& fresh = Loading_MainMenu::install(scene, scene.createObject("loading"), qod);
        // Bound by hand because `pageUpdate` is called directly below, with no frame in between.
        fresh.viewManager = vm;
        fresh.QOD = qod;
        loadedFifths(2);
        vm->currentPage = &VPT::LOADING_TITLE;
        assets.download->fraction = c.fraction;
        assets.download->statusFails = c.statusFails;
        page = &fresh;
        fresh.pageUpdate();
        // A tolerance is needed because 0.989f * 100 is not exactly 98.9 in float. The text beside
        // it is rounded, to "99%".
        EXPECT_NEAR(slider(), c.slider, 1e-4);
        EXPECT_EQ(value(), c.value);
        EXPECT_EQ(status(), c.status);
        // A status that cannot be read ends the download phase just as a finished download does,
        // so the player is not held there.
        EXPECT_EQ(fresh.assetPreloadCompleted, c.status == "Now Loading...");
        scene.destroy(fresh.gameObject());
        driver.step();
    }
    // One request for each page drawn: six cases, six labels. The fixture's own page, whose object
    // is inactive, adds none.
    EXPECT_EQ(assets.labels, std::vector<std::string>(cases.size(), "default"));
}

TEST_F(LoadingPageTest, AnUnreachableServerOpensTheDialogEvery10SecondsUntilTheDownloadEnds) {
    saves->serverAnswers = false;
    assets.download->fraction = 0.5f;
    show(&VPT::LOADING_TITLE);
    // Taken after the frame that made the first check, as the start of the 10 second period.
    const double openedAt = scene.time();
    ASSERT_TRUE(page->networkCheckStarted);
    EXPECT_EQ(saves->asked, 1);
    EXPECT_TRUE(pv->networkNgDialog->activeSelf());
    EXPECT_EQ(vp->networkNgDialogMessage, kNetworkMessageJa);

    // The player closes it; further redraws start no second check.
    vm->closeNetworkNgDialog();
    for (int i = 0; i < 3; ++i) {
        vm->pageUpdateCount += 1;
        driver.step();
    }
    EXPECT_EQ(saves->asked, 1);
    ASSERT_TRUE(stepUntil([&] { return pv->networkNgDialog->activeSelf(); }));
    // Counted from the first opening: closing the dialog by hand does not start the period anew.
    EXPECT_NEAR(scene.time() - openedAt, 10, 0.05);
    EXPECT_EQ(saves->asked, 2);

    // The download ends: the dialog closes, and a later one (the loading's own) stays.
    assets.download->fraction = 1;
    driver.step();
    EXPECT_TRUE(page->assetPreloadCompleted);
    EXPECT_FALSE(pv->networkNgDialog->activeSelf());
    // The same dialog object with another message. The page goes on redrawing in the frames below
    // and must leave it open.
    vm->openNetworkNgDialog("the catalogue could not be read");
    driver.run(30 * 12);
    EXPECT_TRUE(pv->networkNgDialog->activeSelf());
    EXPECT_EQ(vp->networkNgDialogMessage, "the catalogue could not be read");
    EXPECT_EQ(saves->asked, 2) << "no check after the download";
}

// The question is asked during the download and answered after it, so the page has to look at the
// download's state again when the answer arrives.
TEST_F(LoadingPageTest, AnAnswerThatComesAfterTheDownloadOpensNoDialog) {
    saves->serverAnswers = false;
    saves->held = true;
    assets.download->fraction = 0.5f;
    show(&VPT::LOADING_TITLE);
    ASSERT_EQ(saves->asked, 1);
    assets.download->fraction = 1;
    driver.step();
    ASSERT_TRUE(page->assetPreloadCompleted);
    saves->held = false;
    // The released wait needs frames to resume and call back; without them the expectation would
    // hold before the answer had come.
    driver.run(3);
    EXPECT_FALSE(pv->networkNgDialog->activeSelf()) << "it would stay open: the download closes it only once";
}

TEST_F(LoadingPageTest, TheNetworkMessageIsInEnglishInEnglish) {
    driver.step();  // the locale of the system language is taken on the first frame
    framework::Const::setLocale(&framework::Locale::EN);
    saves->serverAnswers = false;
    // A fraction of 0 already belongs to the download phase, so the check runs here too.
    assets.download->fraction = 0;
    show(&VPT::LOADING_TITLE);
    EXPECT_EQ(vp->networkNgDialogMessage,
              "Networking required for Data Downloading.<br>Please check the networking state");
}

TEST_F(LoadingPageTest, TheTitleFormLogsEachNewProgressAndGoesToTheTitleOneSecondAfterTheMenuData) {
    assets.download->fraction = 1;
    loadedFifths(0);
    show(&VPT::LOADING_TITLE);
    EXPECT_EQ(status(), "Now Loading...");
    // Zero is shown but not logged: the lines expected below begin at 20.
    EXPECT_EQ(value(), "0%");
    for (int k = 1; k <= 5; ++k) {
        loadedFifths(k);
        // Two frames for each value: the second finds the same progress and must add no line, so
        // ten frames leave five lines.
        driver.step();
        driver.step();
        EXPECT_FLOAT_EQ(slider(), 20.f * k);
        EXPECT_EQ(value(), std::to_string(20 * k) + "%");
    }
    EXPECT_EQ(io->lines,
              (std::vector<std::string>{"progress: 20 (dated) /log.txt", "progress: 40 (dated) /log.txt",
                                        "progress: 60 (dated) /log.txt", "progress: 80 (dated) /log.txt",
                                        "progress: 100 (dated) /log.txt"}))
        << "only when the value changes";

    // The progress stands at 100 %, yet that alone does not end the page.
    driver.run(30);
    EXPECT_EQ(vm->currentPage, &VPT::LOADING_TITLE) << "the properties are not loaded";
    propertiesLoaded();
    completeMenuData();
    const double completeAt = scene.time();
    ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::TITLE; }));
    EXPECT_NEAR(scene.time() - completeAt, 1.25, 0.1) << "a second, then the 0.25 s fade";
}

TEST_F(LoadingPageTest, TheFightFormTakesTheParallelMaximumEveryStepAndWaitsForTheBattleData) {
    assets.download->fraction = 1;
    // A maximum of 4 makes one loaded part 25 % and four parts the end.
    framework::QodSystem::FIGHTDATA_LOAD_PROGRESS_MAX = 4;
    userdata::RemoteProperty::parallelMaxAndroid = 7;
    show(&VPT::LOADING_TO_FIGHT);
    EXPECT_EQ(framework::TreeLoaderExt::PARALLEL_MAX_COUNT, 7);
    // Changed while the page is shown: the 9 expected after the next frame proves that the value
    // is not read just once.
    userdata::RemoteProperty::parallelMaxAndroid = 9;
    qod->fightDataLoadProgress = 1;
    driver.step();
    EXPECT_EQ(framework::TreeLoaderExt::PARALLEL_MAX_COUNT, 9);
    EXPECT_EQ(value(), "25%");

    propertiesLoaded();
    completeMenuData();
    driver.run(90);
    EXPECT_EQ(vm->currentPage, &VPT::LOADING_TO_FIGHT) << "the battle data are still loading";
    qod->fightDataLoadProgress = 4;
    // The battle data are the last condition met, so the one second counts from here and not from
    // the menu data.
    const double loadedAt = scene.time();
    ASSERT_TRUE(stepUntil([&] { return vm->currentPage != &VPT::LOADING_TO_FIGHT; }));
    EXPECT_EQ(vm->currentPage, VPT::valueOf(framework::Const::LAUNCH_TYPE->fightJumpPage));
    EXPECT_NEAR(scene.time() - loadedAt, 1.25, 0.1);
}

TEST_F(LoadingPageTest, TheBuiltInTipsPageRoundTheirKeysInBothLanguages) {
    assets.download->fraction = 1;
    show(&VPT::LOADING_TITLE);
    EXPECT_EQ(vp->latestTipsKey, "Tips01");
    EXPECT_EQ(title(), "[Tips01] アイコンの長押し");
    EXPECT_EQ(
        page->tipsContents->text(),
        "メニュー画面で、キャラクターやアイテムのアイコンを長押しすると、詳細を確認することができます。");
    framework::Const::setLocale(&framework::Locale::EN);
    // The new locale reaches the texts through this call; the key stays "Tips01".
    page->tipsUpdate();
    EXPECT_EQ(title(), "[Tips01] Press and hold the icon");
    // Backwards from the first key wraps to the last, Tips34, and forwards from there returns to
    // Tips01.
    page->goPreviousTips();
    EXPECT_EQ(vp->latestTipsKey, "Tips34");
    page->goNextTips();
    EXPECT_EQ(vp->latestTipsKey, "Tips01");
    page->goNextTips();
    EXPECT_EQ(vp->latestTipsKey, "Tips02");
    EXPECT_EQ(title(), "[Tips02] Star rank");
}

TEST_F(LoadingPageTest, ALoadedTipsPropertyGivesItsOwnTipsAndOrder) {
    // A value holds four fields parted by '#': title and contents in Japanese, then the same in
    // English. The keys are out of numerical order on purpose: paging follows 02, 01, 03, while
    // the page starts at Tips01.
    auto tips = std::make_shared<framework::Property>(framework::TextMap{
        {"Tips02", "二番#二番の内容#Two#Two's content"},
        {"Tips01", "一番#一番の内容#One#One's content"},
        {"Tips03", "three fields#only#here"},
    });
    tips->createChain();
    qod->propertyAssets->set(framework::PropertyAssets::LOADING_TIPS_KEY, tips);
    assets.download->fraction = 1;
    show(&VPT::LOADING_TITLE);
    EXPECT_EQ(title(), "[Tips01] 一番");
    EXPECT_EQ(page->tipsContents->text(), "一番の内容");
    page->goNextTips();
    EXPECT_EQ(title(), "[Tips03] 技のヒット優先度") << "a value not of four fields: the built-in tip";
    page->goNextTips();
    EXPECT_EQ(title(), "[Tips02] 二番") << "the property's order wraps";
    // From Tips02, the first in the order, one step back wraps to Tips03 and the next reaches
    // Tips01.
    page->goPreviousTips();
    page->goPreviousTips();
    EXPECT_EQ(vp->latestTipsKey, "Tips01");
}

TEST_F(LoadingPageTest, TheKeyOutlivesThePageAndComesBackFromTheStoredIndex) {
    assets.download->fraction = 1;
    show(&VPT::LOADING_TITLE);
    // Four steps on from Tips01 end at Tips05.
    for (int i = 0; i < 4; ++i) page->goNextTips();
    show(&VPT::TITLE);
    show(&VPT::LOADING_TITLE);
    EXPECT_EQ(title().substr(0, 8), "[Tips05]") << "kept across page changes";

    // A device save stores it; after a restart the title form reads it back.
    saves->saveTipsIndex(vp->tipsKeyToSave());
    EXPECT_EQ(settings.getString(userdata::SaveManager::TIPS_INDEX_SAVE_KEY, ""), "Tips05");
    // The view parameters live on in this test, so the key is emptied by hand to stand for a
    // restart.
    vp->latestTipsKey.clear();
    auto& again = Loading_MainMenu::install(scene, scene.createObject("restarted"), qod);
    again.viewManager = vm;
    again.viewParam = vp;
    again.QOD = qod;
    again.saveManager = saves;
    // With no key and no loaded properties the page shows the first tip. That provisional key must
    // not keep the stored one from replacing it later.
    again.pageUpdate();
    EXPECT_EQ(vp->latestTipsKey, "Tips01") << "until the properties have loaded";
    propertiesLoaded();
    driver.run(2);
    EXPECT_EQ(vp->latestTipsKey, "Tips05");
    EXPECT_EQ(again.tipsTitle->text().substr(0, 8), "[Tips05]");
}

TEST_F(LoadingPageTest, AnUnknownStoredKeyShowsTheLoadingTipAndPagesToTheEmptyKey) {
    settings.setString(userdata::SaveManager::TIPS_INDEX_SAVE_KEY, "Tips99");
    assets.download->fraction = 1;
    propertiesLoaded();
    show(&VPT::LOADING_TITLE);
    driver.run(2);
    EXPECT_EQ(title(), "[Tips99] Tips 読み込み中..");
    EXPECT_EQ(page->tipsContents->text(), "");
    // The stored key has no place in the order, so there is no neighbour to go to and the key
    // becomes empty.
    page->goNextTips();
    EXPECT_EQ(vp->latestTipsKey, "");
    EXPECT_EQ(title(), "[] Tips 読み込み中..");
}

}  // namespace
}  // namespace shelltest
