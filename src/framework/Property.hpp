#pragma once
// A property file: its key-value entries in the order the keys first appear,
// and a ring of next and previous keys over them (after the last key comes
// the first, before the first the last).

#include <string>

#include "framework/InOutManagerFP.hpp"
#include "framework/Map.hpp"
#include "framework/Text.hpp"
#include "framework/Tips.hpp"
#include "platform/engine/Task.hpp"

namespace framework {

class Property {
public:
    // The file's path relative to the packaged-asset root; absent for a
    // property made from a map.
    OptText fileFullPath;
    // The key after each key, and the key before it; filled by createChain.
    TextMap nextKeyOf;
    TextMap previousKeyOf;
    TextMap props;

    // A property over those entries, with no file and empty rings.
    explicit Property(TextMap props) : props(std::move(props)) {}
    // An empty property of that file, filled by load.
    explicit Property(std::string fileFullPath) : fileFullPath(std::move(fileFullPath)) {}

    // The entry, or none when the key is absent.
    OptText operator[](const std::string& key) const { return get(key); }
    OptText get(const std::string& key) const;
    // Adds the entry or replaces its value (the key keeps its place).
    void set(const std::string& key, std::string value) { props.set(key, std::move(value)); }

    // Reads the file as a key-colon-value map that replaces the entries, then
    // builds the rings. A file the reader cannot load leaves no entries.
    // Throws IllegalStateException for a property that has no file.
    platform::Task load(InOutManagerFP& io);
    // Builds the rings over the current keys; ring entries are only added or
    // replaced, never removed. Returns this property.
    Property& createChain();
    // The tips of the entries whose values make one, in key order.
    TipsMap toTipsMap() const;
};

}  // namespace framework
