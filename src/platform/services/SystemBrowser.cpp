/*
 * Starts one opener process for an accepted address and returns without waiting for it. Each
 * started pid goes into children_, and reap, run by open, waitForOpeners and the destructor, takes
 * it out once waitpid has collected it.
 */
#include "platform/services/SystemBrowser.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/Log.hpp"

extern char** environ;

namespace platform {

SystemBrowser::~SystemBrowser() {
    // Does not block: an opener still running is left to finish by itself.
    reap(false);
}

bool SystemBrowser::open(const std::string& url) {
    reap(false);
    if (!acceptable(url)) {
        Log::warning("Browser: refused an address that is not https: " + url);
        return false;
    }
    // posix_spawnp takes non-const strings; these copies outlive the call.
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc, not errno, goes to strerror.
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::warning("Browser: could not start " + program_ + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void SystemBrowser::waitForOpeners() {
    reap(true);
}

void SystemBrowser::reap(bool block) {
    // With WNOHANG a child still running gives 0 and stays listed; with block the wait goes
    // through the pids in turn.
    std::erase_if(children_, [block](pid_t pid) {
        int status = 0;
        pid_t r;
        do {
            r = waitpid(pid, &status, block ? 0 : WNOHANG);
        } while (r < 0 && errno == EINTR);
        // Gone (or not ours any more) either way once waitpid answers for it.
        return r != 0;
    });
}

}  // namespace platform
