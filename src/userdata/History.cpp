/*
 * Reads and writes the history record under fixed keys, with three enum pointers going through
 * text twins, since only the twins are listed in fields. Before a save each pointer's name is
 * copied into its twin; after a load the names are looked up again. The pointers are therefore the
 * values to change: a twin set by hand is overwritten at the next save with the gate set.
 */
#include "userdata/History.hpp"

#include "framework/Savables.hpp"

namespace userdata {

namespace {
template <class E>
std::string nameOf(const E* v) {
    return v ? std::string(v->name()) : std::string();
}
// An absent text and a name valueOf does not find both give the fallback, so a non-null fallback
// means a non-null result.
template <class E>
const E* parsed(const framework::OptText& text, const E* fallback) {
    const E* v = text ? E::valueOf(*text) : nullptr;
    return v ? v : fallback;
}
}  // namespace

void History::fields(framework::JsonIO& io) {
    io("currentTutorialPhaseForSave", currentTutorialPhaseForSave);
    io("dailyAlreadyAquired", dailyAlreadyAquired);
    io("firstSelectedPersonKeyForSave", firstSelectedPersonKeyForSave);
    io("fpGetUserIds", fpGetUserIds);
    io("friendSortTypeForSave", friendSortTypeForSave);
    io("lastLoginDateTime", lastLoginDateTime);
    io("lastRankingConfirmDate", lastRankingConfirmDate);
    io("loginCount", loginCount);
    io("movieTodayCount", movieTodayCount);
    io("movieWatchCount", movieWatchCount);
    io("newsAlreadyChecked", newsAlreadyChecked);
    io("osTypeForSave", osTypeForSave);
    io("positiveAdsCount", positiveAdsCount);
    io("purchaseId2result", purchaseId2result);
    io("rankingAlreadyChecked", rankingAlreadyChecked);
    io("rareLotteryCount", rareLotteryCount);
    io("reserveRecieved", reserveRecieved);
    io("routineAdsCount", routineAdsCount);
    io("todayAlreadyLogined", todayAlreadyLogined);
    io("totalAlreadyAquired", totalAlreadyAquired);
    io("totalBonusCount", totalBonusCount);
    io("tutorialStageCleared", tutorialStageCleared);
    io("version", version);
}

void History::onBeforeSerialize() {
    // While the gate is unset the twins keep their former texts, whatever the pointers hold.
    if (!framework::Savables::prepared()) return;
    osTypeForSave = nameOf(osType);
    currentTutorialPhaseForSave = nameOf(currentTutorialPhase);
    friendSortTypeForSave = nameOf(friendSortType);
}

void History::onAfterDeserialize() {
    if (!framework::Savables::prepared()) return;
    // osType is null in a new record, but OTHER after a gated load without a known name.
    osType = parsed(osTypeForSave, &framework::OsType::OTHER);
    currentTutorialPhase = parsed(currentTutorialPhaseForSave, &userdata::TutorialPhase::PHASE_00);
    friendSortType = parsed(friendSortTypeForSave, &FriendSortType::DATE);
}

}  // namespace userdata
