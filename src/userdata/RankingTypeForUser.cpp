/*
 * Supplies the ordering, the name and the row text that the ranking kinds refer to.
 */
#include "userdata/RankingTypeForUser.hpp"

#include <string>

#include "framework/TamvoksNumbers.hpp"
#include "userdata/RankingDataForUser.hpp"

namespace userdata {

namespace T = framework::Tamvoks;

framework::Lstring RankingTypeForUser::lname() const {
    return framework::Lstrings::en(std::string(nameJa), std::string(nameEn));
}

// 300 points rank before 200. At equal points id "9" comes before "10", because the ids are
// compared as numbers; compared as text, "10" would come first.
bool RankingTypeForUser::byWorldPoint(const RankingDataForUser& a, const RankingDataForUser& b) {
    if (a.worldPoint != b.worldPoint) return a.worldPoint > b.worldPoint;
    return T::toInt(a.userId) < T::toInt(b.userId);
}

framework::Lstring RankingTypeForUser::worldPointText(const RankingDataForUser& record) {
    return framework::Lstrings::en("{0}点", "{0}pt").format(record.worldPoint);
}

}  // namespace userdata
