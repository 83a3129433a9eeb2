#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>

#include "platform/services/MemorySettings.hpp"
#include "platform/services/SqliteSettings.hpp"
#include "platform/services/TempDirectory.hpp"

using platform::MemorySettings;
using platform::SettingsError;
using platform::SqliteSettings;
using platform::StoredSettings;
using testing_support::TempDirectory;

namespace {

// The behaviour every settings store shares, run against the real one and the fake.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<StoredSettings>(const std::filesystem::path&)> open;
};

class AnySettings : public testing::TestWithParam<StoreKind> {
protected:
    TempDirectory dir;
    std::unique_ptr<StoredSettings> settings = GetParam().open(dir.path());
};

TEST_P(AnySettings, ValuesReadBackAsWrittenAndAbsentKeysGiveTheDefault) {
    StoredSettings& s = *settings;
    EXPECT_FALSE(s.has("name"));
    EXPECT_EQ(s.getString("name", "none"), "none");
    EXPECT_EQ(s.getInt("level", 7), 7);
    EXPECT_EQ(s.getFloat("volume", 0.5f), 0.5f);

    s.setString("name", "クロスワード");
    s.setInt("level", -42);
    s.setFloat("volume", 0.1f);
    s.setString("empty", "");
    EXPECT_EQ(s.getString("name"), "クロスワード");
    EXPECT_EQ(s.getInt("level"), -42);
    EXPECT_EQ(s.getFloat("volume"), 0.1f);
    EXPECT_TRUE(s.has("empty"));
    EXPECT_EQ(s.getString("empty", "default"), "");

    // Numbers are text underneath.
    EXPECT_EQ(s.getString("level"), "-42");
    s.setString("level", "12");
    EXPECT_EQ(s.getInt("level"), 12);
    s.setInt("level", 13);
    EXPECT_EQ(s.getInt("level"), 13);
}

TEST_P(AnySettings, RemoveDropsOneKeyAndRemoveAllDropsEvery) {
    StoredSettings& s = *settings;
    s.setString("a", "1");
    s.setString("b", "2");
    s.setString("c", "3");
    s.remove("b");
    s.remove("never-written");
    EXPECT_TRUE(s.has("a"));
    EXPECT_FALSE(s.has("b"));
    EXPECT_EQ(s.getString("b", "gone"), "gone");
    s.removeAll();
    EXPECT_FALSE(s.has("a"));
    EXPECT_FALSE(s.has("c"));
    s.setString("a", "again");
    EXPECT_EQ(s.getString("a"), "again");
}

TEST_P(AnySettings, StoredTextThatIsNotANumberGivesTheDefault) {
    struct Case {
        const char* text;
        bool intParses;
        bool floatParses;
    };
    const Case cases[] = {
        {"12", true, true},           {" 12\n", true, true},  {"+3", true, true},    {"-0.25", false, true},
        {"1e3", false, true},         {"", false, false},     {"abc", false, false}, {"12abc", false, false},
        {"1 2", false, false},        {"0x10", false, false}, {"nan", false, false}, {"inf", false, false},
        {"99999999999", false, true}, {"1e99", false, false}, {"+", false, false},   {"+-1", false, false},
    };
    StoredSettings& s = *settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored text '") + c.text + "'");
        s.setString("n", c.text);
        EXPECT_EQ(s.getInt("n", -777) != -777, c.intParses);
        EXPECT_EQ(s.getFloat("n", -777.f) != -777.f, c.floatParses);
    }
}

TEST_P(AnySettings, KeysAndValuesAreDataNotSql) {
    StoredSettings& s = *settings;
    const std::string key = "x'); DROP TABLE settings; --";
    s.setString(key, "'\"; DELETE FROM settings;");
    s.setString(std::string("nul\0key", 7), std::string("a\0b", 3));
    s.setString("other", "kept");
    EXPECT_EQ(s.getString(key), "'\"; DELETE FROM settings;");
    EXPECT_EQ(s.getString(std::string("nul\0key", 7)), std::string("a\0b", 3));
    EXPECT_FALSE(s.has("nul"));
    EXPECT_EQ(s.getString("other"), "kept");
}

INSTANTIATE_TEST_SUITE_P(Stores, AnySettings,
                         testing::Values(StoreKind{"Sqlite",
                                                   [](const std::filesystem::path& d) {
                                                       return std::make_unique<SqliteSettings>(d);
                                                   }},
                                         StoreKind{"Memory",
                                                   [](const std::filesystem::path&) {
                                                       return std::make_unique<MemorySettings>();
                                                   }}),
                         [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

TEST(SqliteSettings, ValuesSurviveReopeningAndTheDirectoryIsCreatedWithItsParents) {
    TempDirectory dir;
    const auto dataDir = dir.path() / "deep" / "er" / "data";
    {
        SqliteSettings s(dataDir);
        s.setString("language", "ja");
        s.setInt("solved", 3);
        s.setFloat("volume", 0.75f);
        s.setString("removed", "x");
        s.remove("removed");
    }
    EXPECT_TRUE(std::filesystem::exists(dataDir / SqliteSettings::defaultFileName));
    SqliteSettings s(dataDir);
    EXPECT_EQ(s.getString("language"), "ja");
    EXPECT_EQ(s.getInt("solved"), 3);
    EXPECT_EQ(s.getFloat("volume"), 0.75f);
    EXPECT_FALSE(s.has("removed"));
}

// The child dies by SIGKILL, with no chance to clean up, either just before its
// second write or in the middle of a write transaction that has already pushed
// changed pages into the database file. The parent must find the first value.
TEST(SqliteSettings, AProcessKilledBetweenOrDuringWritesLeavesTheLastCommittedValue) {
    enum class KillPoint { BeforeSecondWrite, DuringSecondWrite };
    for (KillPoint point : {KillPoint::BeforeSecondWrite, KillPoint::DuringSecondWrite}) {
        SCOPED_TRACE(point == KillPoint::BeforeSecondWrite ? "before" : "during");
        TempDirectory dir;
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Only _exit from here on: the child must not run the parent's test teardown.
            // The first store stays open: the kill must not let it close cleanly.
            std::unique_ptr<SqliteSettings> first;
            try {
                first = std::make_unique<SqliteSettings>(dir.path());
                first->setString("answer", "v1");
            } catch (...) {
                _exit(3);
            }
            if (point == KillPoint::DuringSecondWrite) {
                sqlite3* db = nullptr;
                auto file = (dir.path() / SqliteSettings::defaultFileName).string();
                if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) _exit(4);
                // A tiny page cache forces the uncommitted pages out into the file.
                const char* sql =
                    "PRAGMA cache_size = 2; BEGIN;"
                    " UPDATE settings SET value = 'v2' WHERE key = 'answer';"
                    " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                    " INSERT INTO settings SELECT 'filler' || i, hex(randomblob(2000)) FROM n;";
                if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(5);
            }
            raise(SIGKILL);
            _exit(6);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        if (point == KillPoint::DuringSecondWrite) {
            // Proof that the kill caught a write half-done: its rollback journal is still there.
            auto journal = dir.path() / (std::string(SqliteSettings::defaultFileName) + "-journal");
            ASSERT_TRUE(std::filesystem::exists(journal));
        }

        SqliteSettings s(dir.path());
        EXPECT_EQ(s.getString("answer"), "v1");
        EXPECT_FALSE(s.has("filler1"));
        s.setString("answer", "v3");  // the file is still writable after recovery
        EXPECT_EQ(s.getString("answer"), "v3");
    }
}

TEST(SqliteSettings, ADirectoryThatCannotBeCreatedIsAClearError) {
    TempDirectory dir;
    const auto blocker = dir.path() / "a-file";
    std::ofstream(blocker) << "not a directory";
    for (const auto& dataDir : {blocker, blocker / "sub"}) {
        try {
            SqliteSettings s(dataDir);
            ADD_FAILURE() << "opened settings under " << dataDir;
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(dataDir.string()), std::string::npos) << e.what();
        }
    }
}

TEST(SqliteSettings, AFileThatIsNotADatabaseIsAnErrorAndIsLeftAlone) {
    TempDirectory dir;
    const auto file = dir.path() / SqliteSettings::defaultFileName;
    const std::string garbage(4096, 'G');
    std::ofstream(file, std::ios::binary) << garbage;
    try {
        SqliteSettings s(dir.path());
        ADD_FAILURE() << "opened a file that is not a database";
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    std::ifstream in(file, std::ios::binary);
    std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, garbage);
}

}  // namespace
