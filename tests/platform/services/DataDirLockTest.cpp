// One process per data directory: the lock is taken once, refused while it is
// held, free again when its holder goes, and a clear error where the directory
// cannot be used.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "TempDirectory.hpp"
#include "platform/services/DataDirLock.hpp"

using platform::DataDirLock;
using testing_support::TempDirectory;

namespace {

TEST(DataDirLock, HeldOnceAndFreeAgainWhenItsHolderGoes) {
    TempDirectory dir;
    const auto data = dir.path() / "data";
    std::optional<DataDirLock> first, second;
    std::string error;
    ASSERT_EQ(DataDirLock::acquire(data, first, error), DataDirLock::Outcome::Locked) << error;
    EXPECT_TRUE(std::filesystem::exists(data / DataDirLock::fileName)) << "the directory is made as needed";
    EXPECT_EQ(DataDirLock::acquire(data, second, error), DataDirLock::Outcome::HeldElsewhere);
    EXPECT_FALSE(second);
    first.reset();
    EXPECT_EQ(DataDirLock::acquire(data, second, error), DataDirLock::Outcome::Locked) << error;
}

TEST(DataDirLock, ADirectoryThatCannotBeUsedIsAnErrorNamingIt) {
    TempDirectory dir;
    std::ofstream(dir.path() / "file") << "not a directory";
    std::optional<DataDirLock> lock;
    std::string error;
    EXPECT_EQ(DataDirLock::acquire(dir.path() / "file" / "sub", lock, error), DataDirLock::Outcome::Failed);
    EXPECT_FALSE(lock);
    EXPECT_NE(error.find("file"), std::string::npos) << error;
}

}  // namespace
