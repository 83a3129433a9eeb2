#pragma once
// Numbers from the kernel's cryptographic random source, for values others
// must not guess (take-over codes).

#include <cstdint>

namespace platform {

// Uniform in [0, bound), without bias; 0 when bound is 0. Falls back to
// std::random_device where getrandom is not available.
[[nodiscard]] uint32_t secureRandomBelow(uint32_t bound);

}  // namespace platform
