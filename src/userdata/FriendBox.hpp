#pragma once
// The user's friend, applicant and other-user ids with the summaries loaded
// for them. The loads are guarded: a second start of a load while one runs
// waits for it and then ends without loading, so its caller sees the first
// load's result. An id stands at most once in each list.

#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "platform/engine/Task.hpp"

namespace userdata {

class Friend;
class User;
class SaveManager;

class FriendBox {
public:
    using Friends = std::vector<std::shared_ptr<Friend>>;
    static constexpr int kStartFriendNumMax = 20;
    static constexpr int kLeastFriendNumMax = 30;

    std::vector<std::string> friendApplyIds;
    bool friendApplyNowLoading = false;
    std::vector<std::string> friendIds;
    bool friendNowLoading = false;
    int friendNumMax = kStartFriendNumMax;
    bool otherIdLoaded = false;
    bool otherIdNowLoading = false;
    bool otherNowLoading = false;

    const Friends& friends() const { return friends_; }
    void setFriends(Friends f) { friends_ = std::move(f); }
    const Friends& friendApplys() const { return friendApplys_; }
    void setFriendApplys(Friends f) { friendApplys_ = std::move(f); }
    const std::vector<std::string>& otherIds() const { return otherIds_; }
    void setOtherIds(std::vector<std::string> ids);
    const Friends& others() const { return others_; }
    void setOthers(Friends f) { others_ = std::move(f); }

    // Loads the summaries of friendIds into friends.
    platform::Task friendDataLoad(std::shared_ptr<User> user, SaveManager& saveManager);
    // Loads the summaries of friendApplyIds into friendApplys.
    platform::Task friendApplysDataLoad(std::shared_ptr<User> user, SaveManager& saveManager);
    // Fills otherIds from the server's other users, once per run unless forced.
    platform::Task otherIdLoad(std::shared_ptr<User> user, SaveManager& saveManager, bool forceReload);
    // The same from the administrator's list of all users.
    platform::Task allIdLoad(std::shared_ptr<User> user, SaveManager& saveManager, bool forceReload);
    // Loads the summaries of otherIds into others, after any id search that runs.
    platform::Task otherDataLoad(std::shared_ptr<User> user, SaveManager& saveManager);

    // At most five of others, in a new random order at every call.
    Friends get5loadedOthers() const;
    // Raises the limit to 30 when below, then tells whether the friends exceed it.
    bool isExceeded();

    // Adds the id unless the list holds it; true when added.
    static bool addId(std::vector<std::string>& ids, const std::string& id);

private:
    enum class Which { Friends, Applys };
    platform::Task guardedLoad(std::shared_ptr<User> user, SaveManager& saveManager, Which which);
    platform::Task idLoad(std::shared_ptr<User> user, SaveManager& saveManager, bool forceReload, bool all);

    Friends friends_;
    Friends friendApplys_;
    std::vector<std::string> otherIds_;
    Friends others_;
};

// The part of the box kept with the saved record, so friends and a paid limit
// survive a restart: its own member of the record, apart from the box.
class FriendBoxSave : public framework::JsonRecord {
public:
    std::vector<std::string> friendIds;
    std::vector<std::string> friendApplyIds;
    int friendNumMax = FriendBox::kStartFriendNumMax;

    FriendBoxSave() = default;
    explicit FriendBoxSave(const FriendBox& box)
        : friendIds(box.friendIds), friendApplyIds(box.friendApplyIds), friendNumMax(box.friendNumMax) {}
    // Puts the kept ids (each once) and limit into the box.
    void restoreInto(FriendBox& box) const;

    void fields(framework::JsonIO& io) override {
        io("friendIds", friendIds);
        io("friendApplyIds", friendApplyIds);
        io("friendNumMax", friendNumMax);
    }
};

}  // namespace userdata
