#pragma once
// The profile card or popup of a player: a screen of the social layer above
// the shell. The main menu's card and the persistent profile popup each hold
// one, which the app puts in place when it builds the scene.

namespace userdata {
class Friend;
}

namespace shell {

class VelmoraPage;

class ProfileView {
public:
    // Shows the summary for the page that asked.
    virtual void bindAndOpen(VelmoraPage* page, const userdata::Friend& summary) = 0;

protected:
    ~ProfileView() = default;
};

}  // namespace shell
