/*
 * Takes a snapshot of a user, with the totals computed at construction, so later changes to the
 * user need a new Friend.
 */
#include "userdata/Friend.hpp"

#include "userdata/AppAvatar.hpp"
#include "userdata/User.hpp"

namespace userdata {

Friend::Friend(const User& user)
    : avatarString(user.config.avatarString),
      comment(user.config.comment),
      growth(user.growth),
      identity(user.identity),
      answerPoint(user.answerPointSum()),
      downloadPoint(user.downloadPointSum()),
      clearedStageNum(user.clearedStageNumOfAllCategory()),
      publishedCategoryNum(user.publishedCategoryNum()),
      lastLogin(user.history.lastLoginDateTime) {
    identity.systemId = -1;  // the install's number never leaves the device
}

const AppAvatar* Friend::avatar() const {
    // A missing name and an unmatched one both end as DEFAULT, so the result is never null.
    const AppAvatar* a = avatarString ? AppAvatar::valueOf(*avatarString) : nullptr;
    return a ? a : &AppAvatar::DEFAULT;
}

}  // namespace userdata
