#pragma once
// Settings kept in memory only, for tests of code that reads and writes settings.

#include <map>

#include "platform/services/StoredSettings.hpp"

namespace platform {

class MemorySettings final : public StoredSettings {
public:
    // Number of stored keys, so a test can see that nothing else was written.
    size_t size() const { return values_.size(); }

protected:
    std::optional<std::string> load(const std::string& key) const override;
    void store(const std::string& key, const std::string& value) override { values_[key] = value; }
    void erase(const std::string& key) override { values_.erase(key); }
    void eraseAll() override { values_.clear(); }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace platform
