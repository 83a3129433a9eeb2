/*
 * Looks a key up under the mutex and returns a copy, or nullopt when absent.
 */
#include "platform/services/MemorySettings.hpp"

namespace platform {

std::optional<std::string> MemorySettings::load(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
