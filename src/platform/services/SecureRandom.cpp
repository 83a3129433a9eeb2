/*
 * Draws 32-bit words from getrandom, or from std::random_device when that fails, and reduces them
 * to a range by redrawing the uneven tail.
 */
#include "platform/services/SecureRandom.hpp"

#include <sys/random.h>

#include <cerrno>
#include <limits>
#include <random>

namespace platform {

namespace {

uint32_t secureWord() {
    uint32_t word = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&word);
    size_t filled = 0;
    while (filled < sizeof word) {
        // May return fewer bytes than asked or be interrupted by a signal; the loop then asks
        // again for the rest.
        ssize_t n = getrandom(bytes + filled, sizeof word - filled, 0);
        if (n > 0) {
            filled += static_cast<size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            break;
        }
    }
    if (filled == sizeof word) return word;
    std::random_device device;
    return static_cast<uint32_t>(device());
}

}  // namespace

uint32_t secureRandomBelow(uint32_t bound) {
    if (bound == 0) return 0;
    // Words above the last whole multiple of bound would favour small values.
    const uint32_t limit =
        std::numeric_limits<uint32_t>::max() - std::numeric_limits<uint32_t>::max() % bound;
    // For bound 10 the limit is 4294967290, so the top six words are redrawn.
    uint32_t word = secureWord();
    while (word >= limit) word = secureWord();
    return word % bound;
}

}  // namespace platform
