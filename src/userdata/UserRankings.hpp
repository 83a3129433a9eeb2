#pragma once
// Reading ranking record lines, and the ranking result text made of them.

#include <memory>
#include <string>
#include <vector>

#include "userdata/RankingDataForUser.hpp"

namespace userdata {

class UserRankings {
public:
    using Records = std::vector<std::shared_ptr<RankingDataForUser>>;

    // "place,id,points,wins": the pieces trimmed, a number piece that is not
    // a 32-bit integer read as 0, pieces after the fourth ignored; null for
    // fewer than four pieces.
    static std::shared_ptr<RankingDataForUser> parseRankingDataForUser(const std::string& csvRecord);
    // The records of the lines that parse, in order.
    static Records parseAll(const std::vector<std::string>& lines);
    // The records of users not excluded, numbered 1, 2, 3 ... in list order
    // (which sets their places), as lines joined by "\n" with no final newline.
    static std::string rankingResultText(const Records& sorted, const std::vector<std::string>& exceptUsers);
};

}  // namespace userdata
