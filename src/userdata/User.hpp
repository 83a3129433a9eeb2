#pragma once
// The saved record of the player.

#include "userdata/FriendBox.hpp"
#include "userdata/Identity.hpp"

namespace userdata {

class User {
public:
    Identity identity;
    // The user's friends and other users, held in memory only.
    FriendBox friendBox;
};

}  // namespace userdata
