/*
 * Routes SIGINT and SIGTERM to a handler that only sets a process-wide flag, which requested()
 * reads. The constructor clears the flag before installing the handler, so a signal arriving
 * during setup is kept.
 */
#include "platform/services/QuitSignals.hpp"

#include <signal.h>

namespace platform {

namespace {
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void onQuitSignal(int) {
    quitSignalled = 1;
}
}  // namespace

QuitSignals::QuitSignals() {
    quitSignalled = 0;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool QuitSignals::requested() const {
    return quitSignalled != 0;
}

}  // namespace platform
