#pragma once
// Presents whose sending failed, kept in the record for resending.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Json.hpp"

namespace userdata {

class ServerPresentFailData : public framework::JsonRecord {
public:
    std::string fromUserId;
    // The sender's access-pass base when it was sent.
    int64_t fromUserPwBase = 0;
    std::string present;
    std::string toUserId;

    ServerPresentFailData() = default;
    ServerPresentFailData(std::string fromUserId, int64_t fromUserPwBase, std::string userId,
                          std::string present)
        : fromUserId(std::move(fromUserId)),
          fromUserPwBase(fromUserPwBase),
          present(std::move(present)),
          toUserId(std::move(userId)) {}

    void fields(framework::JsonIO& io) override {
        io("fromUserId", fromUserId);
        io("fromUserPwBase", fromUserPwBase);
        io("present", present);
        io("toUserId", toUserId);
    }
};

class AppServerPresent : public framework::JsonRecord {
public:
    // Oldest first.
    std::vector<ServerPresentFailData> sendFailPresents;
    void fields(framework::JsonIO& io) override { io("sendFailPresents", sendFailPresents); }
};

}  // namespace userdata
