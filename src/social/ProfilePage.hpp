#pragma once
// The profile card and popup of a player.

#include "shell/VelmoraPage.hpp"

namespace userdata {

class Friend;

class ProfilePage : public shell::VelmoraPage {
public:
    // Shows the summary for the page that asked.
    virtual void bindAndOpen(shell::VelmoraPage* page, const Friend& summary) {
        (void)page;
        (void)summary;
    }
    void pageUpdate() override {}
};

}  // namespace userdata
