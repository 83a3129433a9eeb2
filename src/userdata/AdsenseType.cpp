/*
 * Decides whether an advertisement is shown and runs it. The routine and positive actions raise
 * their own counter in the user's history, test it with skipRule and, if not skipped, continue
 * into interstitialNeeded. An action ends quietly when the user or the ad service it needs is
 * absent.
 */
#include "userdata/AdsenseType.hpp"

#include <algorithm>

#include "framework/Const.hpp"
#include "framework/OsType.hpp"
#include "framework/QodSystem.hpp"
#include "userdata/GoogleAds.hpp"
#include "userdata/RemoteProperty.hpp"
#include "userdata/ShellRequests.hpp"
#include "userdata/User.hpp"

namespace userdata {

using platform::Task;

namespace {

constexpr int kReviewQuestionAt = 8;

std::shared_ptr<User> userOf(ShellRequests& shell) {
    return shell.user();
}

}  // namespace

// Counter 7 with modulus 3 gives position 1 and matches a list holding 1; with modulus 0 the list
// must hold 7 itself. An empty list never matches.
bool AdsenseType::rule(int counter, int modulus, const std::vector<int>& list) {
    // -1 would overflow for the lowest counter; every remainder by it is 0.
    const int position = modulus == 0 ? counter : modulus == -1 ? 0 : counter % modulus;
    return std::find(list.begin(), list.end(), position) != list.end();
}

bool AdsenseType::skipRule(int raisedCount) {
    return rule(raisedCount, RemoteProperty::adSkipBumbo, RemoteProperty::adSkipBunshi);
}

bool AdsenseType::switchRule(int pressCounter) {
    const bool android = framework::Const::osType() == &framework::OsType::ANDROID;
    return rule(pressCounter, RemoteProperty::adRewardInterSwitchBumbo,
                android ? RemoteProperty::adRewardInterSwitchBunshiAndroid
                        : RemoteProperty::adRewardInterSwitchBunshi);
}

Task AdsenseType::noop() {
    co_return;
}

Task AdsenseType::rewardItem(ShellRequests& shell) {
    GoogleAds* ads = shell.googleAds();
    if (!ads) co_return;
    ads->RequestRewardItem();
    Task show = ads->showRewardItem();
    co_await show;
}

Task AdsenseType::interstitialNeeded(ShellRequests& shell) {
    GoogleAds* ads = shell.googleAds();
    if (!ads) co_return;
    ads->RequestInterStitial();
    Task show = ads->showInterStitial();
    co_await show;
}

Task AdsenseType::interstitialRoutine(ShellRequests& shell) {
    auto user = userOf(shell);
    if (!user) co_return;
    // Raised before the test, so skipped calls count too; otherwise the counter would stay on a
    // skipped position and skip forever.
    const int count = ++user->history.routineAdsCount;
    if (skipRule(count)) co_return;
    Task needed = interstitialNeeded(shell);
    co_await needed;
}

Task AdsenseType::interstitialPositive(ShellRequests& shell) {
    auto user = userOf(shell);
    if (!user) co_return;
    const int count = ++user->history.positiveAdsCount;
    // Tested before skipRule, so the rule cannot suppress the question. Equality limits it to the
    // call that reaches 8, which shows no ad.
    if (count == kReviewQuestionAt) {
        shell.openPreReviewWindowDialog();
        co_return;
    }
    if (skipRule(count)) co_return;
    Task needed = interstitialNeeded(shell);
    co_await needed;
}

}  // namespace userdata
