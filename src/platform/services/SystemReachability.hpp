#pragma once
// Reachability from the machine's network interfaces: reachable while some
// interface is up, running and has an IPv4 or IPv6 address. The loopback
// interface counts only for a loopback target, since it leads nowhere else.

#include <string>
#include <string_view>

#include "platform/services/Reachability.hpp"

namespace platform {

class SystemReachability final : public Reachability {
public:
    // The host name or address of the server (without scheme or port).
    explicit SystemReachability(std::string targetHost);

    bool reachable() const override;
    // While on, reports "not reachable" whatever the interfaces say (for tests and offline drills).
    void setForcedUnreachable(bool on) { forcedUnreachable_ = on; }

    const std::string& targetHost() const { return targetHost_; }

private:
    std::string targetHost_;
    bool loopbackTarget_;
    bool forcedUnreachable_ = false;
};

// "localhost" (and names under it), 127.0.0.0/8, ::1 and IPv4-mapped
// loopback, with or without the brackets of a URL host.
[[nodiscard]] bool isLoopbackHost(std::string_view host);

}  // namespace platform
