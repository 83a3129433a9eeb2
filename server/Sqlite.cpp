/*
 * Wraps SQLite's C interface so that destructors release the handles and failures become
 * SqliteError. Opening a Database first restricts the file's permissions, then connects. A
 * Statement is prepared on that connection, given its values through chained bind() calls, and
 * stepped; the column readers apply to the row step() last reached.
 */
#include "Sqlite.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace server {

namespace {

// The database and its journals are the owner's alone. The file is made (or
// tightened) before SQLite opens it; SQLite gives the -wal and -shm files it
// makes the mode of the database file, and those left from before are
// tightened here.
void makePrivate(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw SqliteError(std::string("open: ") + std::strerror(errno));
    // The mode given to open() counts only for a new file, so one that already exists is tightened
    // here.
    int changed = ::fchmod(fd, 0600);
    // Saved at once because close() may overwrite errno.
    int error = errno;
    ::close(fd);
    if (changed != 0) throw SqliteError(std::string("open: ") + std::strerror(error));
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string journal = file.string() + suffix;
        if (::chmod(journal.c_str(), 0600) != 0 && errno != ENOENT)
            throw SqliteError(std::string("open: ") + std::strerror(errno));
    }
}

[[noreturn]] void fail(sqlite3* db, const char* what) {
    throw SqliteError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no connection"));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
        fail(db_, "prepare");
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT: SQLite copies the bytes, so the view may end before step().
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

// Parameters count from 1 in both forms of bind(), while the column readers count from 0.
Statement& Statement::bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail(db_, "bind");
    return *this;
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, "step");
}

void Statement::run() {
    while (step()) {
    }
}

std::string Statement::text(int column) const {
    // The text is fetched before its size, since sqlite3_column_text may convert the value and
    // change the byte count. NULL gives an empty string, so isNull() is needed to tell the two
    // apart.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!p) return {};
    return std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Database::Database(const std::filesystem::path& file) {
    makePrivate(file);
    if (sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. Its message is copied before
        // the close frees it, and the close is done here because the destructor does not run when
        // a constructor throws.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError("open: " + message);
    }
    // A locked database is retried for up to 5 seconds before the call fails.
    sqlite3_busy_timeout(db_, 5000);
}

Database::~Database() {
    // Statements on this connection must be destroyed first: sqlite3_close refuses with
    // SQLITE_BUSY while one remains.
    sqlite3_close(db_);
}

void Database::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db_, "exec");
}

}  // namespace server
