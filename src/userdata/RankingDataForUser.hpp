#pragma once
// One user's ranking record and its wire line.

#include <string>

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
};

}  // namespace userdata
