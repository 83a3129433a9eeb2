#pragma once
// The desktop's browser: starts `xdg-open` (or another opener) with the
// address as its one argument, straight through exec and never through a
// shell, so no character of the address is read as a command. Addresses that
// are not https are refused with a log line. Openers that have ended are
// reaped on the next open and when the browser goes.

#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/services/Browser.hpp"

namespace platform {

class SystemBrowser final : public Browser {
public:
    // program: found on PATH unless it holds a "/".
    explicit SystemBrowser(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~SystemBrowser() override;
    SystemBrowser(const SystemBrowser&) = delete;
    SystemBrowser& operator=(const SystemBrowser&) = delete;

    bool open(const std::string& url) override;
    // Waits until every opener started so far has ended.
    void waitForOpeners();

private:
    void reap(bool block);
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace platform
