#include "platform/services/StoredSettings.hpp"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

// from_chars neither skips a leading '+' nor surrounding blanks; stored text is
// ours, but a hand-edited file may carry either, and both are harmless.
std::string_view numberText(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    text = numberText(text);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string StoredSettings::getString(const std::string& key, const std::string& fallback) const {
    return load(key).value_or(fallback);
}

int StoredSettings::getInt(const std::string& key, int fallback) const {
    auto text = load(key);
    if (!text) return fallback;
    return parseWhole<int>(*text).value_or(fallback);
}

float StoredSettings::getFloat(const std::string& key, float fallback) const {
    auto text = load(key);
    if (!text) return fallback;
    auto value = parseWhole<float>(*text);
    // "nan" and "inf" parse, but no setting can use them.
    if (!value || !std::isfinite(*value)) return fallback;
    return *value;
}

void StoredSettings::setInt(const std::string& key, int value) {
    store(key, std::to_string(value));
}

void StoredSettings::setFloat(const std::string& key, float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    store(key, std::string(buffer, ec == std::errc() ? end : buffer));
}

}  // namespace platform
