/*
 * Turns received text lines into present objects and applies them to a User. ServerPresent's
 * constructor hands each non-empty line to PresentType::parse, which picks a kind by prefix and
 * calls its parse function; that splits the line and builds the matching PresentUnit. receiveTo
 * then runs affectTo on the kept presents in line order, changing the user's points or friend box.
 */
#include "userdata/PresentUnit.hpp"

#include <algorithm>
#include <cstdint>

#include "framework/TamvoksNumbers.hpp"
#include "framework/TamvoksText.hpp"
#include "userdata/PresentType.hpp"
#include "userdata/User.hpp"

namespace userdata {

namespace T = framework::Tamvoks;

namespace {
bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The fields of a received line, when it has the three it needs.
struct Fields {
    std::string firstValue;
    std::string sender;
};
// For "fp:5:u1" the parts are "fp", "5" and "u1", which gives firstValue "5" and sender "u1". Of a
// value "a,b" only "a" is used, and fields past the third are ignored.
std::optional<Fields> fieldsOf(const std::string& line) {
    std::vector<std::string> parts = T::split(line, ":");
    if (parts.size() < 3) return std::nullopt;
    return Fields{T::split(parts[1], ",")[0], parts[2]};
}

// An application, acceptance or removal names its sender in its value.
template <class Present>
std::shared_ptr<PresentUnit> fromSender(const std::string& line) {
    auto f = fieldsOf(line);
    // The value has to repeat the sender: "fa:u1:u1" passes, while "fa:u2:u1" gives null and is
    // dropped.
    if (!f || f->firstValue != f->sender) return nullptr;
    return std::make_shared<Present>(f->firstValue);
}
}  // namespace

void FriendPoint::affectTo(framework::QodSystem*, User& user) {
    // The points come from the network: added in 64 bits and held within the field.
    const int64_t sum = static_cast<int64_t>(user.asset.friendPoint) + point;
    // With 2147483600 points held and 100 received, the sum 2147483700 is stored as 2147483647.
    user.asset.friendPoint = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void FriendApply::affectTo(framework::QodSystem*, User& user) {
    FriendBox& box = user.friendBox;
    // Both lists are checked, so the same application received twice leaves one entry.
    if (!holds(box.friendIds, applyUserId) && !holds(box.friendApplyIds, applyUserId))
        box.friendApplyIds.push_back(applyUserId);
}

void FriendAccept::affectTo(framework::QodSystem*, User& user) {
    FriendBox& box = user.friendBox;
    if (!holds(box.friendIds, acceptedUserId)) box.friendIds.push_back(acceptedUserId);
}

void FriendRemoveApply::affectTo(framework::QodSystem*, User& user) {
    auto& ids = user.friendBox.friendIds;
    // Only the first match is erased; an id that is not a friend changes nothing, and
    // friendApplyIds is left alone.
    if (auto it = std::find(ids.begin(), ids.end(), removedUserId); it != ids.end()) ids.erase(it);
}

namespace presentlines {
bool isFriendPoint(std::string_view line) {
    return T::startsWith(std::string(line), "fp");
}
bool isFriendApply(std::string_view line) {
    return T::startsWith(std::string(line), "fa");
}
bool isFriendAccept(std::string_view line) {
    return T::startsWith(std::string(line), "fok");
}
bool isFriendRemoveApply(std::string_view line) {
    return T::startsWith(std::string(line), "frmv");
}

std::shared_ptr<PresentUnit> friendPoint(const std::string& line) {
    auto f = fieldsOf(line);
    if (!f) return nullptr;
    return std::make_shared<FriendPoint>(T::toInt(f->firstValue), f->sender);
}
std::shared_ptr<PresentUnit> friendApply(const std::string& line) {
    return fromSender<FriendApply>(line);
}
std::shared_ptr<PresentUnit> friendAccept(const std::string& line) {
    return fromSender<FriendAccept>(line);
}
std::shared_ptr<PresentUnit> friendRemoveApply(const std::string& line) {
    return fromSender<FriendRemoveApply>(line);
}
}  // namespace presentlines

std::shared_ptr<PresentUnit> PresentType::parse(const std::string& line) {
    // None of "fp", "fa", "fok" and "frmv" begins another, so the order of the kinds does not
    // matter. A new prefix that begins an existing one would make it matter.
    for (const PresentType* type : values())
        if (type->matchPred(line)) return type->parseFunc(line);
    return nullptr;
}

ServerPresent::ServerPresent(const std::vector<std::string>& receiveList) {
    for (const std::string& line : receiveList) {
        if (line.empty()) continue;
        if (auto present = PresentType::parse(line)) presents.push_back(std::move(present));
    }
}

void ServerPresent::receiveTo(framework::QodSystem* qod, User& user) {
    // The presents stay in the list, so a second call would add their points again.
    for (auto& present : presents) present->affectTo(qod, user);
}

}  // namespace userdata
