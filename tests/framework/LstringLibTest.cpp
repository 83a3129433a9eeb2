// The UI string table: its rows in table order, the texts of the rows the
// pages rely on, and look-up by key in both languages.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "framework/Const.hpp"
#include "framework/Locale.hpp"
#include "framework/LstringLib.hpp"

using framework::Const;
using framework::Locale;
using framework::LstringLib;

namespace {

// Ties a key to its zero-based position in LstringLib::values(). The table has 440 rows, or 22
// groups of twenty, so group n runs from 20n to 20n + 19: group 3 from 60 to 79, the last from 420
// to 439. Checking the bounds catches a row that has moved between groups even though the row
// count is unchanged. If row 45 moved to position 65, the rows at 59 and 60 would each slip down
// by one and both bounds would fail.
struct KeyAt {
    int ordinal;
    std::string_view key;
};

// A row with both of its texts, compared byte for byte. Leading spaces, full-width spaces and
// markup such as <br> are part of the text, so the space at the start of " Title Page" has to
// match too.
struct QuotedRow {
    int ordinal;
    std::string_view key;
    std::string_view ja;
    // Long texts are split over adjacent literals, which the language joins with nothing in
    // between. A space at a split has to be inside one of the pieces, as in "is " followed by
    // "decided.", which gives "is decided."
    std::string_view en;
};

// The first and the last key of every group of twenty rows, and the rows
// in between that hold the app's title, the puzzle's first row and its last rule.
constexpr KeyAt kGroupBounds[] = {
    {0, "LAST_LOGIN_09102020_0919"},
    {19, "TRANSFER_CODE"},
    {20, "BE_SURE_TO_MAKE_A_NOTE_OF_THE_TRANSFER"},
    {39, "PLEASE_ENTER_1_TO_30_CHARACTERS"},
    {40, "REWARD"},
    {59, "POSSESSION_CHARACTER"},
    {60, "POSSESSION_CHARACTER_"},
    {79, "NOTICE"},
    {80, "THERE_IS_NO_NOTIFICATION"},
    {99, "I_GOT_IT_IT_WILL_BE_SENT_TO_THE_INBOX"},
    {100, "YOU_GOT_IT"},
    {119, "NORMAL_SKILLS_IN_USE"},
    {120, "DEFEATED_0"},
    {139, "SYNTHESIZE_AND_SELL_ITEMS_OR_EXPAND"},
    {140, "ITEM_LIST"},
    {159, "CLEARED"},
    {160, "COINS"},
    {179, "SPECIAL_SKILL"},
    {180, "REQUIRED_COST_100"},
    {199, "MIRETH"},
    {200, "GORVIN"},
    {219, "BACK_TO_MENU"},
    {220, "RETURN_TO_THE_MENU_SCREEN"},
    {239, "ITEM_LIST_SALE"},
    {240, "SELL"},
    {259, "POSSESSION_CHARACTER_DATA"},
    {260, "A_A_BUTTON_B_B_BUTTON_D_DASH"},
    {279, "RECEIVE_IN_BULK"},
    {280, "RECEIVE"},
    {299, "PARTY_EDIT_SCREEN_YOU_CAN_SELECT"},
    {300, "L_USE_NORMAL"},
    {319, "USER_RANK_AND_TOTAL_NUMBER"},
    {320, "YOU_CAN_CHECK_THE_RANKING_BY_CHARACTER"},
    {339, "THE_INTRODUCED_TECHNIQUE_COMMANDS"},
    {340, "THE_GREEN_GAUGE_IS_THE_HP_GAUGE"},
    {359, "GREETING"},
    {360, "TIPS_LOADING"},
    {379, "FIGHT"},
    {380, "PRESENT_FOR_PRE_REGISTERED_USERS"},
    {399, "ICON_TYPE"},
    {400, "ICON_LENGTH"},
    {419, "TO_STATUS_SELECTION"},
    {420, "SAVE_THIS_RESULT"},
    {439, "ALL_CLEAR"},
    {75, "BATTLE_WITH_EREMEN"},
    {392, "STAGE_19_TYPE_5_LENGTH_5"},
    {432, "RULE_03"},
};

// Rows whose texts are fixed exactly, in table order.
constexpr QuotedRow kQuotedRows[] = {
    {0, "LAST_LOGIN_09102020_0919", "最終ログイン: 2020年09月10日 09:19", "Last login: 09/10/2020 09:19"},
    {1, "BEST_RECORD", "最高記録:", "Best REC:"},
    {5, "RETURN_TO_THE_PREVIOUS", "前の画面に戻る", "Return to the previous screen"},
    {17, "DATA_TRANSFER", "アカウント引継ぎ", "Account Transfer"},
    {18, "ACCOUNT_TRANSFER", "アカウント引継ぎ", "Account Transfer"},
    {19, "TRANSFER_CODE", "引継ぎコード", "Transfer code"},
    {26, "TITLE_PAGE", " タイトル画面へ", " Title Page"},
    {35, "RETRY", "再試行", "Retry"},
    {38, "PLEASE_ENTER_1_TO_12_CHARACTERS", "1〜12文字で入力してください", "Please enter 1 to 12 characters"},
    {39, "PLEASE_ENTER_1_TO_30_CHARACTERS", "1〜30文字で入力してください", "Please enter 1 to 30 characters"},
    {50, "PLEASE_ENTER_8_TO_12", "8〜12文字の英数字で入力してください",
     "Please enter 8 to 12 alphanumeric characters"},
    {53, "RETURN", "戻る", "Return"},
    {75, "BATTLE_WITH_EREMEN", "クエラーラクロスワード", "Quellara<br>CrossWord"},
    {79, "NOTICE", "お知らせ", "Notice"},
    {80, "THERE_IS_NO_NOTIFICATION", "お知らせはありません", "There is no News"},
    {111, "DECISION", "決定", "Decision"},
    {124, "IS_IT_OK", "よろしいですか？", "Is it OK?"},
    {127, "CLOSE", "閉じる", "Close"},
    {150, "LOADING", "読み込み中..", "Loading.."},
    {157, "CANCEL", "キャンセル", "Cancel"},
    {159, "CLEARED", "クリア済み", "Cleared"},
    {199, "MIRETH", "ミレス", "Mireth"},
    {200, "GORVIN", "ゴルビン", "Gorvin"},
    {215, "PROFILE", "プロフィール", "Profile"},
    {217, "MAIN_MENU", "メインメニュー", "Main menu"},
    {223, "USER_RANKING", "得点ランキング", "Point Ranking"},
    {245, "VOLUME_SETTING", "音量設定", "Volume setting"},
    {254, "INBOX_EMPTY", "受信BOXはからっぽです", "Inbox is empty"},
    {272, "TERMS_OF_SERVICE", "利用規約", "Terms of Service"},
    {274, "YES", "はい", "Yes"},
    {275, "NO", "いいえ", "No"},
    {277, "DO_YOU_AGREE", "同意しますか？", "Do you agree?"},
    {278, "USER_NAME_REGISTRATION", "ユーザー名登録", "User Name"},
    {281, "FRIEND_LIST", "フレンドリスト", "Friend List"},
    {335, "TRY_AGAIN", "もう一度試す", "Try again"},
    {360, "TIPS_LOADING", "Tips 読み込み中..", "Tips Loading.."},
    {365, "OFFICIAL_WEBSITE", "公式ホームページ", "Official Website"},
    {368, "CLEARED_TIME", "クリアタイム:", "Cleared Time:"},
    {385, "GAME_SPEED", "ゲームスピード(FPS 30 が標準です)", "Game Speed (FPS 30 is standard)"},
    {386, "RETIRE", "リタイア<br>(再開できません)", "Retire<br>(Cannot resume)"},
    {387, "SUSPEND", "中断<br>(再開できます)", "Suspend<br>(You can resume later)"},
    {388, "STAGE_SELECTION", "ステージ選択", "Stage selection"},
    {392, "STAGE_19_TYPE_5_LENGTH_5", "ステージ 19 (種類5, 長さ5)", "Stage 19 (type 5, length 5)"},
    {393, "LETS_HIT_WITHIN_4_TIMES", "4回以内に当てよう", "Let's hit within 4 times"},
    {394, "HIGHEST_RECORD", "最高記録", "High score"},
    {395, "NUMBER_OF_CLEARS", "クリア回数", "Number of clears"},
    {399, "ICON_TYPE", "アイコンの<br>種類:", "Number of<br>icon type:"},
    {400, "ICON_LENGTH", "アイコンの<br>長さ:", "Icon length:"},
    {408, "CONNECTING", "通信中", "connecting"},
    {409, "STAGE_NAME", "ステージ名", "Stage name"},
    {413, "CHALLENGING", "挑戦！", "GO!"},
    {414, "LETS_PREDICT_THE_ORDER", "並び順を予想しましょう！", "Let's predict the order!"},
    {415, "THIRD_TIME", "3回目", "Third time"},
    {416, "SELECTABLE", "選べる<br>アイコン", "Selectable <br> icon"},
    {417, "YOU_CAN_SET_BY_DRAGGING_AND_DROPPING_THE_ICON", "アイコンを指で動かして設定できます",
     "You can set by moving the icon with your finger"},
    {418, "ERASER", "消しゴム", "Eraser"},
    {419, "TO_STATUS_SELECTION", "ステータス選択へ", "To status selection"},
    {420, "SAVE_THIS_RESULT", "今回の結果を保存", "Save this result"},
    {421, "TWEET", "ツイート", "Tweet"},
    {422, "HIDE_THE_LAST_MOVE_AND_TWEET", "最後の一手を隠してツイート", "Hide the last and tweet"},
    {423, "CONGRATULATIONS", "おめでとうございます！", "Congratulations!"},
    {424, "GOOGJOB", "お疲れさまでした", "Goo Job"},
    {425, "SAVED", "保存しました！", "Saved!"},
    {426, "VICTORY_OR",
     "クリアしました！<br>相手はまだ回答中です。<br><br>勝敗が決まるまで<br>お待ちください。",
     "Cleared! <br>Opponents are still answering. <br><br>Please wait until the victory or defeat is "
     "decided."},
    {427, "THE_FASTER_YOU_CLEAR",
     "★ 目標タイムより早くクリアするほど、<br>　 多くの Point が獲得できます<br>★ Point の合計は<br>　 "
     "画面右上から確認できます",
     "★ The faster you clear the target time, <br> the more points you can get.<br>★ You can check the total "
     "points from <br>   the upper right corner of the screen."},
    {428, "RULE_01_TITLE", "<color=#FF8><u>ヒットアンドブロー</u></color>",
     "<color=#FF8><u>Hit And Blow</u></color>"},
    {429, "RULE_02_TITLE", "<color=#FF8><u>ゲームの流れ</u></color>", "<color=#FF8><u>Game Flow</u></color>"},
    {430, "RULE_01",
     "ヒットアンドブローは、<br>隠された数字や色の順番を、<br>ヒントを基に推理していくゲームです。<br><br>"
     "このアプリでは、下のような<br>アイコンの並び順を推理していきます<br><size=80%>("
     "同じアイコンが複数出ることもあります)</size>",
     "Hit and Blow is a game <br>that infers the order of hidden numbers or colors based on hints.<br><br>In "
     "this app, please infer the order of the icons as below.<br><size=80%>(The same icon may appear more "
     "than once)</size>"},
    {431, "RULE_02",
     "① ゲームを開始すると、お題が出されます<br><br><br><br><br>② "
     "隠されたアイコンの順番を予想します。<br><br><br><br>           "
     "<size=80%>一番最初の予想はノーヒント..</size><br><br>③ "
     "予想が当たっているか、判定されます<br>　　<size=80%>種類も位置も合っている場合</"
     "size><br>　　<size=80%>種類は合ってるが位置が違う場合</size><br>　 が点灯します",
     "① You start the game.<br><br><br><br><br>② <size=90%>Predict the order of hidden "
     "icons.</size><br><br><br><br>       <size=80%>The first prediction is no hint.. </size><br><br>③ "
     "<size=70%>It is judged whether the prediction is correct</size><br> 　<size=65%>Both type and position "
     "match: </size><br>   <size=65%>Type match, but position different:</size><br>"},
    {432, "RULE_03",
     "④ "
     "正しい順番を推理し直します。<br><br><br><br><size=62%><br>　　　　★左から1番目、2番目の<color=#F33>赤</"
     "color>が HIT(順番も正しい) と予想。<br>　　　　★4番目の<color=#FF3>黄</color>が BLOW "
     "と予想し、<color=#FF3>黄</"
     "color>を3番目に変更します。<br>　　　　★残った4番目は、使っていない<color=#77F>青</"
     "color>にしてみます。<br><br><br><br><br><br><br>　　　　★HIT "
     "が3つになりました。<br>　　　　★<color=#F33>赤</color>、<color=#F33>赤</color>、<color=#FF3>黄</"
     "color>が HIT "
     "と予想し、<br>　　　　　4番目の<color=#77F>青</color>を、<color=#3F3>緑</color>に変更してみます<br></"
     "size><br><br><br><br>　　全て HIT "
     "なので、正解です！<br><br><size=80%>　　　このように、何度か推理を繰り返して、<br>"
     "　　　正しい並び順を当てていきます。",
     "④ Re-infer the correct order.<br><br><br><br><size=48%><br>    　　　　★ Temporarily, the 1st and 2nd "
     "<color=#F33>red</color> <br>　　    　　　 from the left are expected to be HIT.<br>　　　　    ★ "
     "Expect the 4th <color=#FF3>yellow</color> to be BLOW <br>　　    　　　 and change the "
     "<color=#FF3>yellow</color> to the 3rd.<br>　    　　　★ The remaining 4th is <color=#77F>blue</color>, "
     "which is not used.<br><br><br><br><br><br><br><br>　    　　　★ There are now 3 HITs.<br>　　    　　★ "
     "Expect <color=#F33>red</color>, <color=#F33>red</color>, and <color=#FF3>yellow</color> to be "
     "HIT,<br>　    　　　　and change the fourth <color=#77F>blue</color> to "
     "<color=#3F3>green</color>.<br></size><br><br><br><br>　　It's all HIT, so it's "
     "correct!<br><br><size=70%>　　　In this way, repeat the reasoning<br>　　　several times to guess the "
     "correct order."},
    {433, "JUDGE", "判定結果", "Judge"},
    {434, "PREDICT", "予想", "Prediction"},
    {435, "PREDICT1", "予想<br>1回目", "1st <br>Prediction"},
    {436, "PREDICT2", "予想<br>2回目", "2nd <br>Prediction"},
    {437, "PREDICT3", "予想<br>3回目", "3rd <br>Prediction"},
    {438, "INTRODUCTION", "ゲームの流れ", "Introduction"},
    {439, "ALL_CLEAR", "全ステージクリア！<br>おめでとうございます！",
     "All Stage Cleared!<br>Congratulations!!"},
};

// Restores the unset locale after tests that switch it.
class LstringLibLocaleTest : public ::testing::Test {
protected:
    // The current locale is static state, so without this reset the EN set by a test would still
    // be in force for the tests after it. Here null stands for the unset locale.
    void TearDown() override { Const::setLocale(nullptr); }
};

}  // namespace

// Checks the table as a whole: its size, its two ends and, for each row, that position, ordinal
// and name agree. Adding or removing a row means changing the count here and in the group test,
// along with the ordinals of the expected rows that come after it.
TEST(LstringLibTest, HoldsAllRowsInTableOrder) {
    const auto& rows = LstringLib::values();
    // Has to be an ASSERT, because front() and back() on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(rows.size(), 440u);
    // Compares addresses, so the list must hold the declared constants themselves and not copies
    // with equal contents.
    EXPECT_EQ(rows.front(), &LstringLib::LAST_LOGIN_09102020_0919);
    EXPECT_EQ(rows.back(), &LstringLib::ALL_CLEAR);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Stops the test at a null entry, since the next lines dereference it.
        ASSERT_NE(rows[i], nullptr) << i;
        EXPECT_EQ(rows[i]->ordinal(), static_cast<int>(i)) << rows[i]->name();
        // Also proves the names distinct: if two rows shared a name, valueOf could return only one
        // of them and the check would fail for the other.
        EXPECT_EQ(LstringLib::valueOf(rows[i]->name()), rows[i]) << rows[i]->name();
    }
}

TEST(LstringLibTest, GroupBoundariesHaveTheirKeys) {
    const auto& rows = LstringLib::values();
    // Repeated from the test above because each test can be run alone, and the indexing below
    // reaches up to rows[439].
    ASSERT_EQ(rows.size(), 440u);
    for (const KeyAt& c : kGroupBounds) {
        // Checks the pair in both directions. For 75, the row at that position must be named
        // BATTLE_WITH_EREMEN, and looking up that name must lead back to ordinal 75.
        EXPECT_EQ(rows[c.ordinal]->name(), c.key) << c.ordinal;
        const LstringLib* row = LstringLib::valueOf(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->ordinal(), c.ordinal) << c.key;
    }
}

TEST(LstringLibTest, FixedRowsHaveExactlyTheirTexts) {
    for (const QuotedRow& c : kQuotedRows) {
        const LstringLib* row = LstringLib::valueOf(c.key);
        // A missing key ends the test at that row, so the rows after it go unchecked. A wrong text
        // is only an EXPECT failure, and the loop goes on to report further ones.
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->ordinal(), c.ordinal) << c.key;
        EXPECT_EQ(row->ja(), c.ja) << c.key;
        EXPECT_EQ(row->en(), c.en) << c.key;
        // The same texts are checked again through the Lstring that the row hands out. No locale
        // is set in this test: ja() and en() name their language themselves, unlike loc(), which
        // follows the current one.
        const framework::Lstring text = row->lstring();
        EXPECT_EQ(text.ja(), std::string(c.ja)) << c.key;
        EXPECT_EQ(text.en(), std::string(c.en)) << c.key;
    }
}

// Covers every row of the table, including those whose wording is not fixed above, but asks only
// that both texts exist. Two rows may have equal texts; only their keys have to differ.
TEST(LstringLibTest, EveryRowHasAUniqueKeyAndTextsInBothLanguages) {
    std::set<std::string_view> keys;
    for (const LstringLib* row : LstringLib::values()) {
        // insert() gives false in second when the key is already in the set, so a duplicate fails
        // at its later row and is named in the message.
        EXPECT_TRUE(keys.insert(row->name()).second) << row->name();
        EXPECT_FALSE(row->ja().empty()) << row->name();
        EXPECT_FALSE(row->en().empty()) << row->name();
    }
}

TEST(LstringLibTest, LookUpIsByExactKeyOnly) {
    // The candidates are near misses of the key YES: its English and Japanese texts, the
    // lower-case form and the form with a trailing space. With them come the empty string and the
    // names of three member functions of a row, which must not be found as keys either.
    for (std::string_view notAKey : {"Yes", "yes", "YES ", "", "lstring", "ja", "en", "はい"})
        EXPECT_EQ(LstringLib::valueOf(notAKey), nullptr) << notAKey;
}

// DATA_TRANSFER and ACCOUNT_TRANSFER have the same Japanese and the same English text. Look-up
// must still lead each key to its own row, so rows are told apart by address and not by what they
// say.
TEST(LstringLibTest, RowsWithEqualTextsStayDistinct) {
    const LstringLib* data = LstringLib::valueOf("DATA_TRANSFER");
    const LstringLib* account = LstringLib::valueOf("ACCOUNT_TRANSFER");
    ASSERT_NE(data, nullptr);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(data, &LstringLib::DATA_TRANSFER);
    EXPECT_EQ(account, &LstringLib::ACCOUNT_TRANSFER);
    EXPECT_NE(data, account);
    // Lstring equality goes by the texts, so these two are equal although the rows they come from
    // are not.
    EXPECT_EQ(data->lstring(), account->lstring());
    EXPECT_EQ(data->ordinal(), 17);
    EXPECT_EQ(account->ordinal(), 18);
}

// Uses the fixture because it switches the global locale. The row is looked up once and stays the
// same object throughout; only the text chosen by loc() changes with the locale.
TEST_F(LstringLibLocaleTest, RowTextFollowsTheCurrentLocale) {
    const LstringLib* yes = LstringLib::valueOf("YES");
    ASSERT_NE(yes, nullptr);
    Const::setLocale(&Locale::JA);
    EXPECT_EQ(yes->lstring().loc(), "はい");
    Const::setLocale(&Locale::EN);
    EXPECT_EQ(yes->lstring().loc(), "Yes");
    // The current locale is still EN here, so this shows that localized() goes by its argument and
    // ignores the global setting.
    EXPECT_EQ(yes->lstring().localized(&Locale::JA), "はい");
}
