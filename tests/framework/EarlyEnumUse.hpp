#pragma once
// What another translation unit read from enum values during its own static
// initialisation (see EarlyEnumUse.cpp).

#include <string>

namespace shell {
class VPT;
}

namespace fwtest {

struct EarlyEnumUse {
    const shell::VPT* startingPage = nullptr;
    const shell::VPT* fightJumpPage = nullptr;
    std::string disp;
    std::string name;
    int ordinal = -2;
    size_t localeCount = 0;
};

// Filled while this program's statics are initialised, before main.
extern const EarlyEnumUse earlyEnumUse;

}  // namespace fwtest
