#pragma once
// The kinds of advertisement a page can reserve, by priority: a reservation is
// replaced only by one of strictly higher priority. Each kind's action decides
// from the user's ad counters and the remote rules whether an ad is shown,
// skipped or replaced by the review question.

#include <vector>

#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Task.hpp"

namespace userdata {

class ShellRequests;

class AdsenseType : public framework::VelmoraEnum<AdsenseType> {
public:
    static const AdsenseType MOVIE_REWORD_ITEM, MOVIE_INTERSTITIALAD_NEEDED, MOVIE_INTERSTITIALAD_ROUTINE,
        MOVIE_INTERSTITIALAD_POSITIVE;
    VELMORA_VALUES(AdsenseType, &MOVIE_REWORD_ITEM, &MOVIE_INTERSTITIALAD_NEEDED,
                   &MOVIE_INTERSTITIALAD_ROUTINE, &MOVIE_INTERSTITIALAD_POSITIVE)

    int priority;
    // The work of the kind; the task ends once the ad has been shown (or skipped).
    platform::Task (*action)(ShellRequests& shell);

    // The ad rule: whether the list holds the counter's position, counter mod
    // modulus (with the counter's sign), or the counter itself for modulus 0.
    static bool rule(int counter, int modulus, const std::vector<int>& list);
    // The skip rule of routine and positive interstitials on a raised count.
    static bool skipRule(int raisedCount);
    // The switch from a rewarded ad to an interstitial on the press counter,
    // with the list of the platform kind.
    static bool switchRule(int pressCounter);
    // The empty task.
    static platform::Task noop();

private:
    friend framework::VelmoraEnum<AdsenseType>;
    constexpr AdsenseType(std::string_view name, int priority, platform::Task (*action)(ShellRequests&))
        : VelmoraEnum(name), priority(priority), action(action) {}
    static platform::Task rewardItem(ShellRequests& shell);
    static platform::Task interstitialNeeded(ShellRequests& shell);
    static platform::Task interstitialRoutine(ShellRequests& shell);
    static platform::Task interstitialPositive(ShellRequests& shell);
};
VELMORA_VALUE(AdsenseType, MOVIE_REWORD_ITEM, 100, &AdsenseType::rewardItem);
VELMORA_VALUE(AdsenseType, MOVIE_INTERSTITIALAD_NEEDED, 80, &AdsenseType::interstitialNeeded);
VELMORA_VALUE(AdsenseType, MOVIE_INTERSTITIALAD_ROUTINE, 50, &AdsenseType::interstitialRoutine);
VELMORA_VALUE(AdsenseType, MOVIE_INTERSTITIALAD_POSITIVE, 60, &AdsenseType::interstitialPositive);

}  // namespace userdata
