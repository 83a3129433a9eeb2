#pragma once
// Walks the player through the tutorial phases: the guide's lines typed out
// one character every three frames and paged by taps, and each phase's task,
// whose completion moves the player on. Once the tutorial is over it asks for
// a server save and switches itself off.

#include <string>

#include "framework/Map.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "userdata/TutorialPhase.hpp"

namespace framework {
class QodSystem;
}
namespace platform {
class Button;
}
namespace userdata {
class User;
}

namespace shell {

class ViewManager;
class ViewParam;

// The guide's display forms of a line.
class Tutorials {
public:
    // Drops the pop-up and wait marks and every tag opening but the line breaks.
    static std::string toOskelDisplay(const std::string& raw, const framework::QodSystem* root = nullptr);
    // Only the tag steps of toOskelDisplay.
    static std::string toOskelDisplayAfter(const std::string& raw,
                                           const framework::QodSystem* root = nullptr);
};

class TutorialManager : public platform::Component, public userdata::TutorialState {
public:
    static constexpr int MESSAGE_FRAME = 3;

    platform::Ref<ViewManager> viewManager;
    int oskelMessageFrame = 0;
    int oskelMessagePageIndex = 0;
    std::string formerText;
    int waitCount = 0;
    int sameMessageFrame = 0;
    bool phaseChanged = false;

    ViewParam* viewParam() const;
    framework::QodSystem* QOD() const;
    std::shared_ptr<userdata::User> user() const;
    // The user's phase; PHASE_00 without a user.
    const userdata::TutorialPhase* currentPhase() const;
    void setCurrentPhase(const userdata::TutorialPhase* phase);
    bool mainMenuIsCurrent() const override;
    bool oskelMessagePageIndexIsValid() const;
    bool oskelMessageOfPageEnd() const;
    // Pop-up buttons by key; empty in this edition.
    framework::Map<std::string, platform::Ref<platform::Button>>& popsMap() { return _popsMap; }

    void onClickSpeechBubble();
    void pageNext();
    void onMessageChangedAction();
    // The number of characters of the current line typed so far.
    int nowMessageIndex() const;

protected:
    void start() override;
    void update() override;
    void visitRefs(platform::RefVisitor& v) override;

private:
    bool menuDataReady() const;
    // The current line in the current locale; empty when the page index is not valid.
    std::string currentLine() const;

    framework::Map<std::string, platform::Ref<platform::Button>> _popsMap;
};

}  // namespace shell
