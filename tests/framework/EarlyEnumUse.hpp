#pragma once
// What another translation unit read from enum values during its own static
// initialisation (see EarlyEnumUse.cpp).

#include <string>

namespace fwtest {

struct EarlyEnumUse {
    std::string startingPage;
    std::string fightJumpPage;
    std::string disp;
    std::string name;
    int ordinal = -2;
    size_t localeCount = 0;
};

// Filled while this program's statics are initialised, before main.
extern const EarlyEnumUse earlyEnumUse;

}  // namespace fwtest
