/*
 * Builds a user's ranking record from the User object and writes it as a comma-separated line.
 */
#include "userdata/RankingDataForUser.hpp"

#include "userdata/User.hpp"

namespace userdata {

RankingDataForUser::RankingDataForUser(const User& user)
    : worldPoint(user.answerPointSum() + user.downloadPointSum()),
      battlePoint(user.asset.friendWinPoint),
      rankingResult(0),
      userId(user.identity.userId) {}

// The field order is fixed by position: place 0, id "u7", 120 world points and 3 battle points
// give "0,u7,120,3".
std::string RankingDataForUser::toCsvRecord() const {
    return std::to_string(rankingResult) + "," + userId + "," + std::to_string(worldPoint) + "," +
           std::to_string(battlePoint);
}

RankingDataForUser RankingDataForUser::calcDiffDataFrom(const RankingDataForUser&) const {
    return *this;
}

// A user with no previous record takes the second return; both paths currently give a copy of this
// record.
RankingDataForUser RankingDataForUser::calcDiffDataFromMap(
    const framework::Map<std::string, std::shared_ptr<RankingDataForUser>>& latestDataForUserMap) const {
    if (auto previous = latestDataForUserMap.get(userId)) return calcDiffDataFrom(*previous);
    return *this;
}

}  // namespace userdata
