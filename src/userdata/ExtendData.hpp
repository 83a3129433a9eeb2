#pragma once
// The takeover record: a code and password under which an account's id and
// pass base are kept on the server for another device to take over.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateTime.hpp"
#include "framework/Json.hpp"

namespace userdata {

class ExtendData : public framework::JsonRecord {
public:
    std::string extendCode;
    std::string extendPw;
    std::string userId;
    std::string userName;
    int64_t userPwBase = 0;

    ExtendData() = default;
    ExtendData(std::string userId, std::string userName, int64_t userPwBase, std::string extendCode,
               std::string extendPw)
        : extendCode(std::move(extendCode)),
          extendPw(std::move(extendPw)),
          userId(std::move(userId)),
          userName(std::move(userName)),
          userPwBase(userPwBase) {}

    // The largest random part of a code, plus one.
    static constexpr int kRandomParts = 10000;
    // The code made at a local time with a random part (0 to 9999): the
    // digits "yyyyMMddHHmmss" and the part's four, read as a number and
    // divided by 256; 15 digits for dates of this century.
    static std::string codeOf(const framework::DateTime& at, int randomPart);
    // The password rule: 8 to 12 characters, each a digit or a letter A to Z or a to z.
    static bool isValidPassword(std::string_view password);

    void fields(framework::JsonIO& io) override {
        io("extendCode", extendCode);
        io("extendPw", extendPw);
        io("userId", userId);
        io("userName", userName);
        io("userPwBase", userPwBase);
    }
};

}  // namespace userdata
