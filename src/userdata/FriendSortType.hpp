#pragma once
// Orders of the friend list.

#include "framework/VelmoraEnum.hpp"

namespace userdata {

class FriendSortType : public framework::VelmoraEnum<FriendSortType> {
public:
    static const FriendSortType DATE;
    VELMORA_VALUES(FriendSortType, &DATE)

private:
    friend framework::VelmoraEnum<FriendSortType>;
    constexpr explicit FriendSortType(std::string_view name) : VelmoraEnum(name) {}
};
VELMORA_VALUE(FriendSortType, DATE);

}  // namespace userdata
