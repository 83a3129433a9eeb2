#pragma once
// The player's settings.

#include <string>

#include "actionkit/Controller.hpp"
#include "framework/Json.hpp"
#include "framework/Text.hpp"

namespace userdata {

class AppAvatar;

class Config : public framework::JsonRecord {
public:
    float bgmVolume = 3;
    std::string comment;
    int favoriteIconLength = 5;
    int favoriteIconTypeNum = 5;
    bool idfaAllowed = false;
    float seVolume = 3;
    float targetFps = 30;
    framework::OptText fightControllerTypeForSave;
    bool showVirtualButton = false;
    bool tutorialOpened = false;
    // The name of the chosen avatar, as stored; read and written through avatar().
    framework::OptText avatarString;

    // The comment in the current locale at construction.
    Config();
    // True when the frame-rate setting is off 30.
    bool fpsAdjON() const { return targetFps < 29 || targetFps > 31; }
    // The chosen avatar; DEFAULT for a name that matches none.
    const AppAvatar* avatar() const;
    // Keeps the avatar's name; an avatar of the server's lines has none.
    void setAvatar(const AppAvatar& avatar);
    // The action game's keyboard bindings, the same map on every read. A read
    // that finds it empty fills in the defaults: A to Z, B to X, the four
    // directions to the arrow keys, C unbound. Not part of the saved record.
    actionkit::KeyMap& keyboardKeyMap();

    void fields(framework::JsonIO& io) override {
        io("bgmVolume", bgmVolume);
        io("comment", comment);
        io("favoriteIconLength", favoriteIconLength);
        io("favoriteIconTypeNum", favoriteIconTypeNum);
        io("idfaAllowed", idfaAllowed);
        io("seVolume", seVolume);
        io("targetFps", targetFps);
        io("fightControllerTypeForSave", fightControllerTypeForSave);
        io("showVirtualButton", showVirtualButton);
        io("tutorialOpened", tutorialOpened);
        io("avatarString", avatarString);
    }

private:
    actionkit::KeyMap _keyboardKeyMap;
};

}  // namespace userdata
