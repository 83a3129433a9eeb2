#pragma once
// The detail of a friend, with the removal.

#include "shell/VelmoraPage.hpp"

namespace social {

class FriendDetailOrRemoveDialog : public shell::VelmoraPage {
public:
    // Redraws from the view parameters' selected friend.
    void pageUpdate() override {}
};

}  // namespace social
