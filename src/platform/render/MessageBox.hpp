#pragma once
// A system message box, for what the player must see before or without the
// game's own window (the game already running, a data folder it cannot use).

#include <string>

namespace platform {

// Shows the message and waits for the player to close it; false where no
// display can show one.
bool showMessageBox(const std::string& title, const std::string& message);

}  // namespace platform
