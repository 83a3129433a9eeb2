/*
 * Keeps the player's identity and turns records into cipher text and back. An access pass takes
 * two steps: accessPassBaseLong gives the base number, and toAccessPassEncrypted makes the decimal
 * text from it. encrypt and decrypt must use the same password characters for a record to read
 * back.
 */
#include "userdata/Identity.hpp"

#include <random>

#include "framework/Const.hpp"
#include "framework/TamvoksNumbers.hpp"
#include "platform/crypto/TextCipher.hpp"
#include "platform/engine/Log.hpp"
#include "userdata/AppConfiguration.hpp"

namespace userdata {

Identity::Identity() : Identity("0", "no_name") {}

Identity::Identity(std::string userId, std::string name)
    : appVersion(framework::Const::appVersion), name(std::move(name)), userId(std::move(userId)) {}

int64_t Identity::accessPassBaseLong() {
    // The draw cannot give -1, so a number once drawn stays as long as it is saved with the
    // record.
    if (systemId == -1) {
        static std::mt19937_64 rng{std::random_device{}()};
        systemId = std::uniform_int_distribution<int>(0, kSystemIdBound - 1)(rng);
    }
    int64_t id = framework::Tamvoks::isInteger(userId) ? framework::Tamvoks::toInt(userId) : kFallbackId;
    // User id "1000" with systemId 250 gives 750; an id below systemId gives a negative base.
    return id - systemId;
}

framework::Map<std::string, std::string> Identity::saveParams() const {
    framework::Map<std::string, std::string> m;
    m.set("userId", userId);
    m.set("name", name);
    return m;
}

// Base 750 gives 57 + 8164993, so "8165050"; base -20 gives -1 and "8164992", where rounding down
// would give -2.
std::string SaveManagers::toAccessPassEncrypted(int64_t base) {
    // Division truncates toward zero, as the pass has always been made.
    return std::to_string(base / kPassDivisor + kPassOffset);
}

std::string SaveManagers::encrypt(framework::JsonRecord& record) {
    return platform::TextCipher::encrypt(framework::toJson(record), AppConfiguration::passwordChars());
}

bool SaveManagers::decrypt(const std::string& encryptedJson, framework::JsonRecord& record) {
    try {
        framework::fromJsonOverwrite(
            platform::TextCipher::decrypt(encryptedJson, AppConfiguration::passwordChars()), record);
        return true;
    } catch (const std::exception& e) {
        // The cipher text itself is the player's record: it is not logged.
        platform::Log::write(std::string("失敗: ") + e.what());
        return false;
    }
}

}  // namespace userdata
