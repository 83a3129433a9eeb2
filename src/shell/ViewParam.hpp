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
#include "shell/DayOfTheWeek.hpp"
#include "shell/UserPhase.hpp"
#include "shell/ViewManager.hpp"
#include "userdata/AgeConfirmDialog.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Label;
}
namespace stages {
class AppResumeData;
class AppStage;
class AppStageCategory;
class AppStageCategoryTabType;
class AppStageCreateTabType;
class AppStageGenre;
class CwWordFrame;
}  // namespace stages
namespace userdata {
class AdsenseType;
class Friend;
class RankingTypeForUser;
class User;
}  // namespace userdata

namespace shell {

class ViewParam : public platform::Component {
public:
    enum class NetWorkState { OK = 0, NG = 1, CONNECTING = 2 };

    userdata::AgeConfirmDialog::AgeType ageType = userdata::AgeConfirmDialog::AgeType::UNDER_15;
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
    std::shared_ptr<stages::AppResumeData> appResumeData;
    platform::Ref<platform::Label> headerPageName;
    // The key of the loading tip shown last; "" at start.
    std::string latestTipsKey;
    // The server's day of the week, set by the start-up load; null for none.
    const DayOfTheWeek* lotteryDayOfTheWeek = nullptr;
    std::optional<framework::Lstring> maintenanceMessage;
    std::optional<std::string> networkNgDialogMessage;
    bool newsDialogCloseAndGoLoginBonusFlag = false;
    framework::Map<std::string, int> rankingPageIndex;
    std::shared_ptr<std::vector<std::shared_ptr<stages::AppResumeData>>> resumeShowDatas;
    platform::Ref<framework::QodSystem> QOD;
    std::shared_ptr<userdata::Friend> selectedFriend;
    // The selected stage of each category, by category key.
    framework::Map<std::string, std::shared_ptr<stages::AppStage>> _selectedAppStage;
    std::shared_ptr<stages::AppStageGenre> selectedAppStageGenre;
    std::shared_ptr<stages::AppStageCategory> selectedAppStageCategory;
    // The category list's tab; OFFICIAL at first.
    const stages::AppStageCategoryTabType* selectedAppStageCategoryTab = nullptr;
    const stages::AppStageCreateTabType* selectedAppStageCreateTabType;
    std::shared_ptr<stages::CwWordFrame> selectedCwWordFrame;
    bool stagePageGoButtonShow = false;
    bool stagePageDlPubButtonShow = false;
    std::shared_ptr<stages::AppResumeData> selectedResume;
    bool serverInboxChecked = false;
    std::optional<std::string> tweetMessage;
    // The deep-link parameter, set by the start-up when the link carries one.
    std::optional<std::string> urlParameter;
    platform::Ref<platform::Label> localPointText, rankingPointText, userNameText, networkStateText;
    // The network phase; LOCAL throughout this edition.
    const UserPhase* userPhase = &UserPhase::LOCAL;
    platform::Ref<platform::Label> userRankText;
    platform::Ref<ViewManager> viewManager;
    // What to run when a rewarded ad pays out.
    std::function<void()> rewardEarnedAction;
    bool previousNetWorkCheckSuccess = true;
    platform::Ref<platform::Label> reviewWindowText;
    SceneObject reviewWindowYesNoButton, reviewWindowCloseButton;

    ViewParam();

    std::shared_ptr<userdata::User> user() const;

    // The selected stage of the selected category: its first stage until one is chosen.
    std::shared_ptr<stages::AppStage> selectedAppStage();
    void setSelectedAppStage(std::shared_ptr<stages::AppStage> stage);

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
