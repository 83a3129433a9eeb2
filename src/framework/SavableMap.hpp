#pragma once
// A text-to-text Map that the saved records can store: in JSON it is exactly
// {"keys": [...], "vals": [...]}, the entries copied into the two lists by the
// write hook and back by the read hook, both only while Savables is prepared.

#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/Map.hpp"

namespace framework {

class SavableMap : public Map<std::string, std::string>, public JsonRecord {
public:
    // The keys and values as of the last write hook, at the same positions.
    std::vector<std::string> keys;
    std::vector<std::string> vals;

    SavableMap() = default;
    explicit SavableMap(const Map<std::string, std::string>& entries) : Map(entries) {}

    void fields(JsonIO& io) override {
        io("keys", keys);
        io("vals", vals);
    }
    void onBeforeSerialize() override;
    void onAfterDeserialize() override;
};

}  // namespace framework
