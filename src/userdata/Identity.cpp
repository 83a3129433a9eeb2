#include "userdata/Identity.hpp"

#include <random>

#include "framework/TamvoksNumbers.hpp"

namespace userdata {

int64_t Identity::accessPassBaseLong() {
    if (systemId == -1) {
        static std::mt19937_64 rng{std::random_device{}()};
        systemId = std::uniform_int_distribution<int64_t>(0, kSystemIdBound - 1)(rng);
    }
    int64_t id = framework::Tamvoks::isInteger(userId) ? framework::Tamvoks::toInt(userId) : kFallbackId;
    return id - systemId;
}

std::string SaveManagers::toAccessPassEncrypted(int64_t base) {
    // Division truncates toward zero, as the pass has always been made.
    return std::to_string(base / kPassDivisor + kPassOffset);
}

}  // namespace userdata
