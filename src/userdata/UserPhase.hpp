#pragma once
// The network phase of the player; it decides whether the polling window
// shows and how often the inbox is checked.

#include "framework/VelmoraEnum.hpp"

namespace userdata {

class UserPhase : public framework::VelmoraEnum<UserPhase> {
public:
    static const UserPhase LOCAL, HOST_POLLING, CLIENT_WAITING, IN_BATTLE;
    VELMORA_VALUES(UserPhase, &LOCAL, &HOST_POLLING, &CLIENT_WAITING, &IN_BATTLE)

    int pollingIntervalSecond;
    bool pollingOn;

private:
    friend framework::VelmoraEnum<UserPhase>;
    constexpr UserPhase(std::string_view name, int pollingIntervalSecond, bool pollingOn)
        : VelmoraEnum(name), pollingIntervalSecond(pollingIntervalSecond), pollingOn(pollingOn) {}
};
VELMORA_VALUE(UserPhase, LOCAL, 600, false);
VELMORA_VALUE(UserPhase, HOST_POLLING, 3, true);
VELMORA_VALUE(UserPhase, CLIENT_WAITING, 5, true);
VELMORA_VALUE(UserPhase, IN_BATTLE, 10, false);

}  // namespace userdata
