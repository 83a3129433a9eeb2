#pragma once
// The kinds of advertisement a page can reserve, by priority: a reservation is
// replaced only by one of strictly higher priority.

#include "framework/VelmoraEnum.hpp"
#include "platform/engine/Task.hpp"

namespace shell {
class ViewManager;
}

namespace userdata {

class AdsenseType : public framework::VelmoraEnum<AdsenseType> {
public:
    static const AdsenseType MOVIE_REWORD_ITEM, MOVIE_INTERSTITIALAD_NEEDED, MOVIE_INTERSTITIALAD_POSITIVE,
        MOVIE_INTERSTITIALAD_ROUTINE;
    VELMORA_VALUES(AdsenseType, &MOVIE_REWORD_ITEM, &MOVIE_INTERSTITIALAD_NEEDED,
                   &MOVIE_INTERSTITIALAD_POSITIVE, &MOVIE_INTERSTITIALAD_ROUTINE)

    int priority;
    // Shows the ad; the task ends when it is over.
    platform::Task (*action)(shell::ViewManager& vm);

private:
    friend framework::VelmoraEnum<AdsenseType>;
    constexpr AdsenseType(std::string_view name, int priority, platform::Task (*action)(shell::ViewManager&))
        : VelmoraEnum(name), priority(priority), action(action) {}
    static platform::Task showNothing(shell::ViewManager& vm);
};
VELMORA_VALUE(AdsenseType, MOVIE_REWORD_ITEM, 100, &AdsenseType::showNothing);
VELMORA_VALUE(AdsenseType, MOVIE_INTERSTITIALAD_NEEDED, 80, &AdsenseType::showNothing);
VELMORA_VALUE(AdsenseType, MOVIE_INTERSTITIALAD_POSITIVE, 60, &AdsenseType::showNothing);
VELMORA_VALUE(AdsenseType, MOVIE_INTERSTITIALAD_ROUTINE, 50, &AdsenseType::showNothing);

}  // namespace userdata
