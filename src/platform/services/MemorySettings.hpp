#pragma once
// Settings kept in memory only, for tests of code that reads and writes settings.
// Shared between threads like the file store: every access holds one lock.

#include <map>
#include <mutex>

#include "platform/services/StoredSettings.hpp"

namespace platform {

class MemorySettings final : public StoredSettings {
public:
    // Number of stored keys, so a test can see that nothing else was written.
    size_t size() const {
        std::lock_guard lock(mutex_);
        return values_.size();
    }

protected:
    std::optional<std::string> load(const std::string& key) const override;
    void store(const std::string& key, const std::string& value) override {
        std::lock_guard lock(mutex_);
        values_[key] = value;
    }
    void erase(const std::string& key) override {
        std::lock_guard lock(mutex_);
        values_.erase(key);
    }
    void eraseAll() override {
        std::lock_guard lock(mutex_);
        values_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_;
};

}  // namespace platform
