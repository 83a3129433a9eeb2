// Saved data the game cannot read, with the app run as a player runs it: an
// unreadable record and a settings file that is not a database are kept,
// byte for byte and once, and the player is told where; a data folder the
// game cannot use at all ends the start with a message.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "AppProcess.hpp"
#include "AppWithServer.hpp"
#include "framework/Json.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/services/SqliteSettings.hpp"
#include "userdata/TutorialPhase.hpp"
#include "userdata/User.hpp"

using e2e::runApp;

namespace {

namespace fs = std::filesystem;

// Binary mode keeps each byte as it is, which the byte-for-byte comparisons rely on. A file that
// cannot be opened gives an empty string, so a comparison with the expected content fails instead
// of throwing.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces what the file held. The stream is a temporary, closed at the end of the statement, so
// the bytes are in the file before an app is started on it. The folder has to exist already; a
// failed write is not reported.
void write(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// The value of a key of a settings file, read while the app is not running.
std::optional<std::string> setting(const fs::path& dataDir, const std::string& key) {
    platform::SqliteSettings s(dataDir);
    // A missing key must stay distinct from an empty value: the test for a second copy asks for
    // exactly nullopt.
    if (!s.has(key)) return std::nullopt;
    return s.getString(key);
}

// Returns void because ASSERT_EQ can only be used in such a function. A failed open leaves runSql
// alone, not the test that called it.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Stays null when the statement succeeds, hence the check before it is printed; sqlite3_free
    // accepts null. The text has to be used before it is freed.
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The files of a folder whose names hold ".unreadable-".
std::vector<std::string> keptNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".unreadable-") != std::string::npos)
            names.push_back(e.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted to be comparable with a
    // written-out list.
    std::sort(names.begin(), names.end());
    return names;
}

// Builds the time part of a kept file's name, in local time since that is what the app writes.
// Eight digits, a dash and six digits make 15 characters, so the buffer of 32 has room for them
// and the closing zero.
std::string localStamp(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// Used twice, to encrypt the record and later in crossword.conf to make it readable again; the two
// have to be the same. It must also differ from the password the app uses without that file, or
// the record would not be unreadable at all.
constexpr const char* kOtherPassword = "the password of another install";

using UnreadableDataTest = e2e::AppWithServer;

// Three starts meet a record they cannot decrypt, then the player's repair is carried out by hand
// and a fourth start must show the old id. Between starts the settings are read directly, which is
// possible because runApp returns only after the app has ended.
TEST_F(UnreadableDataTest, ARecordOfAnotherPasswordIsKeptOnceAndTheReadmesCommandBringsItBack) {
    const fs::path data = dir / "data";
    const fs::path file = data / platform::SqliteSettings::defaultFileName;
    userdata::User player;
    player.identity.userId = "4455607";
    player.identity.name = "hanako";
    // Written by name: outside the app nothing turns the phase into its name.
    player.history.currentTutorialPhaseForSave = userdata::TutorialPhase::PHASE_99_ALLDONE.toString();
    // Kept in a variable because the checks compare the stored text itself: both the copy and the
    // original must be this very cipher text, not a record encrypted anew.
    const std::string cipher = platform::TextCipher::encrypt(framework::toJson(player), kOtherPassword);
    // The settings object is a temporary, so the database is closed again before the app opens it.
    platform::SqliteSettings(data).setString("USER_DATA", cipher);

    auto told = writeScript("told.txt",
                            "waitfor networkNgDialog 1200\n"
                            "expect Message Your saved data could not be read.<br>It is kept in " +
                                file.string() +
                                " under the key USER_DATA_UNREADABLE_1.\n"
                                "wait 30\n"
                                "tap OkButton\n"
                                "waitfor StartButton 60\n");
    // The same script serves all three starts, so the message must come each time and name the
    // same key. A start that made a further copy and named USER_DATA_UNREADABLE_2 would fail in
    // the script already.
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        auto o = runApp({"--headless", "--lang", "en", "--server", serverUrl(), "--data-dir", data.string(),
                         "--script", told.string()});
        ASSERT_EQ(o.exitCode, 0) << o.err;
    }
    EXPECT_EQ(setting(data, "USER_DATA_UNREADABLE_1"), cipher);
    EXPECT_EQ(setting(data, "USER_DATA_UNREADABLE_2"), std::nullopt) << "one copy after three starts";
    // The original has to remain for the later starts to find it unreadable again. Going through
    // the first pages as a new player would otherwise replace it.
    EXPECT_EQ(setting(data, "USER_DATA"), cipher) << "a new player's tutorial writes nothing over it";

    // As the README says: the password it was made with, and the copy back under USER_DATA.
    std::ofstream(data / "crossword.conf") << "PasswordChars=" << kOtherPassword << "\n";
    // USER_DATA still has a row, so a plain INSERT would clash with it; OR REPLACE puts the copy
    // in its place. The copy under USER_DATA_UNREADABLE_1 is only read and stays where it is.
    runSql(file,
           "INSERT OR REPLACE INTO settings (key, value)"
           " SELECT 'USER_DATA', value FROM settings WHERE key = 'USER_DATA_UNREADABLE_1'");
    // The id is the one given to player at the top. Seeing it on the title means that the restored
    // record was decrypted and taken as a returning player's.
    auto back = writeScript("back.txt",
                            "waitfor StartButton 1200\n"
                            "waitfor UserId 30\n"
                            "wait 10\n"
                            "expect UserId User ID: 4455607\n");
    auto o = runApp({"--headless", "--lang", "en", "--server", serverUrl(), "--data-dir", data.string(),
                     "--script", back.string()});
    EXPECT_EQ(o.exitCode, 0) << o.err;
}

TEST_F(UnreadableDataTest, ASettingsFileThatIsNotADatabaseIsKeptAsItWasOnceAndANewOneStarts) {
    const fs::path data = dir / "data";
    const fs::path file = data / platform::SqliteSettings::defaultFileName;
    std::string garbage;
    // Does not begin with the header SQLite looks for, so the file is refused as a database. The
    // lines are numbered and add up to 10,090 bytes, so a copy that is cut short or mixed up would
    // show in the comparison.
    for (int i = 0; i < 300; ++i) garbage += "not a settings database, line " + std::to_string(i) + "\n";
    // SQLite looks for a journal under this name next to its database. Left in place it would be
    // taken as belonging to the new file, so it has to be moved away along with the old one.
    const std::string journal = "a journal of it";

    // The kept file's name holds the second the app opened it in; a start
    // that ran into the next second first is run again from the beginning.
    e2e::Outcome first;
    fs::path kept;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each attempt begins with an empty folder; a file kept by an earlier attempt would
        // otherwise be counted in the check for one copy.
        fs::remove_all(data);
        fs::create_directories(data);
        write(file, garbage);
        write(data / "settings.sqlite3-journal", journal);
        // A guess made just before the start. If the clock reads second 10 here and the app opens
        // the file in second 11, the name and the expected message are both off by one, and the
        // attempt is repeated with a fresh stamp.
        kept = data / ("settings.sqlite3.unreadable-" + localStamp(std::time(nullptr)));
        auto told = writeScript("told.txt",
                                "waitfor networkNgDialog 1200\n"
                                "expect Message 設定ファイルを読み込めませんでした。<br>元のファイルは " +
                                    kept.string() +
                                    " として残してあります。\n"
                                    "wait 30\n"
                                    "tap OkButton\n"
                                    "waitfor StartButton 60\n");
        first = runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir", data.string(),
                        "--script", told.string()});
        // Two ways out: the run passed, or it failed although the stamp was right. The second is a
        // real failure, so it is not repeated and the assertion below reports it. Only a failed
        // run without the expected file is tried again.
        if (first.exitCode == 0 || fs::exists(kept)) break;
    }
    ASSERT_EQ(first.exitCode, 0) << first.err;

    auto again = writeScript("again.txt",
                             "waitfor StartButton 1200\n"
                             "wait 30\n");
    // Counting goes on from 2 because the loop above made start 1. These starts find a working
    // settings file and must not set anything aside.
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        auto o = runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir", data.string(),
                         "--script", again.string()});
        ASSERT_EQ(o.exitCode, 0) << o.err;
    }
    // Cutting the 16 characters of "settings.sqlite3" leaves ".unreadable-" and the time. The
    // journal gets the same ending after its full name, so the two kept files can be seen to
    // belong together.
    const std::string stamp = kept.filename().string().substr(std::string("settings.sqlite3").size());
    // The journal comes first in sorted order, since '-' sorts before '.'.
    EXPECT_EQ(keptNames(data),
              (std::vector<std::string>{"settings.sqlite3-journal" + stamp, "settings.sqlite3" + stamp}))
        << "one copy after three starts";
    EXPECT_EQ(slurp(kept), garbage);
    EXPECT_EQ(slurp(data / ("settings.sqlite3-journal" + stamp)), journal);
    EXPECT_FALSE(fs::exists(data / "settings.sqlite3-journal"));
    EXPECT_NO_THROW(platform::SqliteSettings{data}) << "the new file is a settings database";
}

// Permission bits do not stop root, so the folder the app may not write is
// tried as the unprivileged user 65534 when the tests run as root.
TEST(UnusableDataFolder, TheStartEndsWithTheMessageInThePlayersLanguageAndLeavesTheFilesAsTheyWere) {
    const fs::path root = e2e::scratch("unusable");
    // Mode 0755, so that user 65534 can reach the folders below when the tests run as root.
    for (const fs::path& p : {root.parent_path(), root})
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    write(root / "file", "a file");
    // The path leads through a regular file, so creating the folder fails for root as well. That
    // is why this case needs no other user.
    const fs::path underAFile = root / "file" / "data";
    const fs::path folderInPlace = root / "folder-in-place";
    // create_directories makes a folder with the settings file's own name, which SQLite cannot
    // open as a database whoever asks.
    fs::create_directories(folderInPlace / platform::SqliteSettings::defaultFileName);
    const fs::path readOnly = root / "read-only";
    fs::create_directories(readOnly);
    write(readOnly / "settings.sqlite3", "not a database");
    write(readOnly / "crossword.lock", "");
    // 0644 on the settings file lets the app read it and find it malformed. 0666 on the lock file
    // lets user 65534 open it for writing, so the start gets past the lock and fails at the step
    // meant here, moving the settings file aside.
    fs::permissions(readOnly / "settings.sqlite3", fs::perms::owner_read | fs::perms::owner_write |
                                                       fs::perms::group_read | fs::perms::others_read);
    fs::permissions(readOnly / "crossword.lock", fs::perms::owner_read | fs::perms::owner_write |
                                                     fs::perms::group_read | fs::perms::group_write |
                                                     fs::perms::others_read | fs::perms::others_write);
    // Comes last, because after it a tester who is not root could create nothing more in the
    // folder. Renaming a file needs write permission on its folder, not on the file, so 0555 is
    // what prevents the move.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const fs::path emptyReadOnly = root / "empty-read-only";
    fs::create_directories(emptyReadOnly);
    fs::permissions(emptyReadOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    // For a tester who is not root the modes alone are enough, and the app runs as that user.
    const std::optional<uid_t> unprivileged = geteuid() == 0 ? std::optional<uid_t>(65534) : std::nullopt;

    struct Case {
        const char* what;
        fs::path data;
        std::optional<uid_t> as;
    };
    const Case cases[] = {
        {"a folder under a regular file, which nobody can make", underAFile, std::nullopt},
        {"a folder in the place of the settings file", folderInPlace, std::nullopt},
        {"an empty folder the app may not write", emptyReadOnly, unprivileged},
        {"a malformed settings file that cannot be moved aside", readOnly, unprivileged},
    };
    for (const Case& c : cases) {
        // Four cases in two languages make eight starts. The second language uses the folder the
        // first has just been tried on, so a start that changed something could spoil the next one
        // as well as the checks at the end.
        for (const std::string lang : {"ja", "en"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + lang);
            const std::string message =
                lang == "ja" ? "データフォルダ " + c.data.string() +
                                   " を開けませんでした。書き込み権限と空き容量を確認してください。"
                             : "The data folder " + c.data.string() +
                                   " could not be opened. Check write permission and free space.";
            auto o = runApp({"--headless", "--frames", "5", "--lang", lang, "--data-dir", c.data.string()},
                            false, c.as);
            // Code 1 sets this apart from the refused second window in RecordSafetyTest, which
            // ends with 0. No server is passed: the start must end before one would matter.
            EXPECT_EQ(o.exitCode, 1) << o.err;
            EXPECT_NE(o.err.find(message), std::string::npos) << o.err;
        }
    }
    // Gives the folders back to their owner so that they can be read and later removed. The loop
    // above uses EXPECT and not ASSERT, so a failed case does not keep the test from getting here.
    fs::permissions(readOnly, fs::perms::owner_all);
    fs::permissions(emptyReadOnly, fs::perms::owner_all);
    // The content is unchanged and, by the next line, no half-finished copy lies beside it.
    EXPECT_EQ(slurp(readOnly / "settings.sqlite3"), "not a database");
    EXPECT_TRUE(keptNames(readOnly).empty());
    EXPECT_TRUE(fs::is_empty(emptyReadOnly));
}

}  // namespace
