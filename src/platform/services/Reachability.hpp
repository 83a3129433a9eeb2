#pragma once
// Whether the game's server can be reached at all, checked before a request
// so that an offline machine gets its message at once instead of a time-out.

namespace platform {

class Reachability {
public:
    virtual ~Reachability() = default;
    // A cheap local check, not a promise that the server will answer.
    [[nodiscard]] virtual bool reachable() const = 0;
};

}  // namespace platform
