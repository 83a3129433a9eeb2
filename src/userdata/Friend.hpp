#pragma once
// The public summary of a user that the server keeps per user.

#include <string>

#include "framework/Json.hpp"
#include "framework/Text.hpp"
#include "userdata/Identity.hpp"
#include "userdata/UserGrowth.hpp"

namespace userdata {

class AppAvatar;
class User;

class Friend : public framework::JsonRecord {
public:
    framework::OptText avatarString;
    std::string comment;
    UserGrowth growth;
    // A copy of the user's identity whose systemId is always -1.
    Identity identity;
    int answerPoint = 0;
    int downloadPoint = 0;
    int clearedStageNum = 0;
    int publishedCategoryNum = 0;
    framework::OptText lastLogin;
    // Set when read from the server; never written.
    bool isFriend = false;

    Friend() = default;
    explicit Friend(const User& user);

    // The user's avatar; DEFAULT for a name that matches none.
    const AppAvatar* avatar() const;

    void fields(framework::JsonIO& io) override {
        io("avatarString", avatarString);
        io("comment", comment);
        io("growth", growth);
        io("identity", identity);
        io("answerPoint", answerPoint);
        io("downloadPoint", downloadPoint);
        io("clearedStageNum", clearedStageNum);
        io("publishedCategoryNum", publishedCategoryNum);
        io("lastLogin", lastLogin);
    }
};

}  // namespace userdata
