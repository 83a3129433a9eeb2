#pragma once
// The state that one page hands to the next, the header texts every page
// shares, the one reserved advertisement, the frame-rate measurement and the
// stamping of the freshly loaded user record.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Lstring.hpp"
#include "framework/Map.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "shell/AgeType.hpp"
#include "shell/ViewManager.hpp"
#include "userdata/DayOfTheWeek.hpp"
#include "userdata/ShellRequests.hpp"
#include "userdata/UserPhase.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Label;
}
namespace catalogue {
class AppResumeData;
class AppStage;
class AppStageCategory;
class AppStageCategoryTabType;
class AppStageCreateTabType;
class AppStageGenre;
class CwWordFrame;
}  // namespace catalogue
namespace userdata {
class AdsenseType;
class Friend;
class RankingTypeForUser;
class User;
}  // namespace userdata

namespace shell {

// It is also what the user data below asks of the shell (ShellRequests),
// which it passes on to its view manager.
class ViewParam : public platform::Component, public userdata::ShellRequests {
public:
    enum class NetWorkState { OK = 0, NG = 1, CONNECTING = 2 };

    AgeType ageType = AgeType::UNDER_15;
    float avgFps = 0;
    platform::Ref<platform::Label> avgFpsText;
    bool bestTryShow = false;
    NetWorkState netWorkState = NetWorkState::NG;
    // Whether the connecting effect may show; the main menu allows it.
    bool netWorkStateMessageShow = false;
    int dialogNewsUrlIndex = 0;
    std::optional<std::string> extendCode;
    // Texts of newly reached story flags; the main menu shows them.
    std::vector<std::string> flagDoneMessages;
    int footerNewsIndex = 0;
    float fps = 0;
    float fps15Sum = 0;
    int frame = 0;
    int gcframe = 0;
    // The record the game page continues.
    std::shared_ptr<catalogue::AppResumeData> appResumeData;
    platform::Ref<platform::Label> headerPageName;
    // The key of the loading tip shown last; "" at start.
    std::string latestTipsKey;
    // The server's day of the week, set by the start-up load; null for none.
    const userdata::DayOfTheWeek* lotteryDayOfTheWeek = nullptr;
    std::optional<framework::Lstring> maintenanceMessage;
    std::optional<std::string> networkNgDialogMessage;
    // The network-error dialog's title for its message; none for the network error's own.
    std::optional<framework::Lstring> networkNgDialogTitle;
    bool newsDialogCloseAndGoLoginBonusFlag = false;
    framework::Map<std::string, int> rankingPageIndex;
    std::shared_ptr<std::vector<std::shared_ptr<catalogue::AppResumeData>>> resumeShowDatas;
    platform::Ref<framework::QodSystem> QOD;
    std::shared_ptr<userdata::Friend> selectedFriend;
    // The selected stage of each category, by category key.
    framework::Map<std::string, std::shared_ptr<catalogue::AppStage>> _selectedAppStage;
    std::shared_ptr<catalogue::AppStageGenre> selectedAppStageGenre;
    std::shared_ptr<catalogue::AppStageCategory> selectedAppStageCategory;
    // The category list's tab; OFFICIAL at first.
    const catalogue::AppStageCategoryTabType* selectedAppStageCategoryTab = nullptr;
    const catalogue::AppStageCreateTabType* selectedAppStageCreateTabType;
    std::shared_ptr<catalogue::CwWordFrame> selectedCwWordFrame;
    bool stagePageGoButtonShow = false;
    bool stagePageDlPubButtonShow = false;
    std::shared_ptr<catalogue::AppResumeData> selectedResume;
    bool serverInboxChecked = false;
    std::optional<std::string> tweetMessage;
    // The deep-link parameter, set by the start-up when the link carries one.
    std::optional<std::string> urlParameter;
    platform::Ref<platform::Label> localPointText, rankingPointText, userNameText, networkStateText;
    // The network phase; LOCAL throughout this edition.
    const userdata::UserPhase* userPhase = &userdata::UserPhase::LOCAL;
    platform::Ref<platform::Label> userRankText;
    platform::Ref<ViewManager> viewManager;
    // What to run when a rewarded ad pays out.
    std::function<void()> rewardEarnedAction;
    bool previousNetWorkCheckSuccess = true;
    platform::Ref<platform::Label> reviewWindowText;
    SceneObject reviewWindowYesNoButton, reviewWindowCloseButton;

    ViewParam();

    std::shared_ptr<userdata::User> user() const override;

    // ---- the user data's requests
    std::optional<SaveCounts> saveCounts() const override;
    std::string tipsKeyToSave() const override { return latestTipsKey; }
    const userdata::UserPhase* currentUserPhase() const override { return userPhase; }
    void openUserVersionOldDialog() override;
    void openPollingDialog() override;
    void closePollingDialog() override;
    void openNetworkNgDialog(const std::string& message) override;
    userdata::GoogleAds* googleAds() const override;
    userdata::SaveManager* saveManager() const override;
    void rewardEarned() override;
    void openPreReviewWindowDialog() override;
    bool lastNetworkCheckSucceeded() const override { return previousNetWorkCheckSuccess; }
    void setLastNetworkCheckSucceeded(bool success) override { previousNetWorkCheckSuccess = success; }
    void requestRedraw() override;
    void addFlagDoneMessage(const std::string& message) override { flagDoneMessages.push_back(message); }

    // The selected stage of the selected category: its first stage until one is chosen.
    std::shared_ptr<catalogue::AppStage> selectedAppStage();
    void setSelectedAppStage(std::shared_ptr<catalogue::AppStage> stage);

    const userdata::AdsenseType* reservedAdsense() const { return reservedAdsense_; }
    // Reserves the ad when its priority is strictly higher than the reserved one's.
    void adsenceRegist(const userdata::AdsenseType* target);
    void adsenceClear() { reservedAdsense_ = nullptr; }

    // The shared redraw: header texts, music volume, network state, the reserved ad.
    void commonUpdates();
    void onNetworkStateUpdate();
    // Stamps the loaded user record and allows saving.
    virtual void loadAfterUserLoaded();

    int rankingPageIndexCount() const;
    const userdata::RankingTypeForUser* rankingTypeIf(int index) const;

protected:
    // The frame-rate measurement and the pacer's rate, once the start-up has ended.
    void update() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    platform::Task adTask(const userdata::AdsenseType* type);
    const userdata::AdsenseType* reservedAdsense_ = nullptr;
};

}  // namespace shell
