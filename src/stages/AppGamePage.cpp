/*
 * Carries the parts of a stage's play page that do not depend on the puzzle itself: finding the
 * resume record, the menus, leaving, saving and sharing. The record in viewParam is the shared
 * state: pageUpdate first makes sure there is one, and the button handlers then file it in, or
 * remove it from, the history of historyOwner. Leaving goes through the view manager's goStage,
 * and raising its localSaveCount asks for a device save. Missing objects, records, users and
 * managers are tolerated by null tests throughout.
 */
#include "stages/AppGamePage.hpp"

#include <algorithm>

#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStage.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "framework/Lstring.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "shell/VPT.hpp"
#include "shell/ViewManager.hpp"
#include "shell/ViewParam.hpp"
#include "userdata/User.hpp"

namespace stages {

using framework::Lstrings;

namespace {

void switchTo(const platform::Ref<platform::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}
// Switches the whole object that carries the component, not just the component.
template <class C>
void switchObjectOf(const platform::Ref<C>& component, bool on) {
    if (component) component->gameObject().setActive(on);
}

}  // namespace

const shell::VPT* AppGamePage::pageType() const {
    return &shell::VPT::APP_GAME;
}

std::shared_ptr<catalogue::AppResumeData> AppGamePage::resume() const {
    return viewParam ? viewParam->appResumeData : nullptr;
}

// A record that has already ended is shown rather than played; without a record this is false.
bool AppGamePage::showMode() const {
    auto record = resume();
    return record && record->ended();
}

// The pointer does not own the user and may be null, so callers test it and use it only within the
// call.
userdata::User* AppGamePage::historyOwner() const {
    return user().get();
}

void AppGamePage::pageUpdate() {
    // Comes first because the steps after it, such as the title, read the record this puts in
    // viewParam.
    readResumeAndCheckShowMode();
    // Runs before the switches below, so the menus, save text, clear text and time displays end up
    // off whatever it did to them.
    pageUpdateSub();
    switchTo(menuGo, false);
    switchTo(clearMenuGo, false);
    switchTo(saveText, false);
    switchObjectOf(clearText, false);
    prepareTimeSlider();
    if (stageTitleText) {
        auto record = resume();
        auto stage = record ? catalogue::AppStages::toStage(record->clStageKey) : nullptr;
        stageTitleText->setText(stage ? stage->textForStageHeader().toString() : std::string());
    }
    sizeTimeBars();
    switchTo(retireButton, catalogue::AppSettings::retireButtonOn);
    switchTo(suspendButton, catalogue::AppSettings::suspendButtonOn);
}

void AppGamePage::sizeTimeBars() {
    if (targetTimeSliderRt) targetTimeSliderRt->transform().sizeDelta = targetTimeSliderRtsizeDelta();
    if (bestTimeSliderRt) bestTimeSliderRt->transform().sizeDelta = bestTimeSliderRtsizeDelta();
}

// Looks for a record in a fixed order: the one already in viewParam, then the user's stored one
// for the selected stage, then a new one from resumeSupplier. A record already present is thus
// never replaced here. With none found, it logs a warning and leaves the selection alone.
void AppGamePage::readResumeAndCheckShowMode() {
    if (!viewParam) return;
    if (!viewParam->appResumeData) {
        auto stage = viewParam->selectedAppStage();
        auto* u = historyOwner();
        // Looked up by stageId but filed elsewhere under the record's clStageKey, so both must
        // hold the same key for a suspended game to be found again.
        if (stage && u) viewParam->appResumeData = u->appHistory.resumeDatas.get(stage->stageId);
        if (!viewParam->appResumeData && stage) {
            if (auto supply = resumeSupplier()) viewParam->appResumeData = supply();
        }
        if (!viewParam->appResumeData) {
            platform::Log::warning("AppGamePage: no stage selected, nothing to play");
            return;
        }
    }
    // The record decides the stage: its key overrides the earlier selection. A key the catalogue
    // lacks only logs a warning, and the selection stays as it was.
    if (auto stage = catalogue::AppStages::toStage(viewParam->appResumeData->clStageKey))
        viewParam->setSelectedAppStage(stage);
    else
        platform::Log::warning("AppGamePage: the stage " + viewParam->appResumeData->clStageKey +
                               " is not in the catalogue");
}

void AppGamePage::prepareTimeSlider() {
    switchObjectOf(bestTimeSlider, false);
    switchObjectOf(targetTimeSlider, false);
    switchObjectOf(targetTimeText, false);
    switchObjectOf(bestTimeText, false);
}

void AppGamePage::onRetire() {
    if (AppManager* m = manager()) m->ended = true;
    auto record = resume();
    if (auto* u = historyOwner(); u && record) u->appHistory.resumeDatas.set(record->clStageKey, record);
    // Takes the stage's entry out of the stored records again and clears the backup, so neither is
    // left when goStage runs.
    resumeDelete();
    if (viewManager) viewManager->goStage();
}

// Clears the backup even without a record. The record itself stays in viewParam; only the user's
// history lets go of it.
void AppGamePage::resumeDelete() {
    auto* u = historyOwner();
    if (!u) return;
    u->appHistory.backupResume = nullptr;
    if (auto record = resume()) u->appHistory.resumeDatas.remove(record->clStageKey);
}

void AppGamePage::onSuspend() {
    if (AppManager* m = manager()) m->ended = true;
    auto record = resume();
    if (record) {
        // Called before the record is filed and the device save requested, as in onBackupSuspend.
        resumeSave();
        if (auto* u = historyOwner()) {
            u->appHistory.resumeDatas.set(record->clStageKey, record);
            // The suspended entry just filed takes over from the backup.
            u->appHistory.backupResume = nullptr;
        }
    }
    if (viewManager) {
        viewManager->localSaveCount += 1;
        viewManager->goStage();
    }
}

// Files the record as onSuspend does, but play goes on: the manager is not ended and the page is
// not left. The record is also kept as backupResume until a suspend or retire clears it. Without a
// record, no save is asked for.
void AppGamePage::onBackupSuspend() {
    auto record = resume();
    if (!record) return;
    resumeSave();
    if (auto* u = historyOwner()) {
        u->appHistory.backupResume = record;
        u->appHistory.resumeDatas.set(record->clStageKey, record);
    }
    if (viewManager) viewManager->localSaveCount += 1;
}

void AppGamePage::onMenuButton() {
    switchTo(menuGo, true);
}

// During play the key opens the menu instead of leaving, so a game is not dropped by one press; in
// show mode it goes back to the stages. False means the key was not used here.
bool AppGamePage::onBackKey() {
    if (playMode && playMode->activeInHierarchy()) {
        onMenuButton();
        return true;
    }
    if (showModeGo && showModeGo->activeInHierarchy() && viewManager) {
        viewManager->goStage();
        return true;
    }
    return false;
}

void AppGamePage::onMenuClose() {
    switchTo(menuGo, false);
}

void AppGamePage::onSaveButton() {
    auto record = resume();
    auto* u = historyOwner();
    if (record && u) {
        auto& kept = u->appHistory.resumeSaveDatas;
        // Compares pointers, so pressing save twice on the same record keeps it once, while
        // another record of the same stage is added.
        if (std::find(kept.begin(), kept.end(), record) == kept.end()) kept.push_back(record);
    }
    switchTo(saveText, true);
}

void AppGamePage::onTweet() {
    startTask(tweetTask(false));
}

platform::Task AppGamePage::tweetTask(bool hidden) {
    if (viewParam) {
        auto record = resume();
        auto stage = record ? catalogue::AppStages::toStage(record->clStageKey) : nullptr;
        // The hint is an empty string unless hidden is set, so {1} is always filled: a stage named
        // A gives "A cleared! " or "A cleared! Can you solve it?".
        const std::string hint =
            hidden ? Lstrings::en("答えわかるかな？", "Can you solve it?").toString() : std::string();
        viewParam->tweetMessage = Lstrings::en("{0}クリアしました！{1}", "{0} cleared! {1}")
                                      .format(stage ? stage->stageNameLong() : std::string(), hint)
                                      .toString();
    }
    // The clear menu is off while the share starts and returns two seconds later; the wait
    // suspends only this task.
    switchTo(clearMenuGo, false);
    share();
    co_await platform::waitSeconds(2);
    switchTo(clearMenuGo, true);
}

// Shares at once, leaving tweetMessage and the clear menu as they are.
void AppGamePage::onTweetFromHistory() {
    share();
}

void AppGamePage::visitRefs(platform::RefVisitor& v) {
    // The base class visits its own references; without this call they would be left out.
    shell::VelmoraPage::visitRefs(v);
    v(clearMenuGo);
    v(clearText);
    v(clearText2);
    v(menuGo);
    v(playMode);
    v(saveText);
    v(showModeGo);
    v(stageTitleText);
    v(clearOrNotClearText);
    v(countDownDark);
    v(countDownText);
    v(currentTimeText);
    v(targetTimeText);
    v(targetTimeSlider);
    v(clearOnly);
    v(bestTimeText);
    v(bestTimeSlider);
    v(targetTimeSliderRt);
    v(bestTimeSliderRt);
    v(retireButton);
    v(suspendButton);
}

void AppGamePage::share() {
    if (viewManager) viewManager->tweet();
}

}  // namespace stages
