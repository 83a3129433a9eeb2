#pragma once
// The endpoints of the game's web API, without HTTP: each takes the posted
// form and gives the reply. One request at a time touches the state; the
// methods may be called from any thread.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "DataFolder.hpp"
#include "FileArea.hpp"
#include "Form.hpp"
#include "Reply.hpp"
#include "ServerClock.hpp"
#include "Store.hpp"

namespace server {

class GameApi {
public:
    // At most this many ids answer search_other_user_data.
    static constexpr int kOtherUserLimit = 100;
    // The ranking kinds the server stores results for.
    static constexpr const char* kRankingKinds[] = {"WORLD_POINT"};
    // Per-player limits. A take-over record past the limit drops the id's
    // oldest; past the other two the request is refused with "QZ0429".
    static constexpr int kTakeoversPerId = 10;
    static constexpr int kCategoriesPerCreator = 200;
    static constexpr int kWaitingPresentsPerRecipient = 1000;

    // Opens (or makes) the data folder's database and file area.
    GameApi(const std::filesystem::path& dataDir, const ServerClock& clock);

    // Whether the endpoint is one the server answers (under its root).
    static bool serves(const std::string& endpoint);
    // The reply of a served endpoint; HTTP 404 for any other name.
    Reply handle(const std::string& endpoint, const Form& form);

private:
    using Handler = Reply (GameApi::*)(const Form&);
    static const std::map<std::string, Handler>& handlers();

    // Identity and user records.
    Reply useridCheck(const Form& form);
    Reply loadUserVersion(const Form& form);
    Reply loadUserData(const Form& form);
    Reply saveUserData(const Form& form);
    Reply saveFriendData(const Form& form);
    Reply saveUserVersion(const Form& form);
    Reply deleteUserData(const Form& form);
    // Clock.
    Reply getServerDate(const Form& form);
    Reply getServerDayOfTheWeek(const Form& form);
    // Take-over.
    Reply saveExtendData(const Form& form);
    Reply loadExtendData(const Form& form);
    // Friends.
    Reply loadFriendData(const Form& form);
    Reply searchOtherUserData(const Form& form);
    Reply searchAllUserData(const Form& form);
    // Presents.
    Reply receiveAllPresent(const Form& form);
    Reply receivePresentComplete(const Form& form);
    Reply sendPresent(const Form& form);
    // Rankings.
    Reply putRankingDataUser(const Form& form);
    Reply searchAllRankingDataUser(const Form& form);
    Reply putRankingResultUser(const Form& form);
    Reply getRankingResultUser(const Form& form);
    Reply registRankingLastUpdatedDay(const Form& form);
    Reply getRankingTop10(const Form& form);
    Reply getExceptUsers(const Form& form);
    // The excluded ids of the data folder's file, well-formed ones only.
    std::vector<std::string> exceptedIds() const;
    // The stored ranking of a kind: the stored records of users not excluded
    // in the kind's order, numbered from 1, one line each.
    std::string rankingOf(const std::string& kind);
    // Settings files.
    Reply getRemoteProp(const Form& form);
    Reply getNewsCsv(const Form& form);
    Reply reserveCodeAuthenticate(const Form& form);
    // Files.
    Reply getFile(const Form& form);
    Reply getFileBulk(const Form& form);
    Reply getLineCountFiles(const Form& form);
    Reply catMasterTxt(const Form& form);
    Reply putLineToFile(const Form& form);
    Reply uploadCategory(const Form& form);

    // For a write: throws "QZ0009" unless the identity rule grants the
    // pass, and "QZ0404" for an id no pass is bound to.
    void admit(const std::string& id, const std::string& pass);
    // For a read: false for an id no pass is bound to; throws "QZ0009" for
    // another pass or a reserved id.
    bool admitReader(const std::string& id, const std::string& pass);
    // The text of a file for a client path; nothing for a bad or missing path.
    std::optional<std::string> readClientFile(const std::string& clientPath) const;
    void removeCategoriesOf(const std::string& id);
    // Writes the category master and keeps its text for cat_master_txt.
    void writeMaster(std::string text);

    DataFolder folder_;
    FileArea files_;
    Store store_;
    const ServerClock& clock_;
    // What the category master file holds: read once at start, then kept
    // in step with every write of it.
    std::shared_ptr<const std::string> master_;
    std::mutex mutex_;
};

}  // namespace server
