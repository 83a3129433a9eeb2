/*
 * Judges reachability from the local interface list alone; no packet is sent, so true does not
 * prove that the server answers. The constructor classifies the target host once, and reachable
 * reads the interfaces afresh on each call.
 */
#include "platform/services/SystemReachability.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string lowercase(std::string_view s) {
    std::string out(s);
    // Taken as unsigned char because tolower is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

bool isLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    std::string name = lowercase(host);
    if (!name.empty() && name.back() == '.') name.pop_back();  // a fully qualified "localhost."
    // ".localhost" is 10 characters long, so a longer name has something before the dot.
    if (name == "localhost" || (name.size() > 10 && name.ends_with(".localhost"))) return true;

    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    return false;
}

// loopbackTarget_ reads the member, as the parameter has been moved from; targetHost_ must stay
// declared first.
SystemReachability::SystemReachability(std::string targetHost)
    : targetHost_(std::move(targetHost)), loopbackTarget_(isLoopbackHost(targetHost_)) {}

bool SystemReachability::reachable() const {
    if (forcedUnreachable_) return false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        // An interface without an address has a null ifa_addr.
        if (!i->ifa_addr || (i->ifa_addr->sa_family != AF_INET && i->ifa_addr->sa_family != AF_INET6))
            continue;
        const unsigned flags = i->ifa_flags;
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        if ((flags & IFF_LOOPBACK) && !loopbackTarget_) continue;
        found = true;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace platform
