/*
 * Generates crossword stages for a category by running a state machine in slices, one slice a
 * frame. createQ prepares the word list, then calls step until the report holds an outcome; step
 * moves between StartGrid, ChooseCell, Scan, Open and Finish, with the next phase kept in Run.
 * Progress sits in Run, while the words' marks (inGrid, usedAsCentre, uses) sit in words_ and
 * steer the later choices. Accepted grids are only collected at first; finish turns them into
 * stages and appends them together, so a run cancelled before that adds no stage.
 */
#include "catalogue/crossword/CwAdminTool.hpp"

#include <algorithm>
#include <array>
#include <climits>

#include "catalogue/AppCategoryLevelType.hpp"
#include "catalogue/TamvoksStages.hpp"
#include "catalogue/crossword/CwExtentions.hpp"
#include "catalogue/crossword/CwField.hpp"
#include "catalogue/crossword/CwStageCategory.hpp"
#include "framework/StringUtility.hpp"
#include "framework/TamvoksText.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Utf8.hpp"

namespace catalogue {

namespace T = framework::Tamvoks;

namespace {

// What each step costs, in work units: one unit is the time of one word
// tried against one line's patterns. Measured against that, so a slice's
// time follows its units whatever the run is doing.
// Starting a grid (plus one a word): the words' marks are cleared.
constexpr int kGridStartCost = 100;
// Choosing a cell (plus two a cell): the grid's runs and the line's patterns.
constexpr int kCellChoiceCost = 64;
// Finding the fitting place of the chosen word and laying it.
constexpr int kPlaceCost = 8;
// Reading a stage back from its line.
constexpr int kStageCost = 3500;
// The grid widget rebinding its cells, and selecting one.
constexpr int kBindCost = 2200;
constexpr int kSelectCost = 180;

// The length of each cell's row run and column run, from one look at the grid.
std::vector<std::pair<int, int>> runLengths(const CwWordFrameList& cells) {
    // Indexed by position, so each step along a run is one lookup rather than a search through the
    // list.
    std::array<std::array<bool, kCwRows>, kCwColumns> filled{};
    for (const auto& c : cells)
        if (c && c->x >= 0 && c->x < kCwColumns && c->y >= 0 && c->y < kCwRows) filled[c->x][c->y] = true;
    std::vector<std::pair<int, int>> out;
    out.reserve(cells.size());
    for (const auto& c : cells) {
        if (!c) {
            // Null entries still get a pair, because callers look up the result by the cell's
            // index in the list.
            out.emplace_back(0, 0);
            continue;
        }
        // Both counts start at 1 for the cell itself. Three cells side by side in a row with
        // nothing above or below give (3, 1) each; a cell where two words cross has both counts at
        // 2 or more.
        int h = 1, v = 1;
        for (int i = c->x - 1; i >= 0 && filled[i][c->y]; --i) ++h;
        for (int i = c->x + 1; i < kCwColumns && filled[i][c->y]; ++i) ++h;
        for (int i = c->y - 1; i >= 0 && filled[c->x][i]; --i) ++v;
        for (int i = c->y + 1; i < kCwRows && filled[c->x][i]; ++i) ++v;
        out.emplace_back(h, v);
    }
    return out;
}

// A stage line separates cells by "*", their parts by ":" and its key by ",",
// and trims every part: a letter that is one of these, white space or a
// control character cannot come back from the line it would be written to.
bool layable(const std::u32string& word) {
    auto white = [](char32_t c) {
        return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
               (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
               c == 0x3000;
    };
    for (char32_t c : word)
        if (c == U',' || c == U'*' || c == U':' || c < 0x20 || c == 0x7F || c == platform::kReplacementChar ||
            white(c))
            return false;
    // An empty word is refused too, so words_ holds no word of length zero.
    return !word.empty();
}

const char* const kWordsShort = "問題数に対して単語が少ないようです。";

}  // namespace

// The state of one run, a local of createQ's coroutine so that it survives the waits between
// slices. The phase methods hand work to each other through it: chooseCell fills the search
// fields, scanCandidates reads and advances them, and openAndAccept puts a grid that passes into
// accepted.
struct CwAdminTool::Run {
    enum class Phase { StartGrid, ChooseCell, Scan, Open, Finish };

    std::shared_ptr<CwStageCategory> category;
    int qnum = 0;
    const AppCategoryLevelType* level = nullptr;
    Phase phase = Phase::StartGrid;
    // Work units left in this frame's slice.
    int budget = 0;
    std::vector<CwGrid> accepted;
    int rejectedInARow = 0;
    // The outcome finish will report. startGrid changes it when a limit or a lack of centre words
    // ends the building early; the grids accepted by then still become stages.
    Outcome shortfall = Outcome::Completed;

    // The grid being built.
    CwGrid cells;
    std::shared_ptr<CwField> field;
    // The last accepted grid as shown, for the widget to end on.
    std::shared_ptr<CwField> lastAcceptedField;
    // Failed word searches in a row, set back to 0 by a laid word. attempts counts the searches of
    // the whole grid and goes back to 0 only with the next grid.
    int misses = 0;
    int attempts = 0;

    // The word search for the chosen cell.
    bool horizontal = false;
    // A row's y when horizontal is set, a column's x otherwise.
    int line = 0;
    std::vector<CwLinePattern> patterns;
    // The next word to try. It is kept here, with fewestUses and candidates, so a scan cut off by
    // the budget goes on at the same word in the next slice.
    size_t scanIndex = 0;
    int fewestUses = INT_MAX;
    std::vector<size_t> candidates;

    // The stages made from the accepted grids, appended all at once at the end.
    bool finishing = false;
    std::vector<CwGrid> ordered;
    size_t firstNumber = 0;
    AppStageList made;
};

int CwAdminTool::maxGridsPerRun(int qnum) const {
    // Multiplied as long long so a huge qnum cannot overflow, then raised to at least
    // gridsPerRunMin. With the defaults of 20 and 200, 5 stages give 100, raised to 200, and 30
    // stages give 600.
    const long long bound = static_cast<long long>(std::max(qnum, 0)) * gridsPerStage;
    return static_cast<int>(std::clamp<long long>(bound, gridsPerRunMin, INT_MAX));
}

void CwAdminTool::show(Run& run) {
    show(run.field, run);
}

// The caller must have checked that there is a widget. The cost is charged here, so each path that
// shows a grid pays for it.
void CwAdminTool::show(const std::shared_ptr<CwField>& field, Run& run) {
    cwFieldPrefab->bind(page.get(), field);
    run.budget -= kBindCost;
}

void CwAdminTool::progress(const std::string& text) const {
    if (createdCountText) createdCountText(text);
}

platform::Task CwAdminTool::phase0_prepareGoalWords(std::shared_ptr<CwStageCategory> category) {
    // Old words are dropped before the null check, so a missing category leaves an empty list
    // rather than the previous run's words.
    goalWordMaster.clear();
    words_.clear();
    wordIndex_.clear();
    report_.wordsLeftOut = 0;
    if (!category) co_return;
    for (const auto& w : T::split(category->words, ";"))
        if (!w.empty()) goalWordMaster.insert(w);
    // Normalising a long list takes a few frames of its own.
    constexpr int kWordsPerFrame = 1000;
    int inFrame = 0;
    for (const auto& w : goalWordMaster) {
        // The 1001st word waits for the next frame and counts as its first, so 2500 words take two
        // waits. goalWordMaster must not be cleared or reassigned during a wait, since the loop
        // holds an iterator into it.
        if (++inFrame > kWordsPerFrame) {
            inFrame = 1;
            co_await platform::nextFrame();
        }
        Word word{w, CwExtentions::normalised(w)};
        // Both spellings are tested because both are used: the normalised one for matching against
        // lines, the original one for the letters laid in the grid.
        if (layable(word.normalised) && layable(platform::utf8ToU32(w))) {
            // The size before the push is the index the word is about to get.
            wordIndex_[w] = words_.size();
            words_.push_back(std::move(word));
        } else {
            ++report_.wordsLeftOut;
            platform::Log::write("盤面に置けない文字を含む単語を除きました: " + w);
        }
    }
}

// Lowers the minimum one step at a time and draws from the first pool that is not empty. With min
// 5 and only unused words of 3 and 4 letters left, 5 finds none and 4 draws among the four-letter
// words alone. Lengths are counted on the normalised word.
std::optional<std::string> CwAdminTool::selectCenterWord(int min, int max) {
    std::vector<size_t> pool;
    for (int m = min; m >= 1; --m) {
        pool.clear();
        for (size_t i = 0; i < words_.size(); ++i) {
            const int len = static_cast<int>(words_[i].normalised.size());
            if (len >= m && len <= max && !words_[i].usedAsCentre) pool.push_back(i);
        }
        if (!pool.empty()) return words_[pool[random.range(0, static_cast<int>(pool.size()))]].text;
    }
    return std::nullopt;
}

std::optional<std::string> CwAdminTool::phase1_putCenterWord(const CwGrid& cells, bool hor) {
    const int span = hor ? kCwColumns : kCwRows;
    auto word = selectCenterWord(5, span);
    if (!word) return std::nullopt;
    const int len = static_cast<int>(platform::utf8ToU32(*word).size());
    // Half of the free cells go in front of the word: 5 letters on a line of 9 start at index 2.
    if (hor)
        CwExtentions::horizontalNew(cells, *word, (span - len) / 2, kCwRows / 2);
    else
        CwExtentions::verticalNew(cells, *word, kCwColumns / 2, (span - len) / 2);
    // startGrid has just emptied this list, so the centre word becomes its front, which
    // openAndAccept relies on to tell the centre word from the others.
    alreadyExistsGoalWords.push_back(*word);
    if (auto it = wordIndex_.find(*word); it != wordIndex_.end()) words_[it->second].inGrid = true;
    return word;
}

std::shared_ptr<CwWordFrame> CwAdminTool::phase2_selectSelectableWord(const CwGrid& cells) {
    if (!cells) return nullptr;
    const auto runs = runLengths(*cells);
    // A cell with a run of two or more both ways already belongs to two words and has no direction
    // left for another. The rest are drawn from with equal chance.
    std::vector<size_t> open;
    for (size_t i = 0; i < cells->size(); ++i)
        if ((*cells)[i] && (runs[i].first < 2 || runs[i].second < 2)) open.push_back(i);
    if (open.empty()) return nullptr;
    return (*cells)[open[random.range(0, static_cast<int>(open.size()))]];
}

platform::Task CwAdminTool::createQ(std::shared_ptr<CwStageCategory> category, int qnum,
                                    const AppCategoryLevelType* level) {
    if (running_) {
        platform::Log::warning("createQ: a run is already going");
        co_return;
    }
    if (!category || !level) {
        report_ = Report{};
        report_.outcome = Outcome::Refused;
        report_.reason = !category ? "no category" : "no level";
        platform::Log::warning("createQ: " + report_.reason);
        co_return;
    }
    running_ = true;
    // Cleared however the task ends, stopped included.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } runningGuard{running_};

    if (cwFieldPrefab) cwFieldPrefab->setShown(false);
    // Reset before the words are prepared, so a cancel asked for during that wait is kept and seen
    // by the first step, while one asked for before the run is dropped.
    cancelFlag = false;
    report_ = Report{};
    report_.requested = qnum;
    platform::Task prepare = phase0_prepareGoalWords(category);
    co_await prepare;
    alreadyExistsCenterWords.clear();
    wordsCount.clear();

    Run run;
    run.category = category;
    run.qnum = qnum;
    run.level = level;
    while (!step(run)) co_await platform::nextFrame();
}

bool CwAdminTool::step(Run& run) {
    // Each slice starts with a fresh budget; what a costly step overspent is not carried over.
    // sliceBudget must be above 0, or scanCandidates would return before trying a word and the run
    // would not advance.
    run.budget = sliceBudget;
    while (true) {
        // Tested before each phase step. No stage has been appended at this point, since finish
        // appends them and sets the outcome within one call.
        if (cancelFlag) {
            endWithoutAdding(run, Outcome::Cancelled, "cancelled");
            return true;
        }
        switch (run.phase) {
            case Run::Phase::StartGrid:
                startGrid(run);
                break;
            case Run::Phase::ChooseCell:
                chooseCell(run);
                break;
            case Run::Phase::Scan:
                scanCandidates(run);
                break;
            case Run::Phase::Open:
                openAndAccept(run);
                break;
            case Run::Phase::Finish:
                finish(run);
                break;
        }
        // Every way out of the run leaves its outcome in the report.
        if (report_.outcome != Outcome::NotRun) return true;
        // The budget only decides where a frame ends. No random draw depends on it, so the size of
        // a slice does not alter the stages made.
        if (run.budget <= 0) return false;
    }
}

void CwAdminTool::startGrid(Run& run) {
    // Comes first, so a qnum of 0 or less goes straight to Finish with nothing built and counts as
    // completed.
    if (static_cast<int>(run.accepted.size()) >= run.qnum) {
        run.phase = Run::Phase::Finish;
        return;
    }
    if (report_.gridsBuilt >= maxGridsPerRun(run.qnum) || run.rejectedInARow >= maxRejectedGridsInARow) {
        run.shortfall = Outcome::AttemptLimit;
        run.phase = Run::Phase::Finish;
        return;
    }
    progress(T::format("作成済 {0} / {1}", static_cast<int>(run.accepted.size()), run.qnum));
    // A new list for each grid, since accepted grids go on sharing theirs.
    run.cells = std::make_shared<CwWordFrameList>();
    alreadyExistsGoalWords.clear();
    for (auto& w : words_) w.inGrid = false;
    run.budget -= kGridStartCost + static_cast<int>(words_.size());
    if (!phase1_putCenterWord(run.cells, false)) {
        run.shortfall = Outcome::WordsRanOut;
        run.phase = Run::Phase::Finish;
        return;
    }
    // Counted after the centre word is laid, so a start that finds no centre word is not counted
    // as a grid.
    ++report_.gridsBuilt;
    run.field = cwFieldPrefab
                    ? std::make_shared<CwField>(platform::InterfaceRef<CwFieldPage>::of(page.object()),
                                                run.category, run.cells, std::vector<CwWordFrameForSave>{})
                    : nullptr;
    if (openMode && cwFieldPrefab) show(run);
    run.misses = 0;
    run.attempts = 0;
    run.phase = Run::Phase::ChooseCell;
}

void CwAdminTool::chooseCell(Run& run) {
    // misses has to pass 150, so the 151st failed search in a row ends the building of this grid.
    // The grid still goes to Open to be judged.
    if (run.misses > kMaxMissesInARow || run.attempts >= maxAttemptsPerGrid) {
        run.phase = Run::Phase::Open;
        return;
    }
    auto cell = phase2_selectSelectableWord(run.cells);
    run.budget -= kCellChoiceCost + 2 * static_cast<int>(run.cells->size());
    if (!cell) {
        endWithoutAdding(run, Outcome::NoSelectableCell, "a grid had no cell that could take a word");
        return;
    }
    ++run.attempts;
    run.horizontal = cell->horizontalFree();
    run.line = run.horizontal ? cell->y : cell->x;
    // Built once and used for the whole word list: the grid does not change until the scan has
    // ended, even when the scan spans several frames.
    run.patterns = CwExtentions::linePatterns(*run.cells, run.horizontal, run.line);
    run.scanIndex = 0;
    run.fewestUses = INT_MAX;
    run.candidates.clear();
    run.phase = Run::Phase::Scan;
    if (openMode && cwFieldPrefab) {
        cwFieldPrefab->selectCell(cell->x, cell->y);
        run.budget -= kSelectCost;
    }
}

bool CwAdminTool::wordFits(const Run& run, const Word& word) const {
    // One match is enough. A line without patterns fits no word, which scanCandidates ends up
    // counting as a miss.
    for (const auto& p : run.patterns)
        if (p.matches(word.normalised)) return true;
    return false;
}

void CwAdminTool::scanCandidates(Run& run) {
    while (run.scanIndex < words_.size()) {
        if (run.budget <= 0) return;
        --run.budget;
        const size_t i = run.scanIndex++;
        const Word& w = words_[i];
        if (w.inGrid || !wordFits(run, w)) continue;
        // The words used by the fewest accepted grids, one of them at random.
        const int uses = w.uses;
        // A lower count throws away the candidates collected so far: fitting words with uses 2, 0,
        // 1, 0 leave the second and the fourth.
        if (uses < run.fewestUses) {
            run.fewestUses = uses;
            run.candidates.clear();
        }
        if (uses == run.fewestUses) run.candidates.push_back(i);
    }
    // Set before the early returns below, so a miss also goes back to chooseCell, where the limits
    // on misses and attempts are tested.
    run.phase = Run::Phase::ChooseCell;
    if (run.candidates.empty()) {
        ++run.misses;
        return;
    }
    Word& pick = words_[run.candidates[random.range(0, static_cast<int>(run.candidates.size()))]];
    // The patterns only tell that the word may fit; this finds the actual start, the smallest
    // index that works on the line.
    const int start = CwExtentions::adjustIndex(*run.cells, pick.normalised, run.horizontal, run.line);
    run.budget -= kPlaceCost;
    if (start < 0) {
        // A word that matched but fits nowhere is a miss, not the end of the run.
        ++run.misses;
        return;
    }
    if (run.horizontal)
        CwExtentions::horizontalNew(run.cells, pick.text, start, run.line);
    else
        CwExtentions::verticalNew(run.cells, pick.text, run.line, start);
    alreadyExistsGoalWords.push_back(pick.text);
    // Keeps the same word from being laid twice in one grid; startGrid clears the mark.
    pick.inGrid = true;
    if (openMode && cwFieldPrefab) show(run);
    run.misses = 0;
}

void CwAdminTool::openAndAccept(Run& run) {
    const CwWordFrameList& cells = *run.cells;
    // Opening changes the shown letters and the states, not which cells exist, so the runs are
    // measured once for all passes.
    const auto runs = runLengths(cells);
    const double openChance = run.level->openRateOneWord * 100;
    constexpr int kMaxPasses = 101;
    int passes = 0;
    do {
        for (size_t i = 0; i < cells.size(); ++i) {
            const int a = random.range(0, 100);
            const auto& c = cells[i];
            if (!c) continue;
            const bool crossing = runs[i].first >= 2 && runs[i].second > 1;
            // Crossings stay closed whatever is drawn. With an openRateOneWord of 0.25 the chance
            // is 25, and a draw from 0 to 25 opens the cell.
            if (!crossing && openChance >= a) {
                c->nowWord = c->goalWord;
                c->state = &CwWordFrameState::WORD_FIX;
            } else {
                c->nowWord = "";
                c->state = &CwWordFrameState::WORD_EDITABLE;
            }
        }
        // Each pass draws all cells anew instead of adding to the one before. After 101 passes the
        // last draw stands, even below openRateMin.
        ++passes;
    } while (CwExtentions::openRate(cells) < run.level->openRateMin && passes < kMaxPasses);

    if (cwFieldPrefab) show(run);
    // Each pass draws for every cell; the check searches the category's whole
    // word text once per word of the grid.
    const long long checkCost = static_cast<long long>(passes) * static_cast<long long>(cells.size()) +
                                5LL * static_cast<long long>(alreadyExistsGoalWords.size()) *
                                    static_cast<long long>(words_.size()) / 2;
    // With 2 passes, 40 cells, 10 laid words and 1000 in the list the charge is 80 + 25000 =
    // 25080. The cap keeps the cast within int for very long lists.
    run.budget -= static_cast<int>(std::min<long long>(checkCost, INT_MAX / 2));
    // At least three runs of two or more cells are needed, so a centre word with a single crossing
    // word is rejected before the slower word search.
    if (CwExtentions::wordFrameGroupNum(cells) > 2 &&
        CwExtentions::wordExistsCheck(cells, run.category.get())) {
        const std::string& centre = alreadyExistsGoalWords.front();
        alreadyExistsCenterWords.push_back(centre);
        // Only acceptance marks the centre word, so the centre of a rejected grid can be drawn
        // again.
        if (auto it = wordIndex_.find(centre); it != wordIndex_.end()) words_[it->second].usedAsCentre = true;
        for (const auto& w : alreadyExistsGoalWords) {
            wordsCount.set(w, wordsCount.get(w) + 1);
            if (auto it = wordIndex_.find(w); it != wordIndex_.end()) ++words_[it->second].uses;
        }
        run.accepted.push_back(run.cells);
        run.lastAcceptedField = run.field;
        run.rejectedInARow = 0;
    } else {
        ++run.rejectedInARow;
    }
    // Only the run's own references go; a grid that passed is still held by accepted.
    run.cells.reset();
    run.field.reset();
    run.phase = Run::Phase::StartGrid;
}

void CwAdminTool::finish(Run& run) {
    auto& category = run.category;
    // finish may be called in several slices; the sorting and numbering belong to the first call
    // alone.
    if (!run.finishing) {
        run.finishing = true;
        if (run.shortfall != Outcome::Completed) progress(kWordsShort);
        // Most open first; equal rates keep the order they were accepted in.
        std::vector<std::pair<float, CwGrid>> rated;
        for (const auto& g : run.accepted) rated.emplace_back(CwExtentions::openRate(*g), g);
        std::stable_sort(rated.begin(), rated.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& [rate, grid] : rated) run.ordered.push_back(std::move(grid));
        if (!category->stages) category->stages = std::make_shared<AppStageList>();
        run.firstNumber = category->stages->size() + 1;
    }
    // A long run's stages are made over several frames.
    while (run.made.size() < run.ordered.size()) {
        if (run.budget <= 0) return;
        run.budget -= kStageCost;
        // The size of made is the point to resume from, so a null result is pushed as well;
        // otherwise the same grid would be tried again without end.
        const size_t i = run.made.size();
        // Numbering goes on after the stages already there, padded to two digits: with 7 present,
        // the first new key is "08" and the third "10".
        const std::string memberKey = T::format("{0:00}", static_cast<long long>(run.firstNumber + i));
        const std::string line = CwExtentions::convertToStageString(*run.ordered[i], memberKey);
        run.made.push_back(Tamvoks::toStage(line, category));
    }

    // The budget is not tested from here on, so all stages are appended within one frame. Null
    // results are skipped, which can leave added below accepted.
    int added = 0;
    for (auto& stage : run.made)
        if (stage) {
            category->stages->push_back(std::move(stage));
            ++added;
        }
    Tamvoks::createChain(*category->stages, category);
    // The widget ends on a grid that became a stage, not on the last one tried.
    if (cwFieldPrefab && run.lastAcceptedField) show(run.lastAcceptedField, run);
    progress(category->publishState == &AppStageCategoryPublishState::UPLOADED
                 ? "追加完了! 結果を確認して、問題を再アップロードしてみましょう！"
                 : "作成完了! 結果を確認して、問題を公開してみましょう！");

    // A set outcome is what makes step end the run, so it comes after the stages are in place.
    report_.outcome = run.shortfall;
    report_.accepted = static_cast<int>(run.accepted.size());
    report_.added = added;
    if (run.shortfall == Outcome::WordsRanOut)
        report_.reason = T::format("the centre words ran out: {0} of {1} stages", added, run.qnum);
    else if (run.shortfall == Outcome::AttemptLimit)
        report_.reason = T::format("no more acceptable grids within {0} grids: {1} of {2} stages",
                                   report_.gridsBuilt, added, run.qnum);
    if (!report_.reason.empty()) platform::Log::write("createQ: " + report_.reason);
}

// The number of accepted grids is still reported, though the grids themselves go away with the
// run. Setting the outcome also stops step when chooseCell calls this.
void CwAdminTool::endWithoutAdding(Run& run, Outcome outcome, const std::string& reason) {
    report_.outcome = outcome;
    report_.accepted = static_cast<int>(run.accepted.size());
    report_.added = 0;
    report_.reason = reason;
    platform::Log::write("createQ: " + reason + ", no stage added");
}

}  // namespace catalogue
