#pragma once
// Who the player is: the user id, the name, the app version that last loaded
// the record and the install's random number from which the access pass of
// every server call is derived.

#include <cstdint>
#include <string>

#include "framework/Json.hpp"
#include "framework/Map.hpp"

namespace userdata {

class Identity : public framework::JsonRecord {
public:
    int appVersion = 0;
    std::string name;
    // The install's random number; -1 until first drawn.
    int systemId = -1;
    // Decimal digits, "999" for the temporary user, "official" for an administrator build.
    std::string userId;

    Identity();
    Identity(std::string userId, std::string name);
    static Identity identity(std::string userId, std::string name) {
        return Identity(std::move(userId), std::move(name));
    }

    // Draws systemId on first use (0 up to kSystemIdBound), then gives the
    // user id as a number (kFallbackId when it is not a 32-bit integer)
    // minus systemId.
    int64_t accessPassBaseLong();
    framework::Map<std::string, std::string> saveParams() const;

    void fields(framework::JsonIO& io) override {
        io("appVersion", appVersion);
        io("name", name);
        io("systemId", systemId);
        io("userId", userId);
    }
    bool operator==(const Identity& o) const {
        return appVersion == o.appVersion && name == o.name && systemId == o.systemId && userId == o.userId;
    }

    static constexpr int kSystemIdBound = 100000000;
    static constexpr int64_t kFallbackId = 1000000007;
};

class SaveManagers {
public:
    // The access pass "pw" of a base number: a fixed integer transform, in decimal.
    static std::string toAccessPassEncrypted(int64_t base);
    // The cipher text of the record's JSON.
    static std::string encrypt(framework::JsonRecord& record);
    // Deciphers and reads the JSON into record; false (logged without the
    // text) when it cannot be deciphered or read.
    static bool decrypt(const std::string& encryptedJson, framework::JsonRecord& record);

    static constexpr int64_t kPassDivisor = 13;
    static constexpr int64_t kPassOffset = 8164993;
};

}  // namespace userdata
