// The takeover code and the password rule.

#include <gtest/gtest.h>

#include <set>

#include "framework/DateTime.hpp"
#include "framework/Json.hpp"
#include "userdata/ExtendData.hpp"

namespace {

using framework::DateTime;
using userdata::ExtendData;

// The code is the date and time as 14 digits followed by 4 random digits, read as one number and
// divided by 256 without remainder. Here 202612292359599999 / 256 gives 791454267029687, and the
// remainder 127 is dropped.
TEST(ExtendData, TheCodeIsTheTimeOfTheTwentyFourHourClockAndTheRandomPartDividedBy256) {
    EXPECT_EQ(ExtendData::codeOf(DateTime(2026, 12, 29, 23, 59, 59), 9999), "791454267029687");
    EXPECT_EQ(ExtendData::codeOf(DateTime(2026, 12, 29, 0, 0, 0), 0),
              std::to_string(202612290000000000LL / 256));
    // One o'clock and thirteen o'clock are different codes.
    EXPECT_NE(ExtendData::codeOf(DateTime(2026, 12, 29, 1, 0, 0), 5),
              ExtendData::codeOf(DateTime(2026, 12, 29, 13, 0, 0), 5));
    // The random part keeps its four digits and is kept to them.
    EXPECT_EQ(ExtendData::codeOf(DateTime(2026, 1, 2, 3, 4, 5), 7),
              std::to_string(202601020304050007LL / 256));
    // 12345 is held down to 9999. Added as it stands, its fifth digit would carry into the seconds
    // and turn 05 into 06.
    EXPECT_EQ(ExtendData::codeOf(DateTime(2026, 1, 2, 3, 4, 5), 12345),
              ExtendData::codeOf(DateTime(2026, 1, 2, 3, 4, 5), 9999));
    EXPECT_EQ(ExtendData::codeOf(DateTime(2026, 1, 2, 3, 4, 5), 9999).size(), 15u);
}

// Eight to twelve ASCII letters or digits, with no need to mix the two. The refused ones have 7 or
// 13 characters, or eight with one or more outside ASCII letters and digits, such as kana or
// full-width forms.
TEST(ExtendData, ThePasswordRule) {
    for (const char* good : {"abc12345", "A1b2C3d4e5F6", "00000000", "ZZZZZZZZZZZZ"})
        EXPECT_TRUE(ExtendData::isValidPassword(good)) << good;
    for (const char* bad : {"", "abc1234", "abcdefg123456", "abc_1234", "abc 1234", "あいうえおかきく",
                            "ａｂｃ１２３４５", "abc1234é"})
        EXPECT_FALSE(ExtendData::isValidPassword(bad)) << bad;
}

// Compares the raw text, not parsed JSON, so the order of the fields counts. It differs from the
// constructor's order, which begins with the user id.
TEST(ExtendData, WritesItsFieldsInDeclarationOrder) {
    ExtendData d("4455607", "Hanako", 42, "791454267029687", "abc12345");
    EXPECT_EQ(
        framework::toJson(d),
        R"({"extendCode":"791454267029687","extendPw":"abc12345","userId":"4455607","userName":"Hanako","userPwBase":42})");
}

}  // namespace
