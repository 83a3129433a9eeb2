/*
 * Holds the player's current selections and keeps the status labels, music volume and frame rate
 * in step with them. Requests from the user data are passed on to the view manager and do nothing,
 * or return null or nullopt, while that reference is missing. State changes end in commonUpdates,
 * which rewrites the labels and starts a reserved advertisement once the current page allows one.
 * Separately, update runs per frame, averages the frame rate and reapplies the player's target.
 */
#include "shell/ViewParam.hpp"

#include "catalogue/AppStage.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/AppStageCategoryTabType.hpp"
#include "catalogue/AppStageCreateTabType.hpp"
#include "framework/Const.hpp"
#include "framework/QodSystem.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Label.hpp"
#include "shell/AudioManager.hpp"
#include "shell/ForceRenderRate.hpp"
#include "shell/PersistentView.hpp"
#include "shell/VPT.hpp"
#include "userdata/AdsenseType.hpp"
#include "userdata/Friend.hpp"
#include "userdata/RankingTypeForUser.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/User.hpp"

namespace shell {

namespace T = framework::Tamvoks;
using framework::Lstrings;

// Both tabs start on a real tab type, so readers find a non-null pointer before the player has
// chosen anything.
ViewParam::ViewParam()
    : selectedAppStageCategoryTab(&catalogue::AppStageCategoryTabType::OFFICIAL),
      selectedAppStageCreateTabType(&catalogue::AppStageCreateTabType::DOWNLOAD) {}

std::shared_ptr<userdata::User> ViewParam::user() const {
    return QOD ? QOD->usr() : nullptr;
}

// ---------------------------------------------------------------- the user data's requests

std::optional<userdata::ShellRequests::SaveCounts> ViewParam::saveCounts() const {
    // Without a view manager the result is nullopt, which a caller can tell apart from two counts
    // of zero.
    const ViewManager* vm = viewManager.get();
    if (!vm) return std::nullopt;
    return SaveCounts{vm->localSaveCount, vm->remoteAndLocalSaveCount};
}

void ViewParam::openUserVersionOldDialog() {
    if (ViewManager* vm = viewManager.get()) vm->openUserVersionOld_dialogDialog();
}

void ViewParam::openPollingDialog() {
    if (ViewManager* vm = viewManager.get()) vm->openPollingDialog();
}

void ViewParam::closePollingDialog() {
    if (ViewManager* vm = viewManager.get()) vm->closePollingDialog();
}

void ViewParam::openNetworkNgDialog(const std::string& message) {
    ViewManager* vm = viewManager.get();
    if (!vm) return;
    // During the start-up the message joins the queue, because the first page would hide a dialog
    // opened now. The same text serves both languages, as it arrives already as a plain string.
    if (vm->holdingStartupNotices)
        vm->startupNotices.push_back(framework::Lstrings::en(message, message));
    else
        vm->openNetworkNgDialog(message);
}

userdata::GoogleAds* ViewParam::googleAds() const {
    const ViewManager* vm = viewManager.get();
    return vm ? vm->googleAds.get() : nullptr;
}

userdata::SaveManager* ViewParam::saveManager() const {
    const ViewManager* vm = viewManager.get();
    return vm ? vm->saveManager.get() : nullptr;
}

void ViewParam::rewardEarned() {
    // The action stays set after the call, so a second reward runs it again.
    if (rewardEarnedAction) rewardEarnedAction();
}

void ViewParam::openPreReviewWindowDialog() {
    if (ViewManager* vm = viewManager.get()) vm->openPreReviewWindowDialog();
}

void ViewParam::requestRedraw() {
    if (ViewManager* vm = viewManager.get()) vm->pageUpdateCount += 1;
}

std::shared_ptr<catalogue::AppStage> ViewParam::selectedAppStage() {
    if (!selectedAppStageCategory) return nullptr;
    const std::string& key = selectedAppStageCategory->categoryKey;
    // The choice is remembered per category key: the first request stores the category's first
    // stage, or null when it has none, and coming back to a category later returns the stage last
    // set there.
    if (!_selectedAppStage.containsKey(key)) {
        const auto& stages = selectedAppStageCategory->stages;
        _selectedAppStage.set(key, stages && !stages->empty() ? stages->front() : nullptr);
    }
    return _selectedAppStage.get(key);
}

void ViewParam::setSelectedAppStage(std::shared_ptr<catalogue::AppStage> stage) {
    if (selectedAppStageCategory)
        _selectedAppStage.set(selectedAppStageCategory->categoryKey, std::move(stage));
}

// Keeps one reservation, the highest priority seen. With 2 reserved, another 2 is ignored and a 3
// replaces it; with none reserved the priority must be above 0. The update that follows may start
// the advertisement at once.
void ViewParam::adsenceRegist(const userdata::AdsenseType* target) {
    const int reserved = reservedAdsense_ ? reservedAdsense_->priority : 0;
    if (target && target->priority > reserved) reservedAdsense_ = target;
    commonUpdates();
}

namespace {
// Labels that are not set are skipped, so callers need no test of their own.
void show(const platform::Ref<platform::Label>& label, const framework::Lstring& text) {
    if (label) label->setText(text.toString());
}
}  // namespace

void ViewParam::commonUpdates() {
    // Until the menu data is loaded nothing below runs, and a reserved advertisement simply stays
    // reserved.
    if (!QOD || !QOD->menuDataLoadComplete()) return;
    if (auto u = user()) {
        show(userRankText, Lstrings::en("{0}", "{0}").format(u->growth.rank));
        show(userNameText, Lstrings::en("{0}", "{0}").format(u->identity.name));
        show(localPointText, Lstrings::en("{0}点", "{0}pt").format(u->pointSum()));
        show(rankingPointText, Lstrings::en("{0}点", "{0}pt").format(u->asset.friendWinPoint));
    }
    ViewManager* vm = viewManager.get();
    if (vm && vm->audioManager) vm->audioManager->ChangeBaseVolume(vm->currentPage->bgmVolumeRate);
    onNetworkStateUpdate();
    if (reservedAdsense_ && vm) {
        const auto& adPages = VPT::adsenseOnPages();
        if (std::find(adPages.begin(), adPages.end(), vm->currentPage) != adPages.end()) {
            const userdata::AdsenseType* taken = reservedAdsense_;
            // Cleared before the task starts, so another update during the advertisement cannot
            // start it a second time.
            reservedAdsense_ = nullptr;
            vm->loadingCoroutine(adTask(taken));
        }
    }
}

platform::Task ViewParam::adTask(const userdata::AdsenseType* type) {
    co_await platform::waitSeconds(0.5);
    // Tested again because the view manager may have gone during the half-second wait.
    if (viewManager) {
        platform::Task show = type->action(*this);
        co_await show;
    }
}

void ViewParam::onNetworkStateUpdate() {
    // Any state other than OK and NG is shown as dots.
    const char* state = netWorkState == NetWorkState::OK   ? "OK"
                        : netWorkState == NetWorkState::NG ? "NG"
                                                           : "...";
    show(networkStateText, Lstrings::en("{0}", "{0}").format(std::string(state)));
    ViewManager* vm = viewManager.get();
    if (vm) show(headerPageName, vm->currentPage->nameLocalized());
    if (vm && vm->persistentView && vm->persistentView->netConnectingEffect)
        vm->persistentView->netConnectingEffect->setActive(netWorkStateMessageShow &&
                                                           netWorkState == NetWorkState::CONNECTING);
}

void ViewParam::loadAfterUserLoaded() {
    if (auto u = user()) {
        // These values are written before loadUserData so that they are in place while it runs;
        // loadable is raised only after it returns.
        u->identity.appVersion = framework::Const::appVersion;
        u->history.osType = framework::Const::osType();
        u->config.idfaAllowed = framework::Const::IDFA_ALLOWED;
        u->loadUserData();
        u->appHistory.loadable = true;
    }
    commonUpdates();
}

int ViewParam::rankingPageIndexCount() const {
    return static_cast<int>(userdata::RankingTypeForUser::values().size());
}

// Null for an index outside the list, so with 3 types the indexes 0 to 2 give a type and -1 or 3
// gives null.
const userdata::RankingTypeForUser* ViewParam::rankingTypeIf(int index) const {
    const auto& all = userdata::RankingTypeForUser::values();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)] : nullptr;
}

void ViewParam::update() {
    if (!QOD || !QOD->targetFrameRateInitialized) return;
    frame += 1;
    gcframe += 1;
    const double delta = scene().deltaTime();
    // A frame with no elapsed time counts as 0 rather than dividing by zero, which pulls the
    // average down.
    fps = delta > 0 ? static_cast<float>(1.0 / delta) : 0.f;
    fps15Sum += fps;
    // The rest runs on each 15th frame. The sum is reset there even before frame 100, so the first
    // average, at frame 105, covers only frames 91 to 105.
    if (frame % 15 != 0) return;
    if (frame >= 100) {
        avgFps = fps15Sum / 15;
        if (avgFpsText) avgFpsText->setText(T::format("{0:F1}", avgFps));
        if (auto u = user()) ForceRenderRate::setRate(u->config.targetFps);
        // Comes after the player's own target, so a remote value of 100 or more is the last one
        // set; smaller values leave the player's choice.
        if (userdata::RemoteProperty::forceFps >= 100)
            ForceRenderRate::setRate(static_cast<float>(userdata::RemoteProperty::forceFps));
        // Collecting is itself costly, so it is limited to very slow spells. After a reset the
        // counter is next tested at multiples of 15, which puts at least 105 frames between two
        // collections.
        if (avgFps < 3 && gcframe >= 100) {
            gcframe = 0;
            scene().collectGarbage();
            scene().unloadUnusedAssets();
        }
    }
    fps15Sum = 0;
}

void ViewParam::visitRefs(platform::RefVisitor& v) {
    v(avgFpsText);
    v(headerPageName);
    v(QOD);
    v(localPointText);
    v(rankingPointText);
    v(userNameText);
    v(networkStateText);
    v(userRankText);
    v(viewManager);
    v(reviewWindowText);
    v(reviewWindowYesNoButton);
    v(reviewWindowCloseButton);
}

}  // namespace shell
