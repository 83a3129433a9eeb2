// Two devices, one server: A finishes its first start and registers a
// takeover code through the data menu; B, on its first start, takes over
// from the title and runs as A from then on. A wrong password or an unknown
// code leaves B's own record as it was.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "AppProcess.hpp"
#include "AppWithServer.hpp"
#include "DeviceRecord.hpp"
#include "PlayScripts.hpp"

namespace {

using e2e::runApp;

class TakeoverE2eTest : public e2e::AppWithServer {
protected:
    e2e::Outcome run(const std::string& player, const std::string& script) {
        auto file = writeScript(player + "-" + std::to_string(++runs) + ".txt", script);
        return runApp({"--headless", "--lang", "ja", "--server", serverUrl(), "--data-dir",
                       (dir / player).string(), "--script", file.string()});
    }
    // The take-over code the server holds for the id.
    std::string storedCode(const std::string& id) {
        sqlite3* db = nullptr;
        std::string code;
        if (sqlite3_open_v2((dir / "server" / "server.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, "SELECT code FROM takeovers WHERE user_id = ?", -1, &s, nullptr);
            sqlite3_bind_text(s, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW)
                code = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
        return code;
    }
    // From the title: the takeover dialog with a code and password confirmed.
    static std::string takeoverFromTitle(const std::string& code, const std::string& pass) {
        return "waitfor ExtendsButton 1200\n"
               "wait 40\n"
               "tap ExtendsButton\n"
               "waitfor ExtendCodeInput 60\n"
               "tap ExtendCodeInput\n"
               "type " +
               code +
               "\n"
               "tap ExtendPwInput\n"
               "type " +
               pass +
               "\n"
               "tap ConfirmButton\n"
               "wait 60\n";
    }
    int runs = 0;
};

TEST_F(TakeoverE2eTest, ARegisteredCodeMovesTheAccountToAnotherDevice) {
    auto a = run("a", e2e::newPlayerToMainMenu() +
                          "tap DataButton\n"
                          "waitfor ExtendSaveButton 60\n"
                          "tap ExtendSaveButton\n"
                          "waitfor RegistButton 120\n"
                          "wait 20\n"
                          "tap PwInput\n"
                          "type abc12345\n"
                          "tap PwConfirmInput\n"
                          "type abc12345\n"
                          "tap RegistButton\n"
                          "waitfor OkDialog 30\n"
                          "tap CompleteButton\n"
                          "waitfor ClipboardButton 300\n"
                          "wait 30\n");
    ASSERT_EQ(a.exitCode, 0) << a.err;
    auto recordA = e2e::readDeviceRecord(dir / "a");
    ASSERT_TRUE(recordA);
    const std::string idA = recordA->identity.userId;
    const std::string code = storedCode(idA);
    ASSERT_EQ(code.size(), 15u) << "no code stored for " << idA;

    // B's first start: a wrong password and an unknown code take nothing.
    const std::string unknown = code.substr(0, 14) + (code.back() == '9' ? "8" : "9");
    auto refused = run("b", takeoverFromTitle(code, "abc12346") +
                                "waitfor ExtendNg 120\n"
                                "tap CompleteButton\n"
                                "wait 10\n"
                                "tap BackButton\n"
                                "wait 10\n" +
                                takeoverFromTitle(unknown, "abc12345") +
                                "waitfor ExtendNg 120\n"
                                "wait 10\n");
    ASSERT_EQ(refused.exitCode, 0) << refused.err;
    auto before = e2e::readDeviceRecord(dir / "b");
    if (before) EXPECT_NE(before->identity.userId, idA);

    auto b = run("b", takeoverFromTitle(code, "abc12345") +
                          "waitfor ExtendOk 120\n"
                          "wait 10\n"
                          "tap CompleteButton\n"
                          "waitfor StageButton 300\n"
                          "wait 60\n");
    ASSERT_EQ(b.exitCode, 0) << b.err;
    auto recordB = e2e::readDeviceRecord(dir / "b");
    ASSERT_TRUE(recordB);
    EXPECT_EQ(recordB->identity.userId, idA);
    EXPECT_EQ(recordB->identity.name, recordA->identity.name);
    EXPECT_EQ(recordB->identity.systemId, recordA->identity.systemId);

    // B's next start is A's returning-player title.
    auto again = run("b", e2e::returningPlayerToMainMenu());
    EXPECT_EQ(again.exitCode, 0) << again.err;
    auto after = e2e::readDeviceRecord(dir / "b");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->identity.userId, idA);
}

}  // namespace
