// The app's configuration file: keys it sets override the defaults, the rest
// keep theirs.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/TempDirectory.hpp"
#include "userdata/AppConfiguration.hpp"

using userdata::AppConfiguration;

TEST(AppConfiguration, FileOverridesDefaultsAndSkipsLinesThatAreNotSettings) {
    EXPECT_EQ(AppConfiguration::passwordChars(), AppConfiguration::kDefaultPasswordChars);
    testing_support::TempDirectory dir;
    AppConfiguration::load(dir.path());  // no file: nothing changes
    EXPECT_EQ(AppConfiguration::passwordChars(), AppConfiguration::kDefaultPasswordChars);

    // The temporary stream closes at the end of this statement, so the file is complete before
    // load reads it. The third line is split at its first equals sign and trimmed on both sides,
    // which leaves "abc=def" as the value.
    std::ofstream(dir.path() / AppConfiguration::kFileName) << "# PasswordChars=commented\n"
                                                               "not a setting\n"
                                                               " PasswordChars = abc=def \n";
    AppConfiguration::load(dir.path());
    EXPECT_EQ(AppConfiguration::passwordChars(), "abc=def");
    EXPECT_EQ(AppConfiguration::get("Missing", "fallback"), "fallback");
    // The settings are static, so the default is put back for the tests that run after this one.
    AppConfiguration::set("PasswordChars", AppConfiguration::kDefaultPasswordChars);
}
