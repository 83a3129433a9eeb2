// Loading or creating the user record against the real server on loopback:
// the first start, the device save read back, new ids and their checks, the
// server copy, the login days and the server's day of the week; and the
// system root's whole start-up load with and without a server.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "framework/TreeLoaderExt.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/AssetStore.hpp"
#include "userdata/ExtendData.hpp"
#include "userdata/LiveServerTest.hpp"

namespace {

using namespace livetest;

class LoadingTest : public LiveServerTest {
public:
    void SetUp() override {
        LiveServerTest::SetUp();
        qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, nullptr);
    }
    // The record loadOrInitUser hands over, put in the user library as the
    // start-up does.
    std::shared_ptr<User> loadOrInit() {
        std::shared_ptr<User> got;
        int calls = 0;
        run(sm->loadOrInitUser([&](std::shared_ptr<User> u) {
            got = std::move(u);
            ++calls;
        }));
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(sm->playerdataLoaded);
        qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, got);
        return got;
    }
    // Binds an id on the server to another installation's pass.
    void takeId(const std::string& id) {
        std::string otherPw = SaveManagers::toAccessPassEncrypted(std::stoll(id) - 5);
        bindOnServer(id, otherPw);
        ASSERT_EQ(serverPost("save_user_version", {{"id", id}, {"pw", otherPw}, {"version", "1"}}), "QZ0000");
    }
    // The first id the save manager's next draw gives for the date.
    std::string firstIdFor(const std::string& date, uint64_t seed) {
        sm->random.seed(seed);
        Random copy(seed);
        return SaveManager::userIdOf(date, copy.range(0, 1000));
    }
    std::vector<std::string> checkedIds() {
        std::vector<std::string> ids;
        for (const auto& r : api->received())
            if (r.endpoint == "userid_check") ids.push_back(r.field("id").value_or("?"));
        return ids;
    }
};

TEST_F(LoadingTest, FirstStartMakesAServerMadeIdThatTheFirstSaveWritesAndTheNextStartReads) {
    api->setClock("20240101120000");
    auto made = loadOrInit();
    ASSERT_NE(made, nullptr);
    const std::string id = made->identity.userId;
    EXPECT_TRUE(id.starts_with("44556")) << id;
    EXPECT_GE(id.size(), 7u);
    EXPECT_EQ(made->identity.name, id);
    EXPECT_EQ(made->growth.exp, 1210);
    EXPECT_EQ(made->growth.rank, 1);
    EXPECT_EQ(made->asset.money, 10000);
    EXPECT_FALSE(settings.has(SaveManager::USER_DATA_SAVE_KEY)) << "not written at creation";

    // A save during the tutorial writes nothing; the first one after it writes both copies.
    raiseAndWait(shell->remoteAndLocalSaveCount);
    EXPECT_FALSE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
    made->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
    raiseAndWait(shell->remoteAndLocalSaveCount);
    ASSERT_TRUE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
    pw = SaveManagers::toAccessPassEncrypted(made->identity.accessPassBaseLong());
    EXPECT_EQ(serverPost("load_user_version", {{"id", id}, {"pw", pw}}), "1");
    EXPECT_EQ(open(serverPost("load_user_data", {{"id", id}, {"pw", pw}})).identity.userId, id);

    // The next start: a new save manager on the same device reads the record, asking nothing.
    api->clearHooks();
    sm->playerdataLoaded = false;
    auto read = loadOrInit();
    ASSERT_NE(read, nullptr);
    EXPECT_NE(read, made);
    EXPECT_EQ(read->identity.userId, id);
    EXPECT_EQ(read->identity.systemId, made->identity.systemId);
    EXPECT_TRUE(api->received().empty());
}

TEST_F(LoadingTest, DeviceSavesThatGiveNoRecordMakeANewOneAndUnreadableOnesAreKept) {
    const std::string notJson = TextCipher::encrypt("{ not a record", AppConfiguration::passwordChars());
    const std::string otherPassword = TextCipher::encrypt("{}", "another password");
    struct Case {
        std::string stored;
        bool kept;
    };
    for (const Case& c : {Case{"", false}, Case{"QZ0009", false}, Case{"not base64 at all", true},
                          Case{notJson, true}, Case{otherPassword, true}}) {
        SCOPED_TRACE(c.stored.substr(0, 20));
        settings.removeAll();
        if (!c.stored.empty()) settings.setString(SaveManager::USER_DATA_SAVE_KEY, c.stored);
        EXPECT_EQ(sm->localLoad(), nullptr);
        EXPECT_EQ(settings.getString(std::string(SaveManager::USER_DATA_BACKUP_KEY_PREFIX) + "1", ""),
                  c.kept ? c.stored : "");
        auto made = loadOrInit();
        EXPECT_NE(made->identity.userId, "999");
    }
}

// A store whose reads or writes fail, as those of a damaged or full file do.
class FailingSettings : public StoredSettings {
public:
    bool failReads = false, failWrites = false;
    std::map<std::string, std::string> values;

protected:
    std::optional<std::string> load(const std::string& key) const override {
        if (failReads) throw SettingsError("cannot read '" + key + "'");
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void store(const std::string& key, const std::string& value) override {
        if (failWrites) throw SettingsError("cannot write '" + key + "'");
        values[key] = value;
    }
    void erase(const std::string& key) override { values.erase(key); }
    void eraseAll() override { values.clear(); }
};

TEST_F(LoadingTest, AnUnreadableDeviceSaveIsKeptOncePerTextAndThePlayerIsToldUnderWhichKey) {
    const std::string spoilt = "not base64 at all";
    const std::string otherPassword = TextCipher::encrypt("{}", "another password");
    auto backup = [](int n) {
        return std::string(SaveManager::USER_DATA_BACKUP_KEY_PREFIX) + std::to_string(n);
    };
    struct Start {
        std::string stored;
        int keptUnder;
    };
    // Three starts on one text, one on another, then the first again.
    for (const Start& start :
         {Start{spoilt, 1}, Start{spoilt, 1}, Start{spoilt, 1}, Start{otherPassword, 2}, Start{spoilt, 1}}) {
        settings.setString(SaveManager::USER_DATA_SAVE_KEY, start.stored);
        sm->deviceSaveNotice.reset();
        EXPECT_EQ(sm->localLoad(), nullptr);
        ASSERT_TRUE(sm->deviceSaveNotice);
        for (const auto& text : {sm->deviceSaveNotice->ja(), sm->deviceSaveNotice->en()}) {
            ASSERT_TRUE(text);
            EXPECT_NE(text->find(backup(start.keptUnder)), std::string::npos) << *text;
        }
    }
    EXPECT_EQ(settings.getString(backup(1)), spoilt);
    EXPECT_EQ(settings.getString(backup(2)), otherPassword);
    EXPECT_FALSE(settings.has(backup(3)));
    EXPECT_EQ(settings.getString(SaveManager::USER_DATA_SAVE_KEY), spoilt) << "the save itself is left";

    // A readable save has nothing to tell.
    sm->deviceSaveNotice.reset();
    settings.setString(SaveManager::USER_DATA_SAVE_KEY,
                       TextCipher::encrypt(framework::toJson(*user), AppConfiguration::passwordChars()));
    EXPECT_NE(sm->localLoad(), nullptr);
    EXPECT_FALSE(sm->deviceSaveNotice);
}

TEST_F(LoadingTest, ASaveThatCannotBeReadOrKeptStillTellsThePlayerAndIsLeftInPlace) {
    FailingSettings failing;
    scene.setService<StoredSettings>(&failing);
    for (bool reads : {true, false}) {
        SCOPED_TRACE(reads ? "the read fails" : "the copy cannot be written");
        failing.values = {{SaveManager::USER_DATA_SAVE_KEY, "not base64 at all"}};
        failing.failReads = reads;
        failing.failWrites = !reads;
        sm->deviceSaveNotice.reset();
        EXPECT_EQ(sm->localLoad(), nullptr);
        ASSERT_TRUE(sm->deviceSaveNotice);
        EXPECT_EQ(sm->deviceSaveNotice->en(),
                  "Your saved data could not be read, and no copy of it could be kept.");
        EXPECT_EQ(failing.values.size(), 1u);
        EXPECT_EQ(failing.values[SaveManager::USER_DATA_SAVE_KEY], "not base64 at all");
    }
    scene.setService<StoredSettings>(&settings);
}

TEST_F(LoadingTest, ARecordWithoutAnIdKeepsWhatItHoldsAndGetsAnIdAsANewPlayerDoes) {
    User emptyId;
    emptyId.identity.userId = "";
    emptyId.identity.name = "hanako";
    emptyId.asset.money = 321;
    User defaultId;  // the constructor's id
    defaultId.identity.name = "taro";
    defaultId.asset.money = 654;
    struct Case {
        const char* what;
        std::string json;
        std::string name;
        int money;
        bool serverDate;
    };
    const Case cases[] = {
        {"no identity at all", "{}", "no_name", 0, true},
        {"an empty id", framework::toJson(emptyId), "hanako", 321, true},
        {"the constructor's id", framework::toJson(defaultId), "taro", 654, true},
        {"the constructor's id, no server date", framework::toJson(defaultId), "taro", 654, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        api->clearHooks();
        if (c.serverDate)
            api->setClock("20240101120000");
        else
            api->failWith("get_server_date", 503);
        settings.setString(SaveManager::USER_DATA_SAVE_KEY,
                           TextCipher::encrypt(c.json, AppConfiguration::passwordChars()));
        auto read = loadOrInit();
        ASSERT_NE(read, nullptr);
        if (c.serverDate)
            EXPECT_TRUE(read->identity.userId.starts_with("44556")) << read->identity.userId;
        else
            EXPECT_EQ(read->identity.userId, "999");
        EXPECT_EQ(read->identity.name, c.name);
        EXPECT_EQ(read->asset.money, c.money);
    }
}

TEST_F(LoadingTest, TakenIdsMoveOnUntilOneIsFree) {
    api->setClock("20240101120000");
    const std::string first = firstIdFor("20240101120000", 41);
    takeId(first);
    takeId(SaveManager::nextUserId(first));
    api->clearHooks();
    auto made = loadOrInit();
    const std::string expected = std::to_string(std::stoll(first) + 2);
    EXPECT_EQ(made->identity.userId, expected);
    EXPECT_EQ(checkedIds(), (std::vector<std::string>{first, SaveManager::nextUserId(first), expected}));
}

TEST_F(LoadingTest, NewIdsAreMadeFromTheServerDateAndARandomPart) {
    EXPECT_EQ(SaveManager::userIdOf("20240101120000", 7), "4455607");
    EXPECT_EQ(SaveManager::userIdOf("20240101120000", 123), "44556123");
    EXPECT_EQ(SaveManager::userIdOf("20240101120000", 0), "4455600");
    EXPECT_EQ(SaveManager::nextUserId("4455607"), "4455608");
    EXPECT_EQ(SaveManager::nextUserId("12345+"), "12345++");
    EXPECT_EQ(SaveManager::nextUserId("2147483647"), "2147483647+");
}

TEST_F(LoadingTest, WithoutAServerDateOrAnAgreeingServerTheIdIsTemporary) {
    struct Case {
        const char* what;
        std::function<void(server::ApiServer&)> serverSetup;
        bool idChecked;
    };
    const std::vector<Case> cases = {
        {"no date", [](server::ApiServer& s) { s.failWith("get_server_date", 503); }, false},
        {"a date that is no time", [](server::ApiServer& s) { s.answer("get_server_date", "2024010112"); },
         false},
        {"letters for a date", [](server::ApiServer& s) { s.answer("get_server_date", "abcdefghijklmn"); },
         false},
        {"an id check that fails", [](server::ApiServer& s) { s.failWith("userid_check", 500); }, true},
        {"every id taken", [](server::ApiServer& s) { s.answer("userid_check", "QZ0010"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        api->clearHooks();
        c.serverSetup(*api);
        auto made = loadOrInit();
        EXPECT_EQ(made->identity.userId, "999");
        EXPECT_EQ(made->identity.name, "No Name");
        auto checks = checkedIds().size();
        if (c.idChecked)
            EXPECT_LE(checks, static_cast<size_t>(SaveManager::kUserIdTries));
        else
            EXPECT_EQ(checks, 0u);
    }
}

TEST_F(LoadingTest, TemporaryUserGetsAnIdAtItsNextRequestedSave) {
    api->failWith("get_server_date", 503);
    auto made = loadOrInit();
    ASSERT_EQ(made->identity.userId, "999");
    made->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
    auto renamed = std::make_shared<User>(*made);
    renamed->identity.name = "Hanako";

    for (auto& [record, keepsName] : {std::pair{made, false}, std::pair{renamed, true}}) {
        SCOPED_TRACE(keepsName ? "named by the player" : "default name");
        qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, record);
        api->clearHooks();
        api->setClock("20240101120000");
        raiseAndWait(shell->remoteAndLocalSaveCount);
        const std::string id = record->identity.userId;
        EXPECT_TRUE(id.starts_with("44556")) << id;
        EXPECT_EQ(record->identity.name, keepsName ? "Hanako" : id);
        // The id and name were in place before the JSON was written.
        EXPECT_EQ(deviceSave().identity.userId, id);
        EXPECT_EQ(open(request("save_user_data").field("savedata").value_or("")).identity.name,
                  record->identity.name);
    }
}

TEST_F(LoadingTest, ServerCopyComesWithTheServersVersionOrNotAtAll) {
    // Put a copy on the server with a real save.
    user->history.version = 3;
    qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
    sm->playerdataLoaded = true;
    run(sm->remoteAndLocalSaveTask(false));
    ASSERT_EQ(serverVersion(), "4");
    setServerVersion(7);

    struct Case {
        const char* what;
        std::function<void(server::ApiServer&)> serverSetup;
        bool calledBack;
        bool record;
    };
    const std::vector<Case> cases = {
        {"a newer copy", [](server::ApiServer&) {}, true, true},
        {"a refused pass", [](server::ApiServer& s) { s.answer("load_user_version", "QZ0009"); }, false,
         false},
        {"no version", [](server::ApiServer& s) { s.failWith("load_user_version", 503); }, false, false},
        {"no data", [](server::ApiServer& s) { s.failWith("load_user_data", 503); }, true, false},
        {"data refused", [](server::ApiServer& s) { s.answer("load_user_data", "QZ0009"); }, true, false},
        {"data unreadable", [](server::ApiServer& s) { s.answer("load_user_data", "garbage!"); }, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        api->clearHooks();
        c.serverSetup(*api);
        int calls = 0;
        std::shared_ptr<User> got;
        run(sm->remoteLoad(*user, [&](std::shared_ptr<User> u) {
            ++calls;
            got = std::move(u);
        }));
        EXPECT_EQ(calls, c.calledBack ? 1 : 0);
        ASSERT_EQ(got != nullptr, c.record);
        if (got) {
            EXPECT_EQ(got->history.version, 7) << "the server's version, not the one in its JSON";
            EXPECT_EQ(got->identity.userId, user->identity.userId);
        }
    }
    // The takeover's form asks by the record's id and pass base.
    api->clearHooks();
    std::shared_ptr<User> got;
    run(sm->remoteLoad(ExtendData(user->identity.userId, "n", user->identity.accessPassBaseLong(), "c", "p"),
                       [&](std::shared_ptr<User> u) { got = std::move(u); }));
    EXPECT_NE(got, nullptr);
}

TEST_F(LoadingTest, TheGameDayTurnsAtFourInTheMorningServerTime) {
    qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, user);
    struct Case {
        std::optional<std::string> last;
        std::string now;
        bool newDay;
    };
    const std::vector<Case> cases = {
        {"20240101235900", "20240102035959", false},
        {"20240101235900", "20240102040000", true},
        {"20240102040000", "20240102120000", false},
        {"20240101120000", "20240103120000", true},  // a day skipped counts once
        {std::nullopt, "20240101120000", true},
        {"", "20240101120000", true},
        {"not a time", "20240101120000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last.value_or("(none)") + " -> " + c.now);
        History& h = user->history;
        h = History();
        h.lastLoginDateTime = c.last;
        h.loginCount = 5;
        h.movieTodayCount = 2;
        h.newsAlreadyChecked = h.rankingAlreadyChecked = h.dailyAlreadyAquired = h.totalAlreadyAquired = true;
        h.fpGetUserIds = {"8"};
        api->setClock(c.now);
        std::string date = "(no callback)";
        run(sm->getServerDateAndLoginCountChange([&](std::string d) { date = d; }));
        EXPECT_EQ(date, c.now);
        EXPECT_EQ(h.lastLoginDateTime, c.now);
        EXPECT_TRUE(h.todayAlreadyLogined);
        EXPECT_EQ(h.loginCount, c.newDay ? 6 : 5);
        EXPECT_EQ(h.movieTodayCount, c.newDay ? 0 : 2);
        EXPECT_EQ(h.newsAlreadyChecked, !c.newDay);
        EXPECT_EQ(h.rankingAlreadyChecked, !c.newDay);
        EXPECT_EQ(h.dailyAlreadyAquired, !c.newDay);
        EXPECT_EQ(h.totalAlreadyAquired, !c.newDay);
        EXPECT_EQ(h.fpGetUserIds.empty(), c.newDay);
    }

    // No date: the record stays as it is.
    api->failWith("get_server_date", 503);
    History before = user->history;
    std::string date = "(no callback)";
    run(sm->getServerDateAndLoginCountChange([&](std::string d) { date = d; }));
    EXPECT_EQ(date, "");
    EXPECT_EQ(framework::toJson(user->history), framework::toJson(before));
}

TEST_F(LoadingTest, TheServersDayOfTheWeek) {
    struct Case {
        std::optional<std::string> reply;  // none: the request fails
        const userdata::DayOfTheWeek* day;
    };
    for (const Case& c :
         {Case{"0", &userdata::DayOfTheWeek::SUNDAY}, Case{"6", &userdata::DayOfTheWeek::SATURDAY},
          Case{"7", nullptr}, Case{"", nullptr}, Case{" 1", nullptr}, Case{std::nullopt, nullptr}}) {
        SCOPED_TRACE(c.reply.value_or("(failed)"));
        api->clearHooks();
        if (c.reply)
            api->answer("get_server_day_of_the_week", *c.reply);
        else
            api->failWith("get_server_day_of_the_week", 500);
        const userdata::DayOfTheWeek* got = &userdata::DayOfTheWeek::MONDAY;
        run(sm->getServerDayOfTheWeek([&](const userdata::DayOfTheWeek* d) { got = d; }));
        EXPECT_EQ(got, c.day);
    }
    api->clearHooks();
    api->setClock("20240106120000");  // a Saturday
    const userdata::DayOfTheWeek* got = nullptr;
    run(sm->getServerDayOfTheWeek([&](const userdata::DayOfTheWeek* d) { got = d; }));
    EXPECT_EQ(got, &userdata::DayOfTheWeek::SATURDAY);
}

}  // namespace
