#pragma once
// The arithmetic core of the timed quiz: the four operators, the makers of
// random operands, the 24 question types with the answer times of each
// grade, one question with its left-to-right answer and text, and the
// record of one question with its typed answer and answer time.
//
// Randomness comes in as a RandomRange (lower bound inclusive, upper bound
// exclusive) and time as a clock, so that draws and timings can be replayed.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/OneAnswerRank.hpp"
#include "framework/Json.hpp"
#include "framework/VelmoraEnum.hpp"

namespace platform {
class Clock;
class Random;
}  // namespace platform

namespace modes {

class ClManager;

// A number in [minInclusive, maxExclusive).
using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;
// The platform's seedable random source as a RandomRange; the source must outlive it.
RandomRange randomRangeOf(platform::Random& random);

class ClOperator : public framework::VelmoraEnum<ClOperator> {
public:
    static const ClOperator PLUS, MINUS, MUL, DIV;
    VELMORA_VALUES(ClOperator, &PLUS, &MINUS, &MUL, &DIV)

    enum class Kind { Plus, Minus, Mul, Div };

    // The operator's text inside a question, a blank on each side.
    std::string_view strWithSpace;
    Kind kind;

    // 32-bit arithmetic: +, - and x wrap; / truncates toward zero, gives 0
    // for a zero divisor and wraps the one quotient that overflows.
    int calcInt(int a, int b) const;

private:
    friend framework::VelmoraEnum<ClOperator>;
    constexpr ClOperator(std::string_view name, std::string_view strWithSpace, Kind kind)
        : VelmoraEnum(name), strWithSpace(strWithSpace), kind(kind) {}
};
VELMORA_VALUE(ClOperator, PLUS, " + ", ClOperator::Kind::Plus);
VELMORA_VALUE(ClOperator, MINUS, " - ", ClOperator::Kind::Minus);
VELMORA_VALUE(ClOperator, MUL, " × ", ClOperator::Kind::Mul);
VELMORA_VALUE(ClOperator, DIV, " ÷ ", ClOperator::Kind::Div);

using Operators = std::vector<const ClOperator*>;

// The operand makers.
class ClQtypes {
public:
    static int create1keta(const RandomRange& r) { return r(2, 10); }
    static int create2keta(const RandomRange& r) { return r(10, 100); }
    static int create3keta(const RandomRange& r) { return r(100, 1000); }
    static int create4keta(const RandomRange& r) { return r(1000, 10000); }
    static const ClOperator* createFrom(const Operators& operators, const RandomRange& r);
};

class ClQtype : public framework::VelmoraEnum<ClQtype> {
public:
    using NumsSupplier = std::vector<int> (*)(const RandomRange&);
    using OperatorsSupplier = Operators (*)(const RandomRange&);
    using NumConverter = std::vector<int> (*)(std::vector<int> nums, const Operators& operators);
    using NumOkPred = bool (*)(const std::vector<int>& nums);

    static const ClQtype ADDITION_1_1, ADDITION_1_1_1, ADDITION_2_2, ADDITION_2_2_2, ADDITION_3_3,
        ADDITION_3_3_3, SUBTRACTION_1_1, SUBTRACTION_1_1_1, SUBTRACTION_2_2, SUBTRACTION_2_2_2,
        SUBTRACTION_3_3, SUBTRACTION_3_3_3, MULTIPLICATION_1_1, MULTIPLICATION_1_1_1, MULTIPLICATION_2_1,
        MULTIPLICATION_2_2, MULTIPLICATION_3_1, MULTIPLICATION_3_2, DIVISION_2_1, DIVISION_3_1, DIVISION_3_2,
        ADDSUB_1_1_1, ADDSUB_1_1_1_1, ADDSUB_2_2_2;
    VELMORA_VALUES(ClQtype, &ADDITION_1_1, &ADDITION_1_1_1, &ADDITION_2_2, &ADDITION_2_2_2, &ADDITION_3_3,
                   &ADDITION_3_3_3, &SUBTRACTION_1_1, &SUBTRACTION_1_1_1, &SUBTRACTION_2_2,
                   &SUBTRACTION_2_2_2, &SUBTRACTION_3_3, &SUBTRACTION_3_3_3, &MULTIPLICATION_1_1,
                   &MULTIPLICATION_1_1_1, &MULTIPLICATION_2_1, &MULTIPLICATION_2_2, &MULTIPLICATION_3_1,
                   &MULTIPLICATION_3_2, &DIVISION_2_1, &DIVISION_3_1, &DIVISION_3_2, &ADDSUB_1_1_1,
                   &ADDSUB_1_1_1_1, &ADDSUB_2_2_2)

    // Fresh operands, index 0 first, one maker call each.
    NumsSupplier nums;
    // Fresh operators, one pick each.
    OperatorsSupplier operators;
    // Applied once to the drawn operands.
    NumConverter numConverter;
    NumOkPred numOkPred;
    // The longest answer times, in seconds, of the grades SP, S, A and B.
    float sec_RankSP, sec_RankS, sec_RankA, sec_RankB;

    // A bound belongs to the better grade; a time that is no number is C.
    const catalogue::OneAnswerRank* answerRank(float sec) const;

private:
    friend framework::VelmoraEnum<ClQtype>;
    constexpr ClQtype(std::string_view name, NumsSupplier nums, OperatorsSupplier operators,
                      NumConverter numConverter, NumOkPred numOkPred, float secRankSp, float secRankS,
                      float secRankA, float secRankB)
        : VelmoraEnum(name),
          nums(nums),
          operators(operators),
          numConverter(numConverter),
          numOkPred(numOkPred),
          sec_RankSP(secRankSp),
          sec_RankS(secRankS),
          sec_RankA(secRankA),
          sec_RankB(secRankB) {}
};

// One question.
class ClQ : public framework::JsonRecord {
public:
    // For reading; the type is the first one until the saved name is read.
    ClQ() = default;
    // Draws a question of the type, again until its answer is 0 or more.
    ClQ(const ClQtype* type, const RandomRange& random);

    const ClQtype* type = &ClQtype::ADDITION_1_1;
    std::string typeForSave;
    std::vector<int> nums;
    Operators operators;
    std::vector<std::string> operatorsForSave;

    // The answer, left to right without precedence; 999999 when the
    // operands are too few for the operators.
    int answerInt() const;
    // "12 + 34 = ?" with the question mark in red.
    std::string toQstring() const;
    std::string toAstring() const { return std::to_string(answerInt()); }
    // Exactly the answer's decimal text: no leading zero, no blank.
    bool isCorrect(std::string_view answerInput) const { return answerInput == toAstring(); }

    void fields(framework::JsonIO& io) override;
    void onBeforeSerialize() override;
    void onAfterDeserialize() override;
};

// A question with its number, typed answer and timing.
class ClQa : public framework::JsonRecord {
public:
    ClQa() = default;
    ClQa(int qNoFrom1, ClQ q) : q(std::move(q)), qNoFrom1(qNoFrom1) {}

    ClQ q;
    // The answer typed so far.
    std::string a;
    int qNoFrom1 = 0;
    // The clock's reading when the question started; not saved.
    float startTime = 0;
    // 0 until answered correctly.
    float secForAnswer = 0;

    void start(const platform::Clock& clock);
    // The fixed answer time once answered, else the time running since the start.
    float elapsedTime(const platform::Clock& clock) const;
    // Fixes the answer time; only the first call above the threshold counts.
    void answerCorrectly(const platform::Clock& clock);
    // Null while not answered.
    const catalogue::OneAnswerRank* answerRank() const;
    bool correct() const { return q.isCorrect(a); }
    bool focused(const ClManager& clm) const;

    void fields(framework::JsonIO& io) override;
};

}  // namespace modes
