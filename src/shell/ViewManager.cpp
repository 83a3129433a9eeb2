/*
 * Decides which scene objects are switched on: one page at a time, with dialogs on top. Page
 * requests run as tasks, usually through a fade, and end in pageChangeAction, which settles the
 * target, history, music and active objects, then moves pageUpdateCount, the counter pages poll to
 * redraw. Dialogs are scene objects switched on and off, and any text or selection they show is
 * put in viewParam beforehand. Longer work goes through loadingCoroutine, which keeps a loading
 * window up until the last such task ends. startProc begins the chain of logo, data load, first
 * page and queued notices.
 */
#include "shell/ViewManager.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "catalogue/AppResumeData.hpp"
#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStage.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/SortTypes.hpp"
#include "framework/Const.hpp"
#include "framework/LaunchType.hpp"
#include "framework/Locale.hpp"
#include "framework/LocalizedText.hpp"
#include "framework/OsType.hpp"
#include "framework/QodSystem.hpp"
#include "framework/UserLibrary.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/Browser.hpp"
#include "platform/services/Reachability.hpp"
#include "platform/services/SocialShare.hpp"
#include "platform/ui/Label.hpp"
#include "shell/AudioManager.hpp"
#include "shell/FadeManager.hpp"
#include "shell/PersistentView.hpp"
#include "shell/TutorialDialog.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/AdminServiceManager.hpp"
#include "userdata/CatalogueLoader.hpp"
#include "userdata/Friend.hpp"
#include "userdata/GoogleAds.hpp"
#include "userdata/NewsManager.hpp"
#include "userdata/RankingManager.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/StoreReviewManager.hpp"
#include "userdata/User.hpp"

namespace shell {

using platform::Task;
using platform::TaskHandle;

namespace {
// Fade time of every page change here except the first logo, which passes 0 and so skips the fade.
constexpr float kPageFade = 0.25f;

void switchTo(const SceneObject& object, bool on) {
    ViewManagers::setActive(object, on);
}
}  // namespace

// Starts on a real page because pageChangeAction reads the current page's music and back rule
// without a null check.
ViewManager::ViewManager() : currentPage(&VPT::LOGO) {}

void ViewManager::awake() {
    // The locale has to be set first, since the next line passes on what Const::locale() then
    // returns.
    framework::Const::setLocale(framework::Locales::locale(framework::Const::systemLanguage()));
    if (localizationManager) localizationManager->localeChange(framework::Const::locale());
}

void ViewManager::visitRefs(platform::RefVisitor& v) {
    v(adminServiceManager);
    v(agreement_dialog);
    v(audioManager);
    v(background);
    v(configDialog);
    v(dataMenuDialog);
    v(extendExec_dialog);
    v(extendSave);
    v(extendSaveComplete);
    v(fadeManager);
    v(footer_onlyBackButton);
    v(footer_withNews);
    v(forceRenderRate);
    v(friendBoxExcessDialog);
    v(friendDetailOrRemoveDialog);
    v(friendList);
    v(googleAds);
    v(clResumeSel);
    v(clRanking);
    v(clStageCategorySel);
    v(clStageSel);
    v(clStageCreate);
    v(header);
    v(header_pageName);
    v(hitAndBlow);
    v(loading_mainmenu);
    v(localizationManager);
    v(logo);
    v(mainmenu);
    v(news_dialog);
    v(newsManager);
    v(otherMenuDialog);
    v(persistentView);
    v(plusEdit_confirmDialog);
    v(profile);
    v(rankingManager);
    v(QOD);
    v(saveManager);
    v(specific_friendDetailOrRemoveDialog);
    v(storeReviewManager);
    v(title);
    v(userinit_dialog);
    v(viewParam);
    v(tutorialDialog);
    // The list built by values() holds copies of these handles, and a visitor may rewrite the
    // originals, so the copies are dropped and made again on next use.
    values_.clear();
}

// ---------------------------------------------------------------- pages

const std::vector<SceneObject>& ViewManager::values() {
    // Built on first use. These are the objects a page change switches, so a dialog listed here
    // closes on a page change unless the new page requires it. The persistent view's dialogs and
    // the tutorial dialog are not listed, so a page change does not switch them. A new page object
    // has to be added here as well as to visitRefs.
    if (values_.empty()) {
        values_ = {agreement_dialog,
                   background,
                   configDialog,
                   dataMenuDialog,
                   extendExec_dialog,
                   extendSave,
                   extendSaveComplete,
                   footer_onlyBackButton,
                   footer_withNews,
                   friendBoxExcessDialog,
                   friendDetailOrRemoveDialog,
                   friendList,
                   clResumeSel,
                   clRanking,
                   clStageCategorySel,
                   clStageSel,
                   clStageCreate,
                   header,
                   header_pageName,
                   hitAndBlow,
                   loading_mainmenu,
                   logo,
                   mainmenu,
                   news_dialog,
                   otherMenuDialog,
                   plusEdit_confirmDialog,
                   profile,
                   title,
                   userinit_dialog};
    }
    return values_;
}

void ViewManager::allDisable() {
    for (const SceneObject& o : values()) switchTo(o, false);
}

void ViewManager::startProc() {
    pageChangeStartCoroutine(&VPT::LOGO, 0);
    startTask(pageTitle());
}

Task ViewManager::pageTitle() {
    // Stays raised until startupNoticesTask has taken the queued notices.
    holdingStartupNotices = true;
    if (QOD) startTask(QOD->load());
    co_await platform::nextFrame();
    while (!(QOD && QOD->menuDataLoadComplete())) co_await platform::nextFrame();
    // Lets the page already on show redraw with the loaded data before the fade to the first page;
    // the page change moves the counter again.
    pageUpdateCount += 1;
    TaskHandle firstPage =
        pageChangeStartCoroutine(VPT::valueOf(framework::Const::LAUNCH_TYPE->startingPage), kPageFade);
    // Waiting for the page change to end keeps the notices from opening over the logo.
    co_await firstPage;
    Task notices = startupNoticesTask();
    co_await notices;
}

// Returns the handle so that a caller can wait for the change, as pageTitle does; the go methods
// drop it.
TaskHandle ViewManager::pageChangeStartCoroutine(const VPT* toPage, float fadeTime) {
    return startTask(pageChangeCoroutine(toPage, fadeTime));
}

Task ViewManager::pageChangeCoroutine(const VPT* toPage, float fadeTime) {
    if (fadeTime > 0 && fadeManager) {
        // The target is settled inside the action, when the fade manager calls it, so a back move
        // follows the current page and history of that moment rather than those of the request.
        Task fade = fadeManager->fadeAction([this, toPage] { pageChangeAction(toPage); }, fadeTime);
        co_await fade;
    } else {
        pageChangeAction(toPage);
    }
}

// Runs without a yield from start to end, so no other task sees a half-made change. A page with no
// way back makes a back request return early, leaving history, music, objects and the redraw
// counter untouched.
void ViewManager::pageChangeAction(const VPT* toPage) {
    const VPT* target = toPage;
    // A request for the oldest page in the history also counts as going back. At startup the
    // history is empty, so the first change, logo to logo, records LOGO, and a later request for
    // LOGO takes this path.
    const bool back =
        toPage == &VPT::PREVIOUS_PAGE || (!pageHistory.empty() && toPage == pageHistory.front());
    if (back) {
        if (!currentPage->previousPageVPT) return;
        const VPT* previous = currentPage->previousPageVPT(*this);
        if (!previous) return;
        // The page's own rule may name a fixed page, which is used as it is and leaves the history
        // alone. If it answers PREVIOUS_PAGE, the newest history entry is taken off and used: with
        // LOGO, LOGO, TITLE recorded and the main menu on show, TITLE becomes the target and LOGO,
        // LOGO remain.
        if (previous != &VPT::PREVIOUS_PAGE) {
            target = previous;
        } else if (!pageHistory.empty()) {
            target = pageHistory.back();
            pageHistory.pop_back();
        } else {
            target = currentPage;
        }
    }
    // Forward moves record the page being left; reloading the same page or going back does not.
    // The exception is an empty history, which takes the current page in any case, so after a
    // completed change there is always a front entry to compare with.
    if (pageHistory.empty() || (!back && target != currentPage)) pageHistory.push_back(currentPage);
    // The music is restarted only when the track or its volume differs, so it plays on across
    // pages that share both.
    if ((target->bgmSoundKey != currentPage->bgmSoundKey ||
         target->bgmVolumeRate != currentPage->bgmVolumeRate) &&
        audioManager)
        audioManager->PlayBGM(target->bgmSoundKey, target->bgmVolumeRate, 0.9f);
    currentPage = target;
    // Asked after currentPage has moved on, so a page's rule that looks at the manager sees the
    // new page.
    const SceneObjects required = target->requiredObjects(*this);
    for (const SceneObject& o : values()) {
        platform::GameObject* g = o.get();
        if (!g) continue;
        // One pass sets each object straight to its final state, so one that both pages need, such
        // as a shared header, is never switched off in between.
        g->setActive(std::find(required.begin(), required.end(), g) != required.end());
    }
    pageUpdateCount += 1;
}

void ViewManager::goPreviousPage() {
    // PREVIOUS_PAGE is a request rather than a page to show; pageChangeAction replaces it with a
    // real one.
    pageChangeStartCoroutine(&VPT::PREVIOUS_PAGE, kPageFade);
}
void ViewManager::goFriendList() {
    pageChangeStartCoroutine(&VPT::FRIEND_LIST, kPageFade);
}
void ViewManager::goRecord() {
    pageChangeStartCoroutine(&VPT::APP_RESUME_SEL, kPageFade);
}
void ViewManager::goTitle() {
    pageChangeStartCoroutine(&VPT::TITLE, kPageFade);
}
void ViewManager::goProfile() {
    pageChangeStartCoroutine(&VPT::PROFILE, kPageFade);
}
void ViewManager::goHitAndBlow() {
    pageChangeStartCoroutine(&VPT::APP_GAME, kPageFade);
}
void ViewManager::goStage() {
    // The stage page comes from the app settings by key, so it can differ between apps without a
    // change here.
    pageChangeStartCoroutine(VPT::valueOf(catalogue::AppSettings::goStageVPT), kPageFade);
}
void ViewManager::goExtendSave() {
    pageChangeStartCoroutine(&VPT::EXTEND_SAVE, kPageFade);
}
void ViewManager::goExtendSaveComplete() {
    pageChangeStartCoroutine(&VPT::EXTEND_SAVE_COMPLETE, kPageFade);
}
// The single route to the main menu: goMainMenu, flagCheckAndGoAgreementOrMainMenu and
// goMainMenuFromResult all come through here, so a step added here applies to each of them.
void ViewManager::loginBonusOrMainMenu() {
    pageChangeStartCoroutine(&VPT::MAIN_MENU, kPageFade);
}
void ViewManager::goMainMenu() {
    loginBonusOrMainMenu();
}
void ViewManager::flagCheckAndGoAgreementOrMainMenu() {
    loginBonusOrMainMenu();
}
void ViewManager::goRanking() {
    pageChangeStartCoroutine(&VPT::APP_RANKING, kPageFade);
}

void ViewManager::goMainMenuFromResult() {
    // The manager is a parameter and not a capture: the lambda object dies at the end of this
    // statement, while a coroutine's parameters are kept in its own frame. The other coroutine
    // lambdas started on the spot in this class follow the same rule.
    startTask([](ViewManager* vm) -> Task {
        vm->loginBonusOrMainMenu();
        co_return;
    }(this));
}

void ViewManager::categoryViewTypeChange() {
    if (auto user = viewParam ? viewParam->user() : nullptr) {
        // A reference, so the assignment below writes into the user's record. With no type chosen
        // yet, the first press gives ICON_LIST; later ones step on with next().
        auto& type = user->appHistory.categoryViewType;
        type = type ? type->next() : &catalogue::CategoryViewType::ICON_LIST;
    }
    pageUpdateCount += 1;
}

void ViewManager::localizeJapanese() {
    if (localizationManager) localizationManager->localeChange(&framework::Locale::JA);
}
void ViewManager::localizeEnglish() {
    if (localizationManager) localizationManager->localeChange(&framework::Locale::EN);
}
void ViewManager::localizeToggle() {
    // Any locale other than JA goes to JA, so a user in a third language gets Japanese on the
    // first press.
    if (framework::Const::locale() == &framework::Locale::JA)
        localizeEnglish();
    else
        localizeJapanese();
}

// ---------------------------------------------------------------- dialogs

namespace {
// The member pointer names the dialog, which is read from the persistent view on each call.
// Without a persistent view the result is an empty handle.
SceneObject overlay(const platform::Ref<PersistentView>& pv, SceneObject PersistentView::*field) {
    return pv ? (*pv).*field : SceneObject{};
}
}  // namespace

void ViewManager::openNetworkNgDialog(const std::string& allertMessage,
                                      std::optional<framework::Lstring> title) {
    // Message and title are written before the dialog is switched on, so it never comes up with
    // old text. Both are overwritten each time, so an empty title clears one left by an earlier
    // call.
    if (viewParam) {
        viewParam->networkNgDialogMessage = allertMessage;
        viewParam->networkNgDialogTitle = std::move(title);
    }
    switchTo(overlay(persistentView, &PersistentView::networkNgDialog), true);
}
void ViewManager::closeNetworkNgDialog() {
    switchTo(overlay(persistentView, &PersistentView::networkNgDialog), false);
}

Task ViewManager::startupNoticesTask() {
    // The first reload's network error takes the same dialog; it comes first.
    while (!(QOD && QOD->hadInitialized && firstLoaded)) co_await platform::nextFrame();
    // The queue is emptied and the flag lowered with no yield between them, so no other task gets
    // a turn in the gap.
    std::vector<framework::Lstring> notices = std::exchange(startupNotices, {});
    holdingStartupNotices = false;
    // The device save's notice goes last, and the exchange clears it so that it is shown once.
    if (saveManager && saveManager->deviceSaveNotice)
        notices.push_back(*std::exchange(saveManager->deviceSaveNotice, std::nullopt));
    const SceneObject dialog = overlay(persistentView, &PersistentView::networkNgDialog);
    for (const framework::Lstring& notice : notices) {
        while (dialog.get() && dialog.get()->activeSelf()) co_await platform::nextFrame();
        // All notices share one dialog object, so each waits above until the user has closed the
        // one before; opening at once would overwrite text still being read. With two notices, the
        // second appears only after the first is closed.
        openNetworkNgDialog(notice.toString());
        co_await platform::nextFrame();
    }
}

void ViewManager::openMaintenanceDialog(const framework::Lstring& maintenanceMessage) {
    if (viewParam) viewParam->maintenanceMessage = maintenanceMessage;
    switchTo(overlay(persistentView, &PersistentView::maintenanceDialog), true);
}
void ViewManager::closeMaintenanceDialog() {
    switchTo(overlay(persistentView, &PersistentView::maintenanceDialog), false);
}

void ViewManager::openBackupResumeDialog() {
    switchTo(overlay(persistentView, &PersistentView::backupResumeDialog), true);
}
void ViewManager::closeBackupResumeDialog() {
    switchTo(overlay(persistentView, &PersistentView::backupResumeDialog), false);
    // Closing also forgets the backup, whether the user declined it or the resume went through.
    // Code that still needs the record must hold its own pointer before calling this, as
    // execBackupResumeTask does.
    if (auto user = viewParam ? viewParam->user() : nullptr) user->appHistory.backupResume.reset();
}

void ViewManager::openPollingDialog() {
    switchTo(overlay(persistentView, &PersistentView::pollingWindow), true);
}
void ViewManager::closePollingDialog() {
    switchTo(overlay(persistentView, &PersistentView::pollingWindow), false);
}

namespace {
const framework::Lstring kReviewQuestion =
    framework::Lstrings::en("プレイ頂きありがとうございます！<br>楽しんでいただけていますか？",
                            "Thank you for playing!<br>Are you enjoying the game?");
const framework::Lstring kReviewThanks = framework::Lstrings::en(
    "ありがとうございます〜！<br>励みになります。<br>よろしければレビューをお願いします。",
    "Thank you!<br>That keeps us going.<br>Would you write a review?");
const framework::Lstring kReviewSorry = framework::Lstrings::en(
    "残念。。<br>ぜひ、改善要望を Twitter や <br>Web ページでお知らせ下さい〜",
    "Sorry to hear that.<br>Please tell us what to improve<br>on Twitter or our web page.");
constexpr double kReviewDelay = 2.5;
}  // namespace

// One window serves both steps of the review talk: a question shows the yes/no buttons and hides
// the close button, and an answer does the reverse.
void ViewManager::showReviewStep(const framework::Lstring& text, bool question) {
    if (!viewParam) return;
    if (viewParam->reviewWindowText) viewParam->reviewWindowText->setText(text.toString());
    switchTo(viewParam->reviewWindowYesNoButton, question);
    switchTo(viewParam->reviewWindowCloseButton, !question);
}

void ViewManager::openPreReviewWindowDialog() {
    // The text and buttons are set before the window opens, so a reply left from an earlier round
    // does not show.
    showReviewStep(kReviewQuestion, true);
    switchTo(overlay(persistentView, &PersistentView::preReviewWindow), true);
}

void ViewManager::onReviewPositiveButton() {
    showReviewStep(kReviewThanks, false);
    // The thanks stay up for 2.5 seconds before the store's review flow starts. Running it through
    // loadingCoroutine keeps the loading window up for the whole wait and flow.
    loadingCoroutine([](ViewManager* self) -> Task {
        co_await platform::waitSeconds(kReviewDelay);
        // Looked up after the wait rather than before it, so a manager that has gone by then is
        // passed over.
        if (userdata::StoreReviewManager* review = self->storeReviewManager.get()) {
            Task flow = review->reviewShowTask();
            co_await flow;
        }
    }(this));
}

void ViewManager::onReviewNegativeButton() {
    showReviewStep(kReviewSorry, false);
}
void ViewManager::closePreReviewWindoweDialog() {
    switchTo(overlay(persistentView, &PersistentView::preReviewWindow), false);
}

void ViewManager::openFlagDoneDialog() {
    switchTo(overlay(persistentView, &PersistentView::flagDoneDialog), true);
}
void ViewManager::closeFlagDoneDialog() {
    switchTo(overlay(persistentView, &PersistentView::flagDoneDialog), false);
}

void ViewManager::openFriendBoxExpanDialog() {
    switchTo(overlay(persistentView, &PersistentView::friendBoxExpanDialog), true);
}
void ViewManager::closeFriendBoxExpanDialog() {
    switchTo(overlay(persistentView, &PersistentView::friendBoxExpanDialog), false);
}

void ViewManager::openBattleStartDialog() {
    switchTo(overlay(persistentView, &PersistentView::battleStartDialog), true);
}
void ViewManager::closeBattleStartDialog() {
    switchTo(overlay(persistentView, &PersistentView::battleStartDialog), false);
}
void ViewManager::openBattleEndDialog() {
    switchTo(overlay(persistentView, &PersistentView::battleEndDialog), true);
}
void ViewManager::closeBattleEndDialog() {
    switchTo(overlay(persistentView, &PersistentView::battleEndDialog), false);
}
void ViewManager::openBattleResultDialog() {
    switchTo(overlay(persistentView, &PersistentView::battleResultDialog), true);
}
void ViewManager::closeBattleResultDialog() {
    switchTo(overlay(persistentView, &PersistentView::battleResultDialog), false);
}

void ViewManager::openUserVersionOld_dialogDialog() {
    switchTo(overlay(persistentView, &PersistentView::userVersionOld_dialog), true);
}
void ViewManager::closeUserVersionOld_dialogDialog() {
    switchTo(overlay(persistentView, &PersistentView::userVersionOld_dialog), false);
}
void ViewManager::openUserVersionUpdateNg_dialogDialog() {
    switchTo(overlay(persistentView, &PersistentView::userVersionUpdateNg_dialog), true);
}
void ViewManager::closeUserVersionUpdateNg_dialogDialog() {
    switchTo(overlay(persistentView, &PersistentView::userVersionUpdateNg_dialog), false);
}
void ViewManager::openUserVersionUpdateOk_dialogDialog() {
    switchTo(overlay(persistentView, &PersistentView::userVersionUpdateOk_dialog), true);
}
void ViewManager::closeUserVersionUpdateOk_dialogDialog() {
    switchTo(overlay(persistentView, &PersistentView::userVersionUpdateOk_dialog), false);
}

void ViewManager::openProfileDialog(VelmoraPage* page, const userdata::Friend& summary) {
    if (persistentView && persistentView->profileDialog)
        persistentView->profileDialog->bindAndOpen(page, summary);
}

void ViewManager::openConfigDialog() {
    switchTo(configDialog, true);
}
void ViewManager::closeConfigDialog() {
    switchTo(configDialog, false);
}
void ViewManager::openAgreementDialog() {
    switchTo(agreement_dialog, true);
}
void ViewManager::closeAgreementDialog() {
    switchTo(agreement_dialog, false);
}
void ViewManager::closeAgreementAndOpenUserInitDialog() {
    switchTo(agreement_dialog, false);
    switchTo(userinit_dialog, true);
}
void ViewManager::closeUserInitDialog() {
    switchTo(userinit_dialog, false);
}

void ViewManager::openNewsDialog(int newsUrlIndex, bool newsDialogCloseAndGoLoginBonusFlag) {
    if (viewParam) {
        viewParam->dialogNewsUrlIndex = newsUrlIndex;
        viewParam->newsDialogCloseAndGoLoginBonusFlag = newsDialogCloseAndGoLoginBonusFlag;
    }
    switchTo(news_dialog, true);
    // Switching a dialog on does not move the counter by itself, so this makes the pages redraw
    // with the new index and flag.
    pageUpdateCount += 1;
}

void ViewManager::closeNewsDialog() {
    // News counts as read when the dialog is closed, not when it opens. Without a user record the
    // dialog still closes.
    if (auto user = viewParam ? viewParam->user() : nullptr) user->history.newsAlreadyChecked = true;
    switchTo(news_dialog, false);
}

void ViewManager::openFriendBoxExcessDialog() {
    switchTo(friendBoxExcessDialog, true);
}
void ViewManager::closeFriendBoxExcessDialog() {
    switchTo(friendBoxExcessDialog, false);
}

void ViewManager::openFriendDetailOrRemoveDialog(const std::shared_ptr<userdata::Friend>& summary) {
    if (!summary) return;
    auto user = viewParam ? viewParam->user() : nullptr;
    // The user's own entry opens nothing, as there is no friendship to show or remove. With no
    // user loaded the comparison is skipped and the dialog opens.
    if (user && summary->identity.userId == user->identity.userId) return;
    if (viewParam) viewParam->selectedFriend = summary;
    switchTo(friendDetailOrRemoveDialog, true);
    // Redrawn directly because this method leaves the redraw counter alone; otherwise choosing a
    // second friend could leave the first one's details on show.
    if (specific_friendDetailOrRemoveDialog) specific_friendDetailOrRemoveDialog->pageUpdate();
}
void ViewManager::closeFriendDetailOrRemoveDialog() {
    switchTo(friendDetailOrRemoveDialog, false);
}

void ViewManager::openExtendExecDialog() {
    switchTo(extendExec_dialog, true);
}
void ViewManager::closeExtendExecDialog() {
    switchTo(extendExec_dialog, false);
}

void ViewManager::openOtherMenuDialog() {
    auto user = viewParam ? viewParam->user() : nullptr;
    // The menu stays shut until the tutorial has ended, and also while no user is loaded.
    if (!user || !user->tutorialEnded()) return;
    switchTo(otherMenuDialog, true);
}
void ViewManager::closeOtherMenuDialog() {
    switchTo(otherMenuDialog, false);
}
void ViewManager::openDataMenuDialog() {
    switchTo(dataMenuDialog, true);
}
void ViewManager::closeDataMenuDialog() {
    switchTo(dataMenuDialog, false);
}
void ViewManager::openPlusEditConfirmDialog() {
    switchTo(plusEdit_confirmDialog, true);
}
void ViewManager::closePlusEditConfirmDialog() {
    switchTo(plusEdit_confirmDialog, false);
}

void ViewManager::openTutorialDialog() {
    if (!tutorialDialog) return;
    // Switched on before onOpen, so whatever onOpen starts runs on an active object.
    tutorialDialog->gameObject().setActive(true);
    tutorialDialog->onOpen();
}

// ---------------------------------------------------------------- loading wrapper

void ViewManager::userDataUpdate() {
    loadingCoroutine(userDataUpdateTask());
}

// Reloads the catalogue and reports through netWorkState. Only one reload runs at a time:
// CONNECTING is set before the first wait, so a second call during that wait returns at once.
Task ViewManager::networkReloadTask() {
    if (!viewParam || viewParam->netWorkState == ViewParam::NetWorkState::CONNECTING) co_return;
    auto* reachability = scene().service<platform::Reachability>();
    // Without a reachability service the network is taken to be there, and the reload itself
    // decides.
    bool success = !reachability || reachability->reachable();
    // The first reload is tried even when offline, because firstLoaded must become true: the
    // startup notices wait for it and the backup resume uses it to stop waiting. Later offline
    // calls skip the reload and go straight to the error dialog.
    if (success || !firstLoaded) {
        viewParam->netWorkState = ViewParam::NetWorkState::CONNECTING;
        viewParam->onNetworkStateUpdate();
        if (userdata::CatalogueLoader::NETWORK_RELOAD_TASK) {
            // A reload that throws ends as a failed one, never leaving the state CONNECTING.
            try {
                // The callback writes to a local by reference, which holds because the local lives
                // in this coroutine's frame until the awaited reload ends. If the callback is
                // never called, the reachability answer stands.
                Task reload = userdata::CatalogueLoader::NETWORK_RELOAD_TASK(
                    [&success](bool ok) { success = ok; }, QOD.get());
                co_await reload;
            } catch (const std::exception& e) {
                platform::Log::error(std::string("ネットワーク再読込に失敗: ") + e.what());
                success = false;
            }
        }
        firstLoaded = true;
    }
    if (!success)
        openNetworkNgDialog(
            framework::Lstrings::en("通信できませんでした。<br>ネットワーク状況をご確認ください。",
                                    "Failed to download. <br> Please check the networking state")
                .toString());
    viewParam->netWorkState = success ? ViewParam::NetWorkState::OK : ViewParam::NetWorkState::NG;
    viewParam->onNetworkStateUpdate();
}

void ViewManager::networkReload() {
    // The setting chooses between blocking the user with the loading window and reloading in the
    // background; the task is the same.
    if (catalogue::AppSettings::WaitingWhenLoad)
        loadingCoroutine(networkReloadTask());
    else
        startTask(networkReloadTask());
}

void ViewManager::tweet() {
    startTask(shareTask());
}

Task ViewManager::shareTask() {
    namespace fs = std::filesystem;
    auto* paths = scene().service<platform::DataPaths>();
    auto* capture = scene().service<platform::ScreenCapture>();
    // Both services are needed for the picture, so without either one nothing is shared and only a
    // warning is logged.
    if (!paths || !capture) {
        platform::Log::warning("share: no data folder or screen capture here");
        co_return;
    }
    const framework::OsType* os = framework::Const::osType();
    const fs::path image = os == &framework::OsType::OTHER ? paths->persistentDataPath / ".." / "image.png"
                                                           : paths->persistentDataPath / "image.png";
    std::error_code ec;
    // The old picture has to be gone before the capture starts: the wait after captureTo takes the
    // file's existence as the sign that the new one has arrived, and a leftover would end it at
    // once.
    fs::remove(image, ec);
    while (fs::exists(image, ec)) co_await platform::nextFrame();
    capture->captureTo(image);
    while (!fs::exists(image, ec)) co_await platform::nextFrame();
    co_await platform::endOfFrame();
    std::string message = viewParam ? viewParam->tweetMessage.value_or("") : "";
    const std::string link = os == &framework::OsType::ANDROID ? userdata::RemoteProperty::snsShareUrlAndroid
                                                               : userdata::RemoteProperty::snsShareUrlIos;
    // On other systems the run ends with the picture on disk and the message in the log; no share
    // sheet is opened.
    if (os == &framework::OsType::OTHER) {
        platform::Log::write(message);
        co_return;
    }
    message += framework::Lstrings::en(" #{0}", " #{0}")
                   .format(framework::Const::locale() == &framework::Locale::JA
                               ? std::string("クエラーラクロスワード")
                               : std::string("Quellara<br>CrossWord"))
                   .toString();
    if (auto* share = scene().service<platform::SocialShare>()) share->share(message, link, image);
}

void ViewManager::onExecBackupResume() {
    loadingCoroutine(execBackupResumeTask());
}

namespace {
// Returns the first category with the stage's key, or null when the categories are not loaded or
// none matches.
std::shared_ptr<catalogue::AppStageCategory> categoryOf(const catalogue::AppStage& stage) {
    if (const auto& all = catalogue::AppStageCategory::stageCategories)
        for (const auto& c : *all)
            if (c && c->categoryKey == stage.categoryKey) return c;
    return nullptr;
}
}  // namespace

// Puts the player back into a saved game. It looks again every frame, since the stage may arrive
// only with the catalogue, and ends when the stage is found, the backup is gone, or the catalogue
// has loaded without it.
Task ViewManager::execBackupResumeTask() {
    co_await platform::nextFrame();
    while (!(QOD && QOD->menuDataLoadComplete())) co_await platform::nextFrame();
    while (true) {
        // Read anew on each pass, because a data update can put another user record in place
        // during the wait.
        auto user = QOD->usr();
        std::shared_ptr<catalogue::AppResumeData> backup = user ? user->appHistory.backupResume : nullptr;
        if (!backup) {
            closeBackupResumeDialog();
            co_return;
        }
        if (std::shared_ptr<catalogue::AppStage> stage = backup->appStage()) {
            // The category, stage and resume data go in before the game page is requested, so that
            // they are ready when it opens. viewParam then shares ownership of the backup, which
            // keeps it alive when closeBackupResumeDialog clears the user's own pointer.
            viewParam->selectedAppStageCategory = categoryOf(*stage);
            viewParam->setSelectedAppStage(stage);
            viewParam->appResumeData = backup;
            goHitAndBlow();
            closeBackupResumeDialog();
            co_return;
        }
        // The catalogue has loaded and holds no such stage: it will not come,
        // so the backup is forgotten rather than waited for for ever.
        if (firstLoaded) {
            closeBackupResumeDialog();
            co_return;
        }
        co_await platform::nextFrame();
    }
}

namespace {
// The store pages of the maker's other game.
constexpr const char* kOvixFightIos = "https://apps.apple.com/app/ovix-fight/id0000000000";
constexpr const char* kOvixFightOther = "https://play.google.com/store/apps/details?id=com.velmora.ovixfight";

void openInBrowser(platform::Scene& scene, const std::string& url) {
    // Where no browser service exists the call does nothing.
    if (auto* browser = scene.service<platform::Browser>()) browser->open(url);
}
}  // namespace

void ViewManager::goOvixFight() {
    openInBrowser(scene(),
                  framework::Const::osType() == &framework::OsType::IOS ? kOvixFightIos : kOvixFightOther);
}

void ViewManager::openOfficialWebPage() {
    openInBrowser(scene(), userdata::RemoteProperty::officialWeb);
    pageUpdateCount += 1;
}

void ViewManager::openOfficialTwitter() {
    openInBrowser(scene(), userdata::RemoteProperty::officialTwitter);
    pageUpdateCount += 1;
}

void ViewManager::openOfficialYouTube() {
    openInBrowser(scene(), userdata::RemoteProperty::officialYouTube);
    pageUpdateCount += 1;
}

void ViewManager::ranking() {
    if (rankingManager) startTask(rankingManager->loadAllUserData());
}

Task ViewManager::userDataUpdateTask() {
    std::shared_ptr<userdata::User> user = QOD ? QOD->usr() : nullptr;
    // Stays null when there is no user, no save manager, or the load delivers nothing; all three
    // count as a failed update below.
    std::shared_ptr<userdata::User> loaded;
    if (user && saveManager) {
        // The local shared pointer keeps the current record alive while the load works from it,
        // even if the library is given another one meanwhile.
        Task load =
            saveManager->remoteLoad(*user, [&loaded](std::shared_ptr<userdata::User> u) { loaded = u; });
        co_await load;
    }
    if (loaded) {
        // The main user is replaced only after a full record has arrived, so a failed load leaves
        // the present data as it was.
        QOD->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, loaded);
        closeUserVersionUpdateNg_dialogDialog();
        openUserVersionUpdateOk_dialogDialog();
    } else {
        openUserVersionUpdateNg_dialogDialog();
    }
    // Closed last and on both paths, so the result dialog is already up when the prompt goes away.
    closeUserVersionOld_dialogDialog();
}

// Runs a task under the loading window. The returned handle covers the wrapper, so waiting on it
// also waits for the task inside.
TaskHandle ViewManager::loadingCoroutine(Task process) {
    return startTask(loading(std::move(process)));
}

TaskHandle ViewManager::loadingCoroutine(double waitSeconds) {
    return loadingCoroutine([](double s) -> Task { co_await platform::waitSeconds(s); }(waitSeconds));
}

Task ViewManager::loading(Task process) {
    switchTo(overlay(persistentView, &PersistentView::loadingWindow), true);
    // Counts tasks sharing the one window. With two overlapping, the count goes 1, 2, then 1 when
    // the first ends and the window stays; at 0 it closes. No wait lies between this line and the
    // guard below, so each increase has its decrease.
    loadingTaskNum += 1;
    // Counted down however the wrapped task ends, also when this one is stopped.
    struct Count {
        ViewManager* vm;
        ~Count() {
            vm->loadingTaskNum -= 1;
            if (vm->loadingTaskNum <= 0) {
                // Holds the count at zero or above, so that the next task starts again from 1.
                vm->loadingTaskNum = 0;
                switchTo(overlay(vm->persistentView, &PersistentView::loadingWindow), false);
            }
        }
    } count{this};
    // The work runs as a task of its own and this one only waits for it, holding the guard until
    // it is done.
    TaskHandle running = startTask(std::move(process));
    co_await running;
}

// ---------------------------------------------------------------- ViewManagers

void ViewManagers::activate(platform::GameObject* object) {
    // A null object is passed over, here and in disable, so the four list forms below accept lists
    // with unset entries.
    if (object) object->setActive(true);
}
void ViewManagers::disable(platform::GameObject* object) {
    if (object) object->setActive(false);
}
void ViewManagers::activates(const std::vector<platform::GameObject*>& objects) {
    for (auto* o : objects) activate(o);
}
void ViewManagers::disables(const std::vector<platform::GameObject*>& objects) {
    for (auto* o : objects) disable(o);
}
void ViewManagers::activates(const std::vector<SceneObject>& objects) {
    // Each handle is resolved just before use, so an object that went away while an earlier one
    // was being switched is passed over.
    for (const auto& o : objects) activate(o.get());
}
void ViewManagers::disables(const std::vector<SceneObject>& objects) {
    for (const auto& o : objects) disable(o.get());
}

}  // namespace shell
