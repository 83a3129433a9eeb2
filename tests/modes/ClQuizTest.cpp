// The quiz's arithmetic: operators, operand makers, question types, one
// question and its record.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "framework/Json.hpp"
#include "modes/ClManager.hpp"
#include "modes/ClQuiz.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/services/Random.hpp"

using namespace modes;
using catalogue::OneAnswerRank;

namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Gives the scripted numbers in order, each checked against the range asked for.
struct Scripted {
    // Values are consumed from the front, so a script lists the draws in the exact order the quiz
    // code asks for them.
    std::deque<int> values;
    // Counts each request, including one that then throws, so a test can prove how many draws a
    // question took.
    int calls = 0;
    // The returned function holds a pointer to this object, so the Scripted must outlive each use
    // of it. The tests keep it as a local beside the question.
    RandomRange range() {
        return [this](int lo, int hi) {
            ++calls;
            if (values.empty()) throw std::runtime_error("script ran out");
            const int v = values.front();
            values.pop_front();
            // The range is half-open: a request for (0, 1) accepts only 0, and a value equal to hi
            // throws. A wrong range in an operand maker therefore fails the test instead of
            // passing silently.
            if (v < lo || v >= hi) throw std::runtime_error("scripted value outside the range asked for");
            return v;
        };
    }
};

TEST(ClOperatorTest, ThirtyTwoBitArithmeticWithoutUndefinedBehaviour) {
    struct Case {
        const ClOperator* op;
        int a, b, want;
    };
    // Results wrap as 32-bit two's complement: 65536 × 65536 is 2^32, whose low 32 bits are 0, and
    // kMin / -1 wraps back to kMin. Division truncates toward zero, so -7 / 2 is -3 and not -4,
    // and a zero divisor gives 0 instead of trapping.
    const Case cases[] = {
        {&ClOperator::PLUS, kMax, 1, kMin},  {&ClOperator::MINUS, kMin, 1, kMax},
        {&ClOperator::MUL, 65536, 65536, 0}, {&ClOperator::MUL, -3, 4, -12},
        {&ClOperator::DIV, 7, -2, -3},       {&ClOperator::DIV, -7, 2, -3},
        {&ClOperator::DIV, 5, 0, 0},         {&ClOperator::DIV, kMin, -1, kMin},
        {&ClOperator::PLUS, 12, 34, 46},     {&ClOperator::MINUS, 3, 8, -5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.op->calcInt(c.a, c.b), c.want) << c.op->name() << " " << c.a << ", " << c.b;
    EXPECT_EQ(ClOperator::MUL.strWithSpace, " × ");
    EXPECT_EQ(ClOperator::DIV.strWithSpace, " ÷ ");
}

TEST(ClQtypesTest, MakersCoverTheirRangesOnly) {
    platform::Random random(7);
    const RandomRange r = randomRangeOf(random);
    struct Case {
        int (*maker)(const RandomRange&);
        int lo, hi;
    };
    // Bounds here are inclusive on both sides, unlike the half-open range a RandomRange takes.
    // One-digit operands start at 2, so 0 and 1 never appear.
    const Case cases[] = {{ClQtypes::create1keta, 2, 9},
                          {ClQtypes::create2keta, 10, 99},
                          {ClQtypes::create3keta, 100, 999},
                          {ClQtypes::create4keta, 1000, 9999}};
    for (const Case& c : cases) {
        std::set<int> seen;
        // The widest maker has 9000 possible values, so 60000 draws give each about six or seven
        // hits. With far fewer, the check that both end values turn up would often fail.
        for (int i = 0; i < 60000; ++i) {
            const int v = c.maker(r);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            seen.insert(v);
        }
        EXPECT_TRUE(seen.count(c.lo) && seen.count(c.hi)) << c.lo << ".." << c.hi;
        // The range 2 to 9 holds eight values, so a size of 8 shows that no digit in it is
        // skipped.
        if (c.lo == 2) EXPECT_EQ(seen.size(), 8u);
    }
}

// Every type's draws: digit kinds by index, one operator fewer than operands
// from the type's set, sorted types descending, exact divisions, answers >= 0.
TEST(ClQtypeTest, EveryTypeDrawsAsTabled) {
    struct Row {
        const ClQtype* type;
        // Digit kind for each operand position: 1 means 2..9, 2 means 10..99 and 3 means 100..999.
        std::vector<int> ketas;
        // The operators the type may draw; over the whole run each of them must also turn up.
        std::set<const ClOperator*> ops;
        bool sorted;
    };
    const auto P = &ClOperator::PLUS, M = &ClOperator::MINUS, X = &ClOperator::MUL, D = &ClOperator::DIV;
    // Rows follow the declaration order of the types, since the loop compares them with
    // ClQtype::values() by index. A new type needs its row at the same place.
    const std::vector<Row> rows = {
        {&ClQtype::ADDITION_1_1, {1, 1}, {P}, false},
        {&ClQtype::ADDITION_1_1_1, {1, 1, 1}, {P}, false},
        {&ClQtype::ADDITION_2_2, {2, 2}, {P}, false},
        {&ClQtype::ADDITION_2_2_2, {2, 2, 2}, {P}, false},
        {&ClQtype::ADDITION_3_3, {3, 3}, {P}, false},
        {&ClQtype::ADDITION_3_3_3, {3, 3, 3}, {P}, false},
        {&ClQtype::SUBTRACTION_1_1, {1, 1}, {M}, true},
        {&ClQtype::SUBTRACTION_1_1_1, {1, 1, 1}, {M}, true},
        {&ClQtype::SUBTRACTION_2_2, {2, 2}, {M}, true},
        {&ClQtype::SUBTRACTION_2_2_2, {2, 2, 2}, {M}, true},
        {&ClQtype::SUBTRACTION_3_3, {3, 3}, {M}, true},
        {&ClQtype::SUBTRACTION_3_3_3, {3, 3, 3}, {M}, true},
        {&ClQtype::MULTIPLICATION_1_1, {1, 1}, {X}, false},
        {&ClQtype::MULTIPLICATION_1_1_1, {1, 1, 1}, {X}, false},
        {&ClQtype::MULTIPLICATION_2_1, {2, 1}, {X}, false},
        {&ClQtype::MULTIPLICATION_2_2, {2, 2}, {X}, false},
        {&ClQtype::MULTIPLICATION_3_1, {3, 1}, {X}, false},
        {&ClQtype::MULTIPLICATION_3_2, {3, 2}, {X}, false},
        {&ClQtype::DIVISION_2_1, {2, 1}, {D}, false},
        {&ClQtype::DIVISION_3_1, {3, 1}, {D}, false},
        {&ClQtype::DIVISION_3_2, {3, 2}, {D}, false},
        {&ClQtype::ADDSUB_1_1_1, {1, 1, 1}, {P, M}, true},
        {&ClQtype::ADDSUB_1_1_1_1, {1, 1, 1, 1}, {P, M}, true},
        {&ClQtype::ADDSUB_2_2_2, {2, 2, 2}, {P, M}, true},
    };
    // Has to stop the test on a mismatch, because the loop below indexes values() with the row
    // number.
    ASSERT_EQ(ClQtype::values().size(), rows.size());
    platform::Random random(2024);
    const RandomRange r = randomRangeOf(random);
    for (size_t t = 0; t < rows.size(); ++t) {
        const Row& row = rows[t];
        EXPECT_EQ(ClQtype::values()[t], row.type) << "declaration order at " << t;
        // Gathers operators across all 400 questions of one type. A single question can't show the
        // full set, as a three-operand one draws just two operators.
        std::set<const ClOperator*> opsSeen;
        for (int i = 0; i < 400; ++i) {
            ClQ q(row.type, r);
            ASSERT_EQ(q.nums.size(), row.ketas.size()) << row.type->name();
            ASSERT_EQ(q.operators.size(), q.nums.size() - 1) << row.type->name();
            for (const ClOperator* o : q.operators) {
                ASSERT_TRUE(row.ops.count(o)) << row.type->name();
                opsSeen.insert(o);
            }
            EXPECT_GE(q.answerInt(), 0) << row.type->name();
            if (row.sorted) {
                // Ascending when read backwards means descending from the front; equal neighbours
                // such as 9, 9 still pass.
                EXPECT_TRUE(std::is_sorted(q.nums.rbegin(), q.nums.rend())) << row.type->name();
                continue;
            }
            if (row.ops.count(D)) {
                // Making the division exact can move the dividend out of its digit kind: 10 and 9
                // become 9 and 9. That is why division rows check the remainder and the divisor,
                // then skip the digit ranges below.
                EXPECT_EQ(q.nums[0] % q.nums[1], 0) << row.type->name();
                EXPECT_GE(q.nums[1], 2);
                continue;
            }
            // Unconverted operands keep their digit kinds by index.
            for (size_t k = 0; k < q.nums.size(); ++k) {
                const int lo[] = {2, 10, 100}, hi[] = {9, 99, 999};
                // Turns the digit kind into an array index: kind 3 becomes index 2, which selects
                // 100..999.
                const size_t kind = static_cast<size_t>(row.ketas[k] - 1);
                EXPECT_TRUE(q.nums[k] >= lo[kind] && q.nums[k] <= hi[kind])
                    << row.type->name() << " operand " << k << " = " << q.nums[k];
            }
        }
        // Equality catches both a stray operator and one that was never drawn, such as an ADDSUB
        // type that only ever adds.
        EXPECT_EQ(opsSeen, row.ops) << row.type->name();
    }
}

TEST(ClQtypeTest, ScriptedDrawsConvertAndRepeat) {
    {
        // Operands are drawn first, then one operator index. 10 isn't divisible by 9, so the
        // dividend drops to the multiple 9 and the answer is 1. The last 0 picks the only operator
        // in the set.
        Scripted s{{10, 9, 0}};
        ClQ q(&ClQtype::DIVISION_2_1, s.range());
        EXPECT_EQ(q.nums, (std::vector<int>{9, 9}));
        EXPECT_EQ(q.answerInt(), 1);
        EXPECT_EQ(q.toQstring(), "9 ÷ 9 = <#F33>?</color>");
    }
    {
        // Drawn as 3 then 8, the operands are sorted to 8, 3 before the text and the answer are
        // made, which keeps the difference at 5.
        Scripted s{{3, 8, 0}};
        ClQ q(&ClQtype::SUBTRACTION_1_1, s.range());
        EXPECT_EQ(q.toQstring(), "8 - 3 = <#F33>?</color>");
        EXPECT_EQ(q.answerInt(), 5);
    }
    {
        // 9 - 9 - 2 is below 0: drawn again from scratch, operands first.
        Scripted s{{2, 9, 9, 1, 1, 4, 2, 3, 0, 1}};
        // The first five draws give 2, 9, 9, sorted to 9, 9, 2, and index 1 twice for two minuses:
        // -2, so rejected. The next five give 4, 2, 3, sorted to 4, 3, 2, with indexes 0 and 1 for
        // plus and minus: 4 + 3 - 2 = 5.
        ClQ q(&ClQtype::ADDSUB_1_1_1, s.range());
        // Two full rounds of three operands and two operators. A retry that kept the operands and
        // redrew only the operators would ask fewer times.
        EXPECT_EQ(s.calls, 10);
        EXPECT_EQ(q.nums, (std::vector<int>{4, 3, 2}));
        EXPECT_EQ(q.operators, (Operators{&ClOperator::PLUS, &ClOperator::MINUS}));
        EXPECT_EQ(q.answerInt(), 5);
    }
    {
        // The larger digit kind comes first, unsorted.
        Scripted s{{250, 4, 0}};
        ClQ q(&ClQtype::MULTIPLICATION_3_1, s.range());
        EXPECT_EQ(q.toQstring(), "250 × 4 = <#F33>?</color>");
    }
}

TEST(ClQtypeTest, GradesOnTheirThresholdsTheBoundGivingTheBetterGrade) {
    struct Case {
        const ClQtype* type;
        float sec;
        const OneAnswerRank* want;
    };
    // A time exactly on a bound keeps the better grade: 4.0 is still B and 4.01 is C, just as 90
    // and 90.5 are for the slower type. NaN compares false with each bound, so it ends at C.
    const Case cases[] = {
        {&ClQtype::ADDITION_1_1, 1.1f, &OneAnswerRank::SP},
        {&ClQtype::ADDITION_1_1, 1.2f, &OneAnswerRank::S},
        {&ClQtype::ADDITION_1_1, 2, &OneAnswerRank::S},
        {&ClQtype::ADDITION_1_1, 3, &OneAnswerRank::A},
        {&ClQtype::ADDITION_1_1, 4.0f, &OneAnswerRank::B},
        {&ClQtype::ADDITION_1_1, 4.01f, &OneAnswerRank::C},
        {&ClQtype::MULTIPLICATION_3_2, 90, &OneAnswerRank::B},
        {&ClQtype::MULTIPLICATION_3_2, 90.5f, &OneAnswerRank::C},
        {&ClQtype::SUBTRACTION_2_2, 2.3f, &OneAnswerRank::SP},
        {&ClQtype::ADDITION_1_1, std::nanf(""), &OneAnswerRank::C},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.type->answerRank(c.sec), c.want) << c.type->name() << " " << c.sec;
}

TEST(ClQTest, AnswerTextAndCorrectness) {
    ClQ q;
    q.nums = {12, 34};
    q.operators = {&ClOperator::PLUS};
    EXPECT_EQ(q.toQstring(), "12 + 34 = <#F33>?</color>");
    EXPECT_TRUE(q.isCorrect("46"));
    // An answer is matched as exact text, not parsed as a number: a leading zero or a space on
    // either side makes 46 wrong.
    for (const char* wrong : {"046", " 46", "", "46 ", "45"})
        EXPECT_FALSE(q.isCorrect(wrong)) << '"' << wrong << '"';

    ClQ shortOne;
    // One operator needs two operands. With only one, answerInt gives the fixed 999999, and the
    // answer text and the correctness check both follow that value.
    shortOne.nums = {1};
    shortOne.operators = {&ClOperator::PLUS};
    EXPECT_EQ(shortOne.answerInt(), 999999);
    EXPECT_EQ(shortOne.toAstring(), "999999");
    EXPECT_TRUE(shortOne.isCorrect("999999"));
}

TEST(ClQTest, JsonFieldsInOrderAndReadBackFallbacks) {
    ClQa qa(3, ClQ());
    qa.q.type = &ClQtype::SUBTRACTION_2_2;
    qa.q.nums = {50, 20};
    qa.q.operators = {&ClOperator::MINUS};
    qa.a = "30";
    qa.secForAnswer = 1.5f;
    // Set to a nonzero value to show that the start time isn't saved: the key list below lacks it,
    // and the question read back has 0.
    qa.startTime = 99;
    // The ordered JSON type keeps keys as written; the plain one would sort them, and the order
    // checks would prove nothing.
    const auto json = nlohmann::ordered_json::parse(framework::toJson(qa));
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"q", "a", "qNoFrom1", "secForAnswer"}));
    std::vector<std::string> qKeys;
    for (auto it = json["q"].begin(); it != json["q"].end(); ++it) qKeys.push_back(it.key());
    EXPECT_EQ(qKeys, (std::vector<std::string>{"typeForSave", "nums", "operatorsForSave"}));
    EXPECT_EQ(json["q"]["typeForSave"], "SUBTRACTION_2_2");
    // Operators are saved by name, not by symbol or index, so these names are part of the saved
    // format.
    EXPECT_EQ(json["q"]["operatorsForSave"], nlohmann::ordered_json::array({"MINUS"}));

    ClQa back;
    framework::fromJsonOverwrite(json.dump(), back);
    EXPECT_EQ(back.q.type, &ClQtype::SUBTRACTION_2_2);
    EXPECT_EQ(back.q.operators, (Operators{&ClOperator::MINUS}));
    EXPECT_EQ(back.qNoFrom1, 3);
    EXPECT_EQ(back.a, "30");
    EXPECT_FLOAT_EQ(back.secForAnswer, 1.5f);
    EXPECT_EQ(back.startTime, 0);

    // An unknown type name falls back to ADDITION_1_1, and the unknown operator is dropped. That
    // leaves one operator for three operands, so only 1 + 2 is used, in the answer and in the text
    // alike, and the 3 is ignored.
    ClQ odd;
    framework::fromJsonOverwrite(
        R"({"typeForSave":"NO_SUCH_TYPE","nums":[1,2,3],"operatorsForSave":["PLUS","POW"]})", odd);
    EXPECT_EQ(odd.type, &ClQtype::ADDITION_1_1);
    EXPECT_EQ(odd.operators, (Operators{&ClOperator::PLUS}));
    EXPECT_EQ(odd.answerInt(), 3);
    EXPECT_EQ(odd.toQstring(), "1 + 2 = <#F33>?</color>");
    // A record without a type name gets the same fallback, while its operands and operators are
    // still read: 4 × 5 = 20.
    ClQ unnamed;
    framework::fromJsonOverwrite(R"({"nums":[4,5],"operatorsForSave":["MUL"]})", unnamed);
    EXPECT_EQ(unnamed.type, &ClQtype::ADDITION_1_1);
    EXPECT_EQ(unnamed.answerInt(), 20);
}

TEST(ClQaTest, TimingOnAFakeClock) {
    platform::FakeClock clock;
    clock.set(100);
    ClQa qa(1, ClQ());
    qa.q.nums = {1, 2};
    qa.q.operators = {&ClOperator::PLUS};
    qa.start(clock);
    // There is no grade until an answer has been timed, even though the question has started.
    EXPECT_EQ(qa.answerRank(), nullptr);
    clock.advance(0.5);
    EXPECT_FLOAT_EQ(qa.elapsedTime(clock), 0.5f);

    // Answered within a millisecond: no grade, the time keeps running and the next answer re-times it.
    ClQa quick(2, ClQ());
    // Set directly in place of start(), so the fake clock's reading is itself the elapsed time.
    quick.startTime = 0;
    platform::FakeClock early;
    early.set(0.0005);
    quick.answerCorrectly(early);
    // The tiny time is stored, yet it counts as unanswered: the grade stays null and elapsedTime
    // follows the clock.
    EXPECT_FLOAT_EQ(quick.secForAnswer, 0.0005f);
    EXPECT_EQ(quick.answerRank(), nullptr);
    early.set(0.25);
    EXPECT_FLOAT_EQ(quick.elapsedTime(early), 0.25f);
    early.set(2.5);
    quick.answerCorrectly(early);
    EXPECT_FLOAT_EQ(quick.secForAnswer, 2.5f);
    // 2.5 seconds lies past the S bound of 2 and within the A bound of 3.
    EXPECT_EQ(quick.answerRank(), &OneAnswerRank::A);

    // The first answer above the threshold fixes the time.
    clock.advance(1.0);
    // Started at 100 and answered after 0.5 + 1.0 seconds, so the time is 1.5.
    qa.answerCorrectly(clock);
    EXPECT_FLOAT_EQ(qa.secForAnswer, 1.5f);
    clock.advance(10);
    // A repeated answer would make it 11.5; the stored 1.5 stays, elapsedTime freezes on it, and
    // the grade remains S.
    qa.answerCorrectly(clock);
    EXPECT_FLOAT_EQ(qa.secForAnswer, 1.5f);
    EXPECT_FLOAT_EQ(qa.elapsedTime(clock), 1.5f);
    EXPECT_EQ(qa.answerRank(), &OneAnswerRank::S);
}

TEST(ClQaTest, FocusedExactlyOnTheManagersQuestion) {
    // Null arguments are enough here, because the test touches only the manager's focusedQno.
    ClManager clm(nullptr, nullptr);
    ClQa qa(7, ClQ());
    // A new manager's focusedQno isn't 7, so nothing is focused until it is set.
    EXPECT_FALSE(qa.focused(clm));
    clm.focusedQno = 7;
    EXPECT_TRUE(qa.focused(clm));
    clm.focusedQno = 8;
    EXPECT_FALSE(qa.focused(clm));
    qa.q.nums = {1, 2};
    qa.q.operators = {&ClOperator::PLUS};
    qa.a = "3";
    EXPECT_TRUE(qa.correct());
}

}  // namespace
