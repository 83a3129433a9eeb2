/*
 * Answers the endpoints of the game's web API: handle() looks the name up in a table, takes one
 * mutex and runs the handler on the parsed form. Handlers that write for a user check the form and
 * the password before they change the store, the files or the category master. A failed check
 * throws a Refusal, which handle() turns into a status and a code. The category master lives in
 * memory as well as on disk, and writeMaster() keeps the two in step.
 */
#include "GameApi.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <vector>

#include "MissingPicture.hpp"
#include "ResultCodes.hpp"
#include "UserIds.hpp"
#include "src/catalogue/CategoryRules.hpp"

namespace server {

namespace fs = std::filesystem;

namespace {

// A request the server answers with a code instead of doing it.
struct Refusal {
    int status;
    const char* code;
};

// Only a malformed form and a forbidden act get an HTTP error status here; a wrong password, an
// unbound id and a reached limit are answered 200 with the code in the body.
const Refusal kBad{400, codes::kBadRequest};
const Refusal kWrongPass{200, codes::kRefused};
const Refusal kUnbound{200, codes::kNotFound};
const Refusal kForbidden{403, codes::kForbidden};
const Refusal kLimitReached{200, codes::kTooMany};

using catalogue::CategoryRules;

// The reference points into the form and is good only as long as the form lives. An empty value
// counts as posted, so callers that need content check that themselves.
const std::string& need(const Form& form, const std::string& name) {
    const std::string* value = form.find(name);
    if (!value) throw kBad;
    return *value;
}

bool hasControl(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

bool hasLineBreakOrNul(std::string_view s) {
    // The length 3 is given because the text would otherwise end at its NUL.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos;
}

std::string needId(const Form& form, const std::string& name) {
    const std::string& id = need(form, name);
    if (!UserIds::isWellFormed(id)) throw kBad;
    return id;
}

std::string needPass(const Form& form, const std::string& name) {
    const std::string& pass = need(form, name);
    if (pass.empty() || pass.size() > 128 || hasControl(pass)) throw kBad;
    return pass;
}

// Split at every separator, empty parts kept.
std::vector<std::string> split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = s.find(separator, start);
        if (end == s.npos) {
            // The rest after the last separator is a part even when empty, so "a,,b" gives three
            // parts and an empty text gives one.
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, end - start));
        start = end + 1;
    }
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

// The lines of a text without their "\r", empty lines left out.
std::vector<std::string> nonEmptyLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string& line : split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::string trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t first = s.find_first_not_of(blanks);
    if (first == s.npos) return {};
    size_t last = s.find_last_not_of(blanks);
    return std::string(s.substr(first, last - first + 1));
}

// A decimal 32-bit integer, optionally negative, with nothing around it.
bool isInt32(std::string_view s) {
    if (s.empty() || s.size() > 11) return false;
    size_t digits = s.front() == '-' ? 1 : 0;
    if (digits == s.size()) return false;
    if (!std::all_of(s.begin() + static_cast<long>(digits), s.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Digits alone do not settle the range: from_chars refuses "2147483648", one above the
    // maximum.
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

bool isRankingKind(const std::string& kind) {
    return std::any_of(std::begin(GameApi::kRankingKinds), std::end(GameApi::kRankingKinds),
                       [&](const char* k) { return kind == k; });
}

const std::string& needRankingKind(const Form& form) {
    const std::string& kind = need(form, "rankingType");
    if (!isRankingKind(kind)) throw kBad;
    return kind;
}

// A take-over code: the game makes decimal digits; letters are taken too.
bool isTakeoverCode(std::string_view code) {
    return !code.empty() && code.size() <= 64 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// One word per line from a posted list, whether it came joined by ";" or by
// line breaks.
std::string wordFile(std::string_view posted) {
    // "a;b\r\nc;;" becomes the lines "a", "b" and "c", each ended by "\n".
    std::string out;
    for (const std::string& line : nonEmptyLines(posted))
        for (const std::string& word : split(line, ';'))
            if (!word.empty()) out += word + "\n";
    return out;
}

std::string stageFile(std::string_view posted) {
    std::string out;
    for (const std::string& line : nonEmptyLines(posted)) out += line + "\n";
    return out;
}

// The first field of a category line: its key.
std::string categoryKeyOf(const std::string& line) {
    return line.substr(0, line.find(','));
}

const char* kLastRankingDay = "ranking_last_updated_day";

// Hands back its argument so that the constructor can make the folder inside its initialiser list,
// before the store opens a file in it.
const fs::path& made(const fs::path& dir) {
    FileArea::makeDirectories(dir);
    return dir;
}

// Whether the text could be some user's category key: ids add "+" to the
// characters of a typed key.
bool isKeyText(std::string_view key) {
    auto codePoints = CategoryRules::decodeUtf8(key);
    if (!codePoints || codePoints->empty()) return false;
    for (char32_t c : *codePoints)
        if (!CategoryRules::isTypedKeyChar(c) && c != U'+') return false;
    return true;
}

// The creator field of a category line; empty when it has none.
std::string creatorOf(const std::string& line) {
    auto fields = split(line, ',');
    return fields.size() >= 5 ? fields[4] : std::string();
}

}  // namespace

// folder_ has to be initialised before files_, store_ and master_, which take their paths from it.
// The category master is read here once; a missing file counts as an empty master.
GameApi::GameApi(const fs::path& dataDir, const ServerClock& clock)
    : folder_(made(dataDir)),
      files_(folder_.files()),
      store_(folder_.database()),
      clock_(clock),
      master_(std::make_shared<const std::string>(FileArea::read(folder_.categoryMaster()).value_or(""))) {}

const std::map<std::string, GameApi::Handler>& GameApi::handlers() {
    // Built once, on the first call, and not changed afterwards, so serves() and handle() read it
    // without the mutex. An endpoint exists only through its entry here.
    static const std::map<std::string, Handler> table = {
        {"userid_check", &GameApi::useridCheck},
        {"load_user_version", &GameApi::loadUserVersion},
        {"load_user_data", &GameApi::loadUserData},
        {"save_user_data", &GameApi::saveUserData},
        {"save_friend_data", &GameApi::saveFriendData},
        {"save_user_version", &GameApi::saveUserVersion},
        {"delete_user_data", &GameApi::deleteUserData},
        {"get_server_date", &GameApi::getServerDate},
        {"get_server_day_of_the_week", &GameApi::getServerDayOfTheWeek},
        {"save_extend_data", &GameApi::saveExtendData},
        {"load_extend_data", &GameApi::loadExtendData},
        {"load_friend_data", &GameApi::loadFriendData},
        {"search_other_user_data", &GameApi::searchOtherUserData},
        {"search_all_user_data", &GameApi::searchAllUserData},
        {"receive_all_present", &GameApi::receiveAllPresent},
        {"receive_present_complete", &GameApi::receivePresentComplete},
        {"send_present", &GameApi::sendPresent},
        {"put_ranking_data_user", &GameApi::putRankingDataUser},
        {"search_all_ranking_data_user", &GameApi::searchAllRankingDataUser},
        {"put_ranking_result_user", &GameApi::putRankingResultUser},
        {"get_ranking_result_user", &GameApi::getRankingResultUser},
        {"regist_ranking_last_updated_day", &GameApi::registRankingLastUpdatedDay},
        {"get_ranking_top10", &GameApi::getRankingTop10},
        {"get_except_users", &GameApi::getExceptUsers},
        {"get_remote_prop", &GameApi::getRemoteProp},
        {"get_news_csv", &GameApi::getNewsCsv},
        {"reserve_code_authenticate", &GameApi::reserveCodeAuthenticate},
        {"get_file", &GameApi::getFile},
        {"get_file_bulk", &GameApi::getFileBulk},
        {"get_line_count_files", &GameApi::getLineCountFiles},
        {"cat_master_txt", &GameApi::catMasterTxt},
        {"put_line_to_file", &GameApi::putLineToFile},
        {"upload_category", &GameApi::uploadCategory},
    };
    return table;
}

bool GameApi::serves(const std::string& endpoint) {
    return handlers().count(endpoint) > 0;
}

Reply GameApi::handle(const std::string& endpoint, const Form& form) {
    auto it = handlers().find(endpoint);
    if (it == handlers().end()) return {404, ""};
    // Handlers run one at a time, so a check and the write after it, such as the count and the
    // insert in sendPresent, cannot be split by another request.
    std::lock_guard lock(mutex_);
    // Only a Refusal becomes a reply here; other exceptions, such as one from a failed file write,
    // go on to the caller.
    try {
        return (this->*(it->second))(form);
    } catch (const Refusal& refusal) {
        return {refusal.status, refusal.code};
    }
}

// For writers: returns only when the store grants the id and password. An id nobody has bound is
// told apart from a wrong password.
void GameApi::admit(const std::string& id, const std::string& pass) {
    switch (store_.admission(id, pass)) {
        case Store::Admission::Granted:
            return;
        case Store::Admission::Unbound:
            throw kUnbound;
        case Store::Admission::Refused:
            throw kWrongPass;
    }
}

// For readers: a wrong password throws as in admit(), but an unbound id gives false, so the caller
// can answer with its empty value instead of an error.
bool GameApi::admitReader(const std::string& id, const std::string& pass) {
    Store::Admission admission = store_.admission(id, pass);
    if (admission == Store::Admission::Refused) throw kWrongPass;
    return admission == Store::Admission::Granted;
}

// ---- Identity and user records ----

Reply GameApi::useridCheck(const Form& form) {
    std::string id = needId(form, "id");
    bool taken = UserIds::isReserved(id) || store_.isBound(id);
    return Reply::text(taken ? codes::kDuplicate : codes::kOk);
}

Reply GameApi::loadUserVersion(const Form& form) {
    std::string id = needId(form, "id");
    if (!admitReader(id, needPass(form, "pw"))) return Reply::text("0");
    auto version = store_.userVersion(id);
    // "0" stands both for an id nobody has bound and for a bound one without a saved version.
    return Reply::text(version ? *version : "0");
}

Reply GameApi::loadUserData(const Form& form) {
    std::string id = needId(form, "id");
    if (!admitReader(id, needPass(form, "pw"))) return Reply::text("");
    return Reply::text(store_.userData(id).value_or(""));
}

Reply GameApi::saveUserData(const Form& form) {
    std::string id = needId(form, "id");
    std::string pass = needPass(form, "pw");
    // Fetched before bind(), so a form without save data is refused without binding the id.
    const std::string& data = need(form, "savedata");
    // The client's first server save is what binds its id.
    if (!store_.bind(id, pass)) throw kWrongPass;
    store_.saveUserData(id, data);
    return Reply::text(codes::kOk);
}

Reply GameApi::saveFriendData(const Form& form) {
    std::string id = needId(form, "id");
    std::string pass = needPass(form, "pw");
    const std::string& summary = need(form, "frienddata");
    // A summary is one line of the friend reply.
    if (summary.empty() || hasLineBreakOrNul(summary)) throw kBad;
    admit(id, pass);
    store_.saveFriendSummary(id, summary);
    return Reply::text(codes::kOk);
}

Reply GameApi::saveUserVersion(const Form& form) {
    std::string id = needId(form, "id");
    std::string pass = needPass(form, "pw");
    const std::string& version = need(form, "version");
    if (!isInt32(version)) throw kBad;
    admit(id, pass);
    store_.saveUserVersion(id, version);
    return Reply::text(codes::kOk);
}

Reply GameApi::deleteUserData(const Form& form) {
    std::string id = needId(form, "id");
    std::string pass = needPass(form, "pw");
    if (!store_.mayDelete(id, pass)) throw kWrongPass;
    // The categories go first: if rewriting the master throws, the user record is still there and
    // the deletion can be asked for again.
    removeCategoriesOf(id);
    store_.deleteUser(id);
    return Reply::text(codes::kOk);
}

void GameApi::removeCategoriesOf(const std::string& id) {
    std::string kept;
    bool changed = false;
    for (const std::string& line : nonEmptyLines(*master_)) {
        // Ownership is read from the creator field and not from the key's prefix, since a key
        // starting with "5_" may belong to the user "5_x".
        if (creatorOf(line) == id) {
            changed = true;
            continue;
        }
        kept += line + "\n";
    }
    if (changed) writeMaster(std::move(kept));
    if (auto dir = files_.resolve("category/" + id)) {
        std::error_code ignored;
        fs::remove_all(*dir, ignored);
    }
}

// ---- Clock ----

Reply GameApi::getServerDate(const Form&) {
    return Reply::text(clock_.dateTime());
}

Reply GameApi::getServerDayOfTheWeek(const Form&) {
    return Reply::text(std::to_string(clock_.weekday()));
}

// ---- Take-over ----

Reply GameApi::saveExtendData(const Form& form) {
    const std::string& code = need(form, "extendcode");
    std::string id = needId(form, "id");
    std::string pass = needPass(form, "pw");
    const std::string& data = need(form, "extenddata");
    if (!isTakeoverCode(code) || data.empty() || hasControl(data)) throw kBad;
    admit(id, pass);
    const std::string& takeoverPass = needPass(form, "extendpw");
    if (!store_.addTakeover(code, id, data, takeoverPass, kTakeoversPerId))
        return Reply::text(codes::kDuplicate);
    return Reply::text(codes::kOk);
}

Reply GameApi::loadExtendData(const Form& form) {
    const std::string& code = need(form, "extendcode");
    if (!isTakeoverCode(code)) throw kBad;
    // An unknown code is told apart from a wrong password; only the record's
    // own password gets the record.
    const std::string* takeoverPass = form.find("extendpw");
    // Without an extendpw field the lookup runs with an empty password, so an unknown code can
    // still be told from a known one. saveExtendData lets no empty password into a record.
    Store::Takeover found = store_.takeover(code, takeoverPass ? *takeoverPass : std::string());
    switch (found.lookup) {
        case Store::TakeoverLookup::Found:
            return Reply::text(found.data);
        case Store::TakeoverLookup::Unknown:
            return Reply::text(codes::kNotFound);
        case Store::TakeoverLookup::Refused:
            break;
    }
    throw kWrongPass;
}

// ---- Friends ----

Reply GameApi::loadFriendData(const Form& form) {
    const std::string& wanted = need(form, "id");
    // split() would make one empty id of an empty list, and the reply would get a line for it.
    if (wanted.empty()) return Reply::text("");
    std::vector<std::string> lines;
    for (const std::string& id : split(wanted, ',')) {
        // One line per asked id, in the asked order and with repeats, so the client can match
        // lines to ids: "7,9,7" gives three lines, the first and last alike. This relies on
        // saveFriendData letting no line break into a summary.
        auto summary = UserIds::isWellFormed(id) ? store_.friendSummary(id) : std::nullopt;
        lines.push_back(summary ? *summary : "nodata");
    }
    return Reply::text(join(lines, "\n"));
}

Reply GameApi::searchOtherUserData(const Form&) {
    return Reply::text(join(store_.summaryIds(kOtherUserLimit), "\n"));
}

Reply GameApi::searchAllUserData(const Form& form) {
    const std::string& given = need(form, "adminpw");
    // Read at each call, so a changed password counts without a restart. The setting is trimmed,
    // the posted value is not.
    auto lines = nonEmptyLines(FileArea::read(folder_.adminPassword()).value_or(""));
    std::string setting = lines.empty() ? "" : trim(lines.front());
    // Without a setting nobody is the administrator.
    if (setting.empty() || given != setting) throw kWrongPass;
    return Reply::text(join(store_.summaryIds(INT32_MAX), "\n"));
}

// ---- Presents ----

Reply GameApi::receiveAllPresent(const Form& form) {
    std::string id = needId(form, "id");
    // Delivering remembers the delivery: an id nobody holds gets nothing.
    if (!admitReader(id, needPass(form, "pw"))) return Reply::text("");
    std::vector<std::string> lines;
    for (const Store::Present& p : store_.deliverPresents(id)) lines.push_back(p.line + ":" + p.fromId);
    return Reply::text(join(lines, "\n"));
}

Reply GameApi::receivePresentComplete(const Form& form) {
    std::string id = needId(form, "id");
    admit(id, needPass(form, "pw"));
    store_.completePresents(id);
    return Reply::text(codes::kOk);
}

Reply GameApi::sendPresent(const Form& form) {
    std::string from = needId(form, "fromUserId");
    std::string pass = needPass(form, "fromUserPw");
    std::string to = needId(form, "toUserId");
    const std::string& present = need(form, "present");
    // With control characters refused, a present stays one line of the reply that
    // receiveAllPresent joins with "\n".
    if (UserIds::isReserved(to) || present.empty() || present.size() > 1024 || hasControl(present))
        throw kBad;
    // The sender is admitted before the recipient is looked up, so a wrong password is answered as
    // such, whatever the recipient's state.
    admit(from, pass);
    if (!store_.isBound(to)) throw kUnbound;
    if (store_.waitingPresentCount(to) >= kWaitingPresentsPerRecipient) throw kLimitReached;
    store_.addPresent(to, from, present);
    return Reply::text(codes::kOk);
}

// ---- Rankings ----

Reply GameApi::putRankingDataUser(const Form& form) {
    std::string id = needId(form, "userId");
    std::string pass = needPass(form, "pw");
    const std::string& record = need(form, "rankingData");
    // rankingResult, userId, worldPoint, battlePoint: the poster's own record.
    auto fields = split(record, ',');
    // For the id "42" a fitting record is "3,42,900,12". It is stored as posted, so rankingOf can
    // split it the same way.
    if (fields.size() != 4 || fields[1] != id || !isInt32(fields[0]) || !isInt32(fields[2]) ||
        !isInt32(fields[3]))
        throw kBad;
    admit(id, pass);
    store_.saveRankingRecord(id, record);
    return Reply::text(codes::kOk);
}

Reply GameApi::searchAllRankingDataUser(const Form&) {
    return Reply::text(join(store_.rankingRecords(), "\n"));
}

// The ranking the server stores for a kind, computed from its own records:
// a posted result is never trusted, as any client could post one.
std::string GameApi::rankingOf(const std::string& kind) {
    (void)kind;  // WORLD_POINT is the only kind.
    struct Row {
        std::string id;
        int32_t points, wins, numericId;
    };
    const std::vector<std::string> excluded = exceptedIds();
    std::vector<Row> rows;
    for (const std::string& record : store_.rankingRecords()) {
        auto fields = split(record, ',');
        // Records that do not fit are passed over instead of failing the whole ranking; the
        // isInt32 checks also keep std::stoi below from throwing.
        if (fields.size() != 4 || !isInt32(fields[2]) || !isInt32(fields[3])) continue;
        if (std::find(excluded.begin(), excluded.end(), fields[1]) != excluded.end()) continue;
        int32_t numericId = 0;
        if (isInt32(fields[1]))
            std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), numericId);
        rows.push_back({fields[1], std::stoi(fields[2]), std::stoi(fields[3]), numericId});
    }
    // Points descending, then the id as a number (0 when it is none), then as text.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.points != b.points) return a.points > b.points;
        // At equal points an id such as "ab" has the number 0 and so comes before "9" and "10".
        // Comparing numbers puts "9" before "10", which text order would not.
        if (a.numericId != b.numericId) return a.numericId < b.numericId;
        return a.id < b.id;
    });
    std::vector<std::string> lines;
    // Ranks simply count up, so equal points still get different ranks. The record "3,42,900,12"
    // in first place becomes "1,42,900,12".
    for (size_t i = 0; i < rows.size(); ++i)
        lines.push_back(std::to_string(i + 1) + "," + rows[i].id + "," + std::to_string(rows[i].points) +
                        "," + std::to_string(rows[i].wins));
    return join(lines, "\n");
}

Reply GameApi::putRankingResultUser(const Form& form) {
    const std::string& kind = needRankingKind(form);
    // Still part of the form; its lines are not used.
    (void)need(form, "rankingResultData");
    // The exclusion list is applied when the ranking is stored, so an edit to except_users.txt
    // shows in the ranking replies only after the next such call.
    store_.saveRankingResult(kind, rankingOf(kind));
    store_.setValue(kLastRankingDay, clock_.date());
    return Reply::text(codes::kOk);
}

Reply GameApi::getRankingResultUser(const Form& form) {
    return Reply::text(store_.rankingResult(needRankingKind(form)).value_or(""));
}

// The day is registered when a ranking is stored; this call changes nothing.
Reply GameApi::registRankingLastUpdatedDay(const Form&) {
    return Reply::text(codes::kOk);
}

Reply GameApi::getRankingTop10(const Form&) {
    // Line 0: the day of the last ranking update; empty until one was stored.
    std::vector<std::string> lines{store_.value(kLastRankingDay).value_or("")};
    for (const char* kind : kRankingKinds) {
        auto result = store_.rankingResult(kind);
        if (!result) continue;
        auto records = nonEmptyLines(*result);
        if (records.size() > 10) records.resize(10);
        // A stored record "1,42,900,12" becomes "USER,WORLD_POINT:1,42,900,12".
        for (const std::string& record : records) lines.push_back(std::string("USER,") + kind + ":" + record);
    }
    return Reply::text(join(lines, "\n"));
}

std::vector<std::string> GameApi::exceptedIds() const {
    // The file is read at each call; lines that are no well-formed id are left out, and a missing
    // file excludes nobody.
    std::vector<std::string> ids;
    if (auto file = FileArea::read(folder_.exceptUsers()))
        for (const std::string& line : nonEmptyLines(*file))
            if (std::string id = trim(line); UserIds::isWellFormed(id)) ids.push_back(id);
    return ids;
}

Reply GameApi::getExceptUsers(const Form&) {
    return Reply::text(join(exceptedIds(), "\n"));
}

// ---- Settings files ----

Reply GameApi::getRemoteProp(const Form&) {
    auto file = FileArea::read(folder_.remoteProperties());
    return Reply::text(file ? *file : codes::kNotFound);
}

Reply GameApi::getNewsCsv(const Form&) {
    return Reply::text(FileArea::read(folder_.news()).value_or(""));
}

Reply GameApi::reserveCodeAuthenticate(const Form& form) {
    std::string id = needId(form, "id");
    std::string code = trim(need(form, "code"));
    std::string pass = needPass(form, "pw");
    if (UserIds::isReserved(id)) return Reply::text(codes::kUnknownCode);
    admit(id, pass);
    bool known = false;
    // The empty check matters because a line of blanks passes nonEmptyLines and trims to nothing,
    // which an empty code would match.
    if (auto file = FileArea::read(folder_.reserveCodes()); file && !code.empty())
        for (const std::string& line : nonEmptyLines(*file))
            if (trim(line) == code) known = true;
    if (!known) return Reply::text(codes::kUnknownCode);
    // The first user of a code keeps it: the same id may send it again and gets kOk, another id
    // gets kCodeUsed. The settings file is asked first, so a code taken out of it is unknown even
    // to its first user.
    if (auto user = store_.reserveCodeUser(code))
        return Reply::text(*user == id ? codes::kOk : codes::kCodeUsed);
    store_.useReserveCode(code, id);
    return Reply::text(codes::kOk);
}

// ---- Files ----

std::optional<std::string> GameApi::readClientFile(const std::string& clientPath) const {
    // A refused path and an unreadable file both give nothing, so one such path in getFileBulk
    // does not fail the others; getFile answers a refused path with kBad instead.
    auto file = files_.resolve(clientPath);
    return file ? FileArea::read(*file) : std::nullopt;
}

Reply GameApi::getFile(const Form& form) {
    const std::string& path = need(form, "path");
    auto file = files_.resolve(path);
    if (!file) throw kBad;
    auto bytes = FileArea::read(*file);
    if (!FileArea::isPicture(path)) return Reply::text(bytes.value_or(""));
    // A missing text file gives an empty reply, but a missing picture is replaced by a fixed PNG,
    // typed as PNG even when the path ends in ".jpg".
    if (!bytes) return Reply::bytes(MissingPicture::png(), "image/png");
    // isPicture has passed, so the path has at least four characters. ".jpeg" leaves "jpeg", which
    // is not ".png" and so is sent as JPEG; "a.PNG" is lowered to ".png".
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return Reply::bytes(std::move(*bytes), tail == ".png" ? "image/png" : "image/jpeg");
}

Reply GameApi::getFileBulk(const Form& form) {
    std::vector<std::string> parts;
    // One part per path, in the posted order, with an empty part for a path that gives nothing, so
    // the parts can be matched to the paths.
    for (const std::string& path : split(need(form, "paths"), ','))
        parts.push_back(readClientFile(path).value_or(""));
    return Reply::text(join(parts, "--Qel--"));
}

Reply GameApi::getLineCountFiles(const Form& form) {
    std::vector<std::string> counts;
    for (const std::string& path : split(need(form, "filePath"), ',')) {
        auto file = files_.resolve(path);
        counts.push_back(std::to_string(file ? FileArea::countLines(*file) : 0));
    }
    return Reply::text(join(counts, "\n"));
}

Reply GameApi::catMasterTxt(const Form&) {
    // master_ points to a constant text: writeMaster() swaps the pointer and does not edit the
    // text, so a reply that still holds the old one stays whole.
    return Reply::shared(master_);
}

void GameApi::writeMaster(std::string text) {
    // The file is replaced first: if that throws, memory still holds the text from before, as the
    // file does.
    FileArea::writeAtomically(folder_.categoryMaster(), text);
    master_ = std::make_shared<const std::string>(std::move(text));
}

Reply GameApi::putLineToFile(const Form& form) {
    std::string id = needId(form, "id");
    std::string pass = needPass(form, "pw");
    const std::string& path = need(form, "filePath");
    const std::string& line = need(form, "putText");
    const std::string& duplCheck = need(form, "duplCheck");
    auto file = files_.resolve(path);
    if (!file || line.empty() || hasControl(line) || (duplCheck != "0" && duplCheck != "1")) throw kBad;
    admit(id, pass);
    // Only a category's download list, and only with the poster's own id.
    auto parts = split(path, '/');
    // For the id "7" the path "category/5/5_x/downloaded.txt" with the line "7" fits: four parts,
    // with the first and last fixed. The middle two may name another user's category.
    if (parts.size() != 4 || parts[0] != "category" || parts[3] != "downloaded.txt" || line != id)
        throw kForbidden;
    std::error_code ec;
    // appendLine would make missing folders, so without this check a post could create a folder
    // for a category nobody uploaded.
    if (!fs::is_directory(file->parent_path(), ec)) return {404, codes::kNotFound};
    if (duplCheck == "1" && FileArea::containsLine(*file, line)) return Reply::text(codes::kDuplicate);
    FileArea::appendLine(*file, line);
    return Reply::text(codes::kOk);
}

// Checks the whole form, then the password, then ownership and the limit, and builds the new
// master in memory before the first file is written, so a refused upload leaves files and master
// unchanged.
Reply GameApi::uploadCategory(const Form& form) {
    std::string id = needId(form, "id");
    std::string pass = needPass(form, "pw");
    const std::string& key = need(form, "categoryKey");
    const std::string& master = need(form, "master");
    const std::string& words = need(form, "words");
    const std::string& addWords = need(form, "addWords");
    const std::string& stages = need(form, "stages");

    // The key names a folder and is the first field of a comma line. One
    // under the poster's prefix must follow the key rules; any other is
    // someone else's (refused after the pass is checked) if it could be a key.
    bool ownPrefix = key.starts_with(id + "_");
    // For the id "5" the key "5_x" goes to isCategoryKey, while "6_x" only has to look like a key.
    if (ownPrefix ? !CategoryRules::isCategoryKey(key, id) : !isKeyText(key)) throw kBad;
    if (hasLineBreakOrNul(master)) throw kBad;
    // Read at each upload, so an edited genre list counts at once. A missing file gives
    // checkMasterLine an empty list.
    std::string genres = FileArea::read(files_.root() / "genre" / "master.txt").value_or("");
    auto masterCheck = CategoryRules::checkMasterLine(master, key, id, genres);
    if (masterCheck == CategoryRules::MasterLineCheck::Malformed) throw kBad;
    if (!CategoryRules::isStageList(stages) || !CategoryRules::isWordList(words) ||
        !CategoryRules::isWordList(addWords))
        throw kBad;
    for (const std::string* text : {&words, &addWords, &stages})
        if (text->find('\0') != std::string::npos) throw kBad;
    auto folder = files_.resolve("category/" + id + "/" + key);
    if (!folder) throw kBad;

    admit(id, pass);
    // A user publishes under the own id only.
    if (!ownPrefix || masterCheck != CategoryRules::MasterLineCheck::Fits) throw kForbidden;

    // The master keeps one line per key: a new upload replaces the old line
    // in place, but only the creator's own: ids may hold "_", so "5_x_y" is
    // a key both "5" and "5_x" may choose.
    std::string updated;
    bool replaced = false;
    int mine = 0;
    for (const std::string& existing : nonEmptyLines(*master_)) {
        if (creatorOf(existing) == id) ++mine;
        if (categoryKeyOf(existing) == key) {
            if (creatorOf(existing) != id) throw kForbidden;
            // Only the first line with the key is replaced; further lines with it are dropped,
            // which leaves one.
            if (!replaced) updated += master + "\n";
            replaced = true;
        } else {
            updated += existing + "\n";
        }
    }
    if (!replaced) {
        // The limit holds for new keys only, so a creator who has reached it can still replace an
        // own category.
        if (mine >= kCategoriesPerCreator) throw kLimitReached;
        updated += master + "\n";
    }

    // The three files come before the master line, so a write that fails halfway does not leave
    // the master naming a new category without its files. An older downloaded.txt in the folder is
    // not touched.
    FileArea::writeAtomically(*folder / "stages.txt", stageFile(stages));
    FileArea::writeAtomically(*folder / "words.txt", wordFile(words));
    FileArea::writeAtomically(*folder / "addWords.txt", wordFile(addWords));
    writeMaster(std::move(updated));
    return Reply::text(codes::kOk);
}

}  // namespace server
