/*
 * An ad passes through three steps: a request creates it once and starts a load, a show call waits
 * for that load, and the rewarded ad's events lead to the reward or to a message. Both kinds share
 * createAd and showWhenLoaded, but only the rewarded one has listeners. A show call requests
 * nothing itself, so the request has to come first. Without an advertising service the ad pointers
 * stay null, and a show ends after its wait.
 */
#include "userdata/GoogleAds.hpp"

#include "framework/Const.hpp"
#include "framework/Lstring.hpp"
#include "framework/OsType.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/Reachability.hpp"
#include "platform/ui/AdService.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/SaveManager.hpp"

namespace userdata {

using platform::Task;

namespace {

std::shared_ptr<platform::Ad> createAd(platform::Scene& scene, platform::AdFormat format, std::string unit) {
    platform::AdService* service = platform::AdService::of(scene);
    if (!service) {
        platform::Log::warning("GoogleAds: no advertising service; no ads are shown");
        return nullptr;
    }
    return service->create(format, std::move(unit));
}

}  // namespace

void GoogleAds::checkIDFA() {
    framework::Const::IDFA_ALLOWED = true;
}

void GoogleAds::recheckIDFA() {
    framework::Const::IDFA_ALLOWED = true;
}

void GoogleAds::visitRefs(platform::RefVisitor& v) {
    v(viewParam);
}

void GoogleAds::start() {
    // The stand-in service needs no initialisation.
    checkIDFA();
}

const framework::OsType* GoogleAds::osType() const {
    return framework::Const::osType();
}

std::string GoogleAds::interstitialUnitId(const framework::OsType* os) {
    if (os == &framework::OsType::ANDROID) return RemoteProperty::adUnitIdInterStitialAndroid;
    if (os == &framework::OsType::IOS) return RemoteProperty::adUnitIdInterStitialIos;
    return "unexpected_platform";
}

std::string GoogleAds::rewardItemUnitId(const framework::OsType* os) {
    if (os == &framework::OsType::ANDROID) return RemoteProperty::adUnitIdRewardItemAndroid;
    if (os == &framework::OsType::IOS) return RemoteProperty::adUnitIdRewardItemIos;
    return "unexpected_platform";
}

void GoogleAds::RequestInterStitial() {
    if (!interstitial)
        interstitial = createAd(scene(), platform::AdFormat::Interstitial, interstitialUnitId(osType()));
    if (interstitial) interstitial->load();
}

void GoogleAds::RequestRewardItem() {
    if (!rewardItem) {
        rewardItem = createAd(scene(), platform::AdFormat::Rewarded, rewardItemUnitId(osType()));
        if (rewardItem) {
            // Registered only when the ad is created: adding the listeners at every request would
            // pay one reward several times.
            rewardItem->onFailedToLoad.addListener([this] { HandleRewardAdFailedToLoad2(); });
            rewardItem->onUserEarnedReward.addListener([this] { HandleUserEarnedReward(); });
            rewardItem->onFailedToShow.addListener([this] { HandleRewardAdFailedToLoad(); });
        }
    }
    if (rewardItem) rewardItem->load();
}

Task GoogleAds::showInterStitial() {
    Task t = showWhenLoaded(interstitial);
    co_await t;
}

Task GoogleAds::showRewardItem() {
    Task t = showWhenLoaded(rewardItem);
    co_await t;
}

// The ad is taken by value, so the coroutine holds its own share of it across the waits.
Task GoogleAds::showWhenLoaded(std::shared_ptr<platform::Ad> ad) {
    int frame = 0;
    co_await platform::nextFrame();
    while (true) {
        // With a limit of 3 the ad is looked at on three successive frames and the task ends on
        // the fourth; a limit of 0 ends it after the first wait. A null ad runs through the same
        // count, so the code below the loop has an ad to show.
        if (frame >= RemoteProperty::adWaitFrame) co_return;
        ++frame;
        if (ad && ad->isLoaded()) break;
        co_await platform::nextFrame();
    }
    // Awaited, so the save task has ended before the ad opens; without viewParam or a save manager
    // the ad is shown with no save.
    if (SaveManager* saves = viewParam ? viewParam->saveManager() : nullptr) {
        Task save = saves->remoteAndLocalSaveTask(false);
        co_await save;
    }
    ad->show();
}

void GoogleAds::HandleUserEarnedReward() {
    if (viewParam) viewParam->rewardEarned();
}

void GoogleAds::HandleRewardAdFailedToLoad() {
    ShellRequests* shell = viewParam.get();
    auto* reachability = scene().service<platform::Reachability>();
    // A missing reachability service counts as offline, which gives the message without the
    // reward.
    const bool online = reachability && reachability->reachable();
    if (!online) {
        if (shell)
            shell->openNetworkNgDialog(
                framework::Lstrings::en("広告が表示できませんでした。<br>ネットワーク状況をご確認ください。",
                                        "Ads loading failed. <br> Please check the networking state")
                    .toString());
        return;
    }
    if (shell)
        shell->openNetworkNgDialog(
            framework::Lstrings::en("広告が読み込めませんでした。解答を表示いたします。",
                                    "The ad could not be loaded. The answer is shown.")
                .toString());
    HandleUserEarnedReward();
}

}  // namespace userdata
