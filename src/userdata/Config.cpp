#include "userdata/Config.hpp"

#include "framework/Lstring.hpp"
#include "userdata/AppAvatar.hpp"

namespace userdata {

Config::Config()
    : comment(framework::Lstrings::en("よろしくお願いします。", "Nice to meet you!").loc().value_or("")) {}

const AppAvatar* Config::avatar() const {
    const AppAvatar* a = avatarString ? AppAvatar::valueOf(*avatarString) : nullptr;
    return a ? a : &AppAvatar::DEFAULT;
}

void Config::setAvatar(const AppAvatar& avatar) {
    if (avatar.isValue())
        avatarString = std::string(avatar.name());
    else
        avatarString.reset();
}

}  // namespace userdata
