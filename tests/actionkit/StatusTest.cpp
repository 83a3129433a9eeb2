// The character status model: the kinds, the pack with its arithmetic and
// save text, bonus points, ranks, star ranks, skill levels and rarities.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "actionkit/Plus.hpp"
#include "actionkit/Rarity.hpp"
#include "actionkit/StarRanks.hpp"
#include "actionkit/Status.hpp"
#include "actionkit/StatusPack.hpp"
#include "actionkit/StatusRank.hpp"
#include "framework/Exceptions.hpp"
#include "framework/TamvoksText.hpp"

using actionkit::CourseRank;
using actionkit::Plus;
using actionkit::Rarity;
using actionkit::SkillLevels;
using actionkit::StarRanks;
using actionkit::Status;
using actionkit::StatusPack;
using actionkit::StatusRank;
using InitType = StatusPack::StatusInitType;

namespace {

// Copies the key set in its own order. Kinds are fixed objects compared by address, so pointers
// are enough.
std::vector<const Status*> kindsOf(const StatusPack& p) {
    std::vector<const Status*> out;
    for (const Status* s : p.keySet()) out.push_back(s);
    return out;
}

TEST(Status, TheEightKinds) {
    struct Row {
        const Status* s;
        const char* ja;
        const char* en;
        double scale;
        double valueOf10;
    } rows[] = {
        {&Status::HP, "HP", "HP", 0.1, 100},        {&Status::MP, "MP", "MP", 0.1, 100},
        {&Status::PP, "パンチ", "Punch", 1, 10},    {&Status::KP, "キック", "Kick", 1, 10},
        {&Status::EP, "魔法", "Magic", 1, 10},      {&Status::DP, "防御", "DEF", 1, 10},
        {&Status::EDP, "魔法防御", "M-DEF", 1, 10}, {&Status::SP, "スピード", "Speed", 1, 10},
    };
    // The rows are matched to the kinds by index, so the counts must agree before the loop reads
    // either side.
    ASSERT_EQ(Status::values().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        EXPECT_EQ(Status::values()[i], r.s);
        // The ordinal is the place in values(), so moving a kind in that list changes its ordinal
        // too.
        EXPECT_EQ(r.s->ordinalSupplier(), static_cast<int>(i));
        EXPECT_EQ(r.s->nname().ja(), r.ja);
        EXPECT_EQ(r.s->nname().en(), r.en);
        EXPECT_EQ(r.s->scale, r.scale);
        EXPECT_TRUE(r.s->isPrimary10);
        // Plus points become status points by dividing by the scale: 10 points give 10 / 0.1 = 100
        // for HP and 10 / 1 = 10 for PP.
        EXPECT_EQ(Plus(r.s, 10).toSav().value, r.valueOf10) << r.s->name();
    }
    EXPECT_EQ(Status::EDP.itemUniqueName(), "edp");
    // At level 0 a base of 112 gives only 12, and at level 100 the base comes out unchanged,
    // fractions included, as 1234.5 shows.
    EXPECT_EQ(Status::statusOfLevelOf(112, 0), 12);
    for (double base : {1.0, 100.0, 112.0, 1234.5})
        EXPECT_DOUBLE_EQ(Status::statusOfLevelOf(base, 100), base);
    EXPECT_EQ(std::vector(Status::physicalPowers().begin(), Status::physicalPowers().end()),
              (std::vector<const Status*>{&Status::PP, &Status::KP}));
    EXPECT_EQ(std::vector(Status::magicalPowers().begin(), Status::magicalPowers().end()),
              (std::vector<const Status*>{&Status::EP}));
    // All eight kinds are primary, in the same order as values(), which agrees with the
    // isPrimary10 flag checked in the loop.
    EXPECT_EQ(std::vector(Status::primary10s().begin(), Status::primary10s().end()), Status::values());
}

// The text is kind:value joined by semicolons, with none at the end, and the order is that of the
// pack. Whole numbers are written without a decimal point.
TEST(StatusPack, SaveTextWritten) {
    EXPECT_EQ(StatusPack(InitType::BLANK10).ggetSaveString(), "HP:0;MP:0;PP:0;KP:0;EP:0;DP:0;EDP:0;SP:0");
    EXPECT_EQ(StatusPack(InitType::BLANK_ALL).ggetSaveString(), "HP:0;MP:0;PP:0;KP:0;EP:0;DP:0;EDP:0;SP:0");
    EXPECT_EQ(StatusPack(&Status::HP, 120.5).ggetSaveString(), "HP:120.5");
    EXPECT_EQ(StatusPack(static_cast<InitType>(2)).ggetSaveString(), "");
    // Each value comes back exactly, whatever the locale would write.
    for (double v : {0.1, 1e-7, 123456789.25, -0.5, 1.0 / 3, 1e300, -0.0}) {
        // Values such as 1.0 / 3 need up to 17 digits to return as the same double, so a shorter,
        // rounded text would fail here.
        StatusPack written(&Status::SP, v);
        StatusPack read(written.ggetSaveString());
        EXPECT_EQ(read.get(&Status::SP), v) << written.ggetSaveString();
        // -0.0 equals 0.0, so only the sign bit can show that the minus was saved and read back.
        EXPECT_EQ(std::signbit(read.get(&Status::SP)), std::signbit(v));
    }
}

// Blanks around the kind and the number are ignored, and only the kinds named in the text enter
// the pack.
TEST(StatusPack, SaveTextRead) {
    StatusPack p(" HP : 3 ; SP:4");
    EXPECT_EQ(kindsOf(p), (std::vector<const Status*>{&Status::HP, &Status::SP}));
    EXPECT_EQ(p.get(&Status::HP), 3);
    EXPECT_EQ(p.get(&Status::SP), 4);
    // A later part of the same kind replaces the earlier, in its place.
    StatusPack twice("SP:1;HP:2;SP:5");
    EXPECT_EQ(twice.ggetSaveString(), "SP:5;HP:2");
    // Reading is strict: kinds are case-sensitive, each part needs exactly one colon and a
    // complete number, and a trailing semicolon counts as a further, empty part.
    for (const char* bad :
         {"", " ", "HP:1;", "hp:1", "XP:1", "HP", "HP:1;SP", "HP:", "HP:abc", "HP:1:2", "HP:1x"})
        EXPECT_THROW(StatusPack{std::string_view(bad)}, framework::FormatException) << '"' << bad << '"';
}

TEST(StatusPack, Constructors) {
    // SP comes twice and is summed, 1 + 3 = 4, in the place where it first stood. This differs
    // from reading a text, where the later value replaces the earlier.
    const StatusPack::StatusAndValue savs[] = {
        StatusPack::sav(&Status::SP, 1), StatusPack::sav(&Status::HP, 2), StatusPack::sav(&Status::SP, 3)};
    EXPECT_EQ(StatusPack(savs).ggetSaveString(), "SP:4;HP:2");
    EXPECT_EQ(StatusPack::pack(savs).ggetSaveString(), "SP:4;HP:2");
    // Eight different numbers show that the arguments follow the order of the kinds; a swapped
    // pair would be visible in the text.
    EXPECT_EQ(StatusPack::statusPack(1, 2, 3, 4, 5, 6, 7, 8).ggetSaveString(),
              "HP:1;MP:2;PP:3;KP:4;EP:5;DP:6;EDP:7;SP:8");
    const Plus pluses[] = {Plus(&Status::HP, 3)};
    EXPECT_EQ(StatusPack(std::span<const Plus>(pluses)).keySet().size(), 0u);
}

TEST(StatusPack, Arithmetic) {
    StatusPack all(InitType::BLANK_ALL);
    // The one-number forms act on each kind the pack holds, so the pack has to start with all of
    // them present: 0 + 5 = 5, then 5 * 2 = 10.
    all.add(5.0);
    for (const Status* s : Status::values()) EXPECT_EQ(all.get(s), 5) << s->name();
    all.mul(2.0);
    for (const Status* s : Status::values()) EXPECT_EQ(all.get(s), 10) << s->name();

    StatusPack onlySp(&Status::SP, 7);
    StatusPack copied(InitType::BLANK10);
    // copy overwrites the kinds found in the source, here SP, and leaves the others at their old
    // values.
    copied.copy(onlySp);
    EXPECT_EQ(copied.ggetSaveString(), "HP:0;MP:0;PP:0;KP:0;EP:0;DP:0;EDP:0;SP:7");

    // add(o) touches only the kinds both packs hold, summed kind by kind.
    StatusPack a("HP:1;PP:2");
    // HP becomes 1 + 100 and PP 2 + 10. SP is skipped because the receiving pack lacks it.
    a.add(StatusPack("PP:10;SP:20;HP:100"));
    EXPECT_EQ(a.ggetSaveString(), "HP:101;PP:12");

    // The one-kind forms add an absent kind; reading does not.
    StatusPack b(&Status::HP, 1);
    // Both ways of reading give 0 for an absent kind. That MP was not added is proved by the final
    // text, which has no MP.
    EXPECT_EQ(b.get(&Status::MP), 0);
    EXPECT_EQ(b[&Status::MP], 0);
    // Each call returns the pack, so they chain. KP starts from 0 and becomes 2, DP enters as 0 *
    // 3 = 0, EP is copied as 4, and HP adds the 101 held by a to its own 1, giving 102.
    b.add(&Status::KP, 2.0)
        .mul(&Status::DP, 3)
        .copy(&Status::EP, StatusPack(&Status::EP, 4))
        .add(&Status::HP, a);
    EXPECT_EQ(b.ggetSaveString(), "HP:102;KP:2;DP:0;EP:4");
}

TEST(StatusPack, KeySetIsLive) {
    StatusPack p(&Status::HP, 1);
    // The key set is taken while only HP is present and must show SP after the put without being
    // fetched again. Code that keeps one across changes will see the pack's new kinds.
    auto keys = p.keySet();
    p.put(&Status::SP, 2);
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_TRUE(keys.contains(&Status::SP));
}

TEST(Plus, AddsOnlyItsOwnKind) {
    Plus p(&Status::PP, 3);
    p.add(Plus(&Status::PP, 4));
    EXPECT_EQ(p.num, 7);
    // Caught by hand because the message is compared too; ADD_FAILURE covers the case where
    // nothing is thrown.
    try {
        p.add(Plus(&Status::KP, 1));
        ADD_FAILURE();
    } catch (const framework::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "加算させたい Plus 値の status が違います ${status} <- ${o.status}");
    }
    // The kinds are checked before the number changes, so a refused addition leaves the 3 + 4 = 7
    // from above.
    EXPECT_EQ(p.num, 7);
    Plus big(&Status::PP, 2147483647);
    big.add(Plus(&Status::PP, 1));
    // The sum wraps in 32 bits to the lowest int. It is written as -2147483647 - 1 because
    // 2147483648 does not fit an int literal.
    EXPECT_EQ(big.num, -2147483647 - 1);
    // This form keeps the bare plus number 3, whereas toSav would divide by the HP scale of 0.1
    // and give 30.
    auto sav = Plus(&Status::HP, 3).toStatusAndPlusNum();
    EXPECT_EQ(sav.status, &Status::HP);
    EXPECT_EQ(sav.value, 3);
    EXPECT_EQ(Plus::empty(&Status::SP).num, 0);
    EXPECT_THROW(Plus(nullptr, 1), framework::ArgumentNullException);
    // Checked while compiling, so a changed limit stops the build of this test.
    static_assert(Plus::MAX_PLUS_SUM == 100 && Plus::MAX_PLUS_EACH_STATUS == 25);
}

// The lower bound belongs to the rank: 58 is C and 57.9 is still D_PLUS, and likewise 128 is
// S_PLUS and 127.9 is S. Negative numbers and NaN fall to F, and large values stay at SSS.
TEST(StatusRank, Ranks) {
    struct Case {
        float value;
        const StatusRank* want;
    } cases[] = {{58, &StatusRank::C},     {57.9f, &StatusRank::D_PLUS},
                 {-1, &StatusRank::F},     {500, &StatusRank::SSS},
                 {0, &StatusRank::F},      {std::numeric_limits<float>::quiet_NaN(), &StatusRank::F},
                 {127.9f, &StatusRank::S}, {128, &StatusRank::S_PLUS}};
    for (auto c : cases) EXPECT_EQ(StatusRank::rank(c.value), c.want) << c.value;
    EXPECT_EQ(StatusRank::D_PLUS.str, "");
    EXPECT_EQ(StatusRank::SS_PLUS.str, "SS+");
    // The same 1000 ranks by kind: A for HP, whose scale is 0.1, but SSS for PP, whose scale is 1.
    EXPECT_EQ(StatusRank::resolveStatus(&Status::HP, 1000), &StatusRank::A);
    EXPECT_EQ(StatusRank::resolveStatus(&Status::PP, 1000), &StatusRank::SSS);
    EXPECT_THROW((void)StatusRank::resolveStatus(nullptr, 1), framework::ArgumentNullException);
    EXPECT_EQ(StatusRank::values().size(), 17u);
    EXPECT_EQ(StatusRank::F.color, platform::Color(0, 0.75f, 1, 1));

    // Course ranks are a separate, shorter list. Unlike StatusRank, a value below 0 gives null
    // instead of F, so callers must be ready for it.
    EXPECT_EQ(CourseRank::values().size(), 14u);
    EXPECT_EQ(CourseRank::rank(128), &CourseRank::S_PLUS);
    EXPECT_EQ(CourseRank::rank(47), &CourseRank::D);
    EXPECT_EQ(CourseRank::rank(0), &CourseRank::F);
    EXPECT_EQ(CourseRank::rank(-1), nullptr);
    EXPECT_EQ(CourseRank::D_PLUS.str, "D+");
}

// The long form repeats the star up to rank 5 and switches to a star with a number from 6 on; the
// short form uses the number already at rank 3.
TEST(StarRanks, TextsRatesAndCost) {
    struct Text {
        int rank;
        bool isLong;
        std::string want;
    } texts[] = {{1, false, ""},  {1, true, "★"},   {0, true, ""},  {5, true, "★★★★★"},
                 {6, true, "★6"}, {3, false, "★3"}, {-1, true, ""}, {-1, false, ""}};
    for (const auto& t : texts)
        EXPECT_EQ(StarRanks::toStarRankString(t.rank, t.isLong), t.want) << t.rank << " " << t.isLong;
    // The rate does not rise evenly: rank 2 adds 0.05 to rank 1, while rank 11 adds only 0.01 to
    // rank 10. Rank 0 is a case of its own and, at 1.15, lies above rank 1.
    struct Rate {
        int rank;
        double want;
    } rates[] = {{0, 1.15}, {1, 1}, {2, 1.05}, {10, 1.25}, {11, 1.26}};
    for (auto r : rates) EXPECT_DOUBLE_EQ(StarRanks::toStarRankStatusRate(r.rank), r.want) << r.rank;
    EXPECT_EQ(StarRanks::toStarRankCoinCost(3), 8000);
}

// Level 1 is the neutral level with a rate of exactly 1. Level 2 adds 0.1 to power but 0.2 to the
// other two rates; those sums are compared with room for rounding.
TEST(SkillLevels, RatesAndColours) {
    EXPECT_EQ(SkillLevels::toSkillLevelPowerRate(1), 1);
    EXPECT_DOUBLE_EQ(SkillLevels::toSkillLevelPowerRate(2), 1.1);
    EXPECT_EQ(SkillLevels::toSkillLevelFeTimeRate(1), 1);
    EXPECT_DOUBLE_EQ(SkillLevels::toSkillLevelFeTimeRate(2), 1.2);
    EXPECT_EQ(SkillLevels::toSkillLevelFeHealRate(1), 1);
    EXPECT_DOUBLE_EQ(SkillLevels::toSkillLevelFeHealRate(2), 1.2);
    // The index is the level, from 0 to 11. Levels outside 1..10 take the colour of the nearest
    // end, so the first two and the last two entries are equal. A longer loop needs a longer
    // table.
    const platform::Color colours[] = {{0, 0.75f, 1}, {0, 0.75f, 1}, {0, 1, 1}, {0, 1, 0.5f},
                                       {0, 1, 0},     {0.75f, 1, 0}, {1, 1, 0}, {1, 0.75f, 0},
                                       {1, 0.5f, 0},  {1, 0.25f, 0}, {1, 0, 0}, {1, 0, 0}};
    for (int level = 0; level <= 11; ++level)
        EXPECT_EQ(SkillLevels::toSkillLevelColor(level), colours[level]) << level;
}

// The learn column serves two fields, since the learn and propagate rates are equal in every row.
// A rarity that sets them apart needs a column of its own.
TEST(Rarity, Rows) {
    struct Row {
        const Rarity* r;
        const char* text;
        const char* colour;
        double learn;
        int coin;
        bool rpOrSr;
    } rows[] = {
        {&Rarity::SRP, "SR+", "#FF7F7F", 1.0 / 120, 10000, false},
        {&Rarity::SR, "SR", "#FF7F7F", 1.0 / 24, 5000, true},
        {&Rarity::RP, "R+", "#00BFBF", 1.0 / 3, 2000, true},
        {&Rarity::R, "R", "#00BFBF", 1.0 / 3, 1000, false},
        {&Rarity::NP, "N+", "#00BF00", 1.0 / 3, 500, false},
        {&Rarity::N, "N", "#00BF00", 1.0 / 3, 500, false},
        {&Rarity::DUMMY, "DUMMY", "#FFFFFF", 0, 0, false},
    };
    // The table must have one row per rarity, in the order of values(), before the loop may index
    // both.
    ASSERT_EQ(Rarity::values().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        EXPECT_EQ(Rarity::values()[i], row.r);
        EXPECT_EQ(row.r->text, row.text);
        EXPECT_EQ(row.r->colorString, row.colour);
        // The doubles are compared exactly, so a shortened decimal such as 0.333 in place of 1.0 /
        // 3 would fail.
        EXPECT_EQ(row.r->skillLearnPercent, row.learn);
        EXPECT_EQ(row.r->skillPropagatePercent, row.learn);
        EXPECT_EQ(row.r->skillSellCoin, row.coin);
        // True for either RP or SR, not for both at once, and false for SRP.
        EXPECT_EQ(row.r->isRPandSR(), row.rpOrSr) << row.text;
    }
}

}  // namespace
