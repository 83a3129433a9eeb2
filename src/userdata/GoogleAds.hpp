#pragma once
// The advertising component: creates the interstitial and rewarded ad objects
// on their first request, loads a new ad into them on every request, waits a
// bounded number of frames for the load, saves the user record and shows the
// ad. The rewarded ad's reward and failures become the reward action and the
// network-error messages.

#include <memory>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "userdata/ShellRequests.hpp"

namespace framework {
class OsType;
}
namespace platform {
class Ad;
}

namespace userdata {

class GoogleAds : public platform::Component {
public:
    // Created by the first request of each kind; null before.
    std::shared_ptr<platform::Ad> interstitial;
    std::shared_ptr<platform::Ad> rewardItem;
    // The page shell's cross-page state, as what the ads ask of the shell.
    platform::InterfaceRef<ShellRequests> viewParam;

    static void checkIDFA();
    static void recheckIDFA();
    // The ad unit of the platform kind: Android's, iOS's or "unexpected_platform".
    static std::string interstitialUnitId(const framework::OsType* os);
    static std::string rewardItemUnitId(const framework::OsType* os);

    void RequestInterStitial();
    void RequestRewardItem();
    // Wait up to AD_WAIT_FRAME frames for the load, save, then show; nothing
    // when the request was never made or the ad did not load in time.
    platform::Task showInterStitial();
    platform::Task showRewardItem();

    void HandleUserEarnedReward();
    // A rewarded ad that failed to load or to show: a message, and the
    // reward anyway when the network is reachable.
    void HandleRewardAdFailedToLoad();
    void HandleRewardAdFailedToLoad2() { HandleRewardAdFailedToLoad(); }

protected:
    void start() override;
    void visitRefs(platform::RefVisitor& v) override;
    // The platform kind whose ad units are used.
    virtual const framework::OsType* osType() const;

private:
    platform::Task showWhenLoaded(std::shared_ptr<platform::Ad> ad);
};

}  // namespace userdata
