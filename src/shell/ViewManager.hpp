#pragma once
// The page and dialog switcher and holder of the redraw and save counters.
// A page change switches the target page's objects on and every other object
// of the page objects list off (so the view manager's own dialogs close),
// changes the music when the page type asks for other music and raises the
// redraw counter; the persistent overlays are left alone.

#include <cstdint>
#include <functional>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "framework/LocalizedText.hpp"
#include "framework/Lstring.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "shell/ForceRenderRate.hpp"

namespace framework {
class QodSystem;
}  // namespace framework
namespace userdata {
class AdminServiceManager;
class Friend;
class GoogleAds;
class NewsManager;
class RankingManager;
class SaveManager;
class StoreReviewManager;
}  // namespace userdata

namespace shell {

class AudioManager;
class FadeManager;
class PersistentView;
class TutorialDialog;
class VelmoraPage;
class ViewParam;
class VPT;

using SceneObject = platform::Ref<platform::GameObject>;

class ViewManager : public platform::Component, public framework::LocalizationHolder {
public:
    platform::Ref<userdata::AdminServiceManager> adminServiceManager;
    SceneObject agreement_dialog;
    platform::Ref<AudioManager> audioManager;
    SceneObject background;
    SceneObject configDialog;
    const VPT* currentPage;
    SceneObject dataMenuDialog;
    SceneObject extendExec_dialog;
    SceneObject extendSave;
    SceneObject extendSaveComplete;
    platform::Ref<FadeManager> fadeManager;
    SceneObject footer_onlyBackButton;
    SceneObject footer_withNews;
    platform::Ref<ForceRenderRate> forceRenderRate;
    SceneObject friendBoxExcessDialog;
    SceneObject friendDetailOrRemoveDialog;
    SceneObject friendList;
    platform::Ref<userdata::GoogleAds> googleAds;
    SceneObject clResumeSel, clRanking, clStageCategorySel, clStageSel, clStageCreate;
    SceneObject header, header_pageName;
    SceneObject hitAndBlow;
    SceneObject loading_mainmenu;
    // Wrapped tasks now running under the loading overlay.
    int loadingTaskNum = 0;
    // The scene's one localization manager; every localized label registers with it.
    platform::Ref<framework::LocalizationManager> localizationManager;
    framework::LocalizationManager* localizationManagerOf() const override {
        return localizationManager.get();
    }
    int64_t localSaveCount = 0;
    SceneObject logo, mainmenu;
    SceneObject news_dialog;
    platform::Ref<userdata::NewsManager> newsManager;
    SceneObject otherMenuDialog;
    // Pages left by forward changes; the oldest at the bottom.
    std::vector<const VPT*> pageHistory;
    // Raising these asks for a redraw, a device save, a server save then a device save.
    int64_t pageUpdateCount = 0;
    platform::Ref<PersistentView> persistentView;
    SceneObject plusEdit_confirmDialog;
    SceneObject profile;
    platform::Ref<userdata::RankingManager> rankingManager;
    int64_t remoteAndLocalSaveCount = 0;
    platform::Ref<framework::QodSystem> QOD;
    platform::Ref<userdata::SaveManager> saveManager;
    // The friend detail dialog's page (a screen of the social layer).
    platform::Ref<VelmoraPage> specific_friendDetailOrRemoveDialog;
    platform::Ref<userdata::StoreReviewManager> storeReviewManager;
    SceneObject title, userinit_dialog;
    platform::Ref<ViewParam> viewParam;
    platform::Ref<TutorialDialog> tutorialDialog;
    // Set once the first network reload has finished.
    bool firstLoaded = false;
    // Messages for the player from the start-up (a data file that could not
    // be read), shown one after another in the network-error dialog once the
    // first page is up; the save manager's notice follows them.
    std::vector<framework::Lstring> startupNotices;
    // Set from the title task's start until the notices are taken: messages
    // the user data asks to show meanwhile join them (a dialog opened during
    // the start-up would be hidden by its first page).
    bool holdingStartupNotices = false;

    ViewManager();

    // ---- pages
    // The page objects: every scene-object field above, in declared order (29).
    const std::vector<SceneObject>& values();
    void allDisable();
    // True once the first page change has been made.
    bool initialPageLoaded() const { return pageUpdateCount > 0; }
    // The start of the app's pages: the logo page, then the title task.
    void startProc();
    // The title task: starts the system load, waits frame by frame for the
    // menu data, fades to the starting page, then shows the start-up notices.
    virtual platform::Task pageTitle();
    // Shows the start-up notices once the start-up and its first reload have
    // ended, each when nothing else shows in the network-error dialog.
    platform::Task startupNoticesTask();

    platform::TaskHandle pageChangeStartCoroutine(const VPT* toPage, float fadeTime);
    platform::Task pageChangeCoroutine(const VPT* toPage, float fadeTime);
    // The change itself: history, music, objects, redraw.
    void pageChangeAction(const VPT* toPage);

    void goPreviousPage();
    void goFriendList();
    void goRecord();
    void goTitle();
    void goProfile();
    void goHitAndBlow();
    void goStage();
    void goExtendSave();
    void goExtendSaveComplete();
    void loginBonusOrMainMenu();
    void goMainMenu();
    void flagCheckAndGoAgreementOrMainMenu();
    void goMainMenuFromResult();
    void goRanking();
    // Nothing: the saved-plays list is opened by goRecord.
    void goResumeList() {}
    void goConfig() { openConfigDialog(); }

    // Shows the category list the other way and redraws.
    void categoryViewTypeChange();
    void localizeJapanese();
    void localizeEnglish();
    void localizeToggle();

    // ---- dialogs and overlays
    // A title of its own shows a message that is no network fault in the same dialog.
    void openNetworkNgDialog(const std::string& allertMessage,
                             std::optional<framework::Lstring> title = std::nullopt);
    void closeNetworkNgDialog();
    void openMaintenanceDialog(const framework::Lstring& maintenanceMessage);
    void closeMaintenanceDialog();
    void openBackupResumeDialog();
    // Also forgets the backup resume record.
    void closeBackupResumeDialog();
    void openPollingDialog();
    void closePollingDialog();
    // The review question: its text, the yes/no buttons on, the close button off.
    virtual void openPreReviewWindowDialog();
    void closePreReviewWindoweDialog();
    // Yes: thanks, then the store's review flow 2.5 s later under the loading overlay.
    void onReviewPositiveButton();
    void onReviewNegativeButton();
    void openFlagDoneDialog();
    void closeFlagDoneDialog();
    void openFriendBoxExpanDialog();
    void closeFriendBoxExpanDialog();
    void openBattleStartDialog();
    void closeBattleStartDialog();
    void openBattleEndDialog();
    void closeBattleEndDialog();
    void openBattleResultDialog();
    void closeBattleResultDialog();
    // Tells the player the server holds a newer copy of the record.
    virtual void openUserVersionOld_dialogDialog();
    void closeUserVersionOld_dialogDialog();
    void openUserVersionUpdateNg_dialogDialog();
    void closeUserVersionUpdateNg_dialogDialog();
    void openUserVersionUpdateOk_dialogDialog();
    void closeUserVersionUpdateOk_dialogDialog();
    void openProfileDialog(VelmoraPage* page, const userdata::Friend& summary);
    void openConfigDialog();
    void closeConfigDialog();
    void openAgreementDialog();
    void closeAgreementDialog();
    void closeAgreementAndOpenUserInitDialog();
    void closeUserInitDialog();
    void openNewsDialog(int newsUrlIndex, bool newsDialogCloseAndGoLoginBonusFlag);
    void openNewsDialogByOtherMenu() { openNewsDialog(0, false); }
    void closeNewsDialog();
    void openFriendBoxExcessDialog();
    void closeFriendBoxExcessDialog();
    // Nothing for the player's own summary.
    void openFriendDetailOrRemoveDialog(const std::shared_ptr<userdata::Friend>& summary);
    void closeFriendDetailOrRemoveDialog();
    void openExtendExecDialog();
    void closeExtendExecDialog();
    // Nothing until the tutorial has ended.
    void openOtherMenuDialog();
    void closeOtherMenuDialog();
    void openDataMenuDialog();
    void closeDataMenuDialog();
    void openPlusEditConfirmDialog();
    void closePlusEditConfirmDialog();
    void openTutorialDialog();

    // ---- the loading wrapper: the overlay stays up while a wrapped task runs
    platform::TaskHandle loadingCoroutine(platform::Task process);
    // The overlay for a wait of game time.
    platform::TaskHandle loadingCoroutine(double waitSeconds);
    platform::Task loading(platform::Task process);

    // ---- tasks of the start-up and the reload
    // Reloads the catalogue through the edition's reload: the first time even
    // offline (the built-in rows then fill it), later only when online.
    virtual platform::Task networkReloadTask();
    // The reload as a button runs it, under the overlay when the edition waits for it.
    void networkReload();
    // Shares a screenshot with the game page's message.
    void tweet();
    platform::Task shareTask();
    // Resumes the backed-up game under the loading overlay.
    void onExecBackupResume();
    platform::Task execBackupResumeTask();
    // The store page of the maker's other game, and the maker's pages.
    void goOvixFight();
    void openOfficialWebPage();
    void openOfficialTwitter();
    void openOfficialYouTube();
    // Recomputes the rankings; not waited for.
    void ranking();
    // The user-version dialog's button: the user-data update under the loading overlay.
    void userDataUpdate();
    // Replaces the main user by the server's copy and says whether that worked.
    platform::Task userDataUpdateTask();

protected:
    void awake() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    void pageChangeStart(const VPT* toPage);
    void showReviewStep(const framework::Lstring& text, bool question);
    std::vector<SceneObject> values_;
};

// Switching scene objects on and off, in order.
class ViewManagers {
public:
    // Switches the object on or off; nothing for a missing one.
    static void setActive(const SceneObject& object, bool on) {
        if (platform::GameObject* g = object.get()) g->setActive(on);
    }
    static void activate(platform::GameObject* object);
    static void disable(platform::GameObject* object);
    static void activates(const std::vector<platform::GameObject*>& objects);
    static void disables(const std::vector<platform::GameObject*>& objects);
    static void activates(const std::vector<SceneObject>& objects);
    static void disables(const std::vector<SceneObject>& objects);
    template <class C>
    static void activates(const std::vector<C*>& components) {
        for (C* c : components)
            if (c) activate(&c->gameObject());
    }
    template <class C>
    static void disables(const std::vector<C*>& components) {
        for (C* c : components)
            if (c) disable(&c->gameObject());
    }
};

}  // namespace shell
