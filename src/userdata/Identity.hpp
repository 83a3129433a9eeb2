#pragma once
// Who the player is: the user id and the install's random number from which
// the access pass of every server call is derived.

#include <cstdint>
#include <string>

namespace userdata {

class Identity {
public:
    std::string userId = "999";
    // The install's random number; -1 until first drawn.
    int64_t systemId = -1;

    // Draws systemId on first use (0 up to kSystemIdBound), then gives the
    // user id as a number (kFallbackId when it is not a 32-bit integer)
    // minus systemId.
    int64_t accessPassBaseLong();

    static constexpr int64_t kSystemIdBound = 100000000;
    static constexpr int64_t kFallbackId = 1000000007;
};

class SaveManagers {
public:
    // The access pass "pw" of a base number: a fixed integer transform, in decimal.
    static std::string toAccessPassEncrypted(int64_t base);

    static constexpr int64_t kPassDivisor = 13;
    static constexpr int64_t kPassOffset = 8164993;
};

}  // namespace userdata
