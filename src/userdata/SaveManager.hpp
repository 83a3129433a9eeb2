#pragma once
// The server client and saver: every server call is a stepped task that
// hands its result to a callback.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Task.hpp"
#include "shell/DayOfTheWeek.hpp"

namespace userdata {

class User;

class SaveManager : public platform::Component {
public:
    // Reads the remote properties; at its end the parallel-start limit takes
    // the remote value.
    virtual platform::Task loadRemoteProperties();
    // Calls back once with the user record from the device or the server, or
    // with a new one.
    virtual platform::Task loadOrInitUser(std::function<void(std::shared_ptr<User>)> callback);
    // Updates the login days from the server date; calls back with the date text.
    virtual platform::Task getServerDateAndLoginCountChange(std::function<void(std::string)> callback);
    // Calls back with the server's day of the week, or null.
    virtual platform::Task getServerDayOfTheWeek(std::function<void(const shell::DayOfTheWeek*)> callback);
};

}  // namespace userdata
