#pragma once
// Settings in an SQLite file inside the game's data directory. Each write is
// its own durable transaction, so a crash or power cut leaves every key either
// at its old or its new value, never half-written.
// Safe to share between threads: every access holds the store's one lock,
// so a save on a worker thread and a read on the frame never interleave.

#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/services/StoredSettings.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Raised when the settings file is there but is not an SQLite database, or
// one SQLite finds damaged (a file cut short, say).
class SettingsFileMalformed : public SettingsError {
public:
    using SettingsError::SettingsError;
};

class SqliteSettings final : public StoredSettings {
public:
    static constexpr const char* defaultFileName = "settings.sqlite3";

    // Creates the directory (with its parents) and the database as needed; an
    // empty file is taken as a new database. Throws SettingsError, naming the
    // path, when either cannot be opened or created, SettingsFileMalformed
    // when the file is not a settings database; an existing file is never
    // replaced or emptied.
    explicit SqliteSettings(const std::filesystem::path& dataDirectory,
                            const std::string& fileName = defaultFileName);
    ~SqliteSettings() override;
    SqliteSettings(const SqliteSettings&) = delete;
    SqliteSettings& operator=(const SqliteSettings&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string location() const override { return path_.string(); }

    struct Opened {
        std::unique_ptr<SqliteSettings> settings;
        // Where a file that was not a settings database now lies; empty when there was none.
        std::filesystem::path setAside;
    };
    // Opens the settings of a data directory. A file there that is not a
    // settings database is renamed, with its "-journal", "-wal" and "-shm"
    // files as they were before the open, to "<name>.unreadable-YYYYMMDD-HHMMSS"
    // (the local time of now; "-2", "-3", ... added while a name is taken),
    // and a new file is started. Throws SettingsError when the directory or a
    // file cannot be opened or the malformed file cannot be moved, which then
    // is left as it was.
    static Opened openOrSetAside(const std::filesystem::path& dataDirectory, std::time_t now,
                                 const std::string& fileName = defaultFileName);

protected:
    // Reads throw SettingsError too, when the file has become unreadable.
    std::optional<std::string> load(const std::string& key) const override;
    // On failure nothing is changed and SettingsError is thrown.
    void store(const std::string& key, const std::string& value) override;
    void erase(const std::string& key) override;
    void eraseAll() override;

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    Statement prepare(const char* sql);
    void execute(const char* sql);
    // Runs a statement that returns no rows, then resets it for its next use.
    void run(sqlite3_stmt* statement, const char* what);
    [[noreturn]] void fail(const std::string& what) const;

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement select_, upsert_, delete_, deleteAll_;
    mutable std::mutex mutex_;
};

}  // namespace platform
