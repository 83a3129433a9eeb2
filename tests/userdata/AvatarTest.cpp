// The avatar roster: which avatars a player may choose by points and download
// points, the choice kept in the record by name with the default for a name
// that matches none, avatar lines of the server's master and their load.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "catalogue/AppSettings.hpp"
#include "framework/Json.hpp"
#include "platform/engine/Log.hpp"
#include "userdata/AppAvatar.hpp"
#include "userdata/Catalogue.hpp"
#include "userdata/Friend.hpp"
#include "userdata/LiveServerTest.hpp"
#include "userdata/User.hpp"

namespace {

using userdata::AppAvatar;
using userdata::User;

// A player "77" with the given answer points (one cleared stage of another
// creator worth them) and download points (one own category downloaded so often).
class PointsTest : public ::testing::Test {
protected:
    // The catalogue and the point rule are static and would otherwise leak into later tests.
    void TearDown() override {
        catalogue::AppStageCategory::stageCategories = nullptr;
        catalogue::AppSettings::pointCalculation = savedRule_;
    }
    // Every call refills the same user_ and returns a reference to it, so a result must be used
    // before the next call changes it.
    User& player(int answer, int download) {
        // The rule ignores the stage it is given and returns the wanted number. With k.1 as the
        // only cleared stage, the sum is exactly that number.
        catalogue::AppSettings::pointCalculation = [answer](const auto&, float) { return answer; };
        // The category belongs to creator "77", the id the player receives below, which makes its
        // downloads count as the player's own. It has no stages, so it adds nothing to the answer
        // points.
        auto mine = testcatalogue::category("mine", {}, "77");
        mine->downloadCount = download;
        testcatalogue::setCatalogue({testcatalogue::category("k", {"k.1"}), mine});
        user_.identity = userdata::Identity("77", "me");
        user_.appHistory.clearedStageIds = {"k.1"};
        // Checks the set-up itself, so that a fault in the point sums is not mistaken for a wrong
        // threshold.
        EXPECT_EQ(user_.answerPointSum(), answer);
        EXPECT_EQ(user_.downloadPointSum(), download);
        return user_;
    }

private:
    User user_;
    catalogue::AppSettings::PointRule savedRule_ = catalogue::AppSettings::pointCalculation;
};

// The built-in thresholds are inclusive: 99 points leave ELEM_FIRE locked and 100 unlock it. 90
// answer points and 10 downloads also make 100, but 30000 answer points do nothing for an avatar
// that asks for downloads.
TEST_F(PointsTest, EachAvatarUnlocksAtItsThresholdOfPointsOrDownloadPoints) {
    struct Case {
        int answer, download;
        const AppAvatar* avatar;
        bool selectable;
    } cases[] = {
        {0, 0, &AppAvatar::DEFAULT, true},
        {99, 0, &AppAvatar::ELEM_FIRE, false},
        {100, 0, &AppAvatar::ELEM_FIRE, true},
        {100, 0, &AppAvatar::ELEM_WATER, false},
        // Download points count towards the total, but answer points not towards download points.
        {90, 10, &AppAvatar::ELEM_FIRE, true},
        {0, 10, &AppAvatar::OVIX_GORVIN_R, true},
        {0, 10, &AppAvatar::ELEM_FIRE, false},
        {0, 9, &AppAvatar::OVIX_GORVIN_R, false},
        {29999, 0, &AppAvatar::KIMBO_R, false},
        {30000, 0, &AppAvatar::KIMBO_R, true},
        {30000, 0, &AppAvatar::OVIX_GORVIN_R, false},
        {0, 4999, &AppAvatar::OVIX_OSKEL_R, false},
        {0, 5000, &AppAvatar::OVIX_OSKEL_R, true},
        {1000000, 1000000, &AppAvatar::OVIX_ZUMBRA_R, false},
        {1000000, 1000000, &AppAvatar::OVIX_WENLA_R, false},
        {1000000, 1000000, &AppAvatar::OVIX_HESK_R, false},
        {1000000, 1000000, &AppAvatar::OVIX_HESKIA_R, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.avatar->name()) + " at " + std::to_string(c.answer) + " + " +
                     std::to_string(c.download) + " DL");
        EXPECT_EQ(c.avatar->pred(player(c.answer, c.download)), c.selectable);
    }
}

TEST_F(PointsTest, AtNinetyNinePointsOnlyTheDefaultIsSelectableAndTheLastFourNeverAre) {
    // Collects the names of the selectable avatars, so a failure prints which ones were
    // unexpected.
    auto selectable = [](const User& u) {
        std::set<std::string> names;
        for (const AppAvatar* a : AppAvatar::values())
            if (a->pred(u)) names.emplace(a->name());
        return names;
    };
    EXPECT_EQ(selectable(player(99, 0)), (std::set<std::string>{"DEFAULT"}));
    const auto all = selectable(player(1000000, 1000000));
    // With 34 avatars in the roster this expects 30. The count alone would also fit four other
    // locked avatars, so the loop below names them.
    EXPECT_EQ(all.size(), AppAvatar::values().size() - 4);
    for (const char* never : {"OVIX_ZUMBRA_R", "OVIX_WENLA_R", "OVIX_HESK_R", "OVIX_HESKIA_R"})
        EXPECT_FALSE(all.contains(never)) << never;
}

TEST(AvatarRoster, ThirtyFourAvatarsInTheDialogsOrderWithTheirTextsInBothLanguages) {
    const auto& roster = AppAvatar::values();
    ASSERT_EQ(roster.size(), 34u);
    EXPECT_EQ(roster.front(), &AppAvatar::DEFAULT);
    // A position in the middle is checked along with both ends, since an avatar inserted or moved
    // before it would shift this index.
    EXPECT_EQ(roster[21], &AppAvatar::KIMBO_R);
    EXPECT_EQ(roster.back(), &AppAvatar::OVIX_HESKIA_R);
    EXPECT_EQ(AppAvatar::KIMBO.nameJpn, "きんぼ [Tamvok]") << "a space before the bracket";
    EXPECT_EQ(AppAvatar::KIMBO_R.nameJpn, "きんぼ+[Tamvok]") << "none after the +";
    EXPECT_EQ(AppAvatar::OVIX_OSKEL_R.predText, "DLポイントを5000ゲットすると選択できます");
    // One avatar for each kind of condition: free from the start, total points, download points
    // and not available.
    struct Case {
        const AppAvatar* avatar;
        const char* ja;
        const char* en;
    } texts[] = {
        {&AppAvatar::DEFAULT, "初めから選択できます", "Available from the start"},
        {&AppAvatar::ELEM_FIRE, "100ポイントゲットすると選択できます", "Get 100 points to unlock"},
        {&AppAvatar::OVIX_GORVIN_R, "DLポイントを10ゲットすると選択できます", "Get 10 DL points to unlock"},
        {&AppAvatar::OVIX_HESKIA_R, "現在は選択できません", "Not available now"},
    };
    for (const Case& c : texts) {
        SCOPED_TRACE(c.avatar->name());
        const framework::Lstring pred = c.avatar->predTextLocalized();
        EXPECT_EQ(pred.ja(), c.ja);
        EXPECT_EQ(pred.en(), c.en);
    }
    for (const AppAvatar* a : roster) {
        SCOPED_TRACE(a->name());
        // A built-in avatar gets its picture from a function and so has no remote image name,
        // unlike the avatars read from the master.
        EXPECT_TRUE(a->spriteFunc);
        EXPECT_EQ(a->remoteImageName, "");
        EXPECT_FALSE(a->predTextEng.empty());
    }
}

// ---------------------------------------------------------------- the record

TEST(AvatarRecord, TheConfigAndTheSummaryKeepTheAvatarByNameUnderAvatarString) {
    userdata::Config config;
    EXPECT_EQ(config.avatar(), &AppAvatar::DEFAULT) << "none chosen";
    // A name that matches no avatar is not an error: reading it gives the default.
    for (const char* unknown : {"CAT", "", "default"}) {
        config.avatarString = unknown;
        EXPECT_EQ(config.avatar(), &AppAvatar::DEFAULT) << unknown;
    }
    config.setAvatar(AppAvatar::OVIX_HESK_R);
    EXPECT_EQ(config.avatarString, "OVIX_HESK_R");
    EXPECT_EQ(config.avatar(), &AppAvatar::OVIX_HESK_R);

    // A user record and a summary as stored before, read as they were.
    User user;
    // Only the fields present in the JSON are overwritten, so a partial record is enough here.
    framework::fromJsonOverwrite(R"({"config": {"avatarString": "ELEM_WIND", "comment": "hi"},
                                     "identity": {"userId": "12", "name": "Ann"}})",
                                 user);
    EXPECT_EQ(user.config.avatar(), &AppAvatar::ELEM_WIND);
    EXPECT_EQ(user.config.comment, "hi");
    user.config.setAvatar(AppAvatar::KIMBO);
    // The written text is parsed as plain JSON to pin the key and the stored name. A round trip
    // alone would still pass if both directions changed together.
    const auto written = nlohmann::ordered_json::parse(framework::toJson(user));
    EXPECT_EQ(written["config"]["avatarString"], "KIMBO");
    User back;
    framework::fromJsonOverwrite(framework::toJson(user), back);
    EXPECT_EQ(back.config.avatar(), &AppAvatar::KIMBO);

    // The summary is built from the user and takes over the avatar chosen just before.
    userdata::Friend summary(user);
    EXPECT_EQ(summary.avatar(), &AppAvatar::KIMBO);
    struct Case {
        const char* json;
        const AppAvatar* avatar;
    } friends[] = {
        {R"({"avatarString": "OVIX_SELKA", "comment": "yo", "answerPoint": 5})", &AppAvatar::OVIX_SELKA},
        {R"({"avatarString": "NO_SUCH", "comment": "yo"})", &AppAvatar::DEFAULT},
        {R"({"avatarString": "", "comment": "yo"})", &AppAvatar::DEFAULT},
        {R"({"comment": "yo"})", &AppAvatar::DEFAULT},
    };
    // An unknown name, an empty one and a missing key all read as the default, and the comment
    // beside them is still read.
    for (const Case& c : friends) {
        SCOPED_TRACE(c.json);
        userdata::Friend f;
        framework::fromJsonOverwrite(c.json, f);
        EXPECT_EQ(f.avatar(), c.avatar);
        EXPECT_EQ(f.comment, "yo");
    }
}

// ---------------------------------------------------------------- avatar lines

TEST_F(PointsTest, AnAvatarLineNeedsSixFieldsAndEachOfItsThresholdsIsStrict) {
    platform::LogCapture log;
    // The fields are the name, the condition text, the total, answer and download thresholds and
    // the image name. The seventh field here is surplus and ignored.
    auto a = userdata::Tamvoks::toAvatar("ひよこ,100点で選べます,100,50,10,chick.png,more");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nameJpn, "ひよこ");
    EXPECT_EQ(a->predText, "100点で選べます");
    EXPECT_EQ(a->remoteImageName, "chick.png");
    EXPECT_EQ(std::tuple(a->points, a->answerPoints, a->downloadPoints), std::tuple(100, 50, 10));
    // An avatar from a line is not part of the built-in roster, so it has no position there, shown
    // as -1, and no sprite of its own.
    EXPECT_FALSE(a->isValue());
    EXPECT_EQ(a->ordinal(), -1);
    EXPECT_EQ(a->imageSprite(nullptr), nullptr);
    EXPECT_TRUE(log.lines().empty());

    // All three conditions must hold at once, each strictly above its threshold. 91 and 11 give a
    // total of 102, above 100, with 91 above 50 and 11 above 10. Each later row breaks at least
    // one, and 50 with 60 fails on the answer points alone.
    struct Case {
        int answer, download;
        bool selectable;
    } cases[] = {
        {91, 11, true},
        {90, 10, false},   // a total of 100 is not above 100
        {200, 10, false},  // download points not above 10
        {50, 60, false},   // answer points not above 50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + " + " + std::to_string(c.download));
        EXPECT_EQ(a->pred(player(c.answer, c.download)), c.selectable);
    }

    // A word, a fraction and an empty field each read as 0 and log nothing, as the line count
    // below confirms. Since the comparison is strict, the player still needs one point of each
    // sort.
    auto zero = userdata::Tamvoks::toAvatar("n,p,x,1.5,,img");
    ASSERT_TRUE(zero);
    EXPECT_EQ(std::tuple(zero->points, zero->answerPoints, zero->downloadPoints), std::tuple(0, 0, 0));
    EXPECT_TRUE(zero->pred(player(1, 1)));

    EXPECT_EQ(userdata::Tamvoks::toAvatar("n,p,1,2,3"), nullptr);
    // The log has been captured since the start of the test, so these two lines are all that the
    // three parsed lines produced, and both come from the one with five fields.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1], "n,p,1,2,3") << "the error, then the line";
}

TEST(AvatarLine, ChoosingALineAvatarLeavesNoNameAndReadsAsTheDefault) {
    auto a = userdata::Tamvoks::toAvatar("n,p,0,0,0,img");
    ASSERT_TRUE(a);
    userdata::Config config;
    // A named avatar is chosen first, so the empty name afterwards shows that the second choice
    // cleared it and that it was not simply unset from the beginning.
    config.setAvatar(AppAvatar::ELEM_DARK);
    config.setAvatar(*a);
    EXPECT_FALSE(config.avatarString.has_value());
    EXPECT_EQ(config.avatar(), &AppAvatar::DEFAULT);
}

class AvatarLoadTest : public livetest::LiveServerTest {
protected:
    void SetUp() override {
        LiveServerTest::SetUp();
        // Done after the base set-up, and needed before avatarLoad is given this object.
        qod->saveManager = sm;
    }
    void TearDown() override {
        // The loaded list is static, so it is emptied before the server fixture is taken down.
        AppAvatar::avatars.clear();
        LiveServerTest::TearDown();
    }
    // Writes a file into the test server's data directory, creating missing folders. Binary mode
    // keeps the line breaks exactly as given.
    void serverFile(const std::string& path, const std::string& content) {
        auto file = api->dataDir() / "files" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
};

TEST_F(AvatarLoadTest, TheMasterAddsItsReadableLinesAfterTheBuiltInAvatars) {
    // Of these four lines the blank one and the one with two fields are skipped. The two readable
    // ones follow the 34 built-in avatars in file order, at indexes 34 and 35.
    serverFile("avatar/master.txt", "ひよこ,条件,1,1,1,a.png\n\nshort,line\nこねこ,条件,0,0,0,b.png\n");
    platform::LogCapture log;
    // The second round would find 38 avatars if the load added to the list without emptying it
    // first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        run(AppAvatar::avatarLoad(qod));
        ASSERT_EQ(AppAvatar::avatars.size(), 36u) << "emptied before each load";
        // Comparing addresses shows that the list refers to the built-in objects themselves and
        // not to copies.
        for (size_t i = 0; i < 34; ++i) EXPECT_EQ(AppAvatar::avatars[i].get(), AppAvatar::values()[i]);
        EXPECT_EQ(AppAvatar::avatars[34]->nameJpn, "ひよこ");
        EXPECT_EQ(AppAvatar::avatars[35]->nameJpn, "こねこ");
        EXPECT_TRUE(log.contains("short,line"));
    }

    // The list still holds 36 entries from the last round, so a count of 34 shows that a load
    // without a master file drops the earlier additions as well.
    std::filesystem::remove(api->dataDir() / "files" / "avatar" / "master.txt");
    run(AppAvatar::avatarLoad(qod));
    EXPECT_EQ(AppAvatar::avatars.size(), 34u) << "no master: the built-in avatars alone";
}

}  // namespace
