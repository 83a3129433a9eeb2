#include "userdata/RankingDataForUser.hpp"

#include "userdata/User.hpp"

namespace userdata {

RankingDataForUser::RankingDataForUser(const User& user)
    : worldPoint(user.answerPointSum() + user.downloadPointSum()),
      battlePoint(user.asset.friendWinPoint),
      rankingResult(0),
      userId(user.identity.userId) {}

std::string RankingDataForUser::toCsvRecord() const {
    return std::to_string(rankingResult) + "," + userId + "," + std::to_string(worldPoint) + "," +
           std::to_string(battlePoint);
}

}  // namespace userdata
