/*
 * Supplies the settings' starting comment, avatar lookup and key bindings. The avatar is held only
 * as a name and looked up on each read, so an unmatched name yields DEFAULT while the stored text
 * stays unchanged.
 */
#include "userdata/Config.hpp"

#include "actionkit/KeyCodeInputType.hpp"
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
    // A value without a name clears the stored one, so avatar() gives DEFAULT afterwards.
    if (avatar.isValue())
        avatarString = std::string(avatar.name());
    else
        avatarString.reset();
}

actionkit::KeyMap& Config::keyboardKeyMap() {
    // Only an empty map is filled: one remaining binding keeps the defaults out, and clearing the
    // map brings them back.
    if (_keyboardKeyMap.empty()) {
        using actionkit::Controller;
        using actionkit::KeyCodeInputType;
        _keyboardKeyMap = actionkit::KeyMap{
            {&Controller::Key::A, &KeyCodeInputType::Z},
            {&Controller::Key::B, &KeyCodeInputType::X},
            {&Controller::Key::UP, &KeyCodeInputType::UPARROW},
            {&Controller::Key::RIGHT, &KeyCodeInputType::RIGHTARROW},
            {&Controller::Key::DOWN, &KeyCodeInputType::DOWNARROW},
            {&Controller::Key::LEFT, &KeyCodeInputType::LEFTARROW},
        };
    }
    return _keyboardKeyMap;
}

}  // namespace userdata
