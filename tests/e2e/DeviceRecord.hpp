#pragma once
// The player's record as the app reads it, from a cipher text or from the
// device store of a data folder.

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/Json.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/services/SqliteSettings.hpp"
#include "userdata/AppConfiguration.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

namespace e2e {

// Deciphered with the configured password into the app's user record; null
// when it does not read.
inline std::shared_ptr<userdata::User> readRecord(const std::string& cipher) {
    try {
        auto user = std::make_shared<userdata::User>();
        framework::fromJsonOverwrite(
            platform::TextCipher::decrypt(cipher, userdata::AppConfiguration::passwordChars()), *user);
        return user;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The record the device holds in a data folder; null when there is none that reads.
inline std::shared_ptr<userdata::User> readDeviceRecord(const std::filesystem::path& dataDir) {
    platform::SqliteSettings settings{dataDir};
    return readRecord(settings.getString(userdata::SaveManager::USER_DATA_SAVE_KEY));
}

}  // namespace e2e
