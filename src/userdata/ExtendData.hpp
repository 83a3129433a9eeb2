#pragma once
// The takeover record: a code and password under which an account's id and
// pass base are kept on the server for another device to take over.

#include <cstdint>
#include <string>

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

    void fields(framework::JsonIO& io) override {
        io("extendCode", extendCode);
        io("extendPw", extendPw);
        io("userId", userId);
        io("userName", userName);
        io("userPwBase", userPwBase);
    }
};

}  // namespace userdata
