// The player's keyboard bindings for the action game: defaults filled on
// first read, one map, kept out of the saved record.

#include <gtest/gtest.h>

#include "actionkit/KeyCodeInputType.hpp"
#include "framework/Json.hpp"
#include "userdata/Config.hpp"

namespace {

using actionkit::Controller;
using actionkit::KeyCodeInputType;
using K = Controller::Key;

TEST(KeyboardKeyMap, DefaultsOnFirstReadOneMapAndNotSaved) {
    userdata::Config config;
    const std::string before = framework::toJson(config);
    actionkit::KeyMap& map = config.keyboardKeyMap();
    EXPECT_EQ(map.keys(), (std::vector<const K*>{&K::A, &K::B, &K::UP, &K::RIGHT, &K::DOWN, &K::LEFT}));
    EXPECT_EQ(map.values(), (std::vector<const actionkit::InputIF*>{
                                &KeyCodeInputType::Z, &KeyCodeInputType::X, &KeyCodeInputType::UPARROW,
                                &KeyCodeInputType::RIGHTARROW, &KeyCodeInputType::DOWNARROW,
                                &KeyCodeInputType::LEFTARROW}));
    EXPECT_FALSE(map.containsKey(&K::C));

    map.set(&K::A, &KeyCodeInputType::SPACE);
    EXPECT_EQ(&config.keyboardKeyMap(), &map);
    EXPECT_EQ(config.keyboardKeyMap().get(&K::A), &KeyCodeInputType::SPACE);
    EXPECT_EQ(framework::toJson(config), before);
    EXPECT_EQ(before.find("eyboard"), std::string::npos);

    // Emptied, it is filled with the defaults again on the next read.
    map.clear();
    EXPECT_EQ(config.keyboardKeyMap().get(&K::A), &KeyCodeInputType::Z);
}

}  // namespace
