/*
 * Checks the settings stores: first the behaviour that SqliteSettings and MemorySettings share,
 * then what only a database file can meet. The shared tests run once for each StoreKind on a store
 * in a new directory. The SQLite tests close and reopen stores, kill a process during a write, and
 * cut files short, comparing the bytes on disk before and after. The SetAside fixture covers
 * openOrSetAside, which renames a malformed file with its companions and starts a new one, or
 * throws when it cannot. Files are prepared and closed before a store opens them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/services/MemorySettings.hpp"
#include "platform/services/SqliteSettings.hpp"
#include "platform/services/TempDirectory.hpp"

using platform::MemorySettings;
using platform::SettingsError;
using platform::SettingsFileMalformed;
using platform::SqliteSettings;
using platform::StoredSettings;
using testing_support::TempDirectory;

namespace {

// The behaviour every settings store shares, run against the real one and the fake.
struct StoreKind {
    const char* name;
    // Opens a store of this kind in the given directory; the memory store has no use for the path.
    std::function<std::unique_ptr<StoredSettings>(const std::filesystem::path&)> open;
};

class AnySettings : public testing::TestWithParam<StoreKind> {
protected:
    // Declared before settings because members are built in this order and destroyed in reverse:
    // the directory exists when the store opens, and the store is closed before the directory
    // goes.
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
    // Exact equality is meant: 0.1f has no exact decimal of a few digits, so the stored text must
    // carry enough of them to give the same float back.
    EXPECT_EQ(s.getFloat("volume"), 0.1f);
    // An empty value is still a value, so has is true and the default is not used.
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
    // Removing a key that was not written does nothing and raises no error.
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
    // The whole text must be one number, with white space allowed around it but not inside.
    // "99999999999" is above the int maximum of 2147483647 yet fits a float, while "1e99" is too
    // large even for that.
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
        // None of the texts means -777, so getting it back shows that the default was used.
        EXPECT_EQ(s.getInt("n", -777) != -777, c.intParses);
        EXPECT_EQ(s.getFloat("n", -777.f) != -777.f, c.floatParses);
    }
}

TEST_P(AnySettings, KeysAndValuesAreDataNotSql) {
    StoredSettings& s = *settings;
    const std::string key = "x'); DROP TABLE settings; --";
    s.setString(key, "'\"; DELETE FROM settings;");
    // The lengths 7 and 3 are given because a string built from the bare literal would end at the
    // zero byte.
    s.setString(std::string("nul\0key", 7), std::string("a\0b", 3));
    s.setString("other", "kept");
    EXPECT_EQ(s.getString(key), "'\"; DELETE FROM settings;");
    EXPECT_EQ(s.getString(std::string("nul\0key", 7)), std::string("a\0b", 3));
    // A store that cut keys at the zero byte would have written the key "nul".
    EXPECT_FALSE(s.has("nul"));
    EXPECT_EQ(s.getString("other"), "kept");
}

// Each shared test runs once per kind. The last function puts the kind's name into the test's
// name, where GoogleTest accepts only letters, digits and underscores.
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
        // The inner scope closes this store, so the values below are read from the file by a new
        // one.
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
            // An exception that left this block would carry the child into the parent's test run,
            // so each failure becomes an exit code of its own: 3 for the first store, 4 for the
            // second connection, 5 for the SQL and 6 for outliving the kill.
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
        // A child that gave up with one of its exit codes ends here, with the code in the message.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        if (point == KillPoint::DuringSecondWrite) {
            // Proof that the kill caught a write half-done: its rollback journal is still there.
            auto journal = dir.path() / (std::string(SqliteSettings::defaultFileName) + "-journal");
            ASSERT_TRUE(std::filesystem::exists(journal));
        }

        // Opening and reading the file makes SQLite roll back the journal left behind, which
        // undoes both the update to v2 and the filler rows.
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
    // The path is once the file itself and once a directory below it, so neither can be made into
    // a directory.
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
    // The failed open must not have written a database header or anything else over the file.
    EXPECT_EQ(after, garbage);
}

// A missing file reads as an empty string, so comparing with contents that are not empty also
// shows that the file exists.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write(const std::filesystem::path& p, const std::string& bytes) {
    // Replaces what the file held. The temporary stream closes with the statement, so the bytes
    // are on disk for whatever opens the file next.
    std::ofstream(p, std::ios::binary) << bytes;
}

// The bytes of a settings file of many pages, to be cut short.
std::string soundFileBytes() {
    TempDirectory dir;
    {
        // The store is closed at the end of this scope, before the file is read. The values come
        // to 20000 + 100 * 500 = 70000 bytes, which spreads them over many pages.
        SqliteSettings s(dir.path());
        s.setString("USER_DATA", std::string(20000, 'x'));
        for (int i = 0; i < 100; ++i) s.setString("key" + std::to_string(i), std::string(500, 'y'));
    }
    return slurp(dir.path() / SqliteSettings::defaultFileName);
}

TEST(SqliteSettings, AFileCutShortOrNotSqliteIsMalformedAndAnEmptyFileIsANewDatabase) {
    const std::string sound = soundFileBytes();
    // More than four pages of 4096 bytes, so that the header, the first page, the half and the
    // file without its last page are four different cuts.
    ASSERT_GT(sound.size(), 16384u);
    struct Case {
        const char* what;
        std::string bytes;
        bool malformed;
    };
    // An SQLite file begins with a header of 100 bytes. The cuts keep that header, so they still
    // look like a database at the start and have to be told by what is lacking. A file of no bytes
    // is to SQLite a database with nothing in it.
    const Case cases[] = {
        {"a few bytes of text", "hello, world", true},
        {"the header alone", sound.substr(0, 100), true},
        {"the first page alone", sound.substr(0, 4096), true},
        {"cut in half", sound.substr(0, sound.size() / 2), true},
        {"the last page missing", sound.substr(0, sound.size() - 4096), true},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory dir;
        const auto file = dir.path() / SqliteSettings::defaultFileName;
        write(file, c.bytes);
        if (c.malformed) {
            EXPECT_THROW(SqliteSettings{dir.path()}, SettingsFileMalformed);
            // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
            EXPECT_TRUE(slurp(file) == c.bytes) << "left as it was";
        } else {
            SqliteSettings s(dir.path());
            EXPECT_FALSE(s.has("USER_DATA"));
            s.setString("USER_DATA", "new");
            EXPECT_EQ(s.getString("USER_DATA"), "new");
        }
    }
}

TEST(SqliteSettings, AFolderInThePlaceOfTheFileIsAnErrorButNotAMalformedFile) {
    TempDirectory dir;
    std::filesystem::create_directory(dir.path() / SqliteSettings::defaultFileName);
    try {
        SqliteSettings s(dir.path());
        ADD_FAILURE() << "opened a folder";
    } catch (const SettingsFileMalformed& e) {
        ADD_FAILURE() << "taken for a malformed file: " << e.what();
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find(SqliteSettings::defaultFileName), std::string::npos) << e.what();
    }
}

// Setting a malformed file aside, with the local time fixed to UTC so the
// names the files get are known.
class SetAside : public ::testing::Test {
protected:
    static constexpr std::time_t kNow = 1700000000;  // 2023-11-14 22:13:20 UTC
    // This is kNow as local date and time; the tests that expect it rely on the zone set in SetUp.
    static constexpr const char* kSuffix = ".unreadable-20231114-221320";

    void SetUp() override {
        // The value is copied into a string because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        setenv("TZ", "UTC0", 1);
        // The C library's time zone data follows the changed variable only once it is read again.
        tzset();
    }
    void TearDown() override {
        // An unset TZ means the system's zone and an empty one does not, so the two are restored
        // differently. The environment belongs to the whole process and would otherwise carry over
        // into later tests.
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // The tail goes straight after the database name: "-journal" gives the companion SQLite uses,
    // and "-journal" followed by kSuffix the name that companion gets when set aside.
    std::filesystem::path file(const std::string& tail = "") const {
        return dir.path() / (std::string(SqliteSettings::defaultFileName) + tail);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            all.push_back(e.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted to be comparable.
        std::sort(all.begin(), all.end());
        return all;
    }

    TempDirectory dir;

private:
    std::optional<std::string> savedTz_;
};

TEST_F(SetAside, AMalformedFileAndItsCompanionsAreRenamedAsTheyWereAndANewFileStarts) {
    // Two pages of 4096 bytes from a file of many.
    const std::string cut = soundFileBytes().substr(0, 8192);
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> companions;
    };
    const Case cases[] = {
        {"not SQLite, alone", std::string(4096, 'G'), {}},
        {"cut short, with its journal", cut, {"-journal"}},
        {"not SQLite, with journal, WAL and shared memory", "garbage", {"-journal", "-wal", "-shm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one directory and one time, so files set aside by the case before would
        // hold the expected name and force a counter onto it.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        write(file(), c.bytes);
        for (const std::string& tail : c.companions) write(file(tail), "the bytes of " + tail);

        auto opened = SqliteSettings::openOrSetAside(dir.path(), kNow);
        ASSERT_NE(opened.settings, nullptr);
        EXPECT_EQ(opened.setAside, file(kSuffix));
        EXPECT_TRUE(slurp(file(kSuffix)) == c.bytes) << "kept byte for byte";
        for (const std::string& tail : c.companions) {
            EXPECT_EQ(slurp(file(tail + kSuffix)), "the bytes of " + tail) << tail;
            // SQLite takes a journal or WAL by the database's name, so one left here would be
            // applied to the new file.
            EXPECT_FALSE(std::filesystem::exists(file(tail))) << tail << " is not left beside the new file";
        }
        EXPECT_FALSE(opened.settings->has("USER_DATA"));
        opened.settings->setString("USER_DATA", "new");
        // Closes the new store, so that the next open reads what has reached the file.
        opened.settings.reset();

        auto again = SqliteSettings::openOrSetAside(dir.path(), kNow);
        EXPECT_TRUE(again.setAside.empty()) << "the new file is sound";
        EXPECT_EQ(again.settings->getString("USER_DATA"), "new");
    }
}

TEST_F(SetAside, ASoundFileIsOpenedAsItIs) {
    {
        SqliteSettings s(dir.path());
        s.setString("USER_DATA", "kept");
    }
    auto opened = SqliteSettings::openOrSetAside(dir.path(), kNow);
    EXPECT_TRUE(opened.setAside.empty());
    EXPECT_EQ(opened.settings->getString("USER_DATA"), "kept");
    // The database is the only entry: nothing was set aside and no journal stayed.
    EXPECT_EQ(names(), std::vector<std::string>{SqliteSettings::defaultFileName});
}

TEST_F(SetAside, ATakenNameGetsACounterAndWhatHoldsItIsLeftAlone) {
    write(file(), "garbage");
    write(file("-journal"), "journal");
    // The file's own name is taken for the first choice, its journal's for the second.
    write(file(kSuffix), "kept earlier");
    write(file(std::string("-journal") + kSuffix + "-2"), "journal kept earlier");

    auto opened = SqliteSettings::openOrSetAside(dir.path(), kNow);
    // The file and its companions share one counter. The plain suffix fails on the main file's
    // name and -2 on the journal's, so both move to -3, even though -2 was free for the main file.
    EXPECT_EQ(opened.setAside, file(std::string(kSuffix) + "-3"));
    EXPECT_EQ(slurp(file(std::string(kSuffix) + "-3")), "garbage");
    EXPECT_EQ(slurp(file(std::string("-journal") + kSuffix + "-3")), "journal");
    EXPECT_EQ(slurp(file(kSuffix)), "kept earlier");
    EXPECT_EQ(slurp(file(std::string("-journal") + kSuffix + "-2")), "journal kept earlier");
}

// The folder cannot be written: a malformed file there cannot be moved, and
// nothing may then be written over it. Permission bits do not stop root, so
// as root the open runs in a child process as the unprivileged user 65534.
TEST_F(SetAside, AMalformedFileThatCannotBeMovedIsLeftAsItWasAndIsAnError) {
    for (bool withJournal : {false, true}) {
        SCOPED_TRACE(withJournal ? "with its journal" : "alone");
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        write(file(), "garbage");
        if (withJournal) write(file("-journal"), "journal");
        const auto before = names();
        // Owner and others may list and enter the folder but not write to it. Renaming an entry
        // needs write permission on the folder, so the move must fail.
        std::filesystem::permissions(
            dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                            std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The group is changed first, because a process that has given up root may no longer
            // change it.
            if (geteuid() == 0 &&
                (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0))
                _exit(10);
            try {
                SqliteSettings::openOrSetAside(dir.path(), kNow);
                _exit(11);
            } catch (const SettingsFileMalformed&) {
                _exit(12);
            } catch (const SettingsError&) {
                _exit(0);
            } catch (...) {
                _exit(13);
            }
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "11: opened, 12: only malformed, 13: another error";
        // Write permission returns so that the folder's entries can be removed again.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        // The same names as before mean that no new database was begun and that the journal was
        // not moved without its file.
        EXPECT_EQ(names(), before);
        EXPECT_EQ(slurp(file()), "garbage");
        if (withJournal) {
            EXPECT_EQ(slurp(file("-journal")), "journal");
        }
    }
}

}  // namespace
