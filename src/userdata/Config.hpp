#pragma once
// The player's settings.

#include <string>

#include "framework/Json.hpp"
#include "framework/Text.hpp"

namespace userdata {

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
    // The name of the chosen avatar.
    framework::OptText avatarString;

    // The comment in the current locale at construction.
    Config();
    // True when the frame-rate setting is off 30.
    bool fpsAdjON() const { return targetFps < 29 || targetFps > 31; }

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
};

}  // namespace userdata
