// The enum classes of the layers above the framework keep the rules of every
// enum class, and the page types that lower layers name by text exist.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/AppSettings.hpp"
#include "framework/Const.hpp"
#include "framework/EnumClassRules.hpp"
#include "framework/LaunchType.hpp"
#include "shell/VPT.hpp"
#include "userdata/AppAvatar.hpp"
#include "userdata/DayOfTheWeek.hpp"

namespace {

// Runs one shared set of rules over three enum classes as a typed test suite, so a broken rule is
// reported under the type that broke it. The plain tests below add what those rules do not settle:
// the order and codes of the weekdays, and that page names held as text resolve to page types.
template <class T>
class UpperEnumClass : public ::testing::Test {};
using UpperEnumClasses = ::testing::Types<shell::VPT, userdata::DayOfTheWeek, userdata::AppAvatar>;
TYPED_TEST_SUITE(UpperEnumClass, UpperEnumClasses);

TYPED_TEST(UpperEnumClass, OrdinalsAreListPositionsAndNamesFindTheirValue) {
    fwtest::expectEnumClassRules<TypeParam>();
}

TEST(EnumClasses, TheDaysOfTheWeekRunFromSundayWithTheirCodes) {
    std::vector<std::string> names;
    for (const auto* day : userdata::DayOfTheWeek::values()) {
        names.emplace_back(day->name());
        // The code is the ordinal as decimal text: SUNDAY, first in the list, has "0" and SATURDAY
        // "6".
        EXPECT_EQ(day->code, std::to_string(day->ordinal())) << day->name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY",
                                               "FRIDAY", "SATURDAY"}));
}

TEST(EnumClasses, ThePagesNamedBelowTheShellArePageTypes) {
    // Addresses are compared, so the text has to find the page constant itself; a page renamed
    // without its text would fail here.
    EXPECT_EQ(shell::VPT::valueOf(framework::LaunchType::NORMAL.startingPage), &shell::VPT::TITLE);
    EXPECT_EQ(shell::VPT::valueOf(framework::LaunchType::NORMAL.fightJumpPage), &shell::VPT::TITLE);
    EXPECT_EQ(shell::VPT::valueOf(framework::Const::LAUNCH_TYPE->startingPage), &shell::VPT::TITLE);
    EXPECT_EQ(shell::VPT::valueOf(catalogue::AppSettings::goStageVPT), &shell::VPT::APP_STAGE_CATEGORY_SEL);
}

}  // namespace
