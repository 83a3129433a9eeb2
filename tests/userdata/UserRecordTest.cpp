// The user record: its JSON form, the gated hooks of its parts, the twins of
// the enum fields, the values derived from it, and the round trip of a save.

#include <gtest/gtest.h>

#include "userdata/Catalogue.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue/AppSettings.hpp"
#include "catalogue/AppStageCategory.hpp"
#include "catalogue/PlayerRecord.hpp"
#include "catalogue/crossword/CwResumeData.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/Const.hpp"
#include "framework/Json.hpp"
#include "framework/QodSystem.hpp"
#include "framework/Savables.hpp"
#include "framework/SystemRootScene.hpp"
#include "framework/UserLibrary.hpp"
#include "userdata/CwLocalOnlySave.hpp"
#include "userdata/SaveManager.hpp"
#include "userdata/User.hpp"

using framework::Savables;
using userdata::User;
using Json = nlohmann::ordered_json;

namespace {

using namespace testcatalogue;

// Parsed as ordered_json, which keeps members in the order of the text. The plain nlohmann::json
// type sorts them by key, and membersOf could then say nothing about declaration order.
Json jsonOf(User& u) {
    return Json::parse(framework::toJson(u));
}

// Reads over a newly constructed record, so whatever the text leaves out shows the constructor's
// value. It does not call loadUserData; tests see exactly what the JSON read and its hooks leave
// behind.
std::shared_ptr<User> readUser(const std::string& text) {
    auto u = std::make_shared<User>();
    framework::fromJsonOverwrite(text, *u);
    return u;
}

// The members of a written object in order, without the class name a
// polymorphic member carries.
std::vector<std::string> membersOf(const Json& obj) {
    std::vector<std::string> out;
    for (const auto& [k, v] : obj.items())
        if (k != "$type") out.push_back(k);
    return out;
}

// The user id is fixed at "42" and matches none of the identities the tests give their records, so
// a resume that comes back with "42" got it from the text and not from the owning record.
std::shared_ptr<catalogue::CwResumeData> resume(const std::string& stageKey, const std::string& ymd) {
    auto r = std::make_shared<catalogue::CwResumeData>();
    r->clStageKey = stageKey;
    r->clearedYmd = ymd;
    r->userId = "42";
    return r;
}

// The save gate starts closed; tests that need the hooks to act open it. Every
// static the record reads is put back afterwards.
class UserRecordTest : public ::testing::Test {
protected:
    // Runs before the fixture's own members are destroyed, so the gate is let go while root still
    // lives. These statics outlive a test: a catalogue or point rule left in place would change
    // the results of whichever test runs next.
    void TearDown() override {
        Savables::QOD = {};
        catalogue::AppStageCategory::stageCategories = nullptr;
        userdata::SaveManager::localOnlySaveNoSerialize = false;
        catalogue::AppSettings::pointCalculation = savedPointRule;
    }

    // A live system root set as the gate, holding `user` as the main user.
    void prepare(std::shared_ptr<User> user = nullptr) {
        // Built on first use and kept until the fixture goes, so closing the gate and opening it
        // again within one test reuses the same root.
        if (!root) root = std::make_unique<testscene::SystemRootScene>();
        Savables::QOD = root->qod;
        // A failed ASSERT leaves only this helper, not the test that called it. The user below
        // would then not be registered, while the calling test carried on.
        ASSERT_TRUE(Savables::prepared());
        if (user) root->qod->userLibrary->set(framework::UserLibrary::Key::MAIN_USER, std::move(user));
    }
    void unprepare() { Savables::QOD = {}; }

    std::unique_ptr<testscene::SystemRootScene> root;
    // Copied when the fixture is constructed, which googletest does anew for each test, so this
    // holds the rule as it was before the test body could replace it. TearDown writes it back.
    decltype(catalogue::AppSettings::pointCalculation) savedPointRule =
        catalogue::AppSettings::pointCalculation;
};

// Enum fields are compared by address: their values are static objects and the record points at
// them, so a null pointer is possible and means that no value is set. These defaults are also what
// a read falls back on, since readUser starts from such a record.
TEST_F(UserRecordTest, TheConstructorRecord) {
    User u;
    EXPECT_EQ(u.asset.money, 0);
    EXPECT_EQ(u.config.bgmVolume, 3);
    EXPECT_EQ(u.config.targetFps, 30);
    EXPECT_FALSE(u.config.avatarString.has_value());
    EXPECT_EQ(u.growth.rank, 0);
    EXPECT_EQ(u.identity.userId, "0");
    EXPECT_EQ(u.identity.name, "no_name");
    // -1 means not drawn yet. The first accessPassBaseLong call replaces it with a number of 0 or
    // more.
    EXPECT_EQ(u.identity.systemId, -1);
    EXPECT_EQ(u.identity.appVersion, framework::Const::appVersion);
    ASSERT_NE(std::dynamic_pointer_cast<userdata::CwLocalOnlySave>(u.localOnlySave), nullptr)
        << "the edition's empty local-only save";
    EXPECT_EQ(u.history.currentTutorialPhase, &userdata::TutorialPhase::PHASE_00);
    EXPECT_EQ(u.history.friendSortType, &userdata::FriendSortType::DATE);
    EXPECT_EQ(u.history.osType, nullptr);
    // Being false here, a text that does not set loadable leaves the resume maps empty after a
    // read, even if the text carries their lists.
    EXPECT_FALSE(u.appHistory.loadable);
    EXPECT_EQ(u.appHistory.appResumeSortType, &catalogue::AppResumeSortType::DATE);
    EXPECT_EQ(u.appHistory.appStageCategorySortType, &catalogue::AppStageCategorySortType::GENRE);
    EXPECT_EQ(u.appHistory.categoryViewType, &catalogue::CategoryViewType::ICON_LIST);
    EXPECT_EQ(u.appHistory.backupResume, nullptr);
    EXPECT_FALSE(u.tutorialEnded());
    EXPECT_EQ(&u.ggetUser(), &u);
}

TEST_F(UserRecordTest, TheJsonHoldsTheWrittenFieldsInDeclarationOrderAndNothingElse) {
    prepare();
    User u;
    // One entry in the map and one in the save list, so that element 0 exists for the member check
    // and for the class name checks further down.
    u.appHistory.resumeDatas.set("k.1", resume("k.1", ""));
    u.appHistory.resumeSaveDatas.push_back(resume("k.1", "20240102030405"));
    u.appServerPresent.sendFailPresents.emplace_back("1", 5, "2", "p");
    const Json j = jsonOf(u);

    struct Case {
        Json::json_pointer at;
        std::vector<std::string> members;
    };
    // Each list must match exactly, so a field added, removed, renamed or moved in the record
    // fails here. Memory-only fields such as textureMap, storyFlags and appStageCategorySortType
    // are missing on purpose; what is kept of an enum or a map appears under its ForSave name.
    const std::vector<Case> cases = {
        {Json::json_pointer(""),
         {"asset", "config", "growth", "appHistory", "appServerPresent", "localOnlySave", "history",
          "identity", "storyFlagBox", "friendBoxSave"}},
        // The friend box's ids and limit, apart from the memory-only box.
        {Json::json_pointer("/friendBoxSave"), {"friendIds", "friendApplyIds", "friendNumMax"}},
        {Json::json_pointer("/asset"),
         {"badgeLotTicket", "feeElement", "freeElement", "friendPoint", "money", "friendWinPoint",
          "personLotTicket", "skillLotTicket"}},
        {Json::json_pointer("/config"),
         {"bgmVolume", "comment", "favoriteIconLength", "favoriteIconTypeNum", "idfaAllowed", "seVolume",
          "targetFps", "fightControllerTypeForSave", "showVirtualButton", "tutorialOpened", "avatarString"}},
        {Json::json_pointer("/growth"), {"exp", "rank"}},
        {Json::json_pointer("/appHistory"),
         {"loadable", "clearedStageIds", "clResumeSortTypeForSave", "categoryViewTypeForSave", "loginCount",
          "osTypeForSave", "allStageClearedCategoryKeys", "backupResume", "resumeBestTimeDatasKeyForSave",
          "resumeBestTimeDatasValueForSave", "resumeDatasKeyForSave", "resumeDatasValueForSave",
          "resumeSaveDatas"}},
        {Json::json_pointer("/appHistory/resumeDatasValueForSave/0"),
         {"clearedYmd", "clStageKey", "retired", "userId", "wordFrames"}},
        {Json::json_pointer("/appServerPresent"), {"sendFailPresents"}},
        {Json::json_pointer("/localOnlySave"),
         {"category2categoryLines", "category2stages", "category2clearedStagesCount", "keysForImageSave",
          "imageBytes", "favorKeys", "category2words", "category2addWords", "ncWords", "ncAddWords",
          "ncCategoryKey", "ncCategoryName", "ncCategoryGenre", "ncCategoryQnum"}},
        {Json::json_pointer("/history"),
         {"currentTutorialPhaseForSave",
          "dailyAlreadyAquired",
          "firstSelectedPersonKeyForSave",
          "fpGetUserIds",
          "friendSortTypeForSave",
          "lastLoginDateTime",
          "lastRankingConfirmDate",
          "loginCount",
          "movieTodayCount",
          "movieWatchCount",
          "newsAlreadyChecked",
          "osTypeForSave",
          "positiveAdsCount",
          "purchaseId2result",
          "rankingAlreadyChecked",
          "rareLotteryCount",
          "reserveRecieved",
          "routineAdsCount",
          "todayAlreadyLogined",
          "totalAlreadyAquired",
          "totalBonusCount",
          "tutorialStageCleared",
          "version"}},
        {Json::json_pointer("/history/purchaseId2result"), {"keys", "vals"}},
        {Json::json_pointer("/identity"), {"appVersion", "name", "systemId", "userId"}},
        {Json::json_pointer("/storyFlagBox"), {"storyFlagsForSave"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.to_string());
        // Checked first because at() throws for a path that does not exist. As an ASSERT it also
        // ends the test at the first missing path, leaving later cases unchecked.
        ASSERT_TRUE(j.contains(c.at));
        EXPECT_EQ(membersOf(j.at(c.at)), c.members);
    }

    // membersOf leaves the class name out, so it is checked here. Reading depends on it: this name
    // picks the class that is recreated, and an unknown or absent one is an error.
    EXPECT_EQ(j["localOnlySave"]["$type"], "CwLocalOnlySave");
    EXPECT_EQ(j["appHistory"]["resumeDatasValueForSave"][0]["$type"], "CwResumeData");
    EXPECT_EQ(j["appHistory"]["resumeSaveDatas"][0]["$type"], "CwResumeData");
    EXPECT_TRUE(j["appHistory"]["backupResume"].is_null()) << "a null polymorphic member";

    // Texts the record holds as null are written as empty texts.
    for (const char* at : {"/config/avatarString", "/config/fightControllerTypeForSave",
                           "/history/lastLoginDateTime", "/history/firstSelectedPersonKeyForSave",
                           "/localOnlySave/ncWords", "/localOnlySave/ncCategoryGenre"}) {
        SCOPED_TRACE(at);
        // The text alone therefore cannot tell a null text from an empty one.
        EXPECT_EQ(j.at(Json::json_pointer(at)), "");
    }
}

// The gate stays closed here, so the history value at the end comes from the constructor and not
// from a twin. Overwriting works per member, at every depth shown: giving bgmVolume leaves
// seVolume and targetFps alone, and giving money leaves feeElement at 0.
TEST_F(UserRecordTest, MembersAbsentFromTheTextKeepTheirDefaults) {
    auto u = readUser(R"({"config": {"bgmVolume": 7.5}, "asset": {"money": 12},
                          "appHistory": {"backupResume": null}, "identity": {"name": "ann"}})");
    EXPECT_EQ(u->config.bgmVolume, 7.5f);
    EXPECT_EQ(u->config.seVolume, 3);
    EXPECT_EQ(u->config.targetFps, 30);
    EXPECT_EQ(u->config.favoriteIconLength, 5);
    EXPECT_EQ(u->asset.money, 12);
    EXPECT_EQ(u->asset.feeElement, 0);
    EXPECT_EQ(u->identity.name, "ann");
    EXPECT_EQ(u->identity.userId, "0");
    EXPECT_EQ(u->identity.systemId, -1);
    EXPECT_EQ(u->appHistory.backupResume, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<userdata::CwLocalOnlySave>(u->localOnlySave), nullptr);
    EXPECT_EQ(u->history.currentTutorialPhase, &userdata::TutorialPhase::PHASE_00);
}

// Differs from backupResume, where a written null is read back as null. Code that uses the
// local-only save after a read can count on an object of the edition's class even when the text
// holds null.
TEST_F(UserRecordTest, ACacheWrittenAsNullReadsAsAnEmptyOne) {
    auto u = readUser(R"({"localOnlySave": null})");
    EXPECT_NE(std::dynamic_pointer_cast<userdata::CwLocalOnlySave>(u->localOnlySave), nullptr);
}

// The four texts cover an unknown class in two different members, a list element with no class
// name, and a number where an object is expected. A fresh record per text keeps one failed read
// from influencing the next case.
TEST_F(UserRecordTest, PolymorphicMembersOfAnUnknownClassOrWrongShapeAreAnError) {
    for (const char* text : {R"({"localOnlySave": {"$type": "NoSuchSave"}})",
                             R"({"appHistory": {"backupResume": {"$type": "NoSuchResume"}}})",
                             R"({"appHistory": {"resumeSaveDatas": [{"clStageKey": "k.1"}]}})",
                             R"({"appHistory": {"backupResume": 3}})"}) {
        SCOPED_TRACE(text);
        User u;
        EXPECT_THROW(framework::fromJsonOverwrite(text, u), framework::JsonError);
    }
}

// Which hooks act with the gate closed and which only with it open.
TEST_F(UserRecordTest, EachHookActsExactlyUnderItsGate) {
    // The text sets loadable to true so that the appHistory hook has work to do in both passes.
    // The image key and its bytes are two parallel lists, joined by position into one textureMap
    // entry.
    const std::string text = R"({
        "history": {"currentTutorialPhaseForSave": "PHASE_99_ALLDONE", "osTypeForSave": "IOS"},
        "storyFlagBox": {"storyFlagsForSave": ["SELKA_OVERCOME"]},
        "appHistory": {"loadable": true, "categoryViewTypeForSave": "DETAIL_VIEW",
                       "resumeDatasKeyForSave": ["k.1"],
                       "resumeDatasValueForSave": [{"$type": "CwResumeData", "clStageKey": "k.1"}]},
        "localOnlySave": {"$type": "CwLocalOnlySave", "keysForImageSave": ["pic"], "imageBytes": [""]}})";

    // The closed pass goes first, before any system root exists; the open pass then builds it. The
    // same record and the same text are used in both, so any difference between the passes comes
    // from the gate.
    for (bool gate : {false, true}) {
        SCOPED_TRACE(gate ? "gate open" : "gate closed");
        if (gate)
            prepare();
        else
            unprepare();

        // History and story flags fill their twins only with the gate open. The appHistory fields
        // are written in both passes, so a record saved with a closed gate keeps its resume data
        // but loses its tutorial phase.
        User w;
        w.history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
        w.storyFlagBox.storyFlags = {&userdata::StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED};
        w.appHistory.categoryViewType = &catalogue::CategoryViewType::DETAIL_VIEW;
        w.appHistory.resumeDatas.set("k.1", resume("k.1", ""));
        const Json j = jsonOf(w);
        EXPECT_EQ(j["history"]["currentTutorialPhaseForSave"], gate ? "PHASE_99_ALLDONE" : "");
        EXPECT_EQ(j["storyFlagBox"]["storyFlagsForSave"],
                  gate ? Json::array({"TUTORIALSTAGE_NOTCLEARED"}) : Json::array());
        EXPECT_EQ(j["appHistory"]["categoryViewTypeForSave"], "DETAIL_VIEW") << "always";
        EXPECT_EQ(j["appHistory"]["resumeDatasKeyForSave"], Json::array({"k.1"})) << "always";

        auto r = readUser(text);
        // With the gate closed the twin's text is read but not applied: the phase stays at the
        // constructor's PHASE_00 and osType stays null, although the text names other values.
        EXPECT_EQ(r->history.currentTutorialPhase,
                  gate ? &userdata::TutorialPhase::PHASE_99_ALLDONE : &userdata::TutorialPhase::PHASE_00);
        EXPECT_EQ(r->history.osType, gate ? &framework::OsType::IOS : nullptr);
        EXPECT_EQ(r->storyFlagBox.storyFlags.size(), gate ? 1u : 0u);
        EXPECT_EQ(r->appHistory.categoryViewType, &catalogue::CategoryViewType::DETAIL_VIEW)
            << "loadable as read";
        EXPECT_TRUE(r->appHistory.resumeDatas.containsKey("k.1"));
        EXPECT_TRUE(r->localOnlySave->textureMap.containsKey("pic"))
            << "the local-only save's hook always acts";
    }
}

// A null osType does not survive a round trip with the gate open: it is written as an empty name,
// and reading a name that matches no value gives OTHER.
TEST_F(UserRecordTest, AConstructorRecordWrittenWithTheGateOpenNamesEveryTwinsValue) {
    prepare();
    User u;
    const Json j = jsonOf(u);
    EXPECT_EQ(j["history"]["currentTutorialPhaseForSave"], "PHASE_00");
    EXPECT_EQ(j["history"]["friendSortTypeForSave"], "DATE");
    EXPECT_EQ(j["history"]["osTypeForSave"], "") << "no platform kind yet";
    EXPECT_EQ(j["appHistory"]["clResumeSortTypeForSave"], "DATE");
    EXPECT_EQ(j["appHistory"]["categoryViewTypeForSave"], "ICON_LIST");
}

// Loops over values(), so a sort type added later is covered without a change here. The name is
// the stored form, which means that renaming a value makes older saves fall back to the default.
TEST_F(UserRecordTest, TheFriendOrderIsKeptByNameAndReadBack) {
    prepare();
    for (const userdata::FriendSortType* type : userdata::FriendSortType::values()) {
        SCOPED_TRACE(std::string(type->name()));
        User u;
        u.history.friendSortType = type;
        const std::string written = framework::toJson(u);
        EXPECT_EQ(Json::parse(written)["history"]["friendSortTypeForSave"], std::string(type->name()));
        EXPECT_EQ(readUser(written)->history.friendSortType, type);
    }
}

TEST_F(UserRecordTest, TwinsRestoreTheirFieldsAndNamesOfNoValueReadAsTheDefault) {
    prepare();
    User w;
    w.history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
    w.history.osType = &framework::OsType::ANDROID;
    // Needed for the appHistory twins: without it the read would leave appResumeSortType and
    // categoryViewType untouched and the checks below would see null.
    w.appHistory.loadable = true;
    w.appHistory.appResumeSortType = &catalogue::AppResumeSortType::STAGE;
    w.appHistory.categoryViewType = &catalogue::CategoryViewType::DETAIL_VIEW;
    w.appHistory.appStageCategorySortType = &catalogue::AppStageCategorySortType::NAME;
    const std::string written = framework::toJson(w);

    // Read over a record whose enum fields hold other values, so a twin that
    // is not applied shows.
    auto scrambled = [] {
        // Nulls and IOS are values that the reads below are not expected to produce, so finding
        // one afterwards means the twin was skipped. A plain new record would hide this, since its
        // defaults equal several of the expected results.
        auto u = std::make_shared<User>();
        u->history.currentTutorialPhase = nullptr;
        u->history.friendSortType = nullptr;
        u->history.osType = &framework::OsType::IOS;
        u->appHistory.appResumeSortType = nullptr;
        u->appHistory.categoryViewType = nullptr;
        return u;
    };
    auto r = scrambled();
    framework::fromJsonOverwrite(written, *r);
    EXPECT_EQ(r->history.currentTutorialPhase, &userdata::TutorialPhase::PHASE_99_ALLDONE);
    EXPECT_EQ(r->history.friendSortType, &userdata::FriendSortType::DATE);
    EXPECT_EQ(r->history.osType, &framework::OsType::ANDROID);
    EXPECT_EQ(r->appHistory.appResumeSortType, &catalogue::AppResumeSortType::STAGE);
    EXPECT_EQ(r->appHistory.categoryViewType, &catalogue::CategoryViewType::DETAIL_VIEW);
    // This field has no twin, so the NAME set above is lost. It is read through readUser because
    // the result is simply the new record's own default.
    EXPECT_EQ(readUser(written)->appHistory.appStageCategorySortType,
              &catalogue::AppStageCategorySortType::GENRE)
        << "not written: every read starts from GENRE";

    // Matching is exact and case matters: "date" is not DATE and "phase_00" is not PHASE_00, so
    // both are treated like a name that does not exist.
    for (const char* name : {"", "NO_SUCH_VALUE", "date", "phase_00"}) {
        SCOPED_TRACE(std::string("twin \"") + name + "\"");
        // Starts from the good text and replaces only the five twins. loadable stays true, so the
        // appHistory twins are still applied and their fallback can be seen.
        Json j = Json::parse(written);
        for (const char* twin : {"currentTutorialPhaseForSave", "friendSortTypeForSave", "osTypeForSave"})
            j["history"][twin] = name;
        for (const char* twin : {"clResumeSortTypeForSave", "categoryViewTypeForSave"})
            j["appHistory"][twin] = name;
        auto d = scrambled();
        framework::fromJsonOverwrite(j.dump(), *d);
        EXPECT_EQ(d->history.currentTutorialPhase, &userdata::TutorialPhase::PHASE_00);
        EXPECT_EQ(d->history.friendSortType, &userdata::FriendSortType::DATE);
        // The fallback for osType is OTHER, not the null of a new record, so after a read with the
        // gate open the field points at a value.
        EXPECT_EQ(d->history.osType, &framework::OsType::OTHER);
        EXPECT_EQ(d->appHistory.appResumeSortType, &catalogue::AppResumeSortType::DATE);
        EXPECT_EQ(d->appHistory.categoryViewType, &catalogue::CategoryViewType::ICON_LIST);
    }
}

// The flag is itself part of the saved text, and it is the value just read that decides, not the
// one in the record before the read. The same data is written twice with only the flag changed.
TEST_F(UserRecordTest, ResumeMapsAreRebuiltOnlyWhenTheRecordReadIsLoadable) {
    prepare();
    User w;
    w.appHistory.resumeDatas.set("k.1", resume("k.1", ""));
    w.appHistory.resumeDatas.set("k.2", resume("k.2", ""));
    w.appHistory.resumeBestTimeDatas.set("k.2", resume("k.2", "20240101000000"));
    w.appHistory.categoryViewType = &catalogue::CategoryViewType::DETAIL_VIEW;

    for (bool loadable : {false, true}) {
        SCOPED_TRACE(loadable ? "loadable" : "not loadable");
        w.appHistory.loadable = loadable;
        auto r = readUser(framework::toJson(w));
        EXPECT_EQ(r->appHistory.resumeDatasKeyForSave, (std::vector<std::string>{"k.1", "k.2"}))
            << "the lists are read either way";
        // The view type falls under the same rule as the maps: DETAIL_VIEW is in the text, but
        // with loadable false the record keeps ICON_LIST.
        if (!loadable) {
            EXPECT_TRUE(r->appHistory.resumeDatas.empty());
            EXPECT_TRUE(r->appHistory.resumeBestTimeDatas.empty());
            EXPECT_EQ(r->appHistory.categoryViewType, &catalogue::CategoryViewType::ICON_LIST);
            continue;
        }
        EXPECT_EQ(r->appHistory.resumeDatas.keys(), (std::vector<std::string>{"k.1", "k.2"}));
        ASSERT_NE(r->appHistory.resumeDatas.get("k.2"), nullptr);
        EXPECT_EQ(r->appHistory.resumeDatas.get("k.2")->clStageKey, "k.2");
        ASSERT_NE(r->appHistory.resumeBestTimeDatas.get("k.2"), nullptr);
        EXPECT_EQ(r->appHistory.resumeBestTimeDatas.get("k.2")->clearedYmd, "20240101000000");
        EXPECT_EQ(r->appHistory.categoryViewType, &catalogue::CategoryViewType::DETAIL_VIEW);
    }
}

// Unlike the single enum twins, an unknown flag name has no default to fall back on and is left
// out. The known flags keep their order, and since the list is rebuilt from memory on writing, the
// unknown name is gone from the next save.
TEST_F(UserRecordTest, StoryFlagsAreKeptByNameAndUnknownNamesDropped) {
    prepare();
    auto r = readUser(R"({"storyFlagBox": {"storyFlagsForSave":
                          ["SELKA_OVERCOME", "NO_SUCH_FLAG", "TUTORIALSTAGE_NOTCLEARED"]}})");
    const std::vector<const userdata::StoryFlag*> want = {&userdata::StoryFlagEnum::SELKA_OVERCOME,
                                                          &userdata::StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED};
    EXPECT_EQ(r->storyFlagBox.storyFlags, want);
    EXPECT_EQ(jsonOf(*r)["storyFlagBox"]["storyFlagsForSave"],
              Json::array({"SELKA_OVERCOME", "TUTORIALSTAGE_NOTCLEARED"}));
}

TEST_F(UserRecordTest, ARecordWrittenAndReadBackIsEqual) {
    auto w = std::make_shared<User>();
    prepare(w);
    // Set before writing because the local-only save takes its category lines from the catalogue;
    // the check at the end of this test relies on it.
    setCatalogue({category("k", {"k.1", "k.2"})});
    w->asset = userdata::Asset(250, 3, 4, 9);
    // Quotes and a comma inside the text would break the JSON if they were not escaped on writing.
    w->config.comment = "hi, \"there\"";
    w->config.bgmVolume = 6.5f;
    w->config.avatarString = "CAT";
    w->growth = userdata::UserGrowth(1500);
    w->identity = userdata::Identity("1234", "Ann");
    // Called for its side effect: it draws the systemId, and the result is dropped. Without it the
    // id would still be -1 on both sides, and equal identities would not show that a drawn id is
    // kept.
    w->identity.accessPassBaseLong();
    w->history.lastLoginDateTime = "20240301120000";
    w->history.loginCount = 17;
    w->history.fpGetUserIds = {"7", "8"};
    w->history.currentTutorialPhase = &userdata::TutorialPhase::PHASE_99_ALLDONE;
    // Must not be left null here. Null is written as an empty name, read back as OTHER and then
    // written by that value's name, so the two texts compared below would differ.
    w->history.osType = &framework::OsType::OTHER;
    w->history.version = 3;
    w->appHistory.loadable = true;
    w->appHistory.clearedStageIds = {"k.2", "k.1"};
    auto kept = resume("k.1", "20240301120500");
    kept->retired = true;
    // The same play suspended and kept with the save button.
    w->appHistory.resumeDatas.set("k.1", kept);
    // One object now sits under two members. JSON has no shared references, so it is written twice
    // and read back as two copies, both of which are checked below.
    w->appHistory.resumeSaveDatas = {kept, resume("k.2", "")};
    w->appServerPresent.sendFailPresents.emplace_back("1234", 77, "99", "FRIEND_POINT");
    w->storyFlagBox.storyFlags = {&userdata::StoryFlagEnum::SELKA_OVERCOME};
    auto save = std::static_pointer_cast<userdata::CwLocalOnlySave>(w->localOnlySave);
    save->favorKeys = {"k"};
    save->ncCategoryName = "新しい";
    // Two pixels by one at four bytes each give the 8 bytes. They are all different, so swapped
    // channels or pixels would show after the image has gone through its saved form.
    save->textureMap.set(
        "k", std::make_shared<platform::Texture>(2, 1, std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));

    const std::string written = framework::toJson(*w);
    auto r = readUser(written);
    // Comparing the texts covers the written fields in one step, including those with no check of
    // their own. The checks after it look at the values in memory, such as enum pointers, maps and
    // the texture, which the text shows only through their saved forms.
    EXPECT_EQ(framework::toJson(*r), written);

    EXPECT_EQ(r->asset.money, 250);
    EXPECT_EQ(r->asset.feeElement, 4);
    EXPECT_EQ(r->config.comment, "hi, \"there\"");
    EXPECT_EQ(r->config.bgmVolume, 6.5f);
    EXPECT_EQ(r->growth.rank, w->growth.rank);
    EXPECT_EQ(r->identity, w->identity) << "the drawn systemId travels with the record";
    EXPECT_EQ(r->history.lastLoginDateTime, "20240301120000");
    EXPECT_EQ(r->history.fpGetUserIds, w->history.fpGetUserIds);
    EXPECT_TRUE(r->tutorialEnded());
    EXPECT_EQ(r->appHistory.clearedStageIds, w->appHistory.clearedStageIds);
    EXPECT_EQ(r->appHistory.backupResume, nullptr) << "a null polymorphic member stays null";

    // The map hands out the base type, so the cast tells whether the read made a CwResumeData or
    // something less, which would have lost the crossword's own fields.
    auto suspended = std::dynamic_pointer_cast<catalogue::CwResumeData>(r->appHistory.resumeDatas.get("k.1"));
    ASSERT_NE(suspended, nullptr) << "recreated as its own class";
    ASSERT_EQ(r->appHistory.resumeSaveDatas.size(), 2u);
    for (const auto& copy :
         {suspended, std::dynamic_pointer_cast<catalogue::CwResumeData>(r->appHistory.resumeSaveDatas[0])}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->clearedYmd, "20240301120500");
        EXPECT_TRUE(copy->retired);
        EXPECT_EQ(copy->userId, "42");
    }
    ASSERT_EQ(r->appServerPresent.sendFailPresents.size(), 1u);
    EXPECT_EQ(r->appServerPresent.sendFailPresents[0].fromUserPwBase, 77);
    EXPECT_EQ(r->storyFlagBox.storyFlags, w->storyFlagBox.storyFlags);

    auto rs = std::dynamic_pointer_cast<userdata::CwLocalOnlySave>(r->localOnlySave);
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->favorKeys, save->favorKeys);
    EXPECT_EQ(rs->ncCategoryName, "新しい");
    ASSERT_NE(rs->textureMap.get("k"), nullptr);
    EXPECT_EQ(rs->textureMap.get("k")->pixels(), save->textureMap.get("k")->pixels());
    // The test never fills this field. Its value comes from the catalogue set above: category k
    // holds k.1 and k.2, joined with a semicolon.
    EXPECT_EQ(rs->category2stages.get("k"), "k.1;k.2");
}

TEST_F(UserRecordTest, RankFollowsExperience) {
    struct Case {
        int exp;
        int rank;
    };
    // The cases sit on both sides of each threshold. Rank 1 needs 1210; rank 2 needs 230 more, at
    // 1440; rank 3 another 250, at 1690. One point less, as with 1439, still gives the lower rank.
    for (const Case& c :
         std::vector<Case>{{0, 0}, {1209, 0}, {1210, 1}, {1439, 1}, {1440, 2}, {1689, 2}, {1690, 3}}) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(userdata::UserGrowth::growth(c.exp).rank, c.rank);
    }
    // 1000 and 440 are both rank 0 taken alone, so adding the two ranks would give 0. Only ranking
    // the sum, 1440, gives 2.
    userdata::UserGrowth g(1000);
    g.merge(userdata::UserGrowth(440));
    EXPECT_EQ(g.exp, 1440);
    EXPECT_EQ(g.rank, 2) << "merge ranks the summed experience";

    // A starting player gets 1210 experience, exactly the threshold of rank 1, and so differs from
    // a plainly constructed record, which has rank 0 and no money.
    auto u = User::initialUser(nullptr, "555", "Bo");
    EXPECT_EQ(u->growth.rank, 1);
    EXPECT_EQ(u->growth.exp, 1210);
    EXPECT_EQ(u->asset.money, 10000);
    EXPECT_EQ(u->asset.element(), 0);
    EXPECT_EQ(u->asset.friendPoint, 0);
    EXPECT_EQ(u->identity.userId, "555");
    EXPECT_EQ(u->identity.name, "Bo");
    EXPECT_EQ(u->identity.systemId, -1);
}

TEST_F(UserRecordTest, SpendingElementsTakesPaidOnesFirstAndNeverGoesBelowZero) {
    struct Case {
        int fee, free, spend;
        int feeAfter, freeAfter;
    };
    // With 1 paid, 5 free and 3 to spend, the paid one goes first and the other 2 come from the
    // free ones, leaving 0 and 3. Asking for 9 when only 3 are held empties both without an error,
    // and a zero or negative amount changes nothing.
    const std::vector<Case> cases = {
        {1, 5, 3, 0, 3}, {1, 5, 0, 1, 5}, {1, 5, -2, 1, 5}, {0, 0, 1, 0, 0}, {2, 1, 9, 0, 0}, {4, 2, 3, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fee << " paid, " << c.free << " free, spend " << c.spend);
        // The constructor takes the free count before the paid one, the opposite of the order in
        // Case. Swapping the two would still compile, as both are integers.
        userdata::Asset a(0, c.free, c.fee, 0);
        a.useElement(c.spend);
        EXPECT_EQ(a.feeElement, c.feeAfter);
        EXPECT_EQ(a.freeElement, c.freeAfter);
    }
}

TEST_F(UserRecordTest, TheSystemIdIsDrawnOnceAndTravelsWithTheRecord) {
    prepare();
    User u;
    u.identity = userdata::Identity("1234", "Ann");
    EXPECT_EQ(u.identity.systemId, -1);
    // This first call finds systemId at -1, draws a number and stores it in the identity, then
    // returns the user id minus that number. The later call must find the stored number and give
    // the same result, which is why the id has to be saved with the record.
    const int64_t base = u.identity.accessPassBaseLong();
    const int drawn = u.identity.systemId;
    EXPECT_GE(drawn, 0);
    EXPECT_EQ(base, 1234 - drawn);
    EXPECT_EQ(u.identity.accessPassBaseLong(), base);
    EXPECT_EQ(u.identity.systemId, drawn) << "drawn once";

    auto r = readUser(framework::toJson(u));
    EXPECT_EQ(r->identity.systemId, drawn);
    EXPECT_EQ(r->identity.accessPassBaseLong(), base) << "a later run reuses it";

    // Ids that are not 32-bit integers share one fallback number.
    userdata::Identity admin("official", "x"), odd("12+3", "x"), huge("99999999999", "x");
    // All three get the same systemId, so their results can differ only through the number made
    // from the user id. "official" has no digits, "12+3" is only partly a number, and 99999999999
    // is above the 32-bit limit of 2147483647.
    for (auto* id : {&admin, &odd, &huge}) id->systemId = drawn;
    EXPECT_EQ(admin.accessPassBaseLong(), odd.accessPassBaseLong());
    EXPECT_EQ(admin.accessPassBaseLong(), huge.accessPassBaseLong());
    EXPECT_NE(admin.accessPassBaseLong(), base);
    userdata::Identity temporary("999", "x");
    temporary.systemId = drawn;
    EXPECT_EQ(temporary.accessPassBaseLong(), 999 - drawn);
}

TEST_F(UserRecordTest, DownloadPointsAndPublishedCountComeFromThePlayersOwnCategories) {
    User u;
    u.identity = userdata::Identity("77", "me");
    EXPECT_EQ(u.downloadPointSum(), 0) << "no catalogue";

    // The third argument is the owner's user id. It equals the record's own id here, so the
    // category counts as the player's; "78" further down makes one that does not.
    auto noCount = category("a", {"a.1"}, "77");
    setCatalogue({noCount});
    EXPECT_EQ(u.downloadPointSum(), 0) << "a missing count (-1) adds nothing";

    auto counted = category("b", {}, "77");
    counted->downloadCount = 12;
    auto local = category("c", {}, "77");
    local->downloadCount = 5;
    local->publishState = &catalogue::AppStageCategoryPublishState::LOCAL;
    auto others = category("d", {}, "78");
    others->downloadCount = 1000;
    setCatalogue({noCount, counted, others, local});
    // 12 + 5 = 17. The missing count is skipped rather than added as -1, which would give 16, and
    // the 1000 of user 78 stays out. The category in the LOCAL state still contributes its 5.
    EXPECT_EQ(u.downloadPointSum(), 17);
    EXPECT_EQ(u.publishedCategoryNum(), 2) << "own categories uploaded at least once";
}

TEST_F(UserRecordTest, TheStageModelReadsTheRecordAsAPlayerRecord) {
    User user;
    user.identity.userId = "4455607";
    user.appHistory.clearedStageIds = {"k.01", "k.02"};
    user.localOnlySave->favorKeys = {"fav"};
    // Only the PlayerRecord interface is used from here on, the way stage code sees a player. The
    // reference stays bound to the same object, so the later change to user.localOnlySave is
    // visible through it.
    const catalogue::PlayerRecord& player = user;
    EXPECT_EQ(player.userId(), "4455607");
    EXPECT_EQ(player.clearedStageIds(), (std::vector<std::string>{"k.01", "k.02"}));
    ASSERT_NE(player.favorKeys(), nullptr);
    EXPECT_EQ(*player.favorKeys(), (std::vector<std::string>{"fav"}));
    // favorKeys() returns a pointer for this case, so callers must test it before use. A null
    // result means there is no local-only save, which is different from an empty list of
    // favourites.
    user.localOnlySave = nullptr;
    EXPECT_EQ(player.favorKeys(), nullptr) << "no device cache, no favourites";
}

TEST_F(UserRecordTest, AnswerPointsSumTheClearedStagesThatAreFound) {
    // The rule gives 1000 for a null stage to expose a wrong call: if the three cleared ids
    // without a stage were passed to it, the sum would be 3035 instead of 35.
    catalogue::AppSettings::pointCalculation = [](const std::shared_ptr<catalogue::AppStage>& s, float rate) {
        if (!s) return 1000;
        return static_cast<int>((s->stageId == "k.1" ? 10 : 25) * rate);
    };
    setCatalogue({category("k", {"k.1", "k.2", "k.3"}, "77")});
    User u;
    u.identity = userdata::Identity("77", "me");
    u.appHistory.clearedStageIds = {"k.1", "gone.1", "k.2", "gone.2", "dummy"};
    // k.1 gives 10 and k.2 gives 25. "gone.1", "gone.2" and "dummy" match no stage in the
    // catalogue and add nothing, though clearedStageNumOfAllCategory below still counts all five
    // ids.
    EXPECT_EQ(u.answerPointSum(), 35);
    EXPECT_EQ(u.pointOf(nullptr), 0) << "no stage has no points, even with \"dummy\" cleared";
    EXPECT_EQ(u.pointOf(catalogue::AppStages::toStage("k.2")), 25);
    // The rule would give 25 for k.3, so the 0 shows that pointOf looks at the cleared list before
    // it counts a stage.
    EXPECT_EQ(u.pointOf(catalogue::AppStages::toStage("k.3")), 0) << "not cleared";
    EXPECT_EQ(u.clearedStageNumOfAllCategory(), 5);
    EXPECT_EQ(u.pointSum(), 35) << "no downloads";

    auto k = std::static_pointer_cast<catalogue::CwStageCategory>(
        catalogue::AppStageCategory::stageCategories->at(0));
    // Two of the three stages are cleared at this point. Adding k.3 completes the category, and
    // the cleared ids that belong to no stage do not get in the way.
    EXPECT_FALSE(u.allClearedInCategory(*k));
    u.appHistory.clearedStageIds.push_back("k.3");
    EXPECT_TRUE(u.allClearedInCategory(*k));
    EXPECT_TRUE(u.allClearedInCategory(*category("empty", {}))) << "no stages";
}

TEST_F(UserRecordTest, LoadingRebuildsResumeDataAndKeepsRecordsOfStagesNotLoaded) {
    // The record is read before the catalogue loads: a stage not there yet loses nothing.
    setCatalogue({category("k", {"k.1", "k.2"})});
    User u;
    // Fills the saved lists by hand, as a JSON read would leave them, with keys and values paired
    // by position. The gate is closed and loadable is still false, yet loadUserData rebuilds the
    // map, so it does not depend on either as the read hooks do.
    u.appHistory.resumeDatasKeyForSave = {"k.1", "gone.1", "k.2"};
    u.appHistory.resumeDatasValueForSave = {resume("k.1", ""), resume("gone.1", ""), resume("k.2", "x")};
    // The null entry sits in the middle to show that the list closes up and keeps its order: the
    // resume for k.1 moves from index 3 to index 2.
    u.appHistory.resumeSaveDatas = {resume("gone.1", ""), resume("k.2", "a"), nullptr, resume("k.1", "b")};
    u.loadUserData();
    EXPECT_EQ(u.appHistory.resumeDatas.keys(), (std::vector<std::string>{"k.1", "gone.1", "k.2"}));
    EXPECT_EQ(u.appHistory.resumeDatas.get("k.2")->clearedYmd, "x");
    ASSERT_EQ(u.appHistory.resumeSaveDatas.size(), 3u) << "only the empty entry goes";
    EXPECT_EQ(u.appHistory.resumeSaveDatas[0]->clStageKey, "gone.1");
    EXPECT_EQ(u.appHistory.resumeSaveDatas[1]->clearedYmd, "a");
    EXPECT_EQ(u.appHistory.resumeSaveDatas[2]->clearedYmd, "b");
}

}  // namespace
