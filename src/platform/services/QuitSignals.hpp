#pragma once
// SIGINT and SIGTERM as a request to quit: while an instance lives, either
// signal sets a flag that the frame loop reads, so the app can save before it
// ends. The handlers before it are put back when it goes.

#include <csignal>

namespace platform {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // A signal has come since the instance was made.
    bool requested() const;

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace platform
