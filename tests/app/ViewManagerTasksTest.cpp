// The view manager's app-level tasks in the built shell: the network reload
// with the header's state and the error dialog, the backup resume, and the
// openers of outside pages.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "app/BuiltAppFixture.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "framework/Const.hpp"
#include "framework/Locale.hpp"
#include "platform/services/MemoryClipboard.hpp"
#include "platform/services/SocialShare.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/RemoteProperty.hpp"

namespace builtapp {
namespace {

using platform::Task;
using shell::ViewParam;
using shell::VPT;

// The dialog text is compared whole, line-break tag and spaces included, so a change to either
// message in the shell has to be repeated here.
constexpr const char* kOfflineJa = "通信できませんでした。<br>ネットワーク状況をご確認ください。";
constexpr const char* kOfflineEn = "Failed to download. <br> Please check the networking state";

// Stands in for the edition's reload: counts its runs, holds until released
// and reports what it is told to (or nothing).
class ReloadTasksTest : public BuiltAppFixture {
protected:
    ReloadTasksTest() {
        userdata::CatalogueLoader::NETWORK_RELOAD_TASK = [this](std::function<void(bool)> success,
                                                                framework::QodSystem*) -> Task {
            // The lambda is not a coroutine itself. It passes the callback to a member coroutine,
            // which takes it by value and so keeps its own copy in the coroutine frame while the
            // reload is held; a reference to the lambda's parameter would dangle once the lambda
            // returned.
            return reload(std::move(success));
        };
    }
    // WaitingWhenLoad is static and one test turns it on. Resetting it here keeps the loading
    // overlay out of the tests that follow.
    ~ReloadTasksTest() override { catalogue::AppSettings::WaitingWhenLoad = false; }

    // The run is counted before the wait, so a reload that is still held already shows in runs.
    // The callback is called at most once, and only after the release.
    Task reload(std::function<void(bool)> success) {
        ++runs;
        co_await platform::waitUntil([this] { return released; });
        if (report) success(*report);
    }
    std::string header() const { return vp->networkStateText->text(); }

    int runs = 0;
    // True by default, so a reload goes through unless a test holds it by clearing this before it
    // starts.
    bool released = true;
    // Three outcomes: true or false is passed to the callback, while an unset value means the
    // callback is never called and the view manager has to decide without it.
    std::optional<bool> report;
};

// One row of the outcome table: online, firstLoaded, report and english are set up before the
// reload, and runs and state are what must come of it.
struct ReloadCase {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores and needs each label to be unique.
    const char* label;
    bool online, firstLoaded;
    std::optional<bool> report;
    bool english;
    bool runs;
    ViewParam::NetWorkState state;
};

// ReloadTasksTest is a plain fixture, so the parameter interface is mixed in here to give TEST_P
// its GetParam.
class ReloadOutcomeTest : public ReloadTasksTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadOutcomeTest, TheStateAndTheErrorDialogFollowReachabilityAndTheEditionsReport) {
    const ReloadCase& c = GetParam();
    if (c.english) framework::Const::setLocale(&framework::Locale::EN);
    reachability.online = c.online;
    // Has to be set before the reload is asked for, because it decides what happens offline: with
    // false the edition's reload still runs once, with true it is skipped.
    vm->firstLoaded = c.firstLoaded;
    report = c.report;
    vm->networkReload();
    driver.step();

    EXPECT_EQ(runs, c.runs ? 1 : 0);
    // The flag ends up true in every case, the failed and the skipped ones included. The backup
    // resume relies on this: it treats a missing stage as final only once the flag is up.
    EXPECT_TRUE(vm->firstLoaded);
    EXPECT_EQ(vp->netWorkState, c.state);
    const bool ok = c.state == ViewParam::NetWorkState::OK;
    EXPECT_EQ(header(), ok ? "OK" : "NG");
    // The dialog and the header must agree: NG in the header comes with the dialog open, OK with
    // it closed.
    EXPECT_EQ(pv->networkNgDialog->activeSelf(), !ok);
    if (!ok) EXPECT_EQ(vp->networkNgDialogMessage, c.english ? kOfflineEn : kOfflineJa);
}

// The state is OK only when the network is reachable and the edition has not reported a failure.
// Online with no report stays OK, online with a report of false turns to NG, and offline is NG
// whether or not the reload ran.
INSTANTIATE_TEST_SUITE_P(Cases, ReloadOutcomeTest,
                         ::testing::Values(ReloadCase{"onlineOk", true, false, true, false, true,
                                                      ViewParam::NetWorkState::OK},
                                           ReloadCase{"onlineSilentKeepsReachability", true, true,
                                                      std::nullopt, false, true, ViewParam::NetWorkState::OK},
                                           ReloadCase{"onlineEditionFails", true, true, false, false, true,
                                                      ViewParam::NetWorkState::NG},
                                           ReloadCase{"firstOfflineStillReloads", false, false, std::nullopt,
                                                      false, true, ViewParam::NetWorkState::NG},
                                           ReloadCase{"laterOfflineSkipsTheReload", false, true, std::nullopt,
                                                      false, false, ViewParam::NetWorkState::NG},
                                           ReloadCase{"laterOfflineInEnglish", false, true, std::nullopt,
                                                      true, false, ViewParam::NetWorkState::NG}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ReloadTasksTest, AReloadAskedForWhileOneRunsDoesNothing) {
    released = false;
    vp->netWorkStateMessageShow = true;
    vm->networkReload();
    driver.step();
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(vp->netWorkState, ViewParam::NetWorkState::CONNECTING);
    EXPECT_EQ(header(), "...");
    EXPECT_TRUE(pv->netConnectingEffect->activeSelf());
    EXPECT_FALSE(pv->loadingWindow->activeSelf()) << "this edition does not wait under the overlay";

    // The second request is dropped, not queued: runs stays at 1 here, and after the release it
    // reaches exactly 2 with the third call. A queued request would have made it 3.
    vm->networkReload();
    driver.run(5);
    EXPECT_EQ(runs, 1);

    released = true;
    driver.step();
    EXPECT_EQ(vp->netWorkState, ViewParam::NetWorkState::OK);
    EXPECT_FALSE(pv->netConnectingEffect->activeSelf());
    vm->networkReload();
    driver.step();
    EXPECT_EQ(runs, 2) << "the next one runs again";
}

TEST_F(ReloadTasksTest, AnEditionThatWaitsForTheReloadRunsItUnderTheLoadingOverlay) {
    // With this setting the overlay covers the screen for as long as the reload is held, unlike in
    // the test above, where only the connecting effect shows.
    catalogue::AppSettings::WaitingWhenLoad = true;
    released = false;
    vm->networkReload();
    driver.step();
    EXPECT_TRUE(pv->loadingWindow->activeSelf());
    // The overlay is given two frames to close after the release, since the waiting tasks take up
    // the change as frames are driven.
    released = true;
    driver.run(2);
    EXPECT_FALSE(pv->loadingWindow->activeSelf());
}

// Disabled until the reload absorbs a failing edition reload: today the
// exception ends the task with the state left at CONNECTING, so every later
// reload returns at once and the header shows "..." for good.
TEST_F(ReloadTasksTest, AnEditionReloadThatThrowsEndsAsAFailedReload) {
    userdata::CatalogueLoader::NETWORK_RELOAD_TASK = [this](std::function<void(bool)>,
                                                            framework::QodSystem*) -> Task {
        ++runs;
        co_await platform::nextFrame();
        throw std::runtime_error("unreadable genre file");
    };
    vm->networkReload();
    driver.run(3);
    EXPECT_EQ(vp->netWorkState, ViewParam::NetWorkState::NG);
    EXPECT_EQ(header(), "NG");
    EXPECT_TRUE(pv->networkNgDialog->activeSelf());
    vm->networkReload();
    driver.run(3);
    EXPECT_EQ(runs, 2) << "a later reload runs again";
}

TEST_F(ReloadTasksTest, TheStartUpRunsTheFirstReloadOfflineAndShowsTheError) {
    // Reachability is cut before the start-up begins, so its very first reload already finds no
    // network.
    reachability.online = false;
    // Activating the logo object sets the start-up going; the test never calls networkReload
    // itself.
    vm->logo->setActive(true);
    driver.run(120);
    // Offline, the edition's reload runs only because nothing has been loaded yet, the same rule
    // as in the firstOfflineStillReloads case.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(vm->firstLoaded);
    EXPECT_EQ(header(), "NG");
    EXPECT_TRUE(pv->networkNgDialog->activeSelf());
    EXPECT_EQ(vp->networkNgDialogMessage, kOfflineJa);
}

// ---------------------------------------------------------------- backup resume

class BackupResumeTest : public BuiltAppFixture {
protected:
    // Gives a user past the tutorial a backup record for the given stage and opens the dialog that
    // offers it. The record must be in the user's history before the dialog is opened. The
    // catalogue is left alone, so each test decides whether and when the stage can be found.
    std::shared_ptr<userdata::User> userWithBackup(const std::string& stageId) {
        auto u = setUser(true);
        u->config.tutorialOpened = true;
        backup = std::make_shared<catalogue::CwResumeData>();
        backup->clStageKey = stageId;
        u->appHistory.backupResume = backup;
        vm->openBackupResumeDialog();
        return u;
    }
    // Kept by the fixture as well as by the user's history, so a test can still compare the
    // resumed data with it after the history has let go of the record.
    std::shared_ptr<catalogue::CwResumeData> backup;
};

TEST_F(BackupResumeTest, TheBackedUpGameResumesOnceTheMenuDataAreComplete) {
    auto u = userWithBackup("k.2");
    // The resume is asked for while the menu data are still incomplete. It must wait with both the
    // overlay and the dialog up, and neither fail nor drop the record.
    vm->onExecBackupResume();
    driver.run(30);
    EXPECT_TRUE(pv->loadingWindow->activeSelf()) << "waiting for the menu data";
    EXPECT_TRUE(pv->backupResumeDialog->activeSelf());

    // Both the completed loading tree and the catalogue are put in place before the next frame is
    // driven, so the waiting resume never sees complete menu data without its stage.
    qod->loadingProcessTree->completed = true;
    setCatalogue(2);
    ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_GAME; }, 30));
    const auto& category = catalogue::AppStageCategory::stageCategories->front();
    EXPECT_EQ(vp->selectedAppStageCategory, category);
    // The key k.2 names the second stage of the category, which is index 1 in its list.
    EXPECT_EQ(vp->selectedAppStage(), category->stages->at(1));
    // Compares pointers, so the game must receive the very record that was backed up and not an
    // equal copy.
    EXPECT_EQ(vp->appResumeData, backup);
    EXPECT_FALSE(u->appHistory.backupResume) << "the record is forgotten once resumed";
    EXPECT_FALSE(pv->backupResumeDialog->activeSelf());
    // The page changes first and the overlay goes away a frame later, hence this extra step before
    // checking it.
    driver.step();
    EXPECT_FALSE(pv->loadingWindow->activeSelf());
}

TEST_F(BackupResumeTest, AStageMissingAfterTheFirstReloadEndsTheResumeAndForgetsTheBackup) {
    auto u = userWithBackup("gone.1");
    completeMenuData();
    // While the first reload is outstanding, a stage that cannot be found is not yet a failure.
    // The resume keeps waiting, and the backup must survive those thirty frames.
    vm->firstLoaded = false;
    vm->onExecBackupResume();
    driver.run(30);
    EXPECT_TRUE(pv->loadingWindow->activeSelf()) << "the reload may still bring the stage";
    EXPECT_TRUE(u->appHistory.backupResume);

    // With the first reload over, the stage can no longer be expected. The resume closes the
    // overlay and the dialog, forgets the record and leaves the game page unopened.
    vm->firstLoaded = true;
    driver.run(2);
    EXPECT_FALSE(pv->loadingWindow->activeSelf());
    EXPECT_FALSE(pv->backupResumeDialog->activeSelf());
    EXPECT_FALSE(u->appHistory.backupResume);
    EXPECT_NE(vm->currentPage, &VPT::APP_GAME);
    EXPECT_FALSE(vp->appResumeData);
}

TEST_F(BackupResumeTest, AStageThatArrivesWithTheFirstReloadIsResumed) {
    userWithBackup("k.2");
    completeMenuData();
    vm->onExecBackupResume();
    driver.run(10);
    // The catalogue has to arrive before the flag is raised. In the other order a frame in between
    // would show a finished reload without the stage, and the resume would give up as in the test
    // above.
    setCatalogue(2);
    vm->firstLoaded = true;
    ASSERT_TRUE(stepUntil([&] { return vm->currentPage == &VPT::APP_GAME; }, 30));
    EXPECT_EQ(vp->appResumeData, backup);
}

// Disabled until the backup-resume dialog has its two buttons: today it is a
// bare frame whose backdrop takes every press, so a player with a backup
// record cannot get past the title page.
TEST_F(BackupResumeTest, TheResumeDialogsButtonsResumeOrForget) {
    completeMenuData();
    setCatalogue(2);
    for (const char* button : {"CloseButton", "ResumeButton"}) {
        SCOPED_TRACE(button);
        auto u = userWithBackup("k.2");
        showPage(&VPT::TITLE);
        ASSERT_TRUE(pv->backupResumeDialog->activeSelf());
        clickButton(*pv->backupResumeDialog, button);
        driver.run(20);
        EXPECT_FALSE(pv->backupResumeDialog->activeSelf());
        EXPECT_FALSE(u->appHistory.backupResume);
        EXPECT_EQ(vm->currentPage == &VPT::APP_GAME, std::string(button) == "ResumeButton");
    }
}

// ---------------------------------------------------------------- outside pages

TEST_F(BuiltAppFixture, OutsidePagesOpenInTheBrowserAndTheMakersPagesRedraw) {
    userdata::RemoteProperty::officialWeb = "https://example.test/web";
    userdata::RemoteProperty::officialTwitter = "https://example.test/twitter";
    userdata::RemoteProperty::officialYouTube = "https://example.test/youtube";
    struct Case {
        // A pointer to member function, so one loop can run every opener through the same checks.
        // The redraws field is how far pageUpdateCount must rise for that opener.
        void (shell::ViewManager::*open)();
        std::string url;
        int redraws;
    };
    const Case cases[] = {
        {&shell::ViewManager::openOfficialWebPage, "https://example.test/web", 1},
        {&shell::ViewManager::openOfficialTwitter, "https://example.test/twitter", 1},
        {&shell::ViewManager::openOfficialYouTube, "https://example.test/youtube", 1},
        // The store page of the maker's other game, a setting of the build.
        {&shell::ViewManager::goOvixFight, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.empty() ? "store" : c.url);
        // Cleared for each case, so the single entry expected below can only come from the opener
        // under test.
        browser.opened.clear();
        // The update count keeps growing from case to case, so the check uses the difference from
        // this value and not a fixed number.
        const int64_t before = vm->pageUpdateCount;
        const VPT* page = vm->currentPage;
        // std::invoke, not vm->*c.open: there GCC's vptr check of the fixture member
        // vm reads a value it sets only on the virtual-call path, and fails.
        std::invoke(c.open, *vm);
        ASSERT_EQ(browser.opened.size(), 1u);
        if (c.url.empty())
            EXPECT_TRUE(browser.opened[0].starts_with("https://")) << browser.opened[0];
        else
            EXPECT_EQ(browser.opened[0], c.url);
        EXPECT_EQ(vm->pageUpdateCount, before + c.redraws);
        EXPECT_EQ(vm->currentPage, page) << "no page change";
    }

    // The list still holds the one entry of the last case, so a size of 1 after the next call
    // means that nothing was added.
    scene.setService<platform::Browser>(nullptr);
    vm->openOfficialWebPage();  // without a browser nothing opens, and nothing breaks
    EXPECT_EQ(browser.opened.size(), 1u);
}

}  // namespace
}  // namespace builtapp

namespace builtapp {
namespace {

// The screen capture writes its file one frame after it is asked.
class DelayedCapture : public platform::ScreenCapture {
public:
    // The file asked for but not yet written. A second request before the write replaces the
    // first.
    std::optional<std::filesystem::path> pending;
    void captureTo(const std::filesystem::path& file) override { pending = file; }
    // Writes a pending picture once and then forgets it; with nothing pending it does nothing, so
    // it can be called on every frame.
    void drawn() {
        if (!pending) return;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the request is cleared. Opening it also truncates any older picture of that name.
        std::ofstream(*pending) << "png";
        pending.reset();
    }
};

// Records what would have been posted instead of posting it, so the test can check message, link
// and image path separately.
class RecordingShare : public platform::SocialShare {
public:
    struct Post {
        std::string message, link;
        std::filesystem::path image;
    };
    std::vector<Post> posts;
    void share(const std::string& message, const std::string& link,
               const std::filesystem::path& image) override {
        posts.push_back({message, link, image});
    }
};

class ShareTest : public BuiltAppFixture {
protected:
    ShareTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // directories. Anything left over under the same name is removed before the directory is
        // made.
        dir = std::filesystem::temp_directory_path() / ("crossword-share-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        paths.persistentDataPath = dir;
        scene.setService<platform::DataPaths>(&paths);
        scene.setService<platform::ScreenCapture>(&capture);
        scene.setService<platform::SocialShare>(&share);
        // The capture is written when the input phase runs and not inside captureTo. A share that
        // did not wait for the file would therefore post before the new picture exists.
        scene.addInputPhase([this] { capture.drawn(); });
    }
    ~ShareTest() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    platform::DataPaths paths;
    DelayedCapture capture;
    RecordingShare share;
};

TEST_F(ShareTest, AFreshScreenshotIsPostedWithTheMessageTheLinkAndTheHashtagOfTheLocale) {
    struct Case {
        const framework::Locale* locale;
        std::string message;
    };
    const Case cases[] = {{&framework::Locale::JA, "クリア！ #クエラーラクロスワード"},
                          {&framework::Locale::EN, "クリア！ #Quellara<br>CrossWord"}};
    userdata::RemoteProperty::snsShareUrlAndroid = "https://example.org/app";
    for (const Case& c : cases) {
        framework::Const::setLocale(c.locale);
        share.posts.clear();
        // An old picture lies at the target path in every round, so the mere existence of the file
        // proves nothing; the content read at the end tells a new capture from the leftover.
        std::ofstream(dir / "image.png") << "old";
        vp->tweetMessage = "クリア！";
        vm->tweet();
        // Stops at the first post and gives up after ten frames, so a share that never comes fails
        // the assertion below instead of hanging the test.
        for (int i = 0; i < 10 && share.posts.empty(); ++i) driver.step();
        ASSERT_EQ(share.posts.size(), 1u);
        EXPECT_EQ(share.posts[0].message, c.message);
        EXPECT_EQ(share.posts[0].link, "https://example.org/app");
        EXPECT_EQ(share.posts[0].image, dir / "image.png");
        std::ifstream in(dir / "image.png");
        std::string content((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(content, "png") << "the old picture was replaced by a new capture";
    }
}

TEST(DesktopShareTest, WritesTheMessageAndLinkBesideThePictureAndCopiesTheMessage) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("crossword-dshare-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    platform::MemoryClipboard clipboard;
    platform::DesktopShare desktop(&clipboard);
    // The picture itself is never created here. Its path only tells the share which directory to
    // write share.txt into.
    desktop.share("言葉 #タグ", "https://example.org", dir / "image.png");
    std::ifstream in(dir / "share.txt");
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "言葉 #タグ\nhttps://example.org\n");
    // The clipboard gets the message alone; the link is found only in the text file, on its own
    // line.
    EXPECT_EQ(clipboard.text(), "言葉 #タグ");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace builtapp
