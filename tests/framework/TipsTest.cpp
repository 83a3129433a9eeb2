// Loading tips: the four-field tip rule and the 34 built-in tips.

#include <gtest/gtest.h>

#include "framework/PropertyAssets.hpp"
#include "framework/TamvoksText.hpp"
#include "framework/Tips.hpp"

using namespace framework;

namespace {

// Checks how a line becomes a tip and what the built-in tips hold. A line has four fields parted
// by "#": title and content in Japanese, then title and content in English, and toTips pairs them
// up by language. The built-in property keeps the raw lines with their neighbouring keys, and the
// tips map holds the parsed form under the same keys, so the tests read both sides.
TEST(TipsTest, OnlyFourFieldsMakeATip) {
    struct Case {
        const char* line;
        std::optional<Tips> tip;
    };
    // The number of fields decides, not what is in them: "###" makes four empty fields and is a
    // tip, while three or five fields give none. In "a#b#c#d" the title is made of a and c, the
    // content of b and d.
    const std::vector<Case> cases = {
        {"a#b#c#d", Tips(Lstrings::en("a", "c"), Lstrings::en("b", "d"))},
        {"###", Tips(Lstrings::en("", ""), Lstrings::en("", ""))},
        {"見出し##Title#", Tips(Lstrings::en("見出し", "Title"), Lstrings::en("", ""))},
        {"a#b#c", std::nullopt},
        {"a#b#c#d#e", std::nullopt},
        {"abcd", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TipsUtil::toTips(c.line), c.tip) << '"' << c.line << '"';
}

std::string key(int n) {
    return Tamvoks::format("Tips{0:00}", n);
}

TEST(TipsTest, TheBuiltInPropertyHoldsTips01ToTips34InOrderAsARing) {
    const auto& builtIn = PropertyAssets::DEFAULT_TIPS_PROPERTY();
    // The pointer is dereferenced from here on, so a null must end the test at once.
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(builtIn, PropertyAssets::DEFAULT_TIPS_PROPERTY()) << "made once and kept";
    EXPECT_FALSE(builtIn->fileFullPath.has_value());

    std::vector<std::string> expected;
    for (int n = 1; n <= 34; ++n) expected.push_back(key(n));
    EXPECT_EQ(builtIn->props.keys(), expected);
    for (int n = 1; n <= 34; ++n) {
        // n % 34 + 1 is the following number with a wrap at the end: 1 gives 2, 33 gives 34 and 34
        // gives 1.
        EXPECT_EQ(builtIn->nextKeyOf.get(key(n)), key(n % 34 + 1));
        EXPECT_EQ(builtIn->previousKeyOf.get(key(n % 34 + 1)), key(n));
    }
    // Equal key lists show that no built-in value was left out for having the wrong number of
    // fields.
    EXPECT_EQ(PropertyAssets::DEFAULT_TIPS_MAP().keys(), expected) << "every built-in value makes a tip";
}

TEST(TipsTest, BuiltInTextsAreKeptExactly) {
    struct Case {
        const char* key;
        const char* value;
    };
    const std::vector<Case> cases = {
        {"Tips01",
         "アイコンの長押し#"
         "メニュー画面で、キャラクターやアイテムのアイコンを長押しすると、詳細を確認することができま"
         "す。#Press and hold the icon#You can check the details by long-pressing the character or item icon "
         "on "
         "the menu screen."},
        {"Tips08",
         "属性技の依存ステータス#"
         "打撃技でも、火や水をまとった技の場合、わずかに魔法攻撃、魔法防御の能力値も影響してき"
         "ます#Dependency status of skill#Even in striking skills, in the case of skills that wear fire or "
         "water, "
         "the ability values\u200B\u200B of magic attack and magic defense will also have a slight effect."},
        {"Tips19",
         "近接スキル#"
         "ムーンサルトキック、ホーリーオーバーヘッド、スパーキングスパイクの3つは「近接スキル」で、敵が近く"
         "にいる時だけ出すことができます。#Melee skill#Moonsault Kick, 'Holy Overhead', and 'Sparking Spike' "
         "are "
         "three 'melee skills' that can only be used when an enemy is nearby."},
        {"Tips28",
         "能力値200#"
         "1つの能力値を200（HPMPについては2000）以上にするのはとても難しいですが、プラス値やバッジ、スターラ"
         "ンクで能力を上げると達成することができます。#Status 200#It's very difficult to get one stat above "
         "200 "
         "(2000 for HP or MP), but you can achieve it by increasing your stats with pluses, badges, and star "
         "ranks."},
        {"Tips34",
         "リボーンスターの効果#"
         "リボーンスターは、経験値30000と引き換えにスターランクを1上げることができます。一時的にレ"
         "ベルは下がりますが、潜在的な能力は上昇します。#Effect of Reborn Star#Reborn Star can increase "
         "their Star "
         "Rank by 1 in exchange for 30,000 EXP. The level will drop temporarily, but the potential will "
         "increase."},
    };
    const auto& builtIn = PropertyAssets::DEFAULT_TIPS_PROPERTY();
    for (const Case& c : cases) EXPECT_EQ((*builtIn)[c.key], c.value) << c.key;

    const auto& tips = PropertyAssets::DEFAULT_TIPS_MAP();
    EXPECT_EQ(tips.get("Tips12")->title, Lstrings::en("バッジの装備", "Badge setting"));
    // The fourth field of the "Tips08" line above, so parsing has to keep the zero-width spaces as
    // well.
    EXPECT_EQ(tips.get("Tips08")->content.en(),
              "Even in striking skills, in the case of skills that wear fire or water, the ability "
              "values\u200B\u200B of magic attack and magic defense will also have a slight effect.");
    EXPECT_EQ(tips.get("Tips15")->title.ja(), "次の World に進むには");
}

}  // namespace
