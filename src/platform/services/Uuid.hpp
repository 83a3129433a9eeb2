#pragma once
// Random (version 4) UUIDs, e.g. to identify this installation to the server.

#include <string>

namespace platform {

// Lower-case "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" with y one of 8, 9, a, b,
// from the kernel's cryptographic random source (getrandom), or
// std::random_device where that is not available.
[[nodiscard]] std::string newUuidV4();

}  // namespace platform
