#pragma once
// The player's history: login days, tutorial progress, daily flags, ad
// counters and the record's version.

#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/OsType.hpp"
#include "framework/SavableMap.hpp"
#include "framework/Text.hpp"
#include "userdata/FriendSortType.hpp"
#include "userdata/TutorialPhase.hpp"

namespace userdata {

class History : public framework::JsonRecord {
public:
    const userdata::TutorialPhase* currentTutorialPhase = &userdata::TutorialPhase::PHASE_00;
    framework::OptText currentTutorialPhaseForSave;
    bool dailyAlreadyAquired = false;
    framework::OptText firstSelectedPersonKeyForSave;
    std::vector<std::string> fpGetUserIds;
    const FriendSortType* friendSortType = &FriendSortType::DATE;
    framework::OptText friendSortTypeForSave;
    // Server time of the last login bookkeeping, "yyyyMMddHHmmss".
    framework::OptText lastLoginDateTime;
    framework::OptText lastRankingConfirmDate;
    int loginCount = 0;
    int movieTodayCount = 0;
    int movieWatchCount = 0;
    bool newsAlreadyChecked = false;
    const framework::OsType* osType = nullptr;
    framework::OptText osTypeForSave;
    int positiveAdsCount = 0;
    framework::SavableMap purchaseId2result;
    bool rankingAlreadyChecked = false;
    int rareLotteryCount = 0;
    bool reserveRecieved = false;
    int routineAdsCount = 0;
    bool todayAlreadyLogined = false;
    bool totalAlreadyAquired = false;
    int totalBonusCount = 0;
    bool tutorialStageCleared = false;
    // The record's version, compared with the server's before a server save.
    int version = 0;

    bool movieAlreadyAquired() const { return movieTodayCount > 1; }
    void merge(const History&) {}

    void fields(framework::JsonIO& io) override;
    // Twins from the enum fields, while the save gate is set.
    void onBeforeSerialize() override;
    // Enum fields from the twins, while the save gate is set.
    void onAfterDeserialize() override;
};

}  // namespace userdata
