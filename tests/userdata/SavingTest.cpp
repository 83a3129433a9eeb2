// Saving the user record against the real server on loopback: the saves the
// view manager's counters ask for, the 60-second device save, the server
// save's version rule, clashing ids, failures, the user deletion and the
// loading-tip index.

#include <gtest/gtest.h>

#include "framework/Const.hpp"
#include "framework/Locale.hpp"
#include "platform/crypto/CipherError.hpp"
#include "platform/engine/Log.hpp"
#include "userdata/LiveServerTest.hpp"
#include "userdata/RankingDataForUser.hpp"
#include "userdata/RefusingSettings.hpp"

namespace {

using namespace livetest;
using SavingTest = LiveServerTest;

// The requests of a complete server save, in order. The version is asked for first and raised
// last, so a save that breaks off in between leaves the server at its old version. Tests compare
// the full list, so a missing, extra or reordered request fails them.
const std::vector<std::string> kServerSave = {"load_user_version", "save_user_data", "save_friend_data",
                                              "put_ranking_data_user", "save_user_version"};

// Covers the three combinations that must refuse a save. The fourth, loaded and past the tutorial,
// is what the other tests get by setting playerdataLoaded alone, as the fixture's user has already
// finished the tutorial.
TEST_F(SavingTest, NothingIsSavedBeforeTheRecordIsLoadedAndTheTutorialIsOver) {
    struct Case {
        bool loaded;
        const userdata::TutorialPhase* phase;
    };
    for (Case c :
         {Case{false, &userdata::TutorialPhase::PHASE_99_ALLDONE},
          Case{true, &userdata::TutorialPhase::PHASE_00}, Case{false, &userdata::TutorialPhase::PHASE_00}}) {
        SCOPED_TRACE(std::string("loaded ") + (c.loaded ? "yes" : "no") + ", " +
                     std::string(c.phase->name()));
        sm->playerdataLoaded = c.loaded;
        user->history.currentTutorialPhase = c.phase;
        // Both counters are raised, because the server save and the plain device save are separate
        // paths and each has to respect the conditions.
        raiseAndWait(shell->remoteAndLocalSaveCount);
        raiseAndWait(shell->localSaveCount);
        // The periodic save counts frames: 60 * 30 = 1800 frames are sixty seconds at 30 frames a
        // second, and 10 more make sure the due frame has passed.
        driver.run(60 * 30 + 10);  // past the periodic save
        EXPECT_TRUE(api->received().empty());
        EXPECT_FALSE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
        // The tip index does not fall under the two conditions: it is written although the
        // record's own key stays absent.
        EXPECT_EQ(settings.getString(SaveManager::TIPS_INDEX_SAVE_KEY, ""), "Tips05");
        EXPECT_EQ(sm->loginDateUpdates, 0);
    }
}

TEST_F(SavingTest, LocalSaveCounterRereadsRemotePropertiesAndLoginDaysThenWritesTheDevice) {
    // The server answers from the files in dataDir, so this line is what the save's prelude has to
    // fetch and parse before adWaitFrame can become 9.
    std::ofstream(dataDir / "remote_properties.txt") << "AD_WAIT_FRAME==>9\n";
    sm->playerdataLoaded = true;
    user->history.loginCount = 12;
    // Several raises within one frame give one save.
    shell->localSaveCount += 3;
    // The tip index serves as the sign that the save is through. The record is read straight
    // afterwards, so it has to be written before the index.
    ASSERT_TRUE(stepUntil([&] { return settings.has(SaveManager::TIPS_INDEX_SAVE_KEY); }));

    // The exact list shows two things: three raises gave one prelude and not three, and the local
    // counter asks for no server save.
    EXPECT_EQ(api->receivedEndpoints(), (std::vector<std::string>{"get_remote_prop", "get_server_date"}));
    EXPECT_EQ(RemoteProperty::adWaitFrame, 9);
    EXPECT_EQ(sm->loginDateUpdates, 1);
    User saved = deviceSave();
    EXPECT_EQ(saved.history.loginCount, 13) << "the first login day of the record";
    // The login day is counted before the record is written. In the other order the device would
    // hold 12 while memory holds 13, and the day could be counted again after a restart.
    EXPECT_EQ(saved.history.lastLoginDateTime, user->history.lastLoginDateTime);
    EXPECT_TRUE(saved.history.lastLoginDateTime.has_value());
    EXPECT_EQ(saved.identity.userId, "4455607");
    // The cast checks that the local-only part comes back as the edition's own type and not as its
    // base class.
    auto* cache = dynamic_cast<CwLocalOnlySave*>(saved.localOnlySave.get());
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->favorKeys, std::vector<std::string>{"cat-a"});
    EXPECT_EQ(settings.getString(SaveManager::TIPS_INDEX_SAVE_KEY, ""), "Tips05");
}

TEST_F(SavingTest, PeriodicDeviceSaveEverySixtySecondsWithoutThePrelude) {
    // The first check ran at creation, before the record was handed over.
    sm->playerdataLoaded = true;
    // 1770 frames stop 30 short of the due frame at 1800, and the 40 that follow end at 1810. The
    // two checks together pin the interval from both sides.
    driver.run(60 * 30 - 30);
    EXPECT_FALSE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
    driver.run(40);
    ASSERT_TRUE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
    // Unlike a save asked for by counter, the periodic one asks the server for nothing and leaves
    // the login days alone.
    EXPECT_TRUE(api->received().empty());
    EXPECT_EQ(sm->loginDateUpdates, 0);

    // With the key gone, a second write becomes visible. The count continues from 1810: 1770 more
    // give 3580, still short of 3600, and 40 more give 3620.
    settings.remove(SaveManager::USER_DATA_SAVE_KEY);
    driver.run(60 * 30 - 30);
    EXPECT_FALSE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
    driver.run(40);
    EXPECT_TRUE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
}

TEST_F(SavingTest, TheDeviceHoldsAClearBeforeTheServerIsAskedToSaveIt) {
    // Were the app to end while the server saves, the next start posts the
    // device's copy over the server's: that copy must already hold the clear.
    sm->playerdataLoaded = true;
    user->appHistory.clearedStageIds.push_back("official_country.03");
    // Holding the reply stops the server save halfway, so the device can be inspected at a moment
    // that would otherwise pass unseen.
    api->hold("save_user_data");
    ++shell->remoteAndLocalSaveCount;
    ASSERT_TRUE(stepUntil([&] { return api->heldCount("save_user_data") == 1; }));
    // This copy comes from a first device write made before the record is posted. The second
    // write, after the server is done, brings in the raised version.
    EXPECT_EQ(deviceSave().appHistory.clearedStageIds, std::vector<std::string>{"official_country.03"});
    api->release("save_user_data");
    ASSERT_TRUE(stepUntil([&] { return sm->remoteAndLocalSavesRunning == 0; }));
    EXPECT_EQ(deviceSave().history.version, user->history.version)
        << "the device ends with the server's version";
}

TEST_F(SavingTest, ServerSaveThenDeviceSave) {
    sm->playerdataLoaded = true;
    // The record starts at 4 with the server at 3. The record is posted still carrying 4, then 5
    // is sent as the new version, and both the memory and the device end at 5.
    user->history.version = 4;
    setServerVersion(3);
    // A second owner of the same object, kept so that the check after the save can tell the
    // original cache from an equal copy.
    auto cache = user->localOnlySave;
    raiseAndWait(shell->remoteAndLocalSaveCount);

    EXPECT_EQ(appEndpoints(), kServerSave);
    // The server copy: an empty local-only save and the version before the raise.
    User server = open(request("save_user_data").field("savedata").value_or(""));
    auto* serverCache = dynamic_cast<CwLocalOnlySave*>(server.localOnlySave.get());
    ASSERT_NE(serverCache, nullptr);
    // Favourites belong to the device: the posted record carries an empty local-only part in place
    // of the real one.
    EXPECT_TRUE(serverCache->favorKeys.empty());
    EXPECT_EQ(server.history.version, 4);
    EXPECT_EQ(request("save_user_version").field("version"), "5");
    EXPECT_EQ(request("put_ranking_data_user").field("pw"), pw);
    EXPECT_EQ(request("put_ranking_data_user").field("rankingData"), user->asRankingData().toCsvRecord());
    // The real cache is back in the record and in the device save, with the raised version.
    EXPECT_EQ(user->localOnlySave, cache);
    // The flag is static and so outlives this save. It has to be down again before the device
    // write, which must contain the favourites.
    EXPECT_FALSE(SaveManager::localOnlySaveNoSerialize);
    EXPECT_EQ(user->history.version, 5);
    User device = deviceSave();
    EXPECT_EQ(device.history.version, 5);
    EXPECT_EQ(device.localOnlySave->favorKeys, std::vector<std::string>{"cat-a"});
    EXPECT_EQ(serverVersion(), "5");
    EXPECT_EQ(shell->versionOldDialogs, 0);
}

// With the record at 6, a server at 10 is four ahead and is still overwritten, while 11 is five
// ahead and is refused. The new version counts from the record and not from the server, so the
// server goes from 10 down to 7.
TEST_F(SavingTest, ServerSaveWritesOnlyWhenTheServerIsAtMostFourVersionsAhead) {
    struct Case {
        int server;
        bool openDialog;
        bool writes;
        int dialogs;
    };
    for (Case c : {Case{10, true, true, 0}, Case{11, true, false, 1}, Case{11, false, false, 0}}) {
        SCOPED_TRACE("server version " + std::to_string(c.server) +
                     (c.openDialog ? ", dialog" : ", no dialog"));
        // Each round sets its full starting state, because the round before may have raised the
        // record's version or counted a dialog.
        sm->playerdataLoaded = true;
        user->history.version = 6;
        shell->versionOldDialogs = 0;
        setServerVersion(c.server);
        SaveManager::SaveOutcome outcome{};
        run(sm->remoteAndLocalSaveTask(c.openDialog, [&](SaveManager::SaveOutcome o) { outcome = o; }));
        if (c.writes) {
            EXPECT_EQ(appEndpoints(), kServerSave);
            EXPECT_EQ(outcome, SaveManager::SaveOutcome::Saved);
            EXPECT_EQ(user->history.version, 7);
            EXPECT_EQ(serverVersion(), "7");
        } else {
            EXPECT_EQ(appEndpoints(), std::vector<std::string>{"load_user_version"});
            // The outcome is VersionOld with or without the dialog: openDialog decides only
            // whether the player is told, not whether the save is refused.
            EXPECT_EQ(outcome, SaveManager::SaveOutcome::VersionOld);
            EXPECT_EQ(user->history.version, 6);
        }
        // The device is written in every case, with whatever version the record has by then: 7
        // after a save, 6 after a refusal.
        EXPECT_EQ(deviceSave().history.version, user->history.version);
        EXPECT_EQ(shell->versionOldDialogs, c.dialogs);
    }
}

TEST_F(SavingTest, TemporaryUserIsNeverSavedOnTheServer) {
    sm->playerdataLoaded = true;
    user->identity.userId = SaveManager::USER_ID_DUMMY;
    api->failWith("get_server_date", 503);  // else the save's bookkeeping gives it an id
    raiseAndWait(shell->remoteAndLocalSaveCount);
    // Not even the version query goes out, so the temporary id is turned away before any contact
    // on its behalf. The device save is independent of that and still runs.
    EXPECT_TRUE(appEndpoints().empty());
    EXPECT_EQ(deviceSave().identity.userId, "999");
}

// A numeric id goes up by one, 12345 to 12346. An id that is not a plain number, such as "12345+",
// gets another "+" instead.
TEST_F(SavingTest, ClashingUserIdMovesToTheNextIdAfterTheDeviceSave) {
    struct Case {
        std::string id, next;
    };
    for (const Case& c : {Case{"12345", "12346"}, Case{"12345+", "12345++"}}) {
        SCOPED_TRACE(c.id);
        sm->playerdataLoaded = true;
        user->identity.userId = c.id;
        // Hooks stay in place until cleared, so the canned answer of the previous round is removed
        // before a new one is set.
        api->clearHooks();
        api->answer("load_user_version", "QZ0009");
        SaveManager::SaveOutcome outcome{};
        run(sm->remoteAndLocalSaveTask(true, [&](SaveManager::SaveOutcome o) { outcome = o; }));
        EXPECT_EQ(outcome, SaveManager::SaveOutcome::DuplicateId);
        // The save stops at the version query, so nothing of this user is written under an id that
        // belongs to someone else.
        EXPECT_EQ(appEndpoints(), std::vector<std::string>{"load_user_version"});
        EXPECT_EQ(user->identity.userId, c.next);
        // The device save was made before the change; the next save writes it.
        EXPECT_EQ(deviceSave().identity.userId, c.id);
    }
}

TEST_F(SavingTest, IdTakenByAnotherInstallationIsAClash) {
    // A password derived from another number, 12345 - 99 = 12246, stands for the other
    // installation. It only has to differ from this one's.
    const std::string otherPw = SaveManagers::toAccessPassEncrypted(12345 - 99);
    // Here the server itself finds the clash from its stored binding, where the previous test used
    // a canned answer.
    bindOnServer("12345", otherPw);
    sm->playerdataLoaded = true;
    user->identity.userId = "12345";
    run(sm->remoteAndLocalSaveTask(true));
    EXPECT_EQ(user->identity.userId, "12346");
}

TEST_F(SavingTest, FailedRecordPostRaisesNoVersionAndReportsFailure) {
    sm->playerdataLoaded = true;
    user->history.version = 2;
    setServerVersion(2);
    // The version query succeeds and the post fails, so the friend data, the ranking and the
    // version must not be sent after it.
    api->failWith("save_user_data", 500);
    SaveManager::SaveOutcome outcome{};
    run(sm->remoteAndLocalSaveTask(false, [&](SaveManager::SaveOutcome o) { outcome = o; }));
    EXPECT_EQ(outcome, SaveManager::SaveOutcome::Failed);
    EXPECT_EQ(appEndpoints(), (std::vector<std::string>{"load_user_version", "save_user_data"}));
    // The raise happens only once the posts have succeeded. A version raised too early would make
    // this device look newer than what the server really holds.
    EXPECT_EQ(user->history.version, 2);
    api->clearHooks();
    EXPECT_EQ(serverVersion(), "2");
    // The device save still ran.
    EXPECT_EQ(deviceSave().history.version, 2);
}

// No answer must not be mistaken for a clash or for an old version: the id stays, and no dialog
// opens although openDialog is true.
TEST_F(SavingTest, UnansweredVersionQueryEndsTheServerSaveQuietly) {
    sm->playerdataLoaded = true;
    api->failWith("load_user_version", 503);
    SaveManager::SaveOutcome outcome{};
    run(sm->remoteAndLocalSaveTask(true, [&](SaveManager::SaveOutcome o) { outcome = o; }));
    EXPECT_EQ(outcome, SaveManager::SaveOutcome::Failed);
    EXPECT_EQ(appEndpoints(), std::vector<std::string>{"load_user_version"});
    EXPECT_EQ(user->identity.userId, "4455607");
    EXPECT_EQ(shell->versionOldDialogs, 0);
    EXPECT_TRUE(settings.has(SaveManager::USER_DATA_SAVE_KEY));
}

// Two saves of an unchanged record give different texts that decipher to the same content, so the
// stored texts cannot be compared to learn whether the record changed.
TEST_F(SavingTest, DeviceSaveIsFreshlyEncipheredAndNeedsThePassword) {
    sm->playerdataLoaded = true;
    run(sm->localSave(false));
    std::string first = settings.getString(SaveManager::USER_DATA_SAVE_KEY, "");
    run(sm->localSave(false));
    std::string second = settings.getString(SaveManager::USER_DATA_SAVE_KEY, "");
    EXPECT_NE(first, second);
    std::string clear = TextCipher::decrypt(first, AppConfiguration::passwordChars());
    EXPECT_EQ(clear, TextCipher::decrypt(second, AppConfiguration::passwordChars()));
    // The format has no authentication: about one wrong password in 256 gets
    // past the padding check, but never to the record.
    try {
        EXPECT_NE(TextCipher::decrypt(first, "another password"), clear);
    } catch (const CipherError&) {
    }
}

// Backups are numbered from 1 upwards and each takes the next free number. With a single fixed
// key, the second broken save would overwrite the first.
TEST_F(SavingTest, UnreadableDeviceSaveIsKeptUnderBackupKeys) {
    settings.setString(SaveManager::USER_DATA_SAVE_KEY, "not a cipher text");
    sm->keepUnreadableDeviceSave();
    settings.setString(SaveManager::USER_DATA_SAVE_KEY, "second broken save");
    sm->keepUnreadableDeviceSave();
    EXPECT_EQ(settings.getString(std::string(SaveManager::USER_DATA_BACKUP_KEY_PREFIX) + "1", ""),
              "not a cipher text");
    EXPECT_EQ(settings.getString(std::string(SaveManager::USER_DATA_BACKUP_KEY_PREFIX) + "2", ""),
              "second broken save");
    // Nothing to keep when there is no save.
    settings.remove(SaveManager::USER_DATA_SAVE_KEY);
    sm->keepUnreadableDeviceSave();
    EXPECT_FALSE(settings.has(std::string(SaveManager::USER_DATA_BACKUP_KEY_PREFIX) + "3"));
}

TEST_F(SavingTest, TheQuitSaveStartsAnUnnoticedRequestWaitsForItsServerSaveThenWritesTheDevice) {
    sm->playerdataLoaded = true;
    user->history.version = 4;
    setServerVersion(3);
    user->appHistory.clearedStageIds = {"k.01"};
    // Asked for in the frame the app quits: no frame update has seen it.
    shell->remoteAndLocalSaveCount += 1;
    // The predicate tells whether the waiting time is up. As it always says no here, the quit save
    // can only end because the server save has finished.
    run(sm->quitSave([] { return false; }));
    EXPECT_EQ(appEndpoints(), kServerSave) << "the whole server save ran before the quit save ended";
    EXPECT_EQ(sm->remoteAndLocalSavesRunning, 0);
    EXPECT_EQ(serverVersion(), "5");
    EXPECT_EQ(deviceSave().appHistory.clearedStageIds, std::vector<std::string>{"k.01"});
    EXPECT_EQ(deviceSave().history.version, 5);
}

TEST_F(SavingTest, TheQuitSaveWritesTheDeviceWhenTheServerTakesTooLong) {
    sm->playerdataLoaded = true;
    setServerVersion(3);
    api->hold("save_user_data");
    user->appHistory.clearedStageIds = {"k.02"};
    shell->remoteAndLocalSaveCount += 1;
    bool timeUp = false;
    // Started as a task and not with run, since the test has to step frames while the quit save
    // waits. The predicate reads timeUp by reference, so the test can end the wait from outside.
    TaskHandle quit = sm->startTask(sm->quitSave([&timeUp] { return timeUp; }));
    ASSERT_TRUE(stepUntil([&] { return api->heldCount("save_user_data") == 1; }));
    driver.run(3);
    EXPECT_TRUE(quit.running()) << "waits while the server save is under way";
    timeUp = true;
    ASSERT_TRUE(stepUntil([&] { return !quit.running(); }));
    EXPECT_EQ(deviceSave().appHistory.clearedStageIds, std::vector<std::string>{"k.02"})
        << "the device save runs once the time is up";
    // Giving up the wait does not cancel the server save: its running count stays at 1 until the
    // reply is released.
    EXPECT_EQ(sm->remoteAndLocalSavesRunning, 1) << "the server save is still under way";
    // Released so that the server save can finish inside the test and no task is left behind that
    // still uses the fixture.
    api->release("save_user_data");
    ASSERT_TRUE(stepUntil([&] { return sm->remoteAndLocalSavesRunning == 0; }));
}

TEST_F(SavingTest, TheQuitSaveKeepsTheSaveConditions) {
    sm->playerdataLoaded = true;
    // The record is loaded, so the unfinished tutorial is the only condition left to stop the
    // save.
    user->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_00;
    run(sm->quitSave([] { return false; }));
    EXPECT_FALSE(settings.has(SaveManager::USER_DATA_SAVE_KEY)) << "nothing before the tutorial's end";
    EXPECT_TRUE(api->received().empty());
}

TEST_F(SavingTest, UserDeletionRemovesEverySettingAndEndsTheApp) {
    setServerVersion(3);
    settings.setString(SaveManager::USER_DATA_SAVE_KEY, "x");
    // A key the save manager does not know. It shows that the whole store is emptied and not just
    // the manager's own keys.
    settings.setString("SOMETHING_ELSE", "y");
    run(sm->userDeleteTask());
    EXPECT_EQ(settings.size(), 0u);
    EXPECT_TRUE(scene.quitRequested());
    EXPECT_TRUE(sm->quitWithoutSave) << "the quit after a deletion saves nothing";
    EXPECT_EQ(serverVersion(), "0");
    // With the record loaded and the tutorial over, only quitWithoutSave is left to hold back the
    // write.
    sm->playerdataLoaded = true;
    run(sm->localSave(false));
    EXPECT_FALSE(settings.has(SaveManager::USER_DATA_SAVE_KEY)) << "no device save writes the record back";
}

TEST_F(SavingTest, FailedUserDeletionKeepsEverythingAndShowsTheNetworkError) {
    // 500 is a failure of the request itself. 0 stands for a request that goes through but is
    // answered with an error code, which has to count as a failure too.
    for (int status : {0, 500}) {
        SCOPED_TRACE(status);
        api->clearHooks();
        if (status)
            api->failWith("delete_user_data", status);
        else
            api->answer("delete_user_data", "QZ0010");
        for (const framework::Locale* locale : {&framework::Locale::JA, &framework::Locale::EN}) {
            framework::Const::setLocale(locale);
            // Cleared each time, so that the text of the previous locale cannot satisfy the check.
            shell->networkNgDialogMessage.reset();
            settings.setString(SaveManager::USER_DATA_SAVE_KEY, "x");
            run(sm->userDeleteTask());
            EXPECT_EQ(settings.getString(SaveManager::USER_DATA_SAVE_KEY, ""), "x");
            EXPECT_FALSE(scene.quitRequested());
            // The dialog gets the text of the current locale.
            EXPECT_EQ(shell->networkNgDialogMessage,
                      locale == &framework::Locale::JA
                          ? "ユーザーの削除に失敗しました。ネットワーク状態をご確認ください"
                          : "The user could not be deleted. Please check the networking state");
        }
        // The locale is global state and would otherwise carry over into later tests.
        framework::Const::setLocale(&framework::Locale::JA);
    }
}

using testing_support::RefusingSettings;

TEST_F(SavingTest, AFailedDeviceWriteIsToldOnceKeepsTryingAndPutsTheServerFiveVersionsOn) {
    RefusingSettings disk;
    // The service is now a pointer to a local object, so the fixture's settings have to be put
    // back before this test returns.
    scene.setService<StoredSettings>(&disk);
    sm->playerdataLoaded = true;
    user->history.version = 4;
    setServerVersion(4);
    LogCapture log;
    // Two writes fail under different locales. The dialog keeps the English text of the first,
    // which shows that the second failure opened none.
    for (const framework::Locale* locale : {&framework::Locale::EN, &framework::Locale::JA}) {
        framework::Const::setLocale(locale);
        run(sm->localSave(false));
    }
    EXPECT_EQ(shell->networkNgDialogs, 1) << "told once, not at every save";
    EXPECT_EQ(shell->networkNgDialogMessage,
              "Your progress could not be saved on this device. Check free space and write permission.");
    EXPECT_TRUE(log.contains("disk I/O error"));

    // The server save after the failure raises the version by five, so the
    // device's old copy is refused as old at its next server save.
    run(sm->remoteAndLocalSaveTask(false));
    // The device still holds 4 at best, and 4 + 5 = 9 puts the server five versions ahead of it,
    // one more than the version rule lets pass.
    EXPECT_EQ(serverVersion(), "9");
    EXPECT_EQ(shell->networkNgDialogs, 1);

    // Writable again: the record is stored, and the steps are one again.
    disk.refusing = false;
    run(sm->localSave(false));
    // The device now holds the same 9 as the server, so the large step is no longer needed and the
    // next save goes to 10.
    EXPECT_EQ(open(disk.getString(SaveManager::USER_DATA_SAVE_KEY)).history.version, 9);
    run(sm->remoteAndLocalSaveTask(false));
    EXPECT_EQ(serverVersion(), "10");

    // A failure right after a server save of one step moves the server on at once.
    disk.refusing = true;
    run(sm->remoteAndLocalSaveTask(false));
    // The device is stuck at 10, so the server has to end at 15 to be five ahead of it. The check
    // on the disk below confirms the 10.
    EXPECT_EQ(serverVersion(), "15");
    EXPECT_EQ(open(disk.getString(SaveManager::USER_DATA_SAVE_KEY)).history.version, 10);
    EXPECT_EQ(shell->networkNgDialogs, 2) << "told again after writes had worked";
    scene.setService<StoredSettings>(&settings);
}

// The default is applied when the index is loaded. Saving stores just what it is given.
TEST_F(SavingTest, LoadingTipIndexDefaultsToTheFirstTip) {
    EXPECT_EQ(sm->loadTipsIndex(), "Tips01");
    sm->saveTipsIndex("Tips07");
    EXPECT_EQ(sm->loadTipsIndex(), "Tips07");
    sm->saveTipsIndex("");
    EXPECT_EQ(settings.getString(SaveManager::TIPS_INDEX_SAVE_KEY, "(none)"), "");
    EXPECT_EQ(sm->loadTipsIndex(), "Tips01");
}

TEST(SaveManagers, RecordCipherRoundTripsAndUnreadableTextsFailWithoutLoggingThem) {
    User record;
    record.identity.userId = "31337";
    record.history.loginCount = 4;
    std::string cipher = SaveManagers::encrypt(record);
    User back;
    ASSERT_TRUE(SaveManagers::decrypt(cipher, back));
    // Compared as JSON, which covers every serialised field and not only the two set above.
    EXPECT_EQ(framework::toJson(back), framework::toJson(record));

    std::string otherPassword = TextCipher::encrypt(framework::toJson(record), "another password");
    // Enciphered with the right password, so deciphering succeeds and the failure has to come from
    // the JSON parser.
    std::string notAJson = TextCipher::encrypt("{ not json", AppConfiguration::passwordChars());
    // Each text fails for a different reason: not base64, cut short, wrong password, no JSON. The
    // cut keeps 88 characters, 22 whole groups of four, so its length alone is still valid base64.
    for (const std::string& text :
         {std::string("not base64 !"), cipher.substr(0, 88), otherPassword, notAJson}) {
        LogCapture log;
        User target;
        target.identity.userId = "kept";
        EXPECT_FALSE(SaveManagers::decrypt(text, target));
        EXPECT_TRUE(log.contains("失敗: "));
        // The text is the user's record in enciphered form, so the log may name the failure but
        // not quote it.
        EXPECT_FALSE(log.contains(text));
    }
}

}  // namespace
