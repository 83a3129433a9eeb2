/*
 * Both hooks leave the map and its lists untouched while the gate is shut.
 */
#include "framework/SavableMap.hpp"

#include <algorithm>

#include "framework/Savables.hpp"

namespace framework {

void SavableMap::onBeforeSerialize() {
    if (!Savables::prepared()) return;
    keys.clear();
    vals.clear();
    for (auto& [k, v] : static_cast<const Map&>(*this)) {
        keys.push_back(k);
        vals.push_back(v);
    }
}

void SavableMap::onAfterDeserialize() {
    if (!Savables::prepared()) return;
    clear();
    // Unequal lists are cut to the shorter: 3 keys and 2 vals give 2 entries.
    size_t n = std::min(keys.size(), vals.size());
    for (size_t i = 0; i < n; ++i) set(keys[i], vals[i]);
}

}  // namespace framework
