#include "userdata/FriendSortType.hpp"

#include <algorithm>

#include "platform/services/Culture.hpp"
#include "userdata/Friend.hpp"

namespace userdata {

namespace {
// Higher rank first; a missing record after every other.
bool byRank(const std::shared_ptr<Friend>& a, const std::shared_ptr<Friend>& b) {
    if (!a || !b) return a && !b;
    return b->growth.rank < a->growth.rank;
}
// Later login first: the "yyyyMMddHHmmss" texts order by time, and an empty
// or missing one comes last.
bool byLastLogin(const std::shared_ptr<Friend>& a, const std::shared_ptr<Friend>& b) {
    if (!a || !b) return a && !b;
    return platform::Culture::compare(b->lastLogin.value_or(""), a->lastLogin.value_or("")) < 0;
}
}  // namespace

FriendSortType::Friends FriendSortType::sortAndGetNewList(const Friends& baseList) const {
    Friends list(baseList.begin(), baseList.end());
    if (this == &DATE) return list;
    std::stable_sort(list.begin(), list.end(), byRank);
    if (this == &LAST_LOGIN) std::stable_sort(list.begin(), list.end(), byLastLogin);
    return list;
}

}  // namespace userdata
