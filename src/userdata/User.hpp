#pragma once
// The saved record of the player. Written as JSON with its parts in this
// order; the friend box lives in memory only.

#include <memory>
#include <string>

#include "catalogue/PlayerRecord.hpp"
#include "framework/Json.hpp"
#include "userdata/AppHistory.hpp"
#include "userdata/AppLocalOnlySave.hpp"
#include "userdata/AppServerPresent.hpp"
#include "userdata/Asset.hpp"
#include "userdata/Config.hpp"
#include "userdata/FriendBox.hpp"
#include "userdata/History.hpp"
#include "userdata/Identity.hpp"
#include "userdata/StoryFlag.hpp"
#include "userdata/UserGrowth.hpp"

namespace framework {
class QodSystem;
}
namespace catalogue {
class AppStage;
class AppStageCategory;
}  // namespace catalogue

namespace userdata {

class Friend;
class RankingDataForUser;
class User;

class UserHolder {
public:
    virtual User& ggetUser() = 0;

protected:
    ~UserHolder() = default;
};

class User : public framework::JsonRecord, public UserHolder, public catalogue::PlayerRecord {
public:
    static constexpr int64_t TEMPORARY_ID = -1;
    static constexpr const char* TEMPORARY_NAME = "No Name";

    Asset asset;
    Config config;
    // Friend ids and summaries; memory only.
    FriendBox friendBox;
    UserGrowth growth;
    AppHistory appHistory;
    AppServerPresent appServerPresent;
    std::shared_ptr<AppLocalOnlySave> localOnlySave;
    History history;
    Identity identity;
    StoryFlagBox storyFlagBox;

    User();
    // A new player: that id and name, rank 1 with 1210 experience, 10000 money.
    static std::shared_ptr<User> initialUser(framework::QodSystem* qod, std::string userId, std::string name);
    static std::shared_ptr<User> fightTxUser() { return std::make_shared<User>(); }

    int answerPointSum() const;
    int downloadPointSum() const;
    int clearedStageNumOfAllCategory() const { return static_cast<int>(appHistory.clearedStageIds.size()); }
    int publishedCategoryNum() const;
    int pointSum() const { return answerPointSum() + downloadPointSum(); }
    float pointOf(const std::shared_ptr<catalogue::AppStage>& stage) const override;
    // The record as the stage model reads it.
    const std::vector<std::string>& clearedStageIds() const override { return appHistory.clearedStageIds; }
    const std::vector<std::string>* favorKeys() const override {
        return localOnlySave ? &localOnlySave->favorKeys : nullptr;
    }
    const std::string& userId() const override { return identity.userId; }
    // True when every stage of the category is cleared (also with no stages).
    bool allClearedInCategory(const catalogue::AppStageCategory& category) const;
    bool tutorialEnded() const;
    Friend asFriendData() const;
    RankingDataForUser asRankingData() const;
    // Rebuilds the resume data after a load; records of stages not loaded are kept.
    void loadUserData();
    User& ggetUser() override { return *this; }
    void merge(framework::QodSystem* qod, const User& other);
    void remoteSave() {}
    void itemBoxInit(framework::QodSystem*) {}
    void inBoxInit(framework::QodSystem*) {}

    void fields(framework::JsonIO& io) override;
    // A copy of the record to write on another thread, once the write hooks
    // have run (framework::JsonIO::runWriteHooks): it shares nothing the game
    // goes on changing. Only what is written is copied.
    std::shared_ptr<User> writableCopy() const;
};

}  // namespace userdata
