#pragma once
// The server's state in SQLite: access-pass bindings, user records and
// versions, friend summaries, presents, take-over records, ranking records
// and results, reserve-code uses and a few single values. Not thread-safe:
// the caller serialises every use.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Sqlite.hpp"

namespace server {

class Store {
public:
    explicit Store(const std::filesystem::path& databaseFile);

    // The identity rule: a reserved id is always refused; a bound id is
    // granted only for its own pass. Only bind() binds an id.
    enum class Admission { Granted, Refused, Unbound };
    Admission admission(const std::string& id, const std::string& pass);
    // Binds an id without a binding to the pass; true when the id is now
    // bound to it.
    bool bind(const std::string& id, const std::string& pass);
    // As admission, but an id without a binding is granted.
    bool mayDelete(const std::string& id, const std::string& pass);
    bool isBound(const std::string& id);

    std::optional<std::string> userData(const std::string& id);
    void saveUserData(const std::string& id, const std::string& data);
    std::optional<std::string> userVersion(const std::string& id);
    void saveUserVersion(const std::string& id, const std::string& version);
    // Everything held for the id: binding, record, version, summary, ranking
    // record, received presents and take-over records.
    void deleteUser(const std::string& id);

    std::optional<std::string> friendSummary(const std::string& id);
    void saveFriendSummary(const std::string& id, const std::string& summary);
    // Ids with a summary, the most recently saved first.
    std::vector<std::string> summaryIds(int limit);

    struct Present {
        std::string line, fromId;
    };
    void addPresent(const std::string& toId, const std::string& fromId, const std::string& line);
    // Presents not yet completed, delivered or not.
    int64_t waitingPresentCount(const std::string& toId);
    // Every present waiting for the id, oldest first; remembers them as the
    // last delivery, replacing an earlier delivery not yet completed.
    std::vector<Present> deliverPresents(const std::string& toId);
    // Deletes the presents of the last delivery and forgets it.
    void completePresents(const std::string& toId);

    // False, storing nothing, when the code is already stored. Past `keep`
    // records of the id, its oldest ones are dropped. The take-over password
    // is kept only as a salted, stretched digest.
    bool addTakeover(const std::string& code, const std::string& id, const std::string& data,
                     const std::string& takeoverPass, int keep);
    enum class TakeoverLookup { Found, Unknown, Refused };
    struct Takeover {
        TakeoverLookup lookup = TakeoverLookup::Unknown;
        std::string data;  // only when Found
    };
    // The record of the code when the password is its own; a record stored
    // without a password digest is refused to everyone.
    Takeover takeover(const std::string& code, const std::string& takeoverPass);

    void saveRankingRecord(const std::string& id, const std::string& record);
    // One record per user, in the order of their first upload.
    std::vector<std::string> rankingRecords();
    void saveRankingResult(const std::string& kind, const std::string& result);
    std::optional<std::string> rankingResult(const std::string& kind);

    // Null when nobody used the code yet; else the id that used it first.
    std::optional<std::string> reserveCodeUser(const std::string& code);
    void useReserveCode(const std::string& code, const std::string& id);

    // Small named values of the server (such as the last ranking day).
    std::optional<std::string> value(const std::string& name);
    void setValue(const std::string& name, const std::string& value);

private:
    std::optional<std::string> boundHash(const std::string& id);
    std::optional<std::string> textOf(const char* sql, const std::string& key);

    Database db_;
};

}  // namespace server
