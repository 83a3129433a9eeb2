#pragma once
// The crossword stage generator. A run builds grids one after another from a
// category's words: a vertical centre word, then crossing words until no
// further word fits, then opened cells by the difficulty; the grids whose
// every run is a word of the category are accepted, and at the end of the
// run they are appended to the category as new stages, the most open first.
//
// A run is sliced across frames: each frame fills its slice with up to
// `sliceBudget` units of work (one unit is about one word tried against one
// line; showing a step on the grid widget is counted too), tuned so a slice
// costs about 4 ms. The budget counts work, never time, so a seed makes the
// same stages on any machine, however the frames fall. The grid widget, when
// there is one, shows each finished grid (and in open mode each chosen cell
// and laid word) as it happens, so at the end of each slice it shows how far
// the run has come. It is bounded: at most
// `maxAttemptsPerGrid` tries of a word per grid, and at most
// `maxGridsPerRun(qnum)` grids or `maxRejectedGridsInARow` rejected grids in
// a row per run, so word lists that never make an acceptable grid end with
// the grids accepted so far and the shortfall in the report.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalogue/crossword/CwFieldHosts.hpp"
#include "catalogue/crossword/CwWordFrame.hpp"
#include "framework/Map.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Task.hpp"
#include "platform/services/Random.hpp"

namespace framework {
class QodSystem;
}
namespace shell {
class VelmoraPage;
}

namespace catalogue {

class AppCategoryLevelType;
class CwStageCategory;

class CwAdminTool : public platform::Component {
public:
    enum class Outcome {
        NotRun,
        // As many grids as asked for.
        Completed,
        // No centre word was left: fewer grids than asked for.
        WordsRanOut,
        // A bound of the run (grids built, or rejected grids in a row) was
        // reached: fewer grids than asked for.
        AttemptLimit,
        // Cancelled: nothing added.
        Cancelled,
        // A grid had no cell that could take a word: nothing added.
        NoSelectableCell,
        // No category or level: nothing done. (A run asked for while one is
        // going is refused with a log line and leaves the report alone.)
        Refused,
    };
    struct Report {
        Outcome outcome = Outcome::NotRun;
        int requested = 0;
        // Grids accepted, and stages appended to the category.
        int accepted = 0;
        int added = 0;
        int gridsBuilt = 0;
        // Words left out because a stage line cannot hold one of their characters.
        int wordsLeftOut = 0;
        std::string reason;
    };

    static constexpr int kMaxMissesInARow = 150;
    static constexpr int kDefaultSliceBudget = 300000;

    platform::Ref<framework::QodSystem> QOD;
    // The category's words for the current run.
    std::set<std::string> goalWordMaster;
    // The words of the grid being built, centre word first.
    std::vector<std::string> alreadyExistsGoalWords;
    // Centre words of the grids accepted in the current run.
    std::vector<std::string> alreadyExistsCenterWords;
    // How many accepted grids of the current run hold each word.
    framework::Map<std::string, int> wordsCount;
    // The editor page, handed to the grid widget; the grids tell it nothing
    // unless it is a page that shows a grid (CwFieldPage).
    platform::Ref<shell::VelmoraPage> page;
    // The grid widget that shows the grid being built; optional.
    platform::InterfaceRef<CwFieldView> cwFieldPrefab;
    // Receives the progress and result texts; optional.
    std::function<void(const std::string&)> createdCountText;
    bool cancelFlag = false;
    // Show each step of the building on the grid widget.
    bool openMode = false;

    // Seed it to replay a run.
    platform::Random random;
    // Work units of one frame's slice; the default costs about 4 ms here.
    int sliceBudget = kDefaultSliceBudget;
    int maxAttemptsPerGrid = 2000;
    // Grids a run may build for each stage asked for, and in any case.
    int gridsPerStage = 20;
    int gridsPerRunMin = 200;
    // Rejected grids in a row after which a run gives up.
    int maxRejectedGridsInARow = 200;

    // Adds up to qnum new stages to the category.
    platform::Task createQ(std::shared_ptr<CwStageCategory> category, int qnum,
                           const AppCategoryLevelType* level);
    // Ends the running task within a frame, without adding stages.
    void cancel() { cancelFlag = true; }
    // What the last run did.
    const Report& lastRun() const { return report_; }
    // Whether a run is going (a cancelled one until it has ended); another is refused meanwhile.
    bool running() const { return running_; }
    int maxGridsPerRun(int qnum) const;

    // The category's words, without empty pieces, sorted and without duplicates;
    // a frame for each thousand words.
    platform::Task phase0_prepareGoalWords(std::shared_ptr<CwStageCategory> category);
    // Lays a centre word (vertical unless hor) in the middle of the grid; none when no word is left.
    std::optional<std::string> phase1_putCenterWord(const CwGrid& cells, bool hor);
    // A random word of length min..max not yet a centre word, trying shorter
    // minimums down to 1; none when there is none.
    std::optional<std::string> selectCenterWord(int min, int max);
    // A random cell that is not a crossing; none when there is none.
    std::shared_ptr<CwWordFrame> phase2_selectSelectableWord(const CwGrid& cells);

private:
    struct Word {
        std::string text;
        std::u32string normalised;
        // In the grid being built; centre of an accepted grid; accepted grids holding it.
        bool inGrid = false;
        bool usedAsCentre = false;
        int uses = 0;
    };
    struct Run;

    // Moves the run along by at most one slice; true when it has ended.
    bool step(Run& run);
    void startGrid(Run& run);
    void chooseCell(Run& run);
    void scanCandidates(Run& run);
    void openAndAccept(Run& run);
    void finish(Run& run);
    void endWithoutAdding(Run& run, Outcome outcome, const std::string& reason);
    void progress(const std::string& text) const;
    // Binds the grid widget to the grid being built.
    void show(Run& run);
    void show(const std::shared_ptr<CwField>& field, Run& run);
    // The line pattern test and fit of one word against the chosen cell's line.
    bool wordFits(const Run& run, const Word& word) const;

    // The words that can be laid, in goalWordMaster's order.
    std::vector<Word> words_;
    std::unordered_map<std::string, size_t> wordIndex_;
    Report report_;
    bool running_ = false;
};

}  // namespace catalogue
