/*
 * Sends each line to the captures, then the console, then the listeners, with one mutex guarding
 * the state they share. The off switch is tested only before the last stage.
 */
#include "platform/engine/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <optional>

namespace platform {

namespace {
struct LogState {
    // Recursive because listeners run with the lock held and may call back into the log on the
    // same thread; a plain mutex would deadlock.
    std::recursive_mutex mutex;
    bool enabled = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
    std::vector<LogCapture*> captures;
    std::optional<LogType> consoleLevel = LogType::Exception;
};
LogState& state() {
    // Built on first use, so even code running during static initialisation can log.
    static LogState s;
    return s;
}
}  // namespace

void Log::write(std::string_view message, LogType type) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::string text(message);
    for (LogCapture* c : s.captures) c->lines_.push_back(text);
    // Relies on the order of the LogType enumerators: a Warning level also prints Error and
    // Exception.
    if (s.consoleLevel && type >= *s.consoleLevel) std::fprintf(stderr, "%s\n", text.c_str());
    if (!s.enabled) return;
    // A listener may add or remove listeners; walk a copy.
    auto listeners = s.listeners;
    // A listener removed by an earlier one still gets this line, and one added now waits for the
    // next. The stack trace passed is always empty.
    for (auto& [id, l] : listeners) l(text, std::string(), type);
}

void Log::setEnabled(bool on) {
    std::lock_guard lock(state().mutex);
    state().enabled = on;
}

bool Log::enabled() {
    std::lock_guard lock(state().mutex);
    return state().enabled;
}

int Log::addListener(Listener listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void Log::removeListener(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

void Log::setConsoleLevel(std::optional<LogType> minimum) {
    std::lock_guard lock(state().mutex);
    state().consoleLevel = minimum;
}

LogCapture::LogCapture() {
    std::lock_guard lock(state().mutex);
    state().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(state().mutex);
    // state() holds a plain pointer to this capture, so it must go before the object does.
    std::erase(state().captures, this);
}

bool LogCapture::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace platform
