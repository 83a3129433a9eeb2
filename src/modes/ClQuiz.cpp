/*
 * Draws arithmetic questions, computes their answers and grades the time taken. A ClQtype is a row
 * of function pointers and time limits; the ClQ constructor calls them in turn to draw operands,
 * draw operators and adjust the operands, and repeats until the question is acceptable. ClQa adds
 * the typed text and the timing, where start() has to come before any elapsed time is read. For
 * saving, pointers to types and operators are turned into names and looked up again after reading.
 */
#include "modes/ClQuiz.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "modes/ClManager.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/services/Random.hpp"

namespace modes {

namespace {

// The answer of a question whose operands are too few for its operators.
constexpr int kFailedAnswer = 999999;
// Answer times at or below this are taken as not yet measured.
constexpr double kTimed = 0.001;

// Keeps the low 32 bits, going through unsigned types so that no signed overflow occurs:
// 2147483647 + 1 arrives as 2147483648 and leaves as -2147483648.
int wrap(int64_t v) {
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// ---- the suppliers the question types are made of

enum Keta { K1 = 1, K2, K3 };

int make(int keta, const RandomRange& r) {
    switch (keta) {
        case K1:
            return ClQtypes::create1keta(r);
        case K2:
            return ClQtypes::create2keta(r);
        default:
            return ClQtypes::create3keta(r);
    }
}

template <int... Ketas>
std::vector<int> digits(const RandomRange& r) {
    // A braced list is evaluated left to right: index 0 is drawn first.
    return std::vector<int>{make(Ketas, r)...};
}

enum OpSet { PlusOnly, MinusOnly, MulOnly, DivOnly, PlusMinus };

// The sets are built on the first call and then shared, so the returned reference stays valid for
// later draws.
const Operators& setOf(OpSet set) {
    static const Operators plus{&ClOperator::PLUS}, minus{&ClOperator::MINUS}, mul{&ClOperator::MUL},
        div{&ClOperator::DIV}, plusMinus{&ClOperator::PLUS, &ClOperator::MINUS};
    switch (set) {
        case PlusOnly:
            return plus;
        case MinusOnly:
            return minus;
        case MulOnly:
            return mul;
        case DivOnly:
            return div;
        default:
            return plusMinus;
    }
}

template <int Count, OpSet Set>
Operators ops(const RandomRange& r) {
    Operators out;
    // Even a set with one operator asks the random source for an index, r(0, 1). A replayed
    // sequence depends on that draw, so skipping it would shift the questions that follow.
    for (int i = 0; i < Count; ++i) out.push_back(ClQtypes::createFrom(setOf(Set), r));
    return out;
}

std::vector<int> identity(std::vector<int> nums, const Operators&) {
    return nums;
}
// Largest first keeps a two-operand subtraction from going negative: 3 and 8 become 8 - 3. With
// three operands it may still happen, as in 4 - 3 - 2 = -1, and the ClQ constructor then draws
// again.
std::vector<int> sortDescending(std::vector<int> nums, const Operators&) {
    std::stable_sort(nums.begin(), nums.end(), [](int a, int b) { return a > b; });
    return nums;
}
// Lowers the dividend to a multiple of the divisor so that the division has no remainder: 47 and 6
// give 47 / 6 = 7, so the dividend becomes 42. It may lose a digit on the way, as 10 and 9 become
// 9 and 9.
std::vector<int> exactDivision(std::vector<int> nums, const Operators&) {
    if (nums.size() >= 2)
        nums[0] = wrap(static_cast<int64_t>(ClOperator::DIV.calcInt(nums[0], nums[1])) * nums[1]);
    return nums;
}
bool any(const std::vector<int>&) {
    return true;
}

}  // namespace

RandomRange randomRangeOf(platform::Random& random) {
    return [&random](int lo, int hi) { return random.range(lo, hi); };
}

int ClOperator::calcInt(int a, int b) const {
    switch (kind) {
        case Kind::Plus:
            // One operand is widened first, so the sum, difference or product is exact in 64 bits
            // before wrap() cuts it down.
            return wrap(static_cast<int64_t>(a) + b);
        case Kind::Minus:
            return wrap(static_cast<int64_t>(a) - b);
        case Kind::Mul:
            return wrap(static_cast<int64_t>(a) * b);
        case Kind::Div:
            if (b == 0) return 0;
            // The quotient 2147483648 does not fit an int and the division would be undefined;
            // returning a is the wrapped result.
            if (a == std::numeric_limits<int>::min() && b == -1) return a;
            return a / b;
    }
    return 0;
}

const ClOperator* ClQtypes::createFrom(const Operators& operators, const RandomRange& r) {
    // An empty set gives a null operator, which answerInt() reports as a failed question.
    if (operators.empty()) return nullptr;
    return operators[static_cast<size_t>(r(0, static_cast<int>(operators.size())))];
}

// #NAME makes the constant's identifier the name that is saved, so renaming a constant makes
// records with the old name read back as ADDITION_1_1. constinit has the table filled at compile
// time, ready for code that runs during start-up.
#define CL_QTYPE(NAME, NUMS, OPS, CONV, SP, S, A, B) \
    constinit const ClQtype ClQtype::NAME{#NAME, NUMS, OPS, CONV, any, SP, S, A, B};

// The parentheses around the suppliers keep the preprocessor from splitting the template arguments
// at their commas. The four numbers are the limits for SP, S, A and B and must not decrease, as
// answerRank() takes the first one that fits.
CL_QTYPE(ADDITION_1_1, (digits<K1, K1>), (ops<1, PlusOnly>), identity, 1.1f, 2, 3, 4)
CL_QTYPE(ADDITION_1_1_1, (digits<K1, K1, K1>), (ops<2, PlusOnly>), identity, 1.5f, 2.5f, 3.5f, 5)
CL_QTYPE(ADDITION_2_2, (digits<K2, K2>), (ops<1, PlusOnly>), identity, 2, 3, 4, 6)
CL_QTYPE(ADDITION_2_2_2, (digits<K2, K2, K2>), (ops<2, PlusOnly>), identity, 4, 6, 8, 10)
CL_QTYPE(ADDITION_3_3, (digits<K3, K3>), (ops<1, PlusOnly>), identity, 4, 6, 8, 10)
CL_QTYPE(ADDITION_3_3_3, (digits<K3, K3, K3>), (ops<2, PlusOnly>), identity, 10, 13, 16, 20)
CL_QTYPE(SUBTRACTION_1_1, (digits<K1, K1>), (ops<1, MinusOnly>), sortDescending, 1, 2, 3, 4)
CL_QTYPE(SUBTRACTION_1_1_1, (digits<K1, K1, K1>), (ops<2, MinusOnly>), sortDescending, 1.5f, 2.5f, 3.5f, 5)
CL_QTYPE(SUBTRACTION_2_2, (digits<K2, K2>), (ops<1, MinusOnly>), sortDescending, 2.3f, 3.3f, 4.3f, 6)
CL_QTYPE(SUBTRACTION_2_2_2, (digits<K2, K2, K2>), (ops<2, MinusOnly>), sortDescending, 4.5f, 6, 8.5f, 10)
CL_QTYPE(SUBTRACTION_3_3, (digits<K3, K3>), (ops<1, MinusOnly>), sortDescending, 6.5f, 8, 9.5f, 11)
CL_QTYPE(SUBTRACTION_3_3_3, (digits<K3, K3, K3>), (ops<2, MinusOnly>), sortDescending, 8, 10, 12, 14)
CL_QTYPE(MULTIPLICATION_1_1, (digits<K1, K1>), (ops<1, MulOnly>), identity, 1.5f, 2.5f, 3.5f, 5)
CL_QTYPE(MULTIPLICATION_1_1_1, (digits<K1, K1, K1>), (ops<2, MulOnly>), identity, 5, 7, 9, 11)
CL_QTYPE(MULTIPLICATION_2_1, (digits<K2, K1>), (ops<1, MulOnly>), identity, 4, 5.5f, 7, 8.5f)
CL_QTYPE(MULTIPLICATION_2_2, (digits<K2, K2>), (ops<1, MulOnly>), identity, 20, 25, 30, 35)
CL_QTYPE(MULTIPLICATION_3_1, (digits<K3, K1>), (ops<1, MulOnly>), identity, 10, 12.5f, 15, 20)
CL_QTYPE(MULTIPLICATION_3_2, (digits<K3, K2>), (ops<1, MulOnly>), identity, 30, 50, 70, 90)
CL_QTYPE(DIVISION_2_1, (digits<K2, K1>), (ops<1, DivOnly>), exactDivision, 1.5f, 2.5f, 3.5f, 5)
CL_QTYPE(DIVISION_3_1, (digits<K3, K1>), (ops<1, DivOnly>), exactDivision, 3.5f, 5, 6.5f, 8)
CL_QTYPE(DIVISION_3_2, (digits<K3, K2>), (ops<1, DivOnly>), exactDivision, 3.5f, 5, 6.5f, 8)
CL_QTYPE(ADDSUB_1_1_1, (digits<K1, K1, K1>), (ops<2, PlusMinus>), sortDescending, 2.5f, 3.5f, 4.5f, 6)
CL_QTYPE(ADDSUB_1_1_1_1, (digits<K1, K1, K1, K1>), (ops<3, PlusMinus>), sortDescending, 6, 8, 10, 12)
CL_QTYPE(ADDSUB_2_2_2, (digits<K2, K2, K2>), (ops<2, PlusMinus>), sortDescending, 6, 8, 10, 12)

#undef CL_QTYPE

const catalogue::OneAnswerRank* ClQtype::answerRank(float sec) const {
    using catalogue::OneAnswerRank;
    // For ADDITION_1_1, with limits 1.1, 2, 3 and 4, a time of 2 gives S, 2.5 gives A and 4.5
    // gives C.
    if (sec <= sec_RankSP) return &OneAnswerRank::SP;
    if (sec <= sec_RankS) return &OneAnswerRank::S;
    if (sec <= sec_RankA) return &OneAnswerRank::A;
    if (sec <= sec_RankB) return &OneAnswerRank::B;
    return &OneAnswerRank::C;
}

// ---------------------------------------------------------------- ClQ

ClQ::ClQ(const ClQtype* type, const RandomRange& random) : type(type ? type : &ClQtype::ADDITION_1_1) {
    for (;;) {
        // Operands are drawn before operators, and a rejected question is redrawn as a whole;
        // changing this order changes what a seeded source produces. The member type is used
        // because the parameter of the same name may be null.
        nums = this->type->nums(random);
        operators = this->type->operators(random);
        nums = this->type->numConverter(std::move(nums), operators);
        if (answerInt() >= 0 && this->type->numOkPred(nums)) break;
    }
}

int ClQ::answerInt() const {
    if (nums.size() < operators.size() + 1) return kFailedAnswer;
    int value = nums[0];
    for (size_t i = 1; i <= operators.size(); ++i) {
        if (!operators[i - 1]) return kFailedAnswer;
        // Each result feeds the next step, so 2 + 3 × 4 would give 20, not 14. Operands beyond the
        // last operator are ignored.
        value = operators[i - 1]->calcInt(value, nums[i]);
    }
    return value;
}

std::string ClQ::toQstring() const {
    // Only the operands the answer uses: a read-back question may hold more
    // operands than its operators can join.
    const size_t shown = std::min(nums.size(), operators.size() + 1);
    std::string text;
    for (size_t i = 0; i < shown; ++i) {
        text += std::to_string(nums[i]);
        if (i + 1 < shown && operators[i]) text += operators[i]->strWithSpace;
    }
    return text + " = <#F33>?</color>";
}

// Only the name copies are listed, as pointers cannot be stored. onBeforeSerialize() has to
// refresh them before writing, and onAfterDeserialize() turns them back into pointers.
void ClQ::fields(framework::JsonIO& io) {
    io("typeForSave", typeForSave);
    io("nums", nums);
    io("operatorsForSave", operatorsForSave);
}

void ClQ::onBeforeSerialize() {
    // type must not be null here; both constructors see to that.
    typeForSave = std::string(type->name());
    operatorsForSave.clear();
    for (const ClOperator* o : operators)
        if (o) operatorsForSave.emplace_back(o->name());
}

void ClQ::onAfterDeserialize() {
    const ClQtype* named = ClQtype::valueOf(typeForSave);
    // An unknown type name changes only the grading limits, since operands and operators are
    // restored from their own fields.
    type = named ? named : &ClQtype::ADDITION_1_1;
    // Cleared first so that reading into a used record does not append to its old operators.
    // Unknown names are dropped, which can leave more operands than the operators join.
    operators.clear();
    for (const std::string& name : operatorsForSave)
        if (const ClOperator* o = ClOperator::valueOf(name)) operators.push_back(o);
}

// ---------------------------------------------------------------- ClQa

void ClQa::start(const platform::Clock& clock) {
    // Later calls subtract this reading from their own clock's, so they need the same clock. The
    // stored answer time is not reset.
    startTime = static_cast<float>(clock.now());
}

float ClQa::elapsedTime(const platform::Clock& clock) const {
    // The float is widened to double for the test. No float equals 0.001 exactly, so the strict
    // and non-strict comparisons with kTimed in this class agree.
    if (static_cast<double>(secForAnswer) > kTimed) return secForAnswer;
    return static_cast<float>(clock.now()) - startTime;
}

void ClQa::answerCorrectly(const platform::Clock& clock) {
    // Started at 100 and answered at 102.5, the time is fixed at 2.5 and a call at 110 changes
    // nothing. A result at or below kTimed still counts as unmeasured, so the next call measures
    // again.
    if (static_cast<double>(secForAnswer) <= kTimed)
        secForAnswer = static_cast<float>(clock.now()) - startTime;
}

const catalogue::OneAnswerRank* ClQa::answerRank() const {
    if (static_cast<double>(secForAnswer) < kTimed) return nullptr;
    return q.type->answerRank(secForAnswer);
}

bool ClQa::focused(const ClManager& clm) const {
    // Numbers have to start at 1, because a focusedQno of 0 stands for no question.
    return qNoFrom1 == clm.focusedQno;
}

// As startTime is left out, an unanswered question that was read back needs start() again before
// its time means anything.
void ClQa::fields(framework::JsonIO& io) {
    io("q", q);
    io("a", a);
    io("qNoFrom1", qNoFrom1);
    io("secForAnswer", secForAnswer);
}

}  // namespace modes
