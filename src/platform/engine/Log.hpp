#pragma once
// The engine log: one process-wide log with an off switch and listeners.
// While the log is switched off, listeners see nothing, but a LogCapture (for
// tests) still records every line. The console (stderr) is the desktop's own
// view: it prints the lines of its level whether or not the log is switched
// off.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogType { Log, Warning, Error, Exception };

class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType)>;

    static void write(std::string_view message, LogType type = LogType::Log);
    static void warning(std::string_view message) { write(message, LogType::Warning); }
    static void error(std::string_view message) { write(message, LogType::Error); }

    static void setEnabled(bool on);
    static bool enabled();

    // Listeners are called in the order they were added; the id removes one.
    static int addListener(Listener listener);
    static void removeListener(int id);

    // Lines of at least this type are printed on stderr; Exception and above
    // by default, nothing when set to none.
    static void setConsoleLevel(std::optional<LogType> minimum);
};

// Records every line written while it lives, whether or not the log is on.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<std::string> lines_;
};

}  // namespace platform
