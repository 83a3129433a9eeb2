#pragma once
// One user's ranking record and its wire line.

#include <memory>
#include <string>

#include "framework/Map.hpp"

namespace userdata {

class User;

class RankingDataForUser {
public:
    int worldPoint = 0;
    int battlePoint = 0;
    // Place in a ranking result, from 1; 0 in a user's own upload.
    int rankingResult = 0;
    std::string userId;

    RankingDataForUser() = default;
    RankingDataForUser(int rankingResult, std::string userId, int worldPoint, int battlePoint)
        : worldPoint(worldPoint),
          battlePoint(battlePoint),
          rankingResult(rankingResult),
          userId(std::move(userId)) {}
    explicit RankingDataForUser(const User& user);

    RankingDataForUser& setRankingResult(int n) {
        rankingResult = n;
        return *this;
    }
    // "rankingResult,userId,worldPoint,battlePoint".
    std::string toCsvRecord() const;
    // The change since a previous record: the record itself, as no kind
    // ranks by change.
    RankingDataForUser calcDiffDataFrom(const RankingDataForUser& previous) const;
    RankingDataForUser calcDiffDataFromMap(
        const framework::Map<std::string, std::shared_ptr<RankingDataForUser>>& latestDataForUserMap) const;
};

}  // namespace userdata
