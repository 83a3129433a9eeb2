#pragma once
// What the user data asks of the page shell above it: the save counters it
// follows, the dialogs it opens, the values the pages hand it and the redraw
// it asks for. The shell's cross-page state (ViewParam, tag "ViewParam")
// fills it in and passes the dialogs on to its view manager; each request
// does nothing where the shell has no view manager.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace framework {
class QodSystem;
}

namespace userdata {

class GoogleAds;
class SaveManager;
class User;
class UserPhase;

class ShellRequests {
public:
    // ---- saves
    struct SaveCounts {
        int64_t local = 0;
        int64_t remoteAndLocal = 0;
    };
    // The view manager's two save counters; absent without a view manager.
    virtual std::optional<SaveCounts> saveCounts() const = 0;
    // The loading page's last tip, written after each device save.
    virtual std::string tipsKeyToSave() const = 0;
    // The phase that sets how the presents are polled.
    virtual const UserPhase* currentUserPhase() const = 0;
    virtual void openUserVersionOldDialog() = 0;
    virtual void openPollingDialog() = 0;
    virtual void closePollingDialog() = 0;
    // The network-error dialog with that message.
    virtual void openNetworkNgDialog(const std::string& message) = 0;

    // ---- advertising
    virtual GoogleAds* googleAds() const = 0;
    virtual SaveManager* saveManager() const = 0;
    virtual std::shared_ptr<User> user() const = 0;
    // The rewarded ad paid out: the pages' reward action runs.
    virtual void rewardEarned() = 0;
    virtual void openPreReviewWindowDialog() = 0;

    // ---- the catalogue and the story flags
    // Whether the last network check of the catalogue reached the server.
    virtual bool lastNetworkCheckSucceeded() const = 0;
    virtual void setLastNetworkCheckSucceeded(bool success) = 0;
    // Every page redraws on its next late frame.
    virtual void requestRedraw() = 0;
    // A message for the achievement dialog.
    virtual void addFlagDoneMessage(const std::string& message) = 0;

protected:
    ~ShellRequests() = default;
};

// The shell's requests of the system root's scene: its view parameters, else
// its save manager's; null without either.
ShellRequests* shellRequestsOf(const framework::QodSystem* qod);

}  // namespace userdata
