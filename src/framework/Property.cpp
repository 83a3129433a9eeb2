/*
 * Loads a text map from a packaged file, links its keys into a ring and converts its values to
 * tips.
 */
#include "framework/Property.hpp"

#include "framework/Exceptions.hpp"

namespace framework {

OptText Property::get(const std::string& key) const {
    if (!props.containsKey(key)) return std::nullopt;
    return props.get(key);
}

platform::Task Property::load(InOutManagerFP& io) {
    if (!fileFullPath) throw IllegalStateException("Property.load: the property has no file");
    TextMap read;
    platform::Task reading =
        io.makeMap(LoadType::ASSETS, *fileFullPath, [&read](TextMap m) { read = std::move(m); });
    co_await reading;
    // Replaced only once the read has been awaited; the chain is then built from the new keys.
    props = std::move(read);
    createChain();
}

Property& Property::createChain() {
    const auto keys = props.keys();
    if (keys.empty()) return *this;
    for (size_t i = 1; i < keys.size(); ++i) {
        previousKeyOf.set(keys[i], keys[i - 1]);
        nextKeyOf.set(keys[i - 1], keys[i]);
    }
    // Closes the ring: for a, b, c the next of c is a and the previous of a is c. A single key
    // links to itself.
    nextKeyOf.set(keys.back(), keys.front());
    previousKeyOf.set(keys.front(), keys.back());
    return *this;
}

TipsMap Property::toTipsMap() const {
    TipsMap tips;
    for (const auto& [key, value] : props)
        if (auto tip = TipsUtil::toTips(value)) tips.set(key, std::move(tip));
    return tips;
}

}  // namespace framework
