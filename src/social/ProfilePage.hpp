#pragma once
// The profile card and popup of a player.

#include "shell/ProfileView.hpp"
#include "shell/VelmoraPage.hpp"

namespace userdata {
class Friend;
}

namespace social {

class ProfilePage : public shell::VelmoraPage, public shell::ProfileView {
public:
    // Shows the summary for the page that asked.
    void bindAndOpen(shell::VelmoraPage* page, const userdata::Friend& summary) override {
        (void)page;
        (void)summary;
    }
    void pageUpdate() override {}
};

}  // namespace social
