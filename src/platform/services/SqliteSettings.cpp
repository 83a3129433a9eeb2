#include "platform/services/SqliteSettings.hpp"

#include <sqlite3.h>

#include <string>
#include <system_error>
#include <utility>
#include <vector>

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

namespace fs = std::filesystem;

// Anything at the path, also what cannot be looked at, counts as there.
bool present(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

fs::path suffixed(const fs::path& p, const std::string& suffix) {
    fs::path q = p;
    q += suffix;
    return q;
}

// ".unreadable-YYYYMMDD-HHMMSS" in local time, with "-2", "-3", ... while a
// name it gives one of the files is taken.
std::string freeSuffix(const std::vector<fs::path>& files, std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (int n = 1; n <= 1000; ++n) {
        std::string suffix = std::string(".unreadable-") + stamp + (n > 1 ? "-" + std::to_string(n) : "");
        bool taken = false;
        for (const fs::path& f : files) taken = taken || present(suffixed(f, suffix));
        if (!taken) return suffix;
    }
    throw SettingsError("no free name to keep '" + files.back().string() + "' under");
}

// The files SQLite keeps beside a database, copied to their set-aside names
// before it opens the database: it deletes a journal or WAL file it cannot
// use and writes into the shared-memory file, and they go, as they were,
// with a database that turns out malformed (a hot journal left beside the
// new file would be played into it).
class Companions {
public:
    Companions(const fs::path& file, std::time_t now) : file_(file) {
        for (const char* tail : {"-journal", "-wal", "-shm"})
            if (fs::path p = suffixed(file, tail); present(p)) held_.push_back(p);
        if (held_.empty()) return;
        std::vector<fs::path> all = held_;
        all.push_back(file);
        suffix_ = freeSuffix(all, now);
        for (size_t i = 0; i < held_.size(); ++i) {
            std::error_code ec;
            fs::copy_file(held_[i], suffixed(held_[i], suffix_), ec);
            if (ec) {
                const std::string failed = held_[i].string();
                held_.resize(i + 1);
                release();
                throw SettingsError("cannot keep a copy of '" + failed + "': " + ec.message());
            }
        }
    }
    // The suffix the set-aside files get.
    std::string suffix(std::time_t now) const { return held_.empty() ? freeSuffix({file_}, now) : suffix_; }
    // The database opened: it used or dropped them as it should.
    void release() {
        for (const fs::path& p : held_) {
            std::error_code ignored;
            fs::remove(suffixed(p, suffix_), ignored);
        }
    }
    // The database stays: what SQLite deleted is put back.
    void restore() {
        for (const fs::path& p : held_) {
            std::error_code ignored;
            if (present(p))
                fs::remove(suffixed(p, suffix_), ignored);
            else
                fs::rename(suffixed(p, suffix_), p, ignored);
        }
    }
    // The database has been set aside: only the copies stay.
    void setAside() {
        for (const fs::path& p : held_) {
            std::error_code ec;
            if (present(p) && !fs::remove(p, ec))
                throw SettingsError("cannot move '" + p.string() + "' aside: " + ec.message());
        }
    }

private:
    fs::path file_;
    std::vector<fs::path> held_;
    std::string suffix_;
};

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

SqliteSettings::Opened SqliteSettings::openOrSetAside(const std::filesystem::path& dataDirectory,
                                                      std::time_t now, const std::string& fileName) {
    const fs::path file = dataDirectory / fileName;
    Companions companions(file, now);
    try {
        auto settings = std::make_unique<SqliteSettings>(dataDirectory, fileName);
        companions.release();
        return {std::move(settings), {}};
    } catch (const SettingsFileMalformed&) {
    } catch (...) {
        companions.restore();
        throw;
    }
    const fs::path kept = suffixed(file, companions.suffix(now));
    std::error_code ec;
    fs::rename(file, kept, ec);
    if (ec) {
        companions.restore();
        throw SettingsError("cannot move the unreadable settings file '" + file.string() +
                            "' aside: " + ec.message());
    }
    companions.setAside();
    return {std::make_unique<SqliteSettings>(dataDirectory, fileName), kept};
}

void SqliteSettings::fail(const std::string& what) const {
    std::string message =
        "settings file '" + path_.string() + "': " + what + ": " + sqlite3_errmsg(db_.get());
    const int code = sqlite3_errcode(db_.get()) & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw SettingsFileMalformed(message);
    throw SettingsError(message);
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
