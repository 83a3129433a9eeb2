/*
 * Feeds detectSystemLanguage a made-up environment through a lookup callback, so the cases don't
 * depend on the variables of the machine that runs them. Each row holds a map of variables and the
 * language and code expected back. The rows fix the order LC_ALL, LC_MESSAGES, LANG: the first
 * that is set and not empty decides alone, so LC_ALL=ko_KR gives Other even though LANG says
 * ja_JP.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/services/SystemLanguage.hpp"

using platform::detectSystemLanguage;
using platform::SystemLanguage;

namespace {

TEST(DetectSystemLanguage, TheFirstSetVariableDecides) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        SystemLanguage language;
        const char* code;
    };
    const Case cases[] = {
        {{}, SystemLanguage::English, ""},
        {{{"LANG", "ja_JP.UTF-8"}}, SystemLanguage::Japanese, "ja_JP.UTF-8"},
        {{{"LANG", "JA"}}, SystemLanguage::Japanese, "JA"},
        {{{"LANG", "en_GB.UTF-8"}}, SystemLanguage::English, "en_GB.UTF-8"},
        {{{"LANG", "de_DE.UTF-8"}}, SystemLanguage::Other, "de_DE.UTF-8"},
        {{{"LANG", "C"}}, SystemLanguage::English, "C"},
        {{{"LANG", "C.UTF-8"}}, SystemLanguage::English, "C.UTF-8"},
        {{{"LANG", "POSIX"}}, SystemLanguage::English, "POSIX"},
        {{{"LANG", "fr"}, {"LC_MESSAGES", "ja_JP"}}, SystemLanguage::Japanese, "ja_JP"},
        {{{"LANG", "ja_JP"}, {"LC_MESSAGES", "en_US"}, {"LC_ALL", "ko_KR"}}, SystemLanguage::Other, "ko_KR"},
        {{{"LC_ALL", "ja_JP.eucJP"}, {"LANG", "en_US"}}, SystemLanguage::Japanese, "ja_JP.eucJP"},
        // An empty variable counts as unset.
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP"}}, SystemLanguage::Japanese, "ja_JP"},
        {{{"LC_ALL", ""}}, SystemLanguage::English, ""},
        // Only LC_ALL, LC_MESSAGES and LANG are read.
        {{{"LC_CTYPE", "ja_JP"}, {"LANGUAGE", "ja"}}, SystemLanguage::English, ""},
    };
    for (const Case& c : cases) {
        // A name missing from the map comes back as nullopt, while a variable set to "" comes back
        // as an empty string. Both forms of unset reach the function this way.
        auto got = detectSystemLanguage([&](const std::string& name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        });
        EXPECT_EQ(got.language, c.language) << "code " << c.code;
        EXPECT_EQ(got.code, c.code);
    }
}

}  // namespace
