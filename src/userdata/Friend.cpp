#include "userdata/Friend.hpp"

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

}  // namespace userdata
