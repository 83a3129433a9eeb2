/*
 * Builds the fixed table of quiz stages and words the texts shown for a stage. The table starts as
 * plain rows of type, question count and border; build numbers them, finds each type's digit
 * description and makes the stage objects. declared keeps the finished table in one static vector,
 * which numbered searches. genQa hands the stage's type and the caller's random source to a new
 * question and stores nothing in the stage.
 */
#include "modes/ClStage.hpp"

#include "framework/TamvoksText.hpp"

namespace modes {

using framework::Lstring;
using framework::Lstrings;

ClStage::ClStage(std::string stageId, Lstring stageName, Lstring ketaText, const ClQtype* clQtype, int qnum,
                 int clearBorderTime)
    : AppStage(std::move(stageId), std::move(stageName), clearBorderTime),
      ketaText(std::move(ketaText)),
      clQtype(clQtype),
      qnum(qnum) {}

std::shared_ptr<ClQa> ClStage::genQa(int qaNoFrom1, const RandomRange& random) const {
    return std::make_shared<ClQa>(qaNoFrom1, ClQ(clQtype, random));
}

Lstring ClStage::textForStageHeader() const {
    // The breaks are replaced in a local copy, so stageName keeps its own.
    std::string name = stageName.toString();
    // Each "<br>" shrinks to one space and the search resumes just after it: "A<br>B" matches at
    // 1, becomes "A B", and the next search starts at 2.
    for (size_t at = name.find("<br>"); at != std::string::npos; at = name.find("<br>", at + 1))
        name.replace(at, 4, " ");
    // Stage 01 in English reads "01 (1 digit + 1 digit) Q30".
    return Lstrings::en("{0} ({1}) {2}問", "{0} ({1}) Q{2}").format(name, ketaText.toString(), qnum);
}

std::string ClStage::targetText() const {
    return Lstrings::en("{0}秒以内に答えよう！", "Let's answer within {0} seconds")
        .format(clearBorderTime)
        .toString();
}

std::string ClStage::bestRecordText(float bestTime) const {
    // A best time of exactly 0 stands for no record and shows "-"; other times get one decimal, so
    // 12.34 reads "12.3".
    const std::string time =
        bestTime == 0 ? std::string("-") : framework::Tamvoks::format("{0:F1}", bestTime);
    return Lstrings::en("最高記録: {0}秒", "Best Record: {0}sec").format(time).toString();
}

namespace {

// Ties a question type to its description in both languages. The type is recognised by address, so
// it has to be one of the static ClQtype objects and not a copy.
struct Keta {
    const ClQtype* type;
    const char* ja;
    const char* en;
};

// A type used in firstForty needs an entry here, otherwise its stages get a default Lstring as
// description.
const Keta kKetas[] = {
    {&ClQtype::ADDITION_1_1, "1桁+1桁", "1 digit + 1 digit"},
    {&ClQtype::ADDITION_1_1_1, "1桁+1桁+1桁", "1d+1d+1d"},
    {&ClQtype::ADDITION_2_2, "2桁+2桁", "2 digit + 2 digit"},
    {&ClQtype::ADDITION_2_2_2, "2桁+2桁+2桁", "2d+2d+2d"},
    {&ClQtype::ADDITION_3_3, "3桁+3桁", "3 digit + 3 digit"},
    {&ClQtype::ADDITION_3_3_3, "3桁+3桁+3桁", "3d+3d+3d"},
    {&ClQtype::SUBTRACTION_1_1, "1桁-1桁", "1 digit - 1 digit"},
    {&ClQtype::SUBTRACTION_1_1_1, "1桁-1桁-1桁", "1d-1d-1d"},
    {&ClQtype::SUBTRACTION_2_2, "2桁-2桁", "2 digit - 2 digit"},
    {&ClQtype::SUBTRACTION_2_2_2, "2桁-2桁-2桁", "2d-2d-2d"},
    {&ClQtype::SUBTRACTION_3_3, "3桁-3桁", "3 digit - 3 digit"},
    {&ClQtype::SUBTRACTION_3_3_3, "3桁-3桁-3桁", "3d-3d-3d"},
    {&ClQtype::MULTIPLICATION_1_1, "1桁×1桁", "1 digit × 1 digit "},
    {&ClQtype::MULTIPLICATION_1_1_1, "1桁×1桁×1桁", "1d×1d×1d"},
    {&ClQtype::MULTIPLICATION_2_1, "2桁×1桁", "2 digit × 1 digit"},
    {&ClQtype::MULTIPLICATION_2_2, "2桁×2桁", "2 digit × 2 digit"},
    {&ClQtype::MULTIPLICATION_3_1, "3桁×1桁", "3 digit × 1 digit"},
    {&ClQtype::MULTIPLICATION_3_2, "3桁×2桁", "3 digit × 2 digit"},
    {&ClQtype::DIVISION_2_1, "2桁÷1桁", "2 digit ÷ 1 digit"},
    {&ClQtype::DIVISION_3_1, "3桁÷1桁", "3 digit ÷ 1 digit"},
    {&ClQtype::DIVISION_3_2, "3桁÷2桁", "3 digit ÷ 2 digit"},
    {&ClQtype::ADDSUB_1_1_1, "1桁?1桁?1桁", "1d?1d?1d"},
    {&ClQtype::ADDSUB_1_1_1_1, "1桁?1桁?1桁?1桁", "1d?1d?1d?1d"},
    {&ClQtype::ADDSUB_2_2_2, "2桁?2桁?2桁", "2d?2d?2d"},
};

Lstring ketaOf(const ClQtype* type) {
    for (const Keta& k : kKetas)
        if (k.type == type) return Lstrings::en(k.ja, k.en);
    return {};
}

// What one stage needs besides its number: the type, how many questions to ask, and the time
// border, which targetText words in seconds.
struct Row {
    const ClQtype* type;
    int qnum;
    int border;
};

// Stages 01 to 40; 41 to 60 repeat 31 to 40 twice, 101 to 140 repeat 01 to 40.
std::vector<Row> firstForty() {
    // Position decides the number: index n - 1 is stage n. These 23 rows are stages 01 to 23, so
    // inserting or moving one renumbers those behind it.
    std::vector<Row> rows = {
        {&ClQtype::ADDITION_1_1, 30, 150},       {&ClQtype::ADDITION_1_1_1, 20, 150},
        {&ClQtype::ADDITION_2_2, 20, 180},       {&ClQtype::ADDITION_2_2_2, 15, 240},
        {&ClQtype::ADDITION_3_3, 10, 180},       {&ClQtype::ADDITION_3_3_3, 8, 240},
        {&ClQtype::SUBTRACTION_1_1, 30, 150},    {&ClQtype::SUBTRACTION_1_1_1, 20, 120},
        {&ClQtype::SUBTRACTION_2_2, 20, 150},    {&ClQtype::SUBTRACTION_2_2_2, 15, 180},
        {&ClQtype::SUBTRACTION_3_3, 10, 180},    {&ClQtype::SUBTRACTION_3_3_3, 8, 180},
        {&ClQtype::MULTIPLICATION_1_1, 20, 150}, {&ClQtype::MULTIPLICATION_1_1_1, 10, 180},
        {&ClQtype::MULTIPLICATION_2_1, 10, 180}, {&ClQtype::MULTIPLICATION_2_2, 8, 240},
        {&ClQtype::MULTIPLICATION_3_1, 8, 240},  {&ClQtype::MULTIPLICATION_3_2, 5, 240},
        {&ClQtype::DIVISION_2_1, 20, 120},       {&ClQtype::DIVISION_3_1, 15, 180},
        {&ClQtype::DIVISION_3_2, 15, 180},       {&ClQtype::ADDSUB_1_1_1, 15, 180},
        {&ClQtype::ADDSUB_1_1_1_1, 12, 180},
    };
    // Seven equal rows fill stages 24 to 30.
    for (int n = 24; n <= 30; ++n) rows.push_back({&ClQtype::ADDSUB_2_2_2, 10, 180});
    // Stage n repeats stage n - 10, found at index n - 11: 31 copies index 20, stage 21, and 40
    // copies index 29, stage 30. The rows above must therefore already number 30. push_back may
    // take an element of its own vector even when it has to reallocate.
    for (int n = 31; n <= 40; ++n) rows.push_back(rows[static_cast<size_t>(n - 11)]);
    return rows;
}

std::vector<std::shared_ptr<ClStage>> build() {
    const std::vector<Row> forty = firstForty();
    std::vector<std::pair<std::string, Row>> numbered;
    // Pads to two digits, so stage 1 becomes "01", the form numbered must be given.
    auto two = [](int n) { return framework::Tamvoks::format("{0:00}", n); };
    for (int n = 1; n <= 40; ++n) numbered.emplace_back(two(n), forty[static_cast<size_t>(n - 1)]);
    // The remainder walks indices 30 to 39 twice: 41 and 51 both take index 30, stage 31, and 50
    // and 60 take index 39.
    for (int n = 41; n <= 60; ++n)
        numbered.emplace_back(two(n), forty[static_cast<size_t>(30 + (n - 41) % 10)]);
    // Stage 101 takes index 0 and 140 index 39. The numbers 61 to 100 have no stage.
    for (int n = 101; n <= 140; ++n)
        numbered.emplace_back(std::to_string(n), forty[static_cast<size_t>(n - 101)]);
    std::vector<std::shared_ptr<ClStage>> stages;
    stages.reserve(numbered.size());
    // The number serves as the name in both languages and, behind "STAGE_", as the id that
    // numbered compares.
    for (const auto& [number, row] : numbered)
        stages.push_back(std::make_shared<ClStage>("STAGE_" + number, Lstrings::en(number, number),
                                                   ketaOf(row.type), row.type, row.qnum, row.border));
    return stages;
}

}  // namespace

const std::vector<std::shared_ptr<ClStage>>& ClStage::declared() {
    // The function-local static is built once, on the first call, even if several threads arrive
    // together. Callers share these stage objects, so a changed field would show everywhere.
    static const std::vector<std::shared_ptr<ClStage>> stages = build();
    return stages;
}

std::shared_ptr<ClStage> ClStage::numbered(const std::string& number) {
    // The id must match exactly: "01" finds the first stage, while "1" gives null.
    for (const auto& s : declared())
        if (s->stageId == "STAGE_" + number) return s;
    return nullptr;
}

}  // namespace modes
