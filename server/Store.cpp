/*
 * Carries out each operation with fixed SQL statements on one connection, which the constructor
 * opens and brings to the current table layout first. Reads of a single text go through textOf,
 * and most saves are upserts that keep one row per key. Deleting a user, handing out presents and
 * storing a take-over take several statements, so each runs in a Transaction. Order comes from
 * sequence numbers in the rows, not from a clock. Passes are hashed by the helpers at the top, and
 * only the digests are stored and compared.
 */
#include "Store.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "UserIds.hpp"

namespace server {

namespace {

// IF NOT EXISTS lets this run on every start without touching existing rows, but it also leaves an
// existing table's columns as they are, so the constructor adds later columns itself.
// AUTOINCREMENT keeps a deleted present's seq from being given out again. The data and version of
// user_records may be NULL because each is saved without the other.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS identities (user_id TEXT PRIMARY KEY, pass_hash TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS user_records (user_id TEXT PRIMARY KEY, data TEXT, version TEXT);
CREATE TABLE IF NOT EXISTS friend_summaries (user_id TEXT PRIMARY KEY, summary TEXT NOT NULL,
                                             saved_seq INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS presents (seq INTEGER PRIMARY KEY AUTOINCREMENT, to_id TEXT NOT NULL,
                                     from_id TEXT NOT NULL, line TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS presents_by_receiver ON presents (to_id, seq);
CREATE TABLE IF NOT EXISTS present_deliveries (to_id TEXT PRIMARY KEY, upto_seq INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS takeovers (code TEXT PRIMARY KEY, user_id TEXT NOT NULL, data TEXT NOT NULL,
                                      saved_seq INTEGER);
CREATE TABLE IF NOT EXISTS ranking_records (user_id TEXT PRIMARY KEY, record TEXT NOT NULL,
                                            first_seq INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS ranking_results (kind TEXT PRIMARY KEY, result TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS reserve_uses (code TEXT PRIMARY KEY, user_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS server_values (name TEXT PRIMARY KEY, value TEXT NOT NULL);
)sql";

// The pass is kept only as a SHA-256 digest of the id and the pass.
std::string passHash(const std::string& id, const std::string& pass) {
    // The zero byte marks where the id ends: without it, id "ab" with pass "c" and id "a" with
    // pass "bc" would hash the same input.
    std::string input = id;
    input += '\0';
    input += pass;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Sets length to the bytes written, 32 for SHA-256, so the stored text has 64 hex digits.
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("cannot hash an access pass");
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0x0F];
    }
    return out;
}

// Writes the high four bits of each byte first, so 0x3A becomes "3a" and the 16 salt bytes become
// 32 characters.
std::string hexOf(const unsigned char* bytes, size_t length) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 0x0F];
    }
    return out;
}

// Applies to new salts only. A lookup uses the salt stored with the record, whatever its length.
constexpr int kTakeoverSaltBytes = 16;
// The round count is not stored with the records, so changing it makes the passwords of all
// records already stored stop matching.
constexpr int kTakeoverRounds = 10000;

// PBKDF2-HMAC-SHA256 of the take-over password under the salt given in hex.
std::string takeoverDigest(const std::string& saltHex, const std::string& pass) {
    unsigned char digest[32];
    // The salt fed in is the hex text itself, not the bytes it stands for. Decoding it first would
    // change every digest and shut out the stored records.
    if (PKCS5_PBKDF2_HMAC(pass.data(), static_cast<int>(pass.size()),
                          reinterpret_cast<const unsigned char*>(saltHex.data()),
                          static_cast<int>(saltHex.size()), kTakeoverRounds, EVP_sha256(), sizeof digest,
                          digest) != 1)
        throw std::runtime_error("cannot hash a take-over password");
    return hexOf(digest, sizeof digest);
}

// "salt:digest", a fresh salt each time.
std::string newTakeoverHash(const std::string& pass) {
    unsigned char salt[kTakeoverSaltBytes];
    if (RAND_bytes(salt, sizeof salt) != 1) throw std::runtime_error("no random bytes for a salt");
    std::string saltHex = hexOf(salt, sizeof salt);
    // Hex digits never contain a colon, so takeover() can split the stored text at the first one.
    return saltHex + ":" + takeoverDigest(saltHex, pass);
}

// CRYPTO_memcmp takes the same time wherever the first difference lies. It reads a.size() bytes
// from both texts, so the sizes must be found equal first.
bool sameHash(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

Store::Store(const std::filesystem::path& databaseFile) : db_(databaseFile) {
    // The WAL mode stays recorded in the database file, while the synchronous setting below lasts
    // only for this connection and must be made on each open. Under WAL, NORMAL may lose the
    // latest commits in a power cut but keeps the database consistent.
    db_.exec("PRAGMA journal_mode=WAL");
    db_.exec("PRAGMA synchronous=NORMAL");
    db_.exec(kSchema);
    // Take-over records stored before they were ordered have no saved_seq
    // and count as the oldest.
    Statement ordered =
        db_.prepare("SELECT COUNT(*) FROM pragma_table_info('takeovers') WHERE name = 'saved_seq'");
    // The count is 1 when the column exists and 0 when not. SQLite refuses to add a column twice,
    // so the ALTER must not run again on the next start.
    if (ordered.step() && ordered.integer(0) == 0)
        db_.exec("ALTER TABLE takeovers ADD COLUMN saved_seq INTEGER");
    // Take-over records stored before they had a password digest keep none
    // and are refused to everyone.
    Statement guarded =
        db_.prepare("SELECT COUNT(*) FROM pragma_table_info('takeovers') WHERE name = 'pass_hash'");
    // A new database passes through here too, since kSchema makes takeovers without pass_hash.
    if (guarded.step() && guarded.integer(0) == 0)
        db_.exec("ALTER TABLE takeovers ADD COLUMN pass_hash TEXT");
    // Kept out of kSchema because it names saved_seq, which an older takeovers table lacks until
    // the ALTER above has run.
    db_.exec("CREATE INDEX IF NOT EXISTS takeovers_by_user ON takeovers (user_id, saved_seq)");
}

// Expects a statement with one placeholder and reads the first column of its first row. A missing
// row and a NULL column both give nullopt, so a user with a saved version but no data reads as
// having no data.
std::optional<std::string> Store::textOf(const char* sql, const std::string& key) {
    Statement s = db_.prepare(sql);
    s.bind(1, key);
    if (!s.step() || s.isNull(0)) return std::nullopt;
    return s.text(0);
}

std::optional<std::string> Store::boundHash(const std::string& id) {
    return textOf("SELECT pass_hash FROM identities WHERE user_id = ?", id);
}

Store::Admission Store::admission(const std::string& id, const std::string& pass) {
    if (UserIds::isReserved(id)) return Admission::Refused;
    auto bound = boundHash(id);
    // With no binding there is no hash to compare, so this is reported apart from Refused and the
    // choice is left to the caller. Nothing is written here.
    if (!bound) return Admission::Unbound;
    return sameHash(*bound, passHash(id, pass)) ? Admission::Granted : Admission::Refused;
}

bool Store::bind(const std::string& id, const std::string& pass) {
    if (UserIds::isReserved(id)) return false;
    std::string hash = passHash(id, pass);
    // An existing binding is never replaced: its own pass gives true again, another pass gives
    // false. Returning here also keeps the plain INSERT below from failing on the primary key.
    if (auto bound = boundHash(id)) return sameHash(*bound, hash);
    db_.prepare("INSERT INTO identities (user_id, pass_hash) VALUES (?, ?)").bind(1, id).bind(2, hash).run();
    return true;
}

bool Store::mayDelete(const std::string& id, const std::string& pass) {
    if (UserIds::isReserved(id)) return false;
    auto bound = boundHash(id);
    return !bound || sameHash(*bound, passHash(id, pass));
}

bool Store::isBound(const std::string& id) {
    return boundHash(id).has_value();
}

std::optional<std::string> Store::userData(const std::string& id) {
    return textOf("SELECT data FROM user_records WHERE user_id = ?", id);
}

// The update names only the data column, so a version already saved in the same row survives;
// saveUserVersion does the same the other way round. Replacing the whole row would lose the other
// value.
void Store::saveUserData(const std::string& id, const std::string& data) {
    db_.prepare(
           "INSERT INTO user_records (user_id, data) VALUES (?, ?) "
           "ON CONFLICT (user_id) DO UPDATE SET data = excluded.data")
        .bind(1, id)
        .bind(2, data)
        .run();
}

std::optional<std::string> Store::userVersion(const std::string& id) {
    return textOf("SELECT version FROM user_records WHERE user_id = ?", id);
}

void Store::saveUserVersion(const std::string& id, const std::string& version) {
    db_.prepare(
           "INSERT INTO user_records (user_id, version) VALUES (?, ?) "
           "ON CONFLICT (user_id) DO UPDATE SET version = excluded.version")
        .bind(1, id)
        .bind(2, version)
        .run();
}

void Store::deleteUser(const std::string& id) {
    // Each statement must take the id as its single parameter, since the loop below binds nothing
    // else. Presents the user sent to others stay, as only to_id is matched, and so do
    // reserve_uses rows, so a used code remains used.
    static const char* statements[] = {
        "DELETE FROM identities WHERE user_id = ?",       "DELETE FROM user_records WHERE user_id = ?",
        "DELETE FROM friend_summaries WHERE user_id = ?", "DELETE FROM ranking_records WHERE user_id = ?",
        "DELETE FROM presents WHERE to_id = ?",           "DELETE FROM present_deliveries WHERE to_id = ?",
        "DELETE FROM takeovers WHERE user_id = ?",
    };
    // If one statement fails, the exception leaves the function and the destructor rolls back the
    // earlier deletions, so no user is left half deleted.
    Transaction tx(db_);
    for (const char* sql : statements) db_.prepare(sql).bind(1, id).run();
    tx.commit();
}

std::optional<std::string> Store::friendSummary(const std::string& id) {
    return textOf("SELECT summary FROM friend_summaries WHERE user_id = ?", id);
}

// Each save takes a number one above the highest, starting from 1 in an empty table. With users at
// 1, 2 and 3, saving the first again gives it 4 and moves it to the front of summaryIds.
void Store::saveFriendSummary(const std::string& id, const std::string& summary) {
    db_.prepare(
           "INSERT INTO friend_summaries (user_id, summary, saved_seq) "
           "VALUES (?1, ?2, (SELECT COALESCE(MAX(saved_seq), 0) + 1 FROM friend_summaries)) "
           "ON CONFLICT (user_id) DO UPDATE SET summary = excluded.summary, saved_seq = excluded.saved_seq")
        .bind(1, id)
        .bind(2, summary)
        .run();
}

std::vector<std::string> Store::summaryIds(int limit) {
    Statement s = db_.prepare("SELECT user_id FROM friend_summaries ORDER BY saved_seq DESC LIMIT ?");
    // SQLite reads a negative limit as no limit; zero gives an empty list.
    s.bind(1, static_cast<int64_t>(limit));
    std::vector<std::string> ids;
    while (s.step()) ids.push_back(s.text(0));
    return ids;
}

void Store::addPresent(const std::string& toId, const std::string& fromId, const std::string& line) {
    db_.prepare("INSERT INTO presents (to_id, from_id, line) VALUES (?, ?, ?)")
        .bind(1, toId)
        .bind(2, fromId)
        .bind(3, line)
        .run();
}

int64_t Store::waitingPresentCount(const std::string& toId) {
    Statement s = db_.prepare("SELECT COUNT(*) FROM presents WHERE to_id = ?");
    s.bind(1, toId);
    return s.step() ? s.integer(0) : 0;
}

std::vector<Store::Present> Store::deliverPresents(const std::string& toId) {
    // Reading the presents and noting the last seq belong together: the noted number must cover
    // exactly the presents returned.
    Transaction tx(db_);
    Statement s = db_.prepare("SELECT seq, line, from_id FROM presents WHERE to_id = ? ORDER BY seq");
    s.bind(1, toId);
    std::vector<Present> presents;
    // Stays 0 when nothing waits. Since seq starts at 1, completing such an empty delivery deletes
    // nothing, even if presents have arrived meanwhile.
    int64_t upto = 0;
    while (s.step()) {
        upto = s.integer(0);
        presents.push_back({s.text(1), s.text(2)});
    }
    db_.prepare(
           "INSERT INTO present_deliveries (to_id, upto_seq) VALUES (?, ?) "
           "ON CONFLICT (to_id) DO UPDATE SET upto_seq = excluded.upto_seq")
        .bind(1, toId)
        .bind(2, upto)
        .run();
    tx.commit();
    return presents;
}

// If seq 4 and 7 were delivered and 9 arrived afterwards, upto_seq is 7, so 4 and 7 are deleted
// and 9 keeps waiting. With no delivery noted, COALESCE gives 0 and nothing is deleted, so a
// repeated call changes nothing.
void Store::completePresents(const std::string& toId) {
    Transaction tx(db_);
    db_.prepare(
           "DELETE FROM presents WHERE to_id = ?1 AND seq <= "
           "COALESCE((SELECT upto_seq FROM present_deliveries WHERE to_id = ?1), 0)")
        .bind(1, toId)
        .run();
    // Has to follow the deletion above, which reads upto_seq from this row.
    db_.prepare("DELETE FROM present_deliveries WHERE to_id = ?").bind(1, toId).run();
    tx.commit();
}

bool Store::addTakeover(const std::string& code, const std::string& id, const std::string& data,
                        const std::string& takeoverPass, int keep) {
    // Hashing before the transaction begins keeps the database's write lock from being held
    // through all the rounds.
    std::string hash = newTakeoverHash(takeoverPass);
    Transaction tx(db_);
    // Returning without commit() makes the destructor of tx roll back.
    if (textOf("SELECT data FROM takeovers WHERE code = ?", code)) return false;
    db_.prepare(
           "INSERT INTO takeovers (code, user_id, data, pass_hash, saved_seq) "
           "VALUES (?, ?, ?, ?, (SELECT COALESCE(MAX(saved_seq), 0) + 1 FROM takeovers))")
        .bind(1, code)
        .bind(2, id)
        .bind(3, data)
        .bind(4, hash)
        .run();
    // Runs after the insert, so the new record counts towards keep. With keep 3 and saved_seq 2,
    // 5, 6 and 9, the record at 2 goes. NULL sorts last in descending order, so unnumbered records
    // go first, the lowest rowid before the others. A keep of 0 would delete the new record as
    // well.
    db_.prepare(
           "DELETE FROM takeovers WHERE user_id = ?1 AND code NOT IN "
           "(SELECT code FROM takeovers WHERE user_id = ?1 ORDER BY saved_seq DESC, rowid DESC LIMIT ?2)")
        .bind(1, id)
        .bind(2, static_cast<int64_t>(keep))
        .run();
    tx.commit();
    return true;
}

Store::Takeover Store::takeover(const std::string& code, const std::string& takeoverPass) {
    Statement s = db_.prepare("SELECT data, pass_hash FROM takeovers WHERE code = ?");
    s.bind(1, code);
    if (!s.step()) return {};
    // From here on the code is known to exist, so each early return says Refused instead of
    // Unknown and carries no data.
    Takeover found{TakeoverLookup::Refused, {}};
    if (s.isNull(1)) return found;
    const std::string stored = s.text(1);
    const size_t colon = stored.find(':');
    if (colon == std::string::npos) return found;
    // The digest is made again from the given password and the stored salt, as a digest cannot be
    // turned back into its password.
    if (!sameHash(stored.substr(colon + 1), takeoverDigest(stored.substr(0, colon), takeoverPass)))
        return found;
    found.lookup = TakeoverLookup::Found;
    found.data = s.isNull(0) ? std::string() : s.text(0);
    return found;
}

// The update leaves first_seq alone, so a new upload replaces the record without moving the user's
// place in rankingRecords.
void Store::saveRankingRecord(const std::string& id, const std::string& record) {
    db_.prepare(
           "INSERT INTO ranking_records (user_id, record, first_seq) "
           "VALUES (?1, ?2, (SELECT COALESCE(MAX(first_seq), 0) + 1 FROM ranking_records)) "
           "ON CONFLICT (user_id) DO UPDATE SET record = excluded.record")
        .bind(1, id)
        .bind(2, record)
        .run();
}

std::vector<std::string> Store::rankingRecords() {
    Statement s = db_.prepare("SELECT record FROM ranking_records ORDER BY first_seq");
    std::vector<std::string> records;
    while (s.step()) records.push_back(s.text(0));
    return records;
}

void Store::saveRankingResult(const std::string& kind, const std::string& result) {
    db_.prepare(
           "INSERT INTO ranking_results (kind, result) VALUES (?, ?) "
           "ON CONFLICT (kind) DO UPDATE SET result = excluded.result")
        .bind(1, kind)
        .bind(2, result)
        .run();
}

std::optional<std::string> Store::rankingResult(const std::string& kind) {
    return textOf("SELECT result FROM ranking_results WHERE kind = ?", kind);
}

std::optional<std::string> Store::reserveCodeUser(const std::string& code) {
    return textOf("SELECT user_id FROM reserve_uses WHERE code = ?", code);
}

// OR IGNORE keeps the first user of a code: a later call with the same code changes nothing and
// raises no error.
void Store::useReserveCode(const std::string& code, const std::string& id) {
    db_.prepare("INSERT OR IGNORE INTO reserve_uses (code, user_id) VALUES (?, ?)")
        .bind(1, code)
        .bind(2, id)
        .run();
}

std::optional<std::string> Store::value(const std::string& name) {
    return textOf("SELECT value FROM server_values WHERE name = ?", name);
}

void Store::setValue(const std::string& name, const std::string& value) {
    db_.prepare(
           "INSERT INTO server_values (name, value) VALUES (?, ?) "
           "ON CONFLICT (name) DO UPDATE SET value = excluded.value")
        .bind(1, name)
        .bind(2, value)
        .run();
}

}  // namespace server
