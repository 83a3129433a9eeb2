/*
 * Picks the locale string from the environment and classifies it by its first letters. The
 * variable lookup is passed in, so the same selection runs on the process environment or on values
 * a caller supplies.
 */
#include "platform/services/SystemLanguage.hpp"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// Lowers only ASCII letters of text, so prefix must already be lower-case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

SystemLanguage classify(std::string_view code) {
    // An empty code arrives here when no variable was set.
    if (code.empty() || code == "C" || code == "POSIX" || code.starts_with("C."))
        return SystemLanguage::English;
    if (startsWithNoCase(code, "ja")) return SystemLanguage::Japanese;
    if (startsWithNoCase(code, "en")) return SystemLanguage::English;
    return SystemLanguage::Other;
}

}  // namespace

DetectedLanguage detectSystemLanguage(const EnvironmentGetter& getenv) {
    DetectedLanguage result;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = getenv(name);
        // An empty variable counts as unset: LC_ALL="" with LANG="ja_JP.UTF-8" goes on to LANG and
        // yields Japanese.
        if (value && !value->empty()) {
            result.code = *value;
            break;
        }
    }
    result.language = classify(result.code);
    return result;
}

DetectedLanguage detectSystemLanguage() {
    return detectSystemLanguage([](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

}  // namespace platform
