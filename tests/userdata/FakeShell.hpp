/*
 * Answers the requests that user data code makes of its page shell from plain public fields, so
 * that code can run without any view. A test sets the fields that are asked for, such as the save
 * counters, the user phase or the player, and each query returns the value held at that moment.
 * Requests to show or redraw something only raise a counter, flip a flag or store the message for
 * the test to read. The result of the last network check goes both ways: the code under test may
 * set it and read it back later.
 */
#pragma once
// The page shell as the user data sees it (in the app its cross-page state,
// which passes the requests on to the view manager): save counters to raise,
// and a record of the dialogs, redraws and messages asked for.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "userdata/ShellRequests.hpp"
#include "userdata/UserPhase.hpp"

namespace livetest {

// Being a component lets it sit on a scene object, while the second base is the interface that
// user data code calls.
class FakeShell : public platform::Component, public userdata::ShellRequests {
public:
    // Nothing in this class resets the counters, so a reader has to compare them with the values
    // it saw before.
    int64_t localSaveCount = 0;
    int64_t remoteAndLocalSaveCount = 0;
    std::string latestTipsKey = "Tips05";
    // Points at a shared phase object that this class does not own.
    const userdata::UserPhase* userPhase = &userdata::UserPhase::LOCAL;
    bool previousNetWorkCheckSuccess = true;
    int64_t pageUpdateCount = 0;
    int versionOldDialogs = 0;
    int preReviewWindows = 0;
    int rewards = 0;
    bool pollingShown = false;
    // Holds the latest message only and is empty until the first dialog. The counter beside it
    // tells how many were opened.
    std::optional<std::string> networkNgDialogMessage;
    int networkNgDialogs = 0;
    std::vector<std::string> flagDoneMessages;
    platform::Ref<userdata::SaveManager> saves;
    platform::Ref<userdata::GoogleAds> ads;
    std::shared_ptr<userdata::User> player;

    // The interface allows for no counts at all, but this shell always has them.
    std::optional<SaveCounts> saveCounts() const override {
        return SaveCounts{localSaveCount, remoteAndLocalSaveCount};
    }
    std::string tipsKeyToSave() const override { return latestTipsKey; }
    const userdata::UserPhase* currentUserPhase() const override { return userPhase; }
    void openUserVersionOldDialog() override { ++versionOldDialogs; }
    // A flag, not a count: one close hides the dialog however often it was opened.
    void openPollingDialog() override { pollingShown = true; }
    void closePollingDialog() override { pollingShown = false; }
    void openNetworkNgDialog(const std::string& message) override {
        networkNgDialogMessage = message;
        ++networkNgDialogs;
    }
    userdata::GoogleAds* googleAds() const override { return ads.get(); }
    userdata::SaveManager* saveManager() const override { return saves.get(); }
    std::shared_ptr<userdata::User> user() const override { return player; }
    void rewardEarned() override { ++rewards; }
    void openPreReviewWindowDialog() override { ++preReviewWindows; }
    bool lastNetworkCheckSucceeded() const override { return previousNetWorkCheckSuccess; }
    void setLastNetworkCheckSucceeded(bool success) override { previousNetWorkCheckSuccess = success; }
    void requestRedraw() override { ++pageUpdateCount; }
    void addFlagDoneMessage(const std::string& message) override { flagDoneMessages.push_back(message); }
};

}  // namespace livetest
