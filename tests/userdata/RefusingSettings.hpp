#pragma once
// A device store that refuses every write while refusing is set, as a full
// disk or a read-only directory does; reads and erases go to memory.

#include <optional>
#include <string>

#include "platform/services/MemorySettings.hpp"
#include "platform/services/StoredSettings.hpp"

namespace testing_support {

class RefusingSettings : public platform::StoredSettings {
public:
    bool refusing = true;
    platform::MemorySettings kept;

protected:
    std::optional<std::string> load(const std::string& key) const override {
        return kept.has(key) ? std::optional(kept.getString(key)) : std::nullopt;
    }
    void store(const std::string& key, const std::string& value) override {
        if (refusing) throw platform::SettingsError("disk I/O error");
        kept.setString(key, value);
    }
    void erase(const std::string& key) override { kept.remove(key); }
    void eraseAll() override { kept.removeAll(); }
};

}  // namespace testing_support
