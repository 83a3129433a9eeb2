#pragma once
// Bonus points of one status kind.

#include "actionkit/Status.hpp"
#include "actionkit/StatusPack.hpp"

namespace actionkit {

class Plus {
public:
    // Declared limits of the points a character may spend; no operation applies them.
    static constexpr int MAX_PLUS_SUM = 100;
    static constexpr int MAX_PLUS_EACH_STATUS = 25;

    // A null kind throws framework::ArgumentNullException.
    Plus(const Status* status, int num);
    [[nodiscard]] static Plus empty(const Status* status) { return {status, 0}; }

    // Adds o's points (wrapping at 32 bits); o of another kind throws
    // framework::InvalidOperationException and leaves num.
    Plus& add(const Plus& o);
    // The kind and the value its points give.
    [[nodiscard]] StatusPack::StatusAndValue toSav() const;
    // The kind and the points themselves.
    [[nodiscard]] StatusPack::StatusAndValue toStatusAndPlusNum() const;

    const Status* status;
    int num;
};

}  // namespace actionkit
