// Two devices, one server: A finds B by id and applies; B's inbox brings the
// application and B accepts; A's inbox then brings the acceptance. B removes
// A, and A's next start no longer lists B. A denial touches B's device only,
// and A can apply again. Every step is read back from the device of the app
// that made it and shows on its next start.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppProcess.hpp"
#include "AppWithServer.hpp"
#include "DeviceRecord.hpp"
#include "PlayScripts.hpp"

namespace {

using e2e::runApp;
using Ids = std::vector<std::string>;

class FriendsE2eTest : public e2e::AppWithServer {
protected:
    e2e::Outcome run(const std::string& player, const std::string& script) {
        auto file = writeScript(player + "-" + std::to_string(++runs) + ".txt", script);
        return runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir",
                       (dir / player).string(), "--script", file.string()});
    }
    std::shared_ptr<userdata::User> record(const std::string& player) {
        return e2e::readDeviceRecord(dir / player);
    }
    // From the main menu to the friend list, once its first load is done.
    static std::string toFriendList() {
        return "wait 30\n"
               "tap FriendsButton\n"
               "waitfor listWindowGo 120\n"
               "wait 30\n";
    }
    static std::string showTab(const std::string& button, const std::string& window) {
        return "tap " + button + "\nwaitfor " + window + " 60\nwait 30\n";
    }
    // On the friend list: the id searched and applied to, up to the completion.
    static std::string applyTo(const std::string& id) {
        return showTab("SearchTabButton", "searchWindowGo") +
               "tap UserIdInput\n"
               "type " +
               id +
               "\n"
               "tap SearchButton\n"
               "waitfor applyDialogGo 120\n"
               "wait 10\n"
               "tap ApplyButton\n"
               "waitfor applyCompleteDialog 120\n"
               "wait 10\n"
               "tap OkButton\n"
               "wait 10\n";
    }
    // On the friend list: the one applicant opened from its row.
    static std::string openApplicant() {
        return showTab("ApplyTabButton", "applyWindowGo") +
               "waitfor frame 60\n"
               "tap frame\n"
               "waitfor confirmDialogGo 30\n"
               "wait 5\n";
    }
    int runs = 0;
};

TEST_F(FriendsE2eTest, ApplyAcceptRemoveAndDenyBetweenTwoDevices) {
    // B's first start binds its id on the server.
    auto first = run("b", e2e::newPlayerToMainMenu() + "wait 60\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_TRUE(record("b"));
    const std::string b = record("b")->identity.userId;

    // 1. A finds B and applies.
    auto applied = run("a", e2e::newPlayerToMainMenu() + "wait 60\n" + toFriendList() + applyTo(b));
    ASSERT_EQ(applied.exitCode, 0) << applied.err;
    ASSERT_TRUE(record("a"));
    const std::string a = record("a")->identity.userId;
    ASSERT_NE(a, b);

    // 2. B's inbox brings the application, kept on the device; B accepts.
    auto accepted = run("b", e2e::returningPlayerToMainMenu() + toFriendList() + openApplicant() +
                                 "tap AcceptButton\n"
                                 "waitfor applyEmptyMessageGo 120\n"
                                 "wait 10\n" +
                                 showTab("ListTabButton", "listWindowGo") + "expect friendNumText 1/30\n");
    ASSERT_EQ(accepted.exitCode, 0) << accepted.err;
    EXPECT_EQ(record("b")->friendBox.friendIds, Ids{a});
    EXPECT_TRUE(record("b")->friendBox.friendApplyIds.empty());

    // 3. A's next start lists B.
    auto listed = run("a", e2e::returningPlayerToMainMenu() + toFriendList() +
                               "expect friendNumText 1/30\n"
                               "waitfor frame 30\n");
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(record("a")->friendBox.friendIds, Ids{b});

    // 4. B, restarted, still lists A and removes A in the detail dialog.
    auto removed = run("b", e2e::returningPlayerToMainMenu() + toFriendList() +
                                "expect friendNumText 1/30\n"
                                "tap frame\n"
                                "waitfor friendDetailOrRemoveDialog 30\n"
                                "wait 5\n"
                                "tap DeleteButton\n"
                                "waitfor removeConfirmDialog 30\n"
                                "tap YesButton\n"
                                "waitfor removeCompleteDialog 120\n"
                                "wait 10\n"
                                "tap OkButton\n"
                                "wait 30\n"
                                "expect friendNumText 0/30\n");
    ASSERT_EQ(removed.exitCode, 0) << removed.err;
    EXPECT_TRUE(record("b")->friendBox.friendIds.empty());

    auto gone = run("a", e2e::returningPlayerToMainMenu() + toFriendList() +
                             "expect friendNumText 0/30\n"
                             "waitfor emptyMessageGo 30\n");
    ASSERT_EQ(gone.exitCode, 0) << gone.err;
    EXPECT_TRUE(record("a")->friendBox.friendIds.empty());

    // 5. A applies again; B denies it, which only B's device hears of.
    auto again = run("a", e2e::returningPlayerToMainMenu() + toFriendList() + applyTo(b));
    ASSERT_EQ(again.exitCode, 0) << again.err;
    auto denied = run("b", e2e::returningPlayerToMainMenu() + toFriendList() + openApplicant() +
                               "tap DenyButton\n"
                               "waitfor rejectConfirmDialog 30\n"
                               "tap YesButton\n"
                               "waitfor applyEmptyMessageGo 120\n"
                               "wait 10\n");
    ASSERT_EQ(denied.exitCode, 0) << denied.err;
    EXPECT_TRUE(record("b")->friendBox.friendApplyIds.empty());
    EXPECT_TRUE(record("b")->friendBox.friendIds.empty());
    EXPECT_TRUE(record("a")->friendBox.friendIds.empty());

    // The denied applicant applies once more and reappears, also after B's restart.
    auto third = run("a", e2e::returningPlayerToMainMenu() + toFriendList() + applyTo(b));
    ASSERT_EQ(third.exitCode, 0) << third.err;
    auto back = run("b", e2e::returningPlayerToMainMenu() + toFriendList() + openApplicant());
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(record("b")->friendBox.friendApplyIds, Ids{a});
    auto kept = run("b", e2e::returningPlayerToMainMenu() + toFriendList() + openApplicant());
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(record("b")->friendBox.friendApplyIds, Ids{a});
}

}  // namespace
