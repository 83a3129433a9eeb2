#pragma once
// Orders of the friend lists: the friend list page and the friend selection
// share the user's current one (History::friendSortType).

#include <memory>
#include <string_view>
#include <vector>

#include "framework/Lstring.hpp"
#include "framework/VelmoraEnum.hpp"

namespace userdata {

class Friend;

class FriendSortType : public framework::VelmoraEnum<FriendSortType> {
public:
    static const FriendSortType DATE, RANK, LAST_LOGIN;
    VELMORA_VALUES(FriendSortType, &DATE, &RANK, &LAST_LOGIN)

    using Friends = std::vector<std::shared_ptr<Friend>>;

    std::string_view sortNameJa, sortNameEn;

    framework::Lstring sortName() const {
        return framework::Lstrings::en(std::string(sortNameJa), std::string(sortNameEn));
    }
    // DATE, RANK, LAST_LOGIN, then DATE again.
    const FriendSortType* nextType() const {
        const auto& all = values();
        return all[(static_cast<size_t>(ordinal()) + 1) % all.size()];
    }
    // A new list of the records in this order: by rank, then by the own
    // comparison; DATE keeps the order they were loaded in. The base list
    // is not changed.
    Friends sortAndGetNewList(const Friends& baseList) const;

private:
    friend framework::VelmoraEnum<FriendSortType>;
    constexpr FriendSortType(std::string_view name, std::string_view ja, std::string_view en)
        : VelmoraEnum(name), sortNameJa(ja), sortNameEn(en) {}
};
VELMORA_VALUE(FriendSortType, DATE, "日付順", "Date");
VELMORA_VALUE(FriendSortType, RANK, "ランク順", "Rank");
VELMORA_VALUE(FriendSortType, LAST_LOGIN, "ログイン", "Login");

}  // namespace userdata
