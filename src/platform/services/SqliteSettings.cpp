#include "platform/services/SqliteSettings.hpp"

#include <sqlite3.h>

#include <system_error>

namespace platform {

namespace {

constexpr int busyTimeoutMs = 2000;

// Leaves a statement ready for its next use whichever way the caller exits.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

}  // namespace

void SqliteSettings::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteSettings::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteSettings::SqliteSettings(const std::filesystem::path& dataDirectory, const std::string& fileName)
    : path_(dataDirectory / fileName) {
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    if (ec || !std::filesystem::is_directory(dataDirectory, ec))
        throw SettingsError("cannot create the settings directory '" + dataDirectory.string() +
                            "': " + (ec ? ec.message() : "a file of that name is in the way"));

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // sqlite hands back a handle even on failure, to read the message from
    if (rc != SQLITE_OK) {
        std::string message = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        throw SettingsError("cannot open the settings file '" + path_.string() + "': " + message);
    }
    sqlite3_extended_result_codes(db_.get(), 1);
    // Another copy of the game may hold the file for a moment; wait rather than fail.
    sqlite3_busy_timeout(db_.get(), busyTimeoutMs);
    // FULL syncs the journal before and the database after each commit, so a
    // committed write survives a crash and an uncommitted one is rolled back.
    execute("PRAGMA synchronous = FULL");
    execute(
        "CREATE TABLE IF NOT EXISTS settings ("
        " key TEXT PRIMARY KEY NOT NULL,"
        " value TEXT NOT NULL"
        ") WITHOUT ROWID");
    select_ = prepare("SELECT value FROM settings WHERE key = ?1");
    upsert_ = prepare(
        "INSERT INTO settings (key, value) VALUES (?1, ?2)"
        " ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    delete_ = prepare("DELETE FROM settings WHERE key = ?1");
    deleteAll_ = prepare("DELETE FROM settings");
}

SqliteSettings::~SqliteSettings() = default;

void SqliteSettings::fail(const std::string& what) const {
    throw SettingsError("settings file '" + path_.string() + "': " + what + ": " + sqlite3_errmsg(db_.get()));
}

SqliteSettings::Statement SqliteSettings::prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        fail("cannot prepare a statement");
    }
    return Statement(raw);
}

void SqliteSettings::execute(const char* sql) {
    // Only for fixed statements of this file; anything from outside is bound.
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail("cannot set up the file");
}

void SqliteSettings::run(sqlite3_stmt* statement, const char* what) {
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) fail(what);
}

std::optional<std::string> SqliteSettings::load(const std::string& key) const {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = select_.get();
    ResetOnExit reset(statement);
    if (!bindText(statement, 1, key)) fail("cannot read '" + key + "'");
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) fail("cannot read '" + key + "'");
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    int size = sqlite3_column_bytes(statement, 0);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

void SqliteSettings::store(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = upsert_.get();
    if (!bindText(statement, 1, key) || !bindText(statement, 2, value)) {
        sqlite3_clear_bindings(statement);
        fail("cannot write '" + key + "'");
    }
    run(statement, "cannot write a setting");
}

void SqliteSettings::erase(const std::string& key) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = delete_.get();
    if (!bindText(statement, 1, key)) {
        sqlite3_clear_bindings(statement);
        fail("cannot remove '" + key + "'");
    }
    run(statement, "cannot remove a setting");
}

void SqliteSettings::eraseAll() {
    std::lock_guard lock(mutex_);
    run(deleteAll_.get(), "cannot remove all settings");
}

}  // namespace platform
