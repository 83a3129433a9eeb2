// Key names as scripts write them: named keys, letters, digits and F1 to F12;
// anything else, however long, is no key.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Input.hpp"

using namespace platform;

namespace {

TEST(KeyName, NamesReadAsTheirKeysAndEveryKeyNameReadsBack) {
    struct Case {
        const char* name;
        std::optional<Key> key;
    };
    const std::vector<Case> cases = {
        {"return", Key::Return},
        {"Enter", Key::Return},
        {"esc", Key::Escape},
        {"a", Key::A},
        {"Z", Key::Z},
        {"0", Key::Num0},
        {"f1", Key::F1},
        {"F12", Key::F12},
        {"f01", Key::F1},
        {"f0", std::nullopt},
        {"f13", std::nullopt},
        {"f", Key::F},
        {"f1x", std::nullopt},
        {"", std::nullopt},
        {"f001", std::nullopt},
        // Digits past any int: once wrapped round into F1.
        {"f4294967297", std::nullopt},
        {"f99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(keyFromName(c.name), c.key) << c.name;
    for (Key k : {Key::Return, Key::Escape, Key::A, Key::Num9, Key::F1, Key::F12})
        EXPECT_EQ(keyFromName(keyName(k)), k) << keyName(k);
}

}  // namespace
