// Reads enum values from a static initialiser: their data must already be in
// place, whatever order the translation units start in.

#include "framework/EarlyEnumUse.hpp"

#include "framework/LaunchType.hpp"
#include "framework/Locale.hpp"

namespace fwtest {

const EarlyEnumUse earlyEnumUse = [] {
    const auto& normal = framework::LaunchType::NORMAL;
    EarlyEnumUse seen;
    seen.startingPage = std::string(normal.startingPage);
    seen.fightJumpPage = std::string(normal.fightJumpPage);
    seen.disp = std::string(normal.disp);
    seen.name = normal.toString();
    seen.ordinal = normal.ordinal();
    seen.localeCount = framework::Locale::values().size();
    return seen;
}();

}  // namespace fwtest
