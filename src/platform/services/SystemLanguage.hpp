#pragma once
// The user's language from the POSIX locale variables, to pick the game's
// starting language before the player has chosen one.

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class SystemLanguage { Japanese, English, Other };

struct DetectedLanguage {
    SystemLanguage language = SystemLanguage::English;
    // The locale as found, e.g. "ja_JP.UTF-8"; empty when none was set.
    std::string code;
};

// Reads one environment variable; nullopt when it is not set.
using EnvironmentGetter = std::function<std::optional<std::string>(const std::string& name)>;

// The first non-empty one of LC_ALL, LC_MESSAGES and LANG decides, as for
// POSIX messages: "ja..." is Japanese and "en..." English (either case);
// nothing set, "C", "C.<charset>" and "POSIX" also mean English; anything
// else is Other.
[[nodiscard]] DetectedLanguage detectSystemLanguage(const EnvironmentGetter& getenv);
// The same, from this process's environment.
[[nodiscard]] DetectedLanguage detectSystemLanguage();

}  // namespace platform
