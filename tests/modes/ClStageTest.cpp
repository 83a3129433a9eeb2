// The quiz stage table, its texts, and the quiz resume record in saved user records.

#include <gtest/gtest.h>

#include "catalogue/AppResumeData.hpp"
#include "framework/Const.hpp"
#include "framework/Json.hpp"
#include "framework/Locale.hpp"
#include "modes/ClResumeData.hpp"
#include "modes/ClStage.hpp"
#include "platform/services/Random.hpp"
#include "userdata/User.hpp"

using namespace modes;
using framework::Locale;

namespace {

class ClStageTest : public ::testing::Test {
protected:
    // The locale is shared static state, and a test here ends in English. Restoring Japanese in
    // the destructor also covers a test that an ASSERT leaves early, so later tests don't depend
    // on run order.
    ~ClStageTest() override { framework::Const::setLocale(&Locale::JA); }
};

TEST_F(ClStageTest, TableRowsInDeclarationOrder) {
    const auto& all = ClStage::declared();
    ASSERT_EQ(all.size(), 100u);
    struct Row {
        const char* number;
        const ClQtype* type;
        int qnum, border;
    };
    // A sample of rows, not the full table: the loop after it covers ids and the repeated part for
    // all hundred stages.
    const Row rows[] = {
        {"01", &ClQtype::ADDITION_1_1, 30, 150},       {"08", &ClQtype::SUBTRACTION_1_1_1, 20, 120},
        {"13", &ClQtype::MULTIPLICATION_1_1, 20, 150}, {"18", &ClQtype::MULTIPLICATION_3_2, 5, 240},
        {"19", &ClQtype::DIVISION_2_1, 20, 120},       {"23", &ClQtype::ADDSUB_1_1_1_1, 12, 180},
        {"24", &ClQtype::ADDSUB_2_2_2, 10, 180},       {"30", &ClQtype::ADDSUB_2_2_2, 10, 180},
        {"31", &ClQtype::DIVISION_3_2, 15, 180},       {"32", &ClQtype::ADDSUB_1_1_1, 15, 180},
        {"33", &ClQtype::ADDSUB_1_1_1_1, 12, 180},     {"34", &ClQtype::ADDSUB_2_2_2, 10, 180},
        {"41", &ClQtype::DIVISION_3_2, 15, 180},       {"53", &ClQtype::ADDSUB_1_1_1_1, 12, 180},
        {"60", &ClQtype::ADDSUB_2_2_2, 10, 180},       {"101", &ClQtype::ADDITION_1_1, 30, 150},
        {"121", &ClQtype::DIVISION_3_2, 15, 180},      {"131", &ClQtype::DIVISION_3_2, 15, 180},
        {"140", &ClQtype::ADDSUB_2_2_2, 10, 180},
    };
    for (const Row& r : rows) {
        auto s = ClStage::numbered(r.number);
        // Stops the test for an unknown number, since the lines below dereference the stage.
        ASSERT_TRUE(s) << r.number;
        EXPECT_EQ(s->stageId, std::string("STAGE_") + r.number);
        EXPECT_EQ(s->stageName.ja(), r.number);
        EXPECT_EQ(s->stageName.en(), r.number);
        EXPECT_EQ(s->clQtype, r.type) << r.number;
        EXPECT_EQ(s->qnum, r.qnum) << r.number;
        EXPECT_EQ(s->clearBorderTime, r.border) << r.number;
        EXPECT_TRUE(s->categoryKey.empty());
        EXPECT_TRUE(s->availableFrom.empty());
    }
    // 01 … 60, then 101 … 140; the second forty repeat the first.
    for (size_t i = 0; i < all.size(); ++i) {
        // The numbering jumps after the sixtieth row: index 59 is stage 60, index 60 is stage 101
        // and index 99 is stage 140.
        const int n = i < 60 ? static_cast<int>(i) + 1 : static_cast<int>(i) + 41;
        // Numbers below 10 are padded to two digits, so 9 gives STAGE_09, while 101 stays as it
        // is.
        EXPECT_EQ(all[i]->stageId, "STAGE_" + (n < 10 ? "0" + std::to_string(n) : std::to_string(n)));
        if (i >= 60) {
            // Stage 101 at index 60 is compared with stage 01 at index 0, and 140 with 40. The
            // clear time isn't compared here, only sampled in the rows above.
            EXPECT_EQ(all[i]->clQtype, all[i - 60]->clQtype) << all[i]->stageId;
            EXPECT_EQ(all[i]->qnum, all[i - 60]->qnum);
        }
    }
    // The gap from 61 to 100 must give no stage, not a neighbouring one.
    for (int n = 61; n <= 100; ++n) EXPECT_FALSE(ClStage::numbered(std::to_string(n))) << n;
    EXPECT_EQ(ClStage::STAGE_140(), all.back());
}

TEST_F(ClStageTest, HeaderTargetAndBestRecordTextsInBothLanguages) {
    struct Case {
        const char* number;
        const Locale* locale;
        const char* header;
        // The other language's text: the same name and description.
        const char* other;
    };
    const Case cases[] = {
        {"13", &Locale::EN, "13 (1 digit × 1 digit ) Q20", "13 (1 digit × 1 digit ) 20問"},
        {"13", &Locale::JA, "13 (1桁×1桁) 20問", "13 (1桁×1桁) Q20"},
        {"22", &Locale::JA, "22 (1桁?1桁?1桁) 15問", "22 (1桁?1桁?1桁) Q15"},
        {"01", &Locale::JA, "01 (1桁+1桁) 30問", "01 (1桁+1桁) Q30"},
    };
    for (const Case& c : cases) {
        // Must come before the header is built. The description is fixed in the language current
        // at that moment, and only the question count differs between the two texts: 13 built in
        // English reads "1 digit × 1 digit" in both, with Q20 or 20問.
        framework::Const::setLocale(c.locale);
        auto header = ClStage::numbered(c.number)->textForStageHeader();
        EXPECT_EQ(header.toString(), c.header);
        // Reads the language that isn't current, as toString already covered the current one.
        EXPECT_EQ(c.locale == &Locale::JA ? header.en() : header.ja(), c.other);
        EXPECT_EQ(ClStage::numbered(c.number)->stageNameLong(), c.header);
    }
    auto s = ClStage::STAGE_01();
    framework::Const::setLocale(&Locale::JA);
    EXPECT_EQ(s->targetText(), "150秒以内に答えよう！");
    // A best time of 0 means no record yet and shows a dash instead of a number.
    EXPECT_EQ(s->bestRecordText(0), "最高記録: -秒");
    // Seconds are shown with one decimal, so 12.34 becomes 12.3.
    EXPECT_EQ(s->bestRecordText(12.34f), "最高記録: 12.3秒");
    framework::Const::setLocale(&Locale::EN);
    EXPECT_EQ(s->targetText(), "Let's answer within 150 seconds");
    EXPECT_EQ(s->bestRecordText(12.34f), "Best Record: 12.3sec");
    EXPECT_EQ(s->toEscapedLineString(), "");
}

TEST_F(ClStageTest, GenQaNumbersAnExactDivision) {
    platform::Random random(5);
    auto qa = ClStage::numbered("19")->genQa(3, randomRangeOf(random));
    ASSERT_TRUE(qa);
    EXPECT_EQ(qa->qNoFrom1, 3);
    // A fresh question carries its number and type but no answer and no time, which is the
    // unanswered state.
    EXPECT_EQ(qa->a, "");
    EXPECT_EQ(qa->secForAnswer, 0);
    EXPECT_EQ(qa->q.type, &ClQtype::DIVISION_2_1);
    ASSERT_EQ(qa->q.nums.size(), 2u);
    // Only the divisor is held to its digit kind; the dividend may have been lowered to make the
    // division exact.
    EXPECT_LE(qa->q.nums[1], 9);
    EXPECT_EQ(qa->q.nums[0] % qa->q.nums[1], 0);
}

TEST(ClResumeDataTest, SavedUserRecordsRecreateQuizRecords) {
    // Reading picks the class from the "$type" name in the text, so the type has to be registered
    // before the record is read back. A name nobody registered gives null, as the last check
    // shows.
    ClResumeData::registerType();
    userdata::User user;
    user.appHistory.loadable = true;
    auto record = std::make_shared<ClResumeData>("1234567", "STAGE_18");
    record->retired = true;
    // The same record goes into both the map and the list, and both copies must come back as
    // ClResumeData, not just as the base type.
    user.appHistory.resumeDatas.set("STAGE_18", record);
    user.appHistory.resumeSaveDatas.push_back(record);
    const std::string text = framework::toJson(user);
    // Checks the saved text first, so a missing type name is reported with the full text and not
    // as a failed cast later.
    ASSERT_NE(text.find("\"$type\":\"ClResumeData\""), std::string::npos) << text;

    userdata::User back;
    framework::fromJsonOverwrite(text, back);
    auto read = std::dynamic_pointer_cast<ClResumeData>(back.appHistory.resumeDatas.get("STAGE_18"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->userId, "1234567");
    EXPECT_TRUE(read->retired);
    ASSERT_EQ(back.appHistory.resumeSaveDatas.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ClResumeData>(back.appHistory.resumeSaveDatas[0]));
    // Stamped or not, a quiz record never counts as cleared.
    read->clearedYmdStamp();
    EXPECT_FALSE(read->cleared());
    EXPECT_EQ(catalogue::AppResumeData::jsonCreate("NoSuchResumeData"), nullptr);
}

}  // namespace
