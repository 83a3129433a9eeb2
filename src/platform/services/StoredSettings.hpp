#pragma once
// Small persistent key-value settings (volumes, language, last puzzle, ...).
// Every value is stored as text; the numeric accessors parse and format it, so
// a value written as a number can be read back as a string and vice versa.
// A store backed by a file throws SettingsError when it cannot read or write.

#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// Raised when the settings store cannot be opened, read or written.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StoredSettings {
public:
    virtual ~StoredSettings() = default;

    [[nodiscard]] std::string getString(const std::string& key, const std::string& fallback = {}) const;
    // The fallback also when the stored text is not a whole decimal integer in range.
    [[nodiscard]] int getInt(const std::string& key, int fallback = 0) const;
    // The fallback also when the stored text is not a whole finite decimal number.
    [[nodiscard]] float getFloat(const std::string& key, float fallback = 0) const;

    void setString(const std::string& key, const std::string& value) { store(key, value); }
    void setInt(const std::string& key, int value);
    // Written in the shortest form that reads back as the same float.
    void setFloat(const std::string& key, float value);

    [[nodiscard]] bool has(const std::string& key) const { return load(key).has_value(); }
    // Removing a key that is not there is not an error.
    void remove(const std::string& key) { erase(key); }
    void removeAll() { eraseAll(); }

    // Where the values are kept, as the player would look for them (a file's
    // path); empty for a store that keeps nothing.
    [[nodiscard]] virtual std::string location() const { return {}; }

protected:
    virtual std::optional<std::string> load(const std::string& key) const = 0;
    virtual void store(const std::string& key, const std::string& value) = 0;
    virtual void erase(const std::string& key) = 0;
    virtual void eraseAll() = 0;
};

}  // namespace platform
