/*
 * Keeps lists of user ids and, beside them, the records fetched for those ids through the save
 * manager. Ids come first: a data load asks only for ids that have no record yet and appends what
 * arrives. Each kind of load has its own flag, and a call that finds it raised waits for the
 * running load and returns without loading again. The tasks hold references to the box and the
 * save manager, so both must outlive them.
 */
#include "userdata/FriendBox.hpp"

#include <algorithm>
#include <numeric>

#include "platform/services/Random.hpp"
#include "userdata/Friend.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace userdata {

using platform::Task;

namespace {

bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Reads each record without a null check, so the record lists must hold no null.
bool carried(const FriendBox::Friends& records, const std::string& id) {
    return std::any_of(records.begin(), records.end(),
                       [&](const auto& f) { return f->identity.userId == id; });
}

// Clears a guard flag however the load ends, also when its task is stopped,
// so a stopped load never leaves later loads waiting for ever.
struct FlagGuard {
    bool& flag;
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;
};

// The ids no record carries yet, in order.
std::vector<std::string> missing(const std::vector<std::string>& ids, const FriendBox::Friends& records) {
    std::vector<std::string> out;
    for (const auto& id : ids)
        if (!carried(records, id)) out.push_back(id);
    return out;
}

}  // namespace

// Keeps the order of first arrival; a duplicate leaves the list unchanged and gives false.
bool FriendBox::addId(std::vector<std::string>& ids, const std::string& id) {
    if (holds(ids, id)) return false;
    ids.push_back(id);
    return true;
}

void FriendBox::setOtherIds(std::vector<std::string> ids) {
    otherIds_.clear();
    for (auto& id : ids) addId(otherIds_, id);
}

Task FriendBox::friendDataLoad(std::shared_ptr<User> user, SaveManager& saveManager) {
    Task t = guardedLoad(std::move(user), saveManager, Which::Friends);
    co_await t;
}

Task FriendBox::friendApplysDataLoad(std::shared_ptr<User> user, SaveManager& saveManager) {
    Task t = guardedLoad(std::move(user), saveManager, Which::Applys);
    co_await t;
}

Task FriendBox::guardedLoad(std::shared_ptr<User> user, SaveManager& saveManager, Which which) {
    bool& nowLoading = which == Which::Friends ? friendNowLoading : friendApplyNowLoading;
    std::vector<std::string>& ids = which == Which::Friends ? friendIds : friendApplyIds;
    Friends& records = which == Which::Friends ? friends_ : friendApplys_;
    if (nowLoading) {
        // The running load has already made its list of wanted ids, so an id added since then is
        // fetched by a later call.
        co_await platform::waitUntil([&nowLoading] { return !nowLoading; });
        co_return;
    }
    FlagGuard guard(nowLoading);
    const std::string own = user->identity.userId;
    std::erase(ids, own);
    // Runs after the user's own id is erased, so a record of the user goes too, along with those
    // of ids no longer listed.
    std::erase_if(records, [&](const auto& f) { return !holds(ids, f->identity.userId); });
    // Each id once, should a page have added one twice.
    std::vector<std::string> wanted;
    for (const auto& id : missing(ids, records)) addId(wanted, id);
    Task load = saveManager.friendLoad(wanted, [&records](std::shared_ptr<Friend> f) {
        // Checked again on arrival, so an id delivered twice still gets one record.
        if (!carried(records, f->identity.userId)) records.push_back(std::move(f));
    });
    co_await load;
}

Task FriendBox::otherIdLoad(std::shared_ptr<User> user, SaveManager& saveManager, bool forceReload) {
    Task t = idLoad(std::move(user), saveManager, forceReload, false);
    co_await t;
}

Task FriendBox::allIdLoad(std::shared_ptr<User> user, SaveManager& saveManager, bool forceReload) {
    Task t = idLoad(std::move(user), saveManager, forceReload, true);
    co_await t;
}

Task FriendBox::idLoad(std::shared_ptr<User> user, SaveManager& saveManager, bool forceReload, bool all) {
    // Both searches share this flag and the id list, so changing from one search to the other
    // needs forceReload.
    if (otherIdLoaded && !forceReload) co_return;
    if (otherIdNowLoading) {
        co_await platform::waitUntil([this] { return !otherIdNowLoading; });
        co_return;
    }
    FlagGuard guard(otherIdNowLoading);
    std::vector<std::string> found;
    auto keep = [&found](std::vector<std::string> ids) { found = std::move(ids); };
    Task search = all ? saveManager.searchAllUserIds(keep) : saveManager.searchOtherUserIds(keep);
    co_await search;
    setOtherIds(std::move(found));
    // Only the search for others leaves the user out; the search for all keeps the own id.
    if (!all) std::erase(otherIds_, user->identity.userId);
    otherIdLoaded = true;
}

Task FriendBox::otherDataLoad(std::shared_ptr<User> user, SaveManager& saveManager) {
    (void)user;
    if (otherNowLoading) {
        co_await platform::waitUntil([this] { return !otherNowLoading; });
        co_return;
    }
    // The frame's pause lets an id load started in the same frame raise its flag, so the wait
    // below sees it and the records are fetched for the new ids.
    co_await platform::nextFrame();
    co_await platform::waitUntil([this] { return !otherIdNowLoading; });
    // Two loads started in one frame both get here; the second finds the
    // first's flag only now and waits for it instead of loading twice.
    if (otherNowLoading) {
        co_await platform::waitUntil([this] { return !otherNowLoading; });
        co_return;
    }
    FlagGuard guard(otherNowLoading);
    // Unlike guardedLoad, this removes nothing: a record whose id has left otherIds_ stays in
    // others_.
    Task load = saveManager.friendLoad(missing(otherIds_, others_), [this](std::shared_ptr<Friend> f) {
        if (!carried(others_, f->identity.userId)) others_.push_back(std::move(f));
    });
    co_await load;
}

FriendBox::Friends FriendBox::get5loadedOthers() const {
    static platform::Random random;
    // Shuffles indexes instead of records, so others_ keeps its order.
    std::vector<size_t> order(others_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Relies on range leaving out its upper bound: with three records, i = 3 swaps slot 2 with
    // slot 0, 1 or 2, then i = 2 swaps slot 1 with slot 0 or 1.
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<size_t>(random.range(0, static_cast<int>(i)))]);
    Friends out;
    // With fewer than five records, all are returned in shuffled order.
    for (size_t i = 0; i < std::min<size_t>(order.size(), 5); ++i) out.push_back(others_[order[i]]);
    return out;
}

bool FriendBox::isExceeded() {
    // Writes the raised limit back to the field, so a low saved value is corrected by this call.
    if (friendNumMax < kLeastFriendNumMax) friendNumMax = kLeastFriendNumMax;
    // A list exactly at the limit does not count as exceeded.
    return static_cast<int>(friendIds.size()) > friendNumMax;
}

// Replaces the ids and the limit but leaves loaded records alone; the next friend or application
// load drops those whose id is gone.
void FriendBoxSave::restoreInto(FriendBox& box) const {
    box.friendIds.clear();
    for (const auto& id : friendIds) FriendBox::addId(box.friendIds, id);
    box.friendApplyIds.clear();
    for (const auto& id : friendApplyIds) FriendBox::addId(box.friendApplyIds, id);
    box.friendNumMax = friendNumMax;
}

}  // namespace userdata
